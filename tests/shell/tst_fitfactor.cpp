#include "FitFactor.h"

#include <QTest>

using namespace vorsani;

// The factor a screen gets, and the factor set by hand.
class tst_fitfactor : public QObject {
    Q_OBJECT
private slots:
    void factorForScreen_data();
    void factorForScreen();
    void settingByHand_data();
    void settingByHand();
};

void tst_fitfactor::factorForScreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("factor");
    // Available areas as a desktop with a panel of about 30 pixels leaves them.
    QTest::newRow("800x600, the designed size") << QSize(800, 570) << 1.0;
    QTest::newRow("800x600 without panel") << QSize(800, 600) << 1.0;
    QTest::newRow("640x480 is never shrunk") << QSize(640, 450) << 1.0;
    QTest::newRow("1024x768, just short of a step") << QSize(1024, 738) << 1.0;
    QTest::newRow("1024x768 without panel") << QSize(1024, 768) << 1.1;
    QTest::newRow("1280x1024") << QSize(1280, 994) << 1.4;
    QTest::newRow("1280x1024 without panel") << QSize(1280, 1024) << 1.5;
    QTest::newRow("1920x1080") << QSize(1920, 1050) << 1.5;
    QTest::newRow("1920x1200") << QSize(1920, 1170) << 1.7;
    QTest::newRow("3840x2160") << QSize(3840, 2130) << 3.2;
    QTest::newRow("no screen") << QSize() << 1.0;
}

void tst_fitfactor::factorForScreen()
{
    QFETCH(QSize, available);
    QFETCH(double, factor);
    const double got = fitFactorFor(available);
    QCOMPARE(got, factor);
    // Whatever the factor, the play area with the answer panel below it and the title bar fit,
    // unless the screen is below the design.
    if (got > 1.0) {
        QVERIFY(800 * got <= available.width());
        QVERIFY(641 * got + kFrameAllowance <= available.height());
    }
}

void tst_fitfactor::settingByHand_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<double>("factor"); // on a 1280x1024 screen without a panel, which fits 1.5 by itself
    QTest::newRow("not set") << QString() << 1.5;
    QTest::newRow("designed size") << QStringLiteral("1") << 1.0;
    QTest::newRow("projector") << QStringLiteral("2") << 2.0;
    QTest::newRow("fraction") << QStringLiteral("1.25") << 1.25;
    QTest::newRow("spaces around") << QStringLiteral(" 3 ") << 3.0;
    QTest::newRow("smallest") << QStringLiteral("0.5") << 0.5;
    QTest::newRow("largest") << QStringLiteral("4") << 4.0;
    QTest::newRow("too small") << QStringLiteral("0.4") << 1.5;
    QTest::newRow("too large") << QStringLiteral("4.5") << 1.5;
    QTest::newRow("zero") << QStringLiteral("0") << 1.5;
    QTest::newRow("negative") << QStringLiteral("-2") << 1.5;
    QTest::newRow("Dutch comma") << QStringLiteral("1,5") << 1.5;
    QTest::newRow("word") << QStringLiteral("groot") << 1.5;
    QTest::newRow("number and word") << QStringLiteral("2x") << 1.5;
    QTest::newRow("not a number") << QStringLiteral("nan") << 1.5;
    QTest::newRow("infinite") << QStringLiteral("inf") << 1.5;
}

void tst_fitfactor::settingByHand()
{
    QFETCH(QString, setting);
    QFETCH(double, factor);
    QCOMPARE(chooseFitFactor(QSize(1280, 1024), setting), factor);
}

QTEST_APPLESS_MAIN(tst_fitfactor)
#include "tst_fitfactor.moc"

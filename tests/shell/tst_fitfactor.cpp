// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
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
    // Whole screens as Xvfb or a full-screen session gives them, and available areas as a desktop
    // with a panel of about 30 pixels leaves them.
    QTest::newRow("800x600") << QSize(800, 600) << 0.8;
    QTest::newRow("800x600 with panel") << QSize(800, 570) << 0.8;
    QTest::newRow("1024x600 netbook") << QSize(1024, 600) << 0.8;
    QTest::newRow("1024x768") << QSize(1024, 768) << 1.1;
    QTest::newRow("1024x768 with panel, just short of a step") << QSize(1024, 738) << 1.0;
    QTest::newRow("1280x1024") << QSize(1280, 1024) << 1.5;
    QTest::newRow("1280x1024 with panel") << QSize(1280, 994) << 1.4;
    QTest::newRow("1366x768") << QSize(1366, 768) << 1.1;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.6;
    QTest::newRow("1920x1080 with panel") << QSize(1920, 1050) << 1.5;
    QTest::newRow("1920x1200 with panel") << QSize(1920, 1170) << 1.7;
    QTest::newRow("3840x2160") << QSize(3840, 2160) << 3.3;
    QTest::newRow("3840x2160 with panel") << QSize(3840, 2130) << 3.2;
    // Qt reports the screen divided by its own factor, and the program fits what Qt reports.
    QTest::newRow("1920x1080 with QT_SCALE_FACTOR=2") << QSize(960, 540) << kSmallestFitFactor;
    QTest::newRow("640x480 gets the smallest factor") << QSize(640, 450) << kSmallestFitFactor;
    QTest::newRow("no screen") << QSize() << 1.0;
}

void tst_fitfactor::factorForScreen()
{
    QFETCH(QSize, available);
    QFETCH(double, factor);
    const double got = fitFactorFor(available);
    QCOMPARE(got, factor);
    if (available.isEmpty())
        return;
    // The play area with the answer panel below it and the title bar fit, unless the screen is too
    // small even for the smallest factor; and the next step up would not fit.
    const auto fits = [&](double f) {
        return 800 * f <= available.width() && 641 * f + kFrameAllowance <= available.height();
    };
    if (fits(kSmallestFitFactor))
        QVERIFY(fits(got));
    QVERIFY(!fits(got < 0.8 ? 0.8 : got + 0.1));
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
    QTest::newRow("Dutch comma") << QStringLiteral("2,5") << 1.5; // not 2.5: only a point is a decimal sign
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

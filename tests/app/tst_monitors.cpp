// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Folders.h"
#include "FullScreenWindow.h"
#include "HelpWindow.h"
#include "ProgramFolder.h"
#include "PupilMonitor.h"
#include "Twips.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <memory>

using namespace vorsani;

namespace {

QScreen *monitor(const char *name)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == QLatin1String(name))
            return s;
    return nullptr;
}

} // namespace

// A teacher's laptop beside a projector, as two screens of the headless platform (its
// configuration file; see main below): a screen moved from one to the other is laid out at the
// other's factor, and the help window over it goes along, at that factor too.
class TestMonitors : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        setProgramFolder(fakes::ProgramFolder::built());
    }
    void cleanupTestCase() { setProgramFolder(QString()); }

    void helpWindowGoesAlongWithItsScreen()
    {
        QScreen *projector = monitor("projector");
        QScreen *laptop = monitor("laptop");
        QVERIFY(projector && laptop);
        setPupilMonitor(laptop);
        const double laptopFactor = fitFactor();
        QCOMPARE(laptopFactor, fitFactorOn(laptop));
        QVERIFY(fitFactorOn(projector) > laptopFactor); // else the test proves nothing

        FullScreenWindow screen(QStringLiteral("frmTest"), QStringLiteral("TEST"));
        placeOnPupilMonitor(&screen, true);
        screen.showMaximized();
        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QCOMPARE(screen.screen(), laptop);

        const QPointer<HelpWindow> help = openHelpWindow(HelpOefening1);
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        for (int tick = 0; tick < 40; ++tick)
            help->tmrVeld_Timer();
        const int offset = help->scroll().Verschuiving();

        // Over the play area of its screen, at the screen's factor, the text where it stood.
        const auto overItsScreen = [&](QScreen *monitor) {
            QCOMPARE(screen.screen(), monitor);
            QCOMPARE(screen.factor(), fitFactorOn(monitor));
            QCOMPARE(fitFactor(), screen.factor());
            QCOMPARE(help->size(), twSize(8415, 4920));
            QCOMPARE(help->canvas().picBuffer().size(), twSize(8415, 4215) - QSize(2 * px(2), 2 * px(2)));
            QTRY_COMPARE(help->geometry().topLeft(), screen.playArea()->mapToGlobal(QPoint(0, 0)) + twPoint(3000, 2400));
            QCOMPARE(help->scroll().Verschuiving(), offset);
        };

        // The teacher moves the screen onto the projector (a window manager's key), and back.
        for (QScreen *monitor : {projector, laptop}) {
            screen.windowHandle()->setScreen(monitor);
            screen.setGeometry(monitor->availableGeometry());
            overItsScreen(monitor);
            if (QTest::currentTestFailed())
                return;
        }
        help->close();
    }
};

// Two screens side by side in the offscreen platform.
int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("monitors.json"));
    QFile file(config);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly)
        || file.write(R"({"screens": [
            {"name": "projector", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96},
            {"name": "laptop", "x": 1920, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96}]})")
               < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestMonitors test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monitors.moc"

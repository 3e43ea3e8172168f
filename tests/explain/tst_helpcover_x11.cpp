// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// On a real X server (run under the walks' session): a help window that another window covers
// wholly hears it from the window system, and hears it again when it shows, so twenty help
// windows stacked on the menu do not all draw at ten frames a second.
#include "Folders.h"
#include "HelpCover.h"
#include "HelpWindow.h"
#include "ProgramFolder.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace vorsani;

class TestHelpCoverX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        setProgramFolder(fakes::ProgramFolder::built());
    }
    void cleanupTestCase() { setProgramFolder(QString()); }

    void coveredWindowHearsItAndShowsAgain()
    {
        const QPointer<HelpWindow> help = openHelpWindow(HelpMenu);
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        auto *cover = help->findChild<HelpCover *>();
        QVERIFY(cover);
        QVERIFY(!cover->isCovered());

        QWidget wall; // a window over the whole screen, as a maximised screen above it would be
        wall.setGeometry(help->screen()->geometry());
        wall.show();
        wall.raise();
        QVERIFY(QTest::qWaitForWindowExposed(&wall));
        QTRY_VERIFY_WITH_TIMEOUT(cover->isCovered(), 5000);

        wall.hide();
        QTRY_VERIFY_WITH_TIMEOUT(!cover->isCovered(), 5000);
        delete help.data();
    }
};

QTEST_MAIN(TestHelpCoverX11)
#include "tst_helpcover_x11.moc"

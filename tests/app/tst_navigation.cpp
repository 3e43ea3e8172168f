// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "AppNavigator.h"
#include "ClickLabel.h"
#include "Finders.h"
#include "Folders.h"
#include "HelpWindow.h"
#include "Installed.h"
#include "MemoryGiveBack.h"
#include "MuziekHost.h"
#include "ProgramFolder.h"
#include "PupilState.h"
#include "frmEinde.h"
#include "frmIntro.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QPixmapCache>
#include <QPointer>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <optional>

using namespace vorsani;

// Walks the program's roads with the real screens and checks which windows exist afterwards.
class TestNavigation : public QObject {
    Q_OBJECT

    fakes::ProgramFolder m_program;
private slots:
    // Started from its own folder, as the run command does: data and pictures lie beside the program.
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(fakes::ProgramFolder::built()));
    }

    void init()
    {
        m_fakes.emplace();
        m_hostsMade = 0;
        m_hostsReadied = 0;
        m_music = nullptr;
        // The host made on demand as the program makes it, over a recording one.
        auto make = [this](int &count) {
            ++count;
            auto host = std::make_unique<fakes::Music>();
            m_music = host.get();
            return host;
        };
        m_onDemand = std::make_unique<MusicOnDemand>([this, make] { return make(m_hostsMade); },
                                                     [this, make] { return make(m_hostsReadied); });
        m_musicInstalled.emplace(*m_onDemand);
        m_roads = std::make_unique<AppNavigator>();
        m_roadsInstalled.emplace(*m_roads); // the real roads, over the fake ones
        pupil() = PupilState();
    }
    void cleanup()
    {
        // Deleting one window can take others with it (pop-ups, help windows): hold them weakly.
        QList<QPointer<QWidget>> windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            windows << w;
        for (const QPointer<QWidget> &w : windows)
            delete w.data();
        m_roadsInstalled.reset();
        m_musicInstalled.reset();
        m_fakes.reset();
        m_roads.reset();
        m_onDemand.reset();
    }

    // A while after a screen closes and the next one shows, what Qt kept drawn for the closed
    // screen's controls is let go.
    void drawingsOfClosedScreensLetGo()
    {
        const MemoryGiveBack giveBack;
        QPixmap drawn(40, 40);
        drawn.fill(Qt::red);
        const QPixmapCache::Key kept = QPixmapCache::insert(drawn);
        QPixmap found;
        QVERIFY(QPixmapCache::find(kept, &found));
        m_roads->openMenu();
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringList{"frmMenu"}, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(!QPixmapCache::find(kept, &found), 3000);
    }

    void startUp()
    {
        m_fakes->dialogs.answer = QStringLiteral("Noor");
        auto *intro = new frmIntro;
        intro->show();
        QCOMPARE(m_hostsMade, 0); // the splash does not wait for the music
        intro->Timer1_Timer();
        QTRY_COMPARE(shown(), QStringList{"frmMenu"});
        QCOMPARE(m_hostsMade, 1);
        QCOMPARE(m_music->calls, (QStringList{"StartMuziek", "MuziekAanUit", "MuziekAanUit"}));
        QCOMPARE(pupil().Naam, QStringLiteral("Noor"));
        QVERIFY(top("frmMenu")->isMaximized() || top("frmMenu")->windowState() & Qt::WindowMaximized);
    }

    // The synthesizer is readied while the splash waits; the start tune still waits for the step.
    void musicReadiedWhileTheSplashWaits()
    {
        m_fakes->dialogs.answer = QStringLiteral("Noor");
        QPointer<frmIntro> intro = new frmIntro;
        intro->show();
        QTRY_COMPARE_WITH_TIMEOUT(m_hostsReadied, 1, 2500);
        QVERIFY(intro && intro->findChild<QTimer *>("Timer1")->isActive()); // before the step
        QVERIFY(m_music->calls.isEmpty()); // nothing sounds yet
        QTRY_VERIFY_WITH_TIMEOUT(intro.isNull(), 3000);
        QCOMPARE(m_hostsMade + m_hostsReadied, 1); // the readied host is the one that plays
        QCOMPARE(m_music->calls, (QStringList{"StartMuziek", "MuziekAanUit", "MuziekAanUit"}));
    }

    // While the real name prompt waits over the menu, a click on the menu does nothing: had it gone
    // through, the menu would have closed and taken the prompt with it.
    void menuTakesNoInputWhileTheNamePromptWaits_data()
    {
        QTest::addColumn<QString>("control");
        for (const char *control : {"cmdOefening1", "cmdInfo", "imgInfo", "imgSluiten", "imgHelp"})
            QTest::newRow(control) << QString::fromLatin1(control);
    }
    void menuTakesNoInputWhileTheNamePromptWaits()
    {
        QFETCH(QString, control);
        Seam<Dialogs>::install(nullptr); // the real prompt of the desktop
        QStringList shownWhileWaiting;
        int helpWindows = -1;
        bool clicked = false;
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, poll, [&, poll] {
            auto *prompt = qobject_cast<QInputDialog *>(top(QStringLiteral("inputBox")));
            QWidget *menu = top(QStringLiteral("frmMenu"));
            if (!prompt || !menu)
                return;
            poll->stop();
            poll->deleteLater();
            if (auto *target = menu->findChild<QWidget *>(control)) {
                QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, target->mapTo(menu, target->rect().center()));
                clicked = true;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            shownWhileWaiting = shown();
            helpWindows = m_roads->helpWindowCount(HelpMenu);
            prompt->setTextValue(QStringLiteral("Noor"));
            prompt->accept();
        });
        poll->start(0);

        QPointer<frmIntro> intro = new frmIntro;
        intro->show();
        intro->Timer1_Timer();
        QVERIFY(clicked);
        QCOMPARE(shownWhileWaiting, QStringList{"frmMenu"}); // the splash out of sight, not over the menu
        QCOMPARE(helpWindows, 0);
        QCOMPARE(pupil().Oefening, 0);
        QCOMPARE(pupil().Naam, QStringLiteral("Noor"));
        QTRY_VERIFY(intro.isNull());
        QCOMPARE(shown(), QStringList{"frmMenu"});

        // Once the prompt is answered the menu answers the pupil again.
        click(top("frmMenu"), "cmdOefening1");
        QTRY_COMPARE(shown(), QStringList{"frmKeuze"});
    }

    void exerciseRoad_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("richting");
        QTest::newRow("1 mixed") << 1 << "opt3" << 3;
        QTest::newRow("2 Roman to decimal") << 2 << "opt2" << 2;
        QTest::newRow("3 as offered") << 3 << "opt1" << 1;
        QTest::newRow("3 Roman to decimal") << 3 << "opt2" << 2;
        QTest::newRow("4 Roman to decimal") << 4 << "opt2" << 2;
    }
    void exerciseRoad()
    {
        QFETCH(int, n);
        QFETCH(QString, option);
        QFETCH(int, richting);
        m_roads->openMenu();
        click(top("frmMenu"), QStringLiteral("cmdOefening%1").arg(n));
        QTRY_COMPARE(shown(), QStringList{"frmKeuze"});
        QCOMPARE(pupil().Oefening, n);

        click(top("frmKeuze"), option);
        click(top("frmKeuze"), "cmdSluiten");
        const QString exercise = QStringLiteral("frmVorsani%1").arg(n);
        QTRY_COMPARE(shown(), QStringList{exercise});
        QCOMPARE(pupil().Richting, Richting(richting));

        click(top(exercise), "imgSluiten");
        QTRY_COMPARE(shown(), QStringList{"frmMenu"});
        QCOMPARE(pupil().Richting, Richting(richting));
    }

    void exerciseWithoutDataGoesBackToTheMenu_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
    }
    void exerciseWithoutDataGoesBackToTheMenu()
    {
        QFETCH(int, n);
        QTemporaryDir elsewhere;
        const QString home = QDir::currentPath();
        // The exercise data is looked up from the working directory, so an empty temporary folder
        // makes it missing.
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        // Opening the direction dialog directly skips the menu click that would have stored the
        // exercise number.
        pupil().Oefening = n;
        m_roads->openDirectionDialog();
        click(top("frmKeuze"), "cmdSluiten");
        QTRY_COMPARE(shown(), QStringList{"frmMenu"});
        // The working directory belongs to the whole process. It is put back before the temporary
        // folder is removed, and later tests need it to find their data.
        QVERIFY(QDir::setCurrent(home));
        QCOMPARE(m_fakes->dialogs.messages().size(), 1);
        QVERIFY2(m_fakes->dialogs.messages().first().contains(QLatin1String("vorsani.txt")), qPrintable(m_fakes->dialogs.messages().first()));
    }

    // Exercise 2 keeps one exercise object, but every opening makes a new window with ten sentences.
    void exerciseTwoOpensANewWindowEachTime()
    {
        QPointer<QWidget> first;
        m_roads->openMenu();
        for (int opening = 0; opening < 2; ++opening) {
            click(top("frmMenu"), "cmdOefening2");
            QTRY_COMPARE(shown(), QStringList{"frmKeuze"});
            click(top("frmKeuze"), "cmdSluiten");
            QTRY_COMPARE(shown(), QStringList{"frmVorsani2"});
            QWidget *exercise = top("frmVorsani2");
            // Counting from 0, this is the tenth answer label, so finding it shows that the list
            // was filled to the end.
            QVERIFY(exercise->findChild<QWidget *>("lblAntwoord9"));
            QVERIFY(exercise != first);
            first = exercise;
            click(exercise, "imgSluiten");
            QTRY_COMPARE(shown(), QStringList{"frmMenu"});
            QTRY_VERIFY(!first); // the closed window is gone; the next opening makes another
        }
        QVERIFY(m_fakes->dialogs.messages().isEmpty());
    }

    void rulesRoad()
    {
        // A value other than that of a fresh state, so that the check below notices if the rules
        // screen changes it.
        pupil().Oefening = 2;
        m_roads->openMenu();
        click(top("frmMenu"), "cmdInfo");
        QTRY_COMPARE(shown(), QStringList{"frmInfo"});
        QCOMPARE(pupil().Oefening, 2);
        click(top("frmInfo"), "imgSluiten");
        QTRY_COMPARE(shown(), QStringList{"frmMenu"});
    }

    void agreementRoad()
    {
        m_roads->openMenu();
        click(top("frmMenu"), "imgInfo");
        QTRY_COMPARE(shown(), QStringList{"frmGebruik"});
        click(top("frmGebruik"), "cmdSluit");
        QTRY_COMPARE(shown(), QStringList{"frmMenu"});
        // The hidden menu is gone, not kept ticking behind the new one.
        const auto menus = [] {
            // Counts hidden menus too, which shown() leaves out. A menu merely hidden behind the
            // new one would give 2.
            int count = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                count += w->objectName() == QLatin1String("frmMenu");
            return count;
        };
        QTRY_COMPARE(menus(), 1);
    }

    void farewellRoad()
    {
        pupil().Naam = QStringLiteral("Sam");
        m_roads->openMenu();
        click(top("frmMenu"), "imgSluiten");
        QTRY_COMPARE(shown(), QStringList{"frmEinde"});
        // The fake program end counts the request instead of quitting. The farewell screen takes
        // its time, so the wait is 6000 ms instead of the usual five seconds.
        QTRY_COMPARE_WITH_TIMEOUT(m_fakes->programEnd.ends, 1, 6000);
    }

    void helpWindowsCloseWithTheirScreen()
    {
        m_roads->openMenu();
        click(top("frmMenu"), "imgHelp");
        // A second click opens a second window for the same topic instead of reusing the first, so
        // the count goes to 2.
        click(top("frmMenu"), "imgHelp");
        QCOMPARE(m_roads->helpWindowCount(HelpMenu), 2);
        click(top("frmMenu"), "cmdOefening3");
        QTRY_COMPARE(m_roads->helpWindowCount(HelpMenu), 0);
        QTRY_COMPARE(shown(), QStringList{"frmKeuze"});

        click(top("frmKeuze"), "cmdSluiten");
        QTRY_VERIFY(top("frmVorsani3"));
        click(top("frmVorsani3"), "imgHelp");
        click(top("frmVorsani3"), "imgHelp");
        QCOMPARE(m_roads->helpWindowCount(HelpOefening3), 2);
        click(top("frmVorsani3"), "imgSluiten");
        QTRY_COMPARE(m_roads->helpWindowCount(HelpOefening3), 0);
        QTRY_COMPARE(shown(), QStringList{"frmMenu"});
    }

    // Leaving a screen closes its own help windows and no others.
    void leavingAScreenClosesItsHelpWindows()
    {
        m_roads->openHelp(HelpOefening3);
        m_roads->openHelp(HelpOefening3);
        m_roads->openHelp(HelpMenu);
        QCOMPARE(m_roads->helpWindowCount(HelpOefening3), 2);
        QCOMPARE(m_roads->helpWindowCount(HelpMenu), 1);
        m_roads->closeHelp(HelpOefening3);
        // The count drops at once, while the window objects may live until the event loop deletes
        // them. That is why the widget list below is polled.
        QCOMPARE(m_roads->helpWindowCount(HelpOefening3), 0);
        QCOMPARE(m_roads->helpWindowCount(HelpMenu), 1);
        QTRY_VERIFY(QApplication::topLevelWidgets().count() == 1);
        QCOMPARE(QApplication::topLevelWidgets().first()->objectName(), QStringLiteral("frmHelp"));
    }

    // The navigator owns what it opened: the menu it answers for, and every window still open
    // when it goes.
    void windowsGoWithTheirOwner()
    {
        QCOMPARE(m_roads->menuWindow(), nullptr);
        m_roads->openMenu();
        QPointer<QWidget> menu = m_roads->menuWindow();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("frmMenu"));
        click(menu, "imgInfo"); // the agreement screen; the menu waits hidden behind it
        QTRY_COMPARE(shown(), QStringList{"frmGebruik"});
        // The menu still exists here, but while it is hidden the navigator does not report it as
        // the current menu.
        QCOMPARE(m_roads->menuWindow(), nullptr);
        QPointer<QWidget> agreement = top("frmGebruik");
        m_roads->openHelp(HelpMenu);
        QCOMPARE(m_roads->helpWindowCount(HelpMenu), 1);

        // The checks that follow do not retry, so the windows must be gone by the time the
        // navigator's destructor returns, without help from the event loop.
        m_roads.reset();
        QVERIFY(menu.isNull());
        QVERIFY(agreement.isNull());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void oneMusicHostForTheWholeRun()
    {
        m_roads->openMenu();
        click(top("frmMenu"), "imgMuziek");
        click(top("frmMenu"), "cmdOefening1");
        QTRY_VERIFY(top("frmKeuze"));
        click(top("frmKeuze"), "cmdSluiten");
        QTRY_VERIFY(top("frmVorsani1"));
        click(top("frmVorsani1"), "imgMuziek");
        QCOMPARE(m_hostsMade, 1);
        // Both clicks, one on the menu and one on the exercise, arrive at the same host.
        // StartMuziek is absent because this road skips the intro.
        QCOMPARE(m_music->calls, (QStringList{"MuziekAanUit", "MuziekAanUit"}));
    }

private:
    // Visible main windows, help windows left out.
    static QStringList shown()
    {
        QStringList names;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName().startsWith(QLatin1String("frm"))
                && !w->objectName().startsWith(QLatin1String("frmHelp")))
                names << w->objectName();
        // Qt promises no order for top-level widgets, so sorting lets the tests compare against a
        // fixed list.
        names.sort();
        return names;
    }
    // Returns null when no visible window has this name, so a hidden menu is not found. The
    // retrying checks rely on that while a screen is still on its way.
    static QWidget *top(const QString &name)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == name)
                return w;
        return nullptr;
    }
    // A missing window or control is recorded as a failure under the control's name, but this
    // returns only from the helper and the calling test goes on.
    static void click(QWidget *window, const QString &control)
    {
        QVERIFY2(window, qPrintable(control));
        auto *target = fakes::child(window, control);
        QVERIFY2(target, qPrintable(control));
        QTest::mouseClick(target, Qt::LeftButton);
    }

    std::unique_ptr<AppNavigator> m_roads;
    std::unique_ptr<MusicOnDemand> m_onDemand;
    fakes::Music *m_music = nullptr;
    int m_hostsReadied = 0;
    int m_hostsMade = 0;
    std::optional<fakes::Installed> m_fakes;
    std::optional<Seam<MusicControl>::Installed> m_musicInstalled;
    std::optional<Seam<Navigator>::Installed> m_roadsInstalled;
};

// Provides the main function with a QApplication, which the widgets need. The generated file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"

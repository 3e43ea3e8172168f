// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Announcer.h"
#include "ClickLabel.h"
#include "Installed.h"
#include "ScreenFrame.h"
#include "Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

using namespace vorsani;

// Builds a ScreenFrame of a given kind, works its icons with simulated clicks and compares what
// reaches the music host and the navigator. Both are fakes that write down their calls in order,
// so a test reads the result from music.calls or navigator.roads. The fakes are installed afresh
// before each test, which is why the lists start empty, and a frame made on the stack is gone
// before they are dropped. The title is tested by calling the timer's handler directly instead of
// waiting for it. The metatype lets a ScreenKind be a column in the data tables.
Q_DECLARE_METATYPE(vorsani::ScreenKind)

class TestScreenFrame : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_fakes.emplace();
    }
    void cleanup() { m_fakes.reset(); }

    void titleRotates_data()
    {
        QTest::addColumn<ScreenKind>("kind");
        QTest::newRow("menu") << ScreenKind::Menu;
        QTest::newRow("oefening 2") << ScreenKind::Vorsani2;
    }
    void titleRotates()
    {
        QFETCH(ScreenKind, kind);
        ScreenFrame frame(kind);
        const QString caption = QString::fromUtf8(frameDesign(kind).caption);
        QCOMPARE(frame.windowTitle(), caption);
        // The text that rotates has 30 spaces before the caption, but the window shows the bare
        // caption until the first tick.
        QCOMPARE(frame.TitelTekst(), QString(30, ' ') + caption);
        auto *timer = frame.findChild<QTimer *>("tmrTitel");
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 600);

        // One tick moves the first character to the end: 30 spaces in front become 29, with one
        // behind. No event loop runs in this test, so the real timer cannot slip in a step of its
        // own.
        frame.tmrTitel_Timer();
        QCOMPARE(frame.windowTitle(), QString(29, ' ') + caption + ' ');
        // Ticks 2 to 30 take the remaining 29 spaces to the back.
        for (int i = 1; i < 30; ++i)
            frame.tmrTitel_Timer();
        QCOMPARE(frame.windowTitle(), caption + QString(30, ' '));
        // As many ticks again as the caption has characters complete the circle: a caption of 20
        // would be back at its start after 50 ticks in all.
        for (int i = 30; i < 30 + caption.size(); ++i)
            frame.tmrTitel_Timer();
        QCOMPARE(frame.windowTitle(), QString(30, ' ') + caption);
    }

    void infoScreenKeepsItsCaptionStill()
    {
        ScreenFrame frame(ScreenKind::Info);
        // The timer exists on this screen too, but must not be running.
        QVERIFY(!frame.findChild<QTimer *>("tmrTitel")->isActive());
        QCOMPARE(frame.windowTitle(), QStringLiteral(" VORSANI  -  DE  REGELS  EN  ANDERE  INFORMATIE"));
    }

    void toolbarFollowsTheTable_data()
    {
        QTest::addColumn<ScreenKind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("icons");
        QTest::addColumn<int>("shp1X");
        const QStringList common{"imgMuziek", "imgMuziek2", "imgHelp", "imgSluiten"};
        // The common icons are copied first, since << appends to the list it is given and would
        // otherwise change the following rows.
        QTest::newRow("menu") << ScreenKind::Menu << "frmMenu" << (QStringList(common) << "imgInfo") << 240;
        QTest::newRow("1") << ScreenKind::Vorsani1 << "frmVorsani1" << (QStringList(common) << "imgInstellen") << 120;
        QTest::newRow("2") << ScreenKind::Vorsani2 << "frmVorsani2" << common << 120;
        QTest::newRow("3") << ScreenKind::Vorsani3 << "frmVorsani3" << (QStringList(common) << "imgInstellen") << 120;
        QTest::newRow("4") << ScreenKind::Vorsani4 << "frmVorsani4" << (QStringList(common) << "imgInstellen") << 120;
        QTest::newRow("info") << ScreenKind::Info << "frmInfo" << common << 120;
    }
    void toolbarFollowsTheTable()
    {
        QFETCH(ScreenKind, kind);
        QFETCH(QString, name);
        QFETCH(QStringList, icons);
        QFETCH(int, shp1X);
        ScreenFrame frame(kind);
        QCOMPARE(frame.objectName(), name);
        QVERIFY(frame.windowFlags() & Qt::WindowTitleHint);
        QVERIFY(!(frame.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
        QCOMPARE(frame.findChild<QWidget *>("shp1")->geometry().left(), tw(shp1X));
        const auto all = frame.findChildren<ClickLabel *>();
        // The equal count catches an icon too many; the loop below catches one that is absent or
        // misplaced.
        QCOMPARE(all.size(), icons.size());
        for (const QString &icon : icons) {
            auto *label = frame.findChild<ClickLabel *>(icon);
            QVERIFY2(label, qPrintable(icon));
            QCOMPARE(label->geometry().top(), tw(7560));
            QCOMPARE(label->size(), QSize(42, 42));
            QVERIFY(!label->toolTip().isEmpty());
        }
    }

    void closeRequestFromOutsideIsTurnedDown()
    {
        ScreenFrame frame(ScreenKind::Vorsani4);
        frame.show();
        QCloseEvent fromWindowManager;
        // A close event counts as coming from the window system only when it is marked
        // spontaneous. It then has to go through notify(), because sendEvent() would clear that
        // mark again.
        QSpontaneKeyEvent::setSpontaneous(&fromWindowManager);
        qApp->notify(&frame, &fromWindowManager); // as delivered from the window system
        QVERIFY(!fromWindowManager.isAccepted());
        QVERIFY(frame.isVisible());
    }

    void ownControlsStayBelowTheToolbar()
    {
        ScreenFrame frame(ScreenKind::Vorsani1);
        // The picture is made after the toolbar and reaches down to 8415, past the icons' top at
        // 7560, so it overlaps them. As a child of the play area it must still lie beneath; on top
        // it would swallow their clicks.
        auto *picture = new QLabel(frame.playArea());
        picture->setGeometry(twRect(0, 0, 12015, 8415));
        frame.show();
        const QPoint onIcon = frame.findChild<QWidget *>("imgHelp")->geometry().center();
        QCOMPARE(frame.childAt(onIcon)->objectName(), QStringLiteral("imgHelp"));
    }

    void chooserOpensAndCloses()
    {
        ScreenFrame frame(ScreenKind::Menu);
        frame.show();
        auto *fra = frame.findChild<QGroupBox *>("fraMuziek");
        auto *chooser = frame.findChild<ClickLabel *>("imgMuziek2");
        QCOMPARE(fra->title(), QStringLiteral(" Kies de muziek :"));
        QVERIFY(!fra->isVisible());
        QVERIFY(chooser->isEnabled());
        // No option is marked at the start, so the later O.K. has no tag of its own to send.
        for (auto *opt : fra->findChildren<QRadioButton *>())
            QVERIFY(!opt->isChecked());

        QTest::mouseClick(chooser, Qt::LeftButton);
        QVERIFY(fra->isVisible());
        QVERIFY(!chooser->isEnabled());

        // The on/off icon still works while the chooser is open; the chooser icon does not react.
        auto *onOff = frame.findChild<ClickLabel *>("imgMuziek");
        // The list of calls holds exactly one entry afterwards, so opening the chooser itself has
        // asked nothing of the host.
        QTest::mouseClick(onOff, Qt::LeftButton);
        QCOMPARE(m_fakes->music.calls, QStringList{"MuziekAanUit"});
        // What the icon did is said once the host has done it, and the icon keeps it.
        QTRY_COMPARE(lastAnnounced(&frame), QStringLiteral("De muziek staat uit."));
        QCOMPARE(onOff->accessibleDescription(), QStringLiteral("De muziek staat uit."));

        // O.K. without an option plays the track the host already holds.
        QTest::mouseClick(frame.findChild<QPushButton *>("cmdMuziekKeuze"), Qt::LeftButton);
        QVERIFY(!fra->isVisible());
        QVERIFY(chooser->isEnabled());
        QCOMPARE(m_fakes->music.calls.last(), QStringLiteral("KiesMuziek:7"));
    }

    // The tags do not follow the order on the screen: optMuziek0 carries 5 and optMuziek3 carries
    // 7. A track derived from the index would therefore fail.
    void optionTagsReachTheHost_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tag");
        const char *captions[] = {"even dansen ?", "Iers deuntje 1", "kleine symfonie", "Iers deuntje 2",
                                  "piano-muziek", "Iers deuntje 3", "regendansje"};
        const char *tags[] = {"5", "1", "2", "7", "4", "3", "6"};
        for (int i = 0; i < 7; ++i)
            QTest::addRow("optMuziek%d", i) << i << QString(captions[i]) << QString(tags[i]);
    }
    void optionTagsReachTheHost()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, tag);
        ScreenFrame frame(ScreenKind::Vorsani2);
        frame.show();
        QTest::mouseClick(frame.findChild<ClickLabel *>("imgMuziek2"), Qt::LeftButton);
        auto *opt = frame.findChild<QRadioButton *>(QStringLiteral("optMuziek%1").arg(index));
        QCOMPARE(opt->text(), caption);
        // 8 is not among the tags 1 to 7, so the comparison after the click can only succeed if
        // the click itself wrote the tag to the host.
        m_fakes->music.track = QStringLiteral("8");
        QTest::mouseClick(opt, Qt::LeftButton);
        QVERIFY(opt->isChecked());
        QCOMPARE(m_fakes->music.txtMuziek(), tag);
        QVERIFY(m_fakes->music.calls.isEmpty()); // nothing plays before O.K.
        QTest::mouseClick(frame.findChild<QPushButton *>("cmdMuziekKeuze"), Qt::LeftButton);
        // Marking an option stores the track and O.K. plays it, so one call is expected in the
        // whole test, with the tag in it.
        QCOMPARE(m_fakes->music.calls, QStringList{"KiesMuziek:" + tag});
    }

    void helpIconOpensOneMoreEachClick()
    {
        ScreenFrame frame(ScreenKind::Vorsani3);
        frame.show();
        auto *help = frame.findChild<ClickLabel *>("imgHelp");
        QTest::mouseClick(help, Qt::LeftButton);
        QTest::mouseClick(help, Qt::LeftButton);
        // The second click is passed on like the first; the frame does not remember that help was
        // already asked for.
        QCOMPARE(m_fakes->navigator.roads, (QStringList{"help3", "help3"}));
    }

    // The menu leads to the farewell alone. The other screens open the menu first and then close
    // their own help, whose number goes with the screen: 1, 3, and 5 for the information screen.
    // The order in the list counts.
    void closeIcon_data()
    {
        QTest::addColumn<ScreenKind>("kind");
        QTest::addColumn<QStringList>("roads");
        QTest::newRow("menu") << ScreenKind::Menu << QStringList{"einde"};
        QTest::newRow("1") << ScreenKind::Vorsani1 << QStringList{"menu", "sluithelp1"};
        QTest::newRow("3") << ScreenKind::Vorsani3 << QStringList{"menu", "sluithelp3"};
        QTest::newRow("info") << ScreenKind::Info << QStringList{"menu", "sluithelp5"};
    }
    void closeIcon()
    {
        QFETCH(ScreenKind, kind);
        QFETCH(QStringList, roads);
        // The closed frame deletes itself, so it must come from new; on the stack it would be
        // destroyed twice. The QPointer becomes null when that happens, and since the deletion may
        // wait for the event loop, the last check keeps trying.
        QPointer<ScreenFrame> frame = new ScreenFrame(kind);
        frame->show();
        QTest::mouseClick(frame->findChild<ClickLabel *>("imgSluiten"), Qt::LeftButton);
        QCOMPARE(m_fakes->navigator.roads, roads);
        QTRY_VERIFY(frame.isNull());
    }

private:
    // Optional, so that the fakes can be built and dropped around each test instead of once for
    // the whole class.
    std::optional<fakes::Installed> m_fakes;
};

QTEST_MAIN(TestScreenFrame)
#include "tst_screenframe.moc"

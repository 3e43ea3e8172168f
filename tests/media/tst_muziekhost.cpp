// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "FakePlayer.h"
#include "Fixtures.h"
#include "FluidPlayer.h"
#include "Folders.h"
#include "MuziekHost.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace vorsani;
using State = MidiPlayer::State;

// Drives the music host on the test's own thread and compares the calls that reach its player, in
// order, with the expected ones. In most tests the player is a recording fake that writes to a
// shared log; one test uses the real synthesizer without output. Building a host already makes
// calls, so tests that look at a later step clear the log between the set-up and that step. Track
// paths are relative, so the working folder is part of the state and is set anew before each test.
class TestMuziekHost : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so no row sees the folder
    // or log of the one before.
    void init()
    {
        m_workDir.emplace();
        QVERIFY(m_workDir->isValid());
        QVERIFY(QDir::setCurrent(m_workDir->path()));
        m_log.clear();
    }

    void setUpPlaysStartTune()
    {
        // The host owns the player; the raw pointer is kept only to look at its state and is good
        // no longer than the host lives.
        auto *player = new fakes::MidiPlayer(m_log);
        MuziekHost host{std::unique_ptr<MidiPlayer>(player)};
        QCOMPARE(host.objectName(), QStringLiteral("frmMuziek"));
        QCOMPARE(m_log, QStringList({"repeat 20", "open Geluid/cooleys.mid", "play", "stop", "play"}));

        // The start-up step runs the same three again: the start tune plays from its beginning.
        m_log.clear();
        host.StartMuziek();
        host.MuziekAanUit();
        host.MuziekAanUit();
        // StartMuziek gives "open" and "play" without a new "repeat"; the two toggles then give
        // "stop" and "play".
        QCOMPARE(m_log, QStringList({"open Geluid/cooleys.mid", "play", "stop", "play"}));
        QCOMPARE(player->state(), State::Playing);
    }

    // With false the fake does not count as playing right after play(), so the two toggles that
    // end the set-up find nothing to stop or start and leave no calls.
    void setUpWithSlowPlayerLeavesTogglesIdle()
    {
        MuziekHost host{std::make_unique<fakes::MidiPlayer>(m_log, false)};
        QCOMPARE(m_log, QStringList({"repeat 20", "open Geluid/cooleys.mid", "play"}));
    }

    void kiesMuziekPlaysChosenTrack_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("file");
        const QStringList files{"wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
                                "duits.mid", "singingrain.mid", "pipeswed.mid", "cooleys.mid"};
        // Tracks count from 1 and the list from 0: track 7 takes index 6, pipeswed.mid.
        for (int track = 1; track <= 8; ++track)
            QTest::addRow("track %d", track) << QString::number(track) << files.at(track - 1);
    }

    void kiesMuziekPlaysChosenTrack()
    {
        QFETCH(QString, choice);
        QFETCH(QString, file);
        MuziekHost host{std::make_unique<fakes::MidiPlayer>(m_log)};
        m_log.clear();
        host.KiesMuziek(choice);
        QCOMPARE(m_log, QStringList({"stop", "open Geluid/" + file, "repeat 20", "play"}));
    }

    // The host takes no short cut for a track that is already on: the same choice stops it and
    // opens it from the start.
    void choosingThePlayingTrackOpensItAgain()
    {
        MuziekHost host{std::make_unique<fakes::MidiPlayer>(m_log)};
        host.KiesMuziek("3");
        m_log.clear();
        host.KiesMuziek("3");
        QCOMPARE(m_log, QStringList({"stop", "open Geluid/highreel.mid", "repeat 20", "play"}));
    }

    void kiesMuziekWhileOffTurnsMusicOn()
    {
        auto *player = new fakes::MidiPlayer(m_log);
        MuziekHost host{std::unique_ptr<MidiPlayer>(player)};
        host.MuziekAanUit();
        QCOMPARE(player->state(), State::Stopped);
        host.KiesMuziek("7");
        QCOMPARE(player->state(), State::Playing);
    }

    void toggle_data()
    {
        QTest::addColumn<State>("before");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("playing") << State::Playing << QStringList{"stop"};
        QTest::newRow("stopped") << State::Stopped << QStringList{"play"};
        QTest::newRow("opening") << State::Other << QStringList{};
    }

    void toggle()
    {
        QFETCH(State, before);
        QFETCH(QStringList, calls);
        auto *player = new fakes::MidiPlayer(m_log, false);
        MuziekHost host{std::unique_ptr<MidiPlayer>(player)};
        // Set directly, after the set-up, so that the toggle meets exactly the state of this row.
        player->current = before;
        m_log.clear();
        host.MuziekAanUit();
        QCOMPARE(m_log, calls);
    }

    void teardownStopsOnlyAPlayingTune()
    {
        for (State before : {State::Playing, State::Stopped, State::Other}) {
            auto *player = new fakes::MidiPlayer(m_log, false);
            {
                // The inner block ends the host's life before the compare. The log is cleared
                // after the set-up, so what it then holds comes from the teardown alone.
                MuziekHost host{std::unique_ptr<MidiPlayer>(player)};
                player->current = before;
                m_log.clear();
            }
            QCOMPARE(m_log, before == State::Playing ? QStringList{"stop"} : QStringList{});
        }
    }

    void trackPathFollowsTheWorkingFolderWhenOpened()
    {
        MuziekHost host{std::make_unique<fakes::MidiPlayer>(m_log)};
        QTemporaryDir other;
        // Changed after the host was built: the path it opens must still be the relative one, not
        // one fixed at construction.
        QVERIFY(QDir::setCurrent(other.path()));
        m_log.clear();
        host.StartMuziek();
        QCOMPARE(m_log.first(), QStringLiteral("open Geluid/cooleys.mid"));
        QVERIFY(QDir::setCurrent(m_workDir->path()));
    }

    void noGeluidFolderMeansSilenceAndGoesOn()
    {
        // The real synthesizer, without sound output: a missing track is one line on stderr, no more.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("music silent: track .*cooleys\\.mid cannot be read"));
        FluidPlayer::Options quiet;
        quiet.drivers.clear();
        quiet.loadSoundfont = false;
        MuziekHost host{std::make_unique<FluidPlayer>(quiet)};
        QCOMPARE(host.MediaPlayer1().state(), State::Other);
        host.StartMuziek();
        host.MuziekAanUit();
        // A toggle acts only on Playing or Stopped, so the failed track stays in Other and nothing
        // starts.
        QCOMPARE(host.MediaPlayer1().state(), State::Other);

        // Once the folder is there, a chosen track plays.
        QVERIFY(QDir().mkdir("Geluid"));
        QVERIFY(fixtures::writeFile("Geluid/pipeswed.mid", fixtures::midiFile(2)));
        host.KiesMuziek("7");
        QCOMPARE(host.MediaPlayer1().state(), State::Playing);
    }

    void musicLeftOffLetsGoOfTheOutput()
    {
        auto *player = new fakes::MidiPlayer(m_log);
        MuziekHost host{std::unique_ptr<MidiPlayer>(player)};
        host.setRestAfter(std::chrono::milliseconds(20));
        host.MuziekAanUit(); // off
        // The rest comes from a timer, so the event loop has to run; this macro runs it while it
        // waits.
        QTRY_COMPARE(m_log.last(), QStringLiteral("rest"));

        // Switched on again in time, it keeps the output.
        host.MuziekAanUit();
        // From off, the three toggles give on, off, on: the middle one starts the 20 ms wait and
        // the last must call it off. The 60 ms below would be ample for a rest to show up.
        host.MuziekAanUit();
        host.MuziekAanUit();
        m_log.clear();
        QTest::qWait(60);
        QVERIFY(!m_log.contains("rest"));
    }

private:
    std::optional<QTemporaryDir> m_workDir;
    // Outlives every host, which is local to its test, as a host may still write "stop" here while
    // it is torn down.
    QStringList m_log;
};

QTEST_GUILESS_MAIN(TestMuziekHost)
#include "tst_muziekhost.moc"

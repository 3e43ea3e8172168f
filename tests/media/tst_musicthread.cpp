// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "FakePlayer.h"
#include "Fixtures.h"
#include "FluidPlayer.h"
#include "MusicThread.h"
#include "MuziekHost.h"

#include <QDir>
#include <QMutex>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace vorsani;
using State = MidiPlayer::State;

namespace {

// The recording fake, held up in its first open() until the test lets it go, and noting on which
// thread every call came.
class HeldPlayer final : public MidiPlayer {
public:
    HeldPlayer(QStringList &log, QSemaphore &gate, QList<QThread *> &threads)
        : m_fake(log), m_gate(gate), m_threads(threads) {}

    void open(const QString &path) override
    {
        note();
        if (!m_opened) {
            m_opened = true;
            m_gate.acquire();
        }
        m_fake.open(path);
    }
    void setRepeat(int count) override { note(); m_fake.setRepeat(count); }
    void play() override { note(); m_fake.play(); }
    void stop() override { note(); m_fake.stop(); }
    State state() const override { note(); return m_fake.state(); }

private:
    void note() const { m_threads << QThread::currentThread(); }

    fakes::MidiPlayer m_fake;
    QSemaphore &m_gate;
    QList<QThread *> &m_threads;
    bool m_opened = false;
};

} // namespace

class TestMusicThread : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_workDir.emplace();
        QVERIFY(QDir::setCurrent(m_workDir->path()));
    }

    void commandsWaitTheirTurnWithoutHoldingTheScreen()
    {
        QStringList log;
        QSemaphore gate;
        QList<QThread *> threads;
        MusicThread music([&] { return std::make_unique<HeldPlayer>(log, gate, threads); });
        // The set-up is held in its first open; the pupil goes on clicking meanwhile.
        music.MuziekAanUit();
        music.setTxtMuziek("3");
        music.KiesMuziek();
        music.setTxtMuziek("5"); // picked after O.K.: the track already sent stays
        music.MuziekAanUit();
        QCOMPARE(music.pending(), 4);
        QCOMPARE(music.muziekAan(), std::nullopt); // not known while the commands wait
        gate.release();
        QTRY_COMPARE(music.pending(), 0);
        QCOMPARE(music.muziekAan(), std::optional<bool>(false));
        QCOMPARE(log, QStringList({"repeat 20", "open Geluid/cooleys.mid", "play", "stop", "play", // set-up
                                   "stop",                                                      // off
                                   "stop", "open Geluid/highreel.mid", "repeat 20", "play",     // track 3
                                   "stop"}));                                                   // off
        QCOMPARE(music.state(), State::Stopped);
        QVERIFY(!threads.contains(QThread::currentThread()));
        QVERIFY(threads.contains(music.workerThread()));
    }

    // Readied while the splash waits: the player is made on the music thread, nothing plays, and
    // the set-up (the start tune) comes with the first command, before it.
    void readiedHostSetsUpWithItsFirstCommand()
    {
        QStringList log;
        QThread *madeOn = nullptr;
        {
            MusicThread music([&] {
                madeOn = QThread::currentThread();
                return std::make_unique<fakes::MidiPlayer>(log);
            }, MusicThread::SetUp::AtFirstCommand);
            QTRY_COMPARE(music.pending(), 0);
            QCOMPARE(madeOn, music.workerThread());
            QCOMPARE(log, QStringList());
            QCOMPARE(music.muziekAan(), std::optional<bool>(false));
            music.StartMuziek();
            QTRY_COMPARE(music.pending(), 0);
            QCOMPARE(log, QStringList({"repeat 20", "open Geluid/cooleys.mid", "play", "stop", "play", // set-up
                                       "open Geluid/cooleys.mid", "play"}));                   // StartMuziek
            QCOMPARE(music.muziekAan(), std::optional<bool>(true));
        }
        // Readied and never used: the player goes with the thread, without a sound.
        log.clear();
        {
            MusicThread music([&] { return std::make_unique<fakes::MidiPlayer>(log); },
                              MusicThread::SetUp::AtFirstCommand);
            QTRY_COMPARE(music.pending(), 0);
        }
        QCOMPARE(log, QStringList());
    }

    // The choice is kept on the screens' side: before the pupil picks one it is track 7.
    void untilChosenTheTrackIsSeven()
    {
        QStringList log;
        MusicThread music([&] { return std::make_unique<fakes::MidiPlayer>(log); });
        QCOMPARE(music.txtMuziek(), QStringLiteral("7"));
        QTRY_COMPARE(music.pending(), 0);
        log.clear();
        music.KiesMuziek();
        QTRY_COMPARE(music.pending(), 0);
        QCOMPARE(log, QStringList({"stop", "open Geluid/pipeswed.mid", "repeat 20", "play"}));
    }

    void theRealSynthesizerNeverRunsOnTheScreensThread()
    {
        // Test builds stop the program when the player is called from another thread than the one
        // that made it; here that thread is the music thread, and the screens' thread sends commands.
        QVERIFY(QDir().mkdir("Geluid"));
        for (const char *name : {"cooleys.mid", "pipeswed.mid", "ballet.mid"})
            QVERIFY(fixtures::writeFile(QStringLiteral("Geluid/") + name, fixtures::midiFile(16)));
        std::unique_ptr<MusicControl> host = createMusicHost();
        auto *music = dynamic_cast<MusicThread *>(host.get());
        QVERIFY(music);
        QVERIFY(music->workerThread() != QThread::currentThread());
        QSignalSpy done(music, &MusicThread::commandDone);

        // The start-up step, then off, on, another track, the start tune again.
        host->StartMuziek();
        host->MuziekAanUit();
        host->MuziekAanUit();
        QTRY_COMPARE_WITH_TIMEOUT(music->pending(), 0, 20000);
        QCOMPARE(music->state(), State::Playing);
        host->MuziekAanUit();
        QTRY_COMPARE(music->pending(), 0);
        QCOMPARE(music->state(), State::Stopped);
        host->MuziekAanUit();
        QTRY_COMPARE(music->pending(), 0);
        QCOMPARE(music->state(), State::Playing);
        host->setTxtMuziek("2");
        host->KiesMuziek();
        host->StartMuziek();
        QTRY_COMPARE(music->pending(), 0);
        QCOMPARE(music->state(), State::Playing);
        QCOMPARE(done.size(), 8);
        host.reset(); // the teardown, on the music thread too
    }

private:
    std::optional<QTemporaryDir> m_workDir;
};

QTEST_GUILESS_MAIN(TestMusicThread)
#include "tst_musicthread.moc"

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "PulseOutput.h"
#include "SoundServer.h"

#include <QTest>

#include <atomic>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

using namespace vorsani;

// The music's stream against a PulseAudio server of the test's own.
class TestPulseOutput : public QObject {
    Q_OBJECT

    static constexpr int Rate = 22050;
    static constexpr int Period = 4096;

    // What the stream's thread asked for, with a marker for "a period is being rendered".
    struct Renders {
        std::mutex lock;
        std::vector<int> sizes;
        std::thread::id thread;
        std::atomic<bool> inside{false};
        std::atomic<int> slowMs{0};

        PulseOutput::Render render()
        {
            return [this](int frames, float *interleaved) {
                inside = true;
                std::fill_n(interleaved, 2 * frames, 0.25f);
                if (const int ms = slowMs)
                    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                {
                    const std::lock_guard locked(lock);
                    sizes.push_back(frames);
                    thread = std::this_thread::get_id();
                }
                inside = false;
            };
        }
        std::vector<int> taken()
        {
            const std::lock_guard locked(lock);
            return sizes;
        }
    };

    SoundServer m_server;
    std::optional<decltype(m_server.selected())> m_selected;

private slots:
    void initTestCase()
    {
        if (!m_server.start())
            QSKIP("no pulseaudio to start");
        m_selected.emplace(m_server.selected());
    }

    void cleanupTestCase() { m_selected.reset(); }

    // The server asks for a period at a time, not every few milliseconds: every wake-up of the
    // server, of libpulse and of the synthesizer is paid for as long as the music plays.
    void theServerAsksForAPeriodAtATime()
    {
        Renders renders;
        QString why;
        const std::unique_ptr<PulseOutput> output = PulseOutput::open(Rate, Period, renders.render(), &why);
        QVERIFY2(output, qPrintable(why));
        QTest::qWait(1500);
        const std::vector<int> sizes = renders.taken();
        QVERIFY(sizes.size() >= 2);
        QVERIFY(renders.thread != std::this_thread::get_id());
        // The first answer fills the queue; each later one is a period (in one piece or two).
        for (size_t i = 1; i < sizes.size(); ++i)
            QVERIFY2(sizes[i] >= Period / 2, qPrintable(QStringLiteral("request %1: %2 frames").arg(i).arg(sizes[i])));
        QVERIFY(!output->lost());
    }

    // The desktop's mixer shows the music as the program's, with its icon and the role of music.
    void theMixerNamesTheMusic()
    {
        Renders renders;
        const std::unique_ptr<PulseOutput> output = PulseOutput::open(Rate, Period, renders.render(), nullptr);
        QVERIFY(output);
        const QString streams = m_server.sinkInputs();
        for (const char *property : {"media.name = \"Muziek\"", "media.role = \"music\"",
                                     "application.name = \"Vorsani\"", "application.icon_name = \"be.talmiq.vorsani\""})
            QVERIFY2(streams.contains(QLatin1String(property)), qPrintable(property + QStringLiteral(" in:\n") + streams));
    }

    // A change (switched off or on, another track) never runs while a period renders, and what
    // was queued before it is dropped: the stream asks for a full queue of new music at once.
    void aChangeWaitsForThePeriodAndIsHeardNext()
    {
        Renders renders;
        renders.slowMs = 15;
        const std::unique_ptr<PulseOutput> output = PulseOutput::open(Rate, Period, renders.render(), nullptr);
        QVERIFY(output);
        QTRY_VERIFY(!renders.taken().empty());
        int during = 0;
        for (int i = 0; i < 20; ++i) {
            output->restart([&] { during += renders.inside ? 1 : 0; });
            QTest::qWait(10);
        }
        QCOMPARE(during, 0);
        renders.slowMs = 0;
        QTest::qWait(500);
        const size_t before = renders.taken().size();
        output->restart();
        QTRY_VERIFY(renders.taken().size() > before);
        QTest::qWait(60); // the pieces of one request come together; the next request is a period later
        const std::vector<int> after = renders.taken();
        const int refilled = std::accumulate(after.begin() + qsizetype(before), after.end(), 0);
        QVERIFY2(refilled >= 2 * Period, qPrintable(QStringLiteral("%1 frames asked after the change").arg(refilled)));
    }

    void aServerThatGoesAwayIsLostAndNothingHangs()
    {
        SoundServer own;
        if (!own.start())
            QSKIP("no pulseaudio to start");
        const auto selected = own.selected();
        Renders renders;
        std::unique_ptr<PulseOutput> output = PulseOutput::open(Rate, Period, renders.render(), nullptr);
        QVERIFY(output);
        own.crash();
        QTRY_VERIFY(output->lost());
        output->restart([] {}); // the icon still answers
        output.reset();

        QString why;
        QVERIFY(!PulseOutput::open(Rate, Period, renders.render(), &why));
        QCOMPARE(why, QStringLiteral("no sound server"));
    }
};

QTEST_GUILESS_MAIN(TestPulseOutput)
#include "tst_pulseoutput.moc"

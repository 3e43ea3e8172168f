// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// How soon a sound effect of the memory game is heard after the program asks for it, through the
// program's own effect player (MediaSoundPlayer and the sound server), as bench.sh runs it
// with a private PulseAudio server and a null sink:
//
//   effect_latency <sound.wav> <monitor source> [rounds]
//
// parec records the sink's monitor in 1 ms pieces; each piece is stamped when it arrives, so the
// figure is the time from play() to the first piece that is not silent, at most a millisecond or
// two late. A sound card adds its own output latency on top, as it does for every program.
// Prints "effect <median ms> <slowest ms> <rounds>", or "effect n/a" when nothing was heard;
// with EFFECT_LATENCY_ALL set, every sound's figure goes to standard error as well.
#include "MediaSoundPlayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Reads the monitor for as long as the program runs and remembers when sound last began.
class Monitor {
public:
    explicit Monitor(const std::string &source)
    {
        int ends[2];
        if (pipe(ends) != 0)
            return;
        m_parec = fork();
        if (m_parec == 0) {
            dup2(ends[1], STDOUT_FILENO);
            close(ends[0]);
            close(ends[1]);
            const std::string device = "--device=" + source;
            execlp("parec", "parec", device.c_str(), "--raw", "--format=s16le", "--rate=48000", "--channels=1",
                   "--latency-msec=1", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(ends[1]);
        if (m_parec < 0) {
            close(ends[0]);
            return;
        }
        m_pipe = fdopen(ends[0], "r");
        if (m_pipe)
            m_reader = std::thread([this] { read(); });
    }
    ~Monitor()
    {
        if (m_parec > 0) {
            kill(m_parec, SIGTERM);
            waitpid(m_parec, nullptr, 0);
        }
        if (m_reader.joinable())
            m_reader.join(); // the pipe has ended
        if (m_pipe)
            std::fclose(m_pipe);
    }
    bool ok() const { return m_pipe != nullptr; }

    // Until the monitor has delivered a steady 200 ms: parec starting up would otherwise make the
    // first sounds late or unheard, which is the recorder's and not the player's.
    bool waitUntilRecording(std::chrono::seconds at_most)
    {
        const Clock::time_point until = Clock::now() + at_most;
        while (Clock::now() < until) {
            if (m_pieces.load() >= 200)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // The first loud piece that arrived after `from`, if any.
    bool heardAfter(Clock::time_point from, Clock::time_point *at)
    {
        const std::lock_guard lock(m_mutex);
        for (Clock::time_point t : m_loud) {
            if (t >= from) {
                *at = t;
                return true;
            }
        }
        return false;
    }

private:
    void read()
    {
        short piece[48]; // 1 ms at 48 kHz
        while (std::fread(piece, sizeof piece, 1, m_pipe) == 1) {
            const Clock::time_point now = Clock::now();
            ++m_pieces;
            const bool loud = std::any_of(std::begin(piece), std::end(piece), [](short s) { return std::abs(s) > 300; });
            if (loud && !m_wasLoud) {
                const std::lock_guard lock(m_mutex);
                m_loud.push_back(now);
            }
            m_wasLoud = loud;
        }
    }

    pid_t m_parec = -1;
    FILE *m_pipe = nullptr;
    std::thread m_reader;
    bool m_wasLoud = false;
    std::atomic<int> m_pieces{0};
    std::mutex m_mutex;
    std::vector<Clock::time_point> m_loud;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: effect_latency <sound.wav> <monitor source> [rounds]\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "effect_latency: cannot read %s\n", argv[1]);
        return 2;
    }
    const QByteArray wav = file.readAll();
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10;

    Monitor monitor(argv[2]);
    if (!monitor.ok() || !monitor.waitUntilRecording(std::chrono::seconds(10))) {
        std::printf("effect n/a (no parec, or it records nothing)\n");
        return 0;
    }
    vorsani::MediaSoundPlayer player;
    player.prepare(); // as the memory game does when it opens
    QThread::msleep(500);

    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        QThread::msleep(300); // silence between the sounds
        const Clock::time_point asked = Clock::now();
        player.play(wav); // returns when the sound is over, as in the game
        QThread::msleep(100);
        Clock::time_point heard;
        if (monitor.heardAfter(asked, &heard))
            ms.push_back(std::chrono::duration<double, std::milli>(heard - asked).count());
    }
    if (ms.empty()) {
        std::printf("effect n/a (nothing heard)\n");
        return 0;
    }
    if (qEnvironmentVariableIsSet("EFFECT_LATENCY_ALL"))
        for (double m : ms)
            std::fprintf(stderr, "%.1f\n", m);
    std::sort(ms.begin(), ms.end());
    std::printf("effect %.1f %.1f %zu\n", ms[(ms.size() - 1) / 2], ms.back(), ms.size());
    return 0;
}

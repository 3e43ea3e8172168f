// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// Plays one track through the program's own FluidSynth player for a while and reports the
// process's CPU share and the memory the soundfont adds.
//
// It needs an audio output: on a machine without a sound card, a sound server with a null sink
// (scripts/pulse.sh) takes its place.
//
//   music_load [track.mid] [seconds] [--all-samples] [--driver NAME]

#include "FluidPlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <sys/resource.h>

#include <cstdio>

namespace {

// Resident memory of this process in KiB, or -1 when the status file can't be opened or has no
// such line. From "VmRSS:   20480 kB" the label's six characters are cut, the padding is trimmed,
// and the first word gives 20480.
long rssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// User and system time together, summed over all threads of the process, so work done on an audio
// thread counts as well. The total runs from the start of the process, so only the difference
// between two calls measures a stretch.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool allSamples = args.removeAll(QStringLiteral("--all-samples")) > 0;
    QString driver = QStringLiteral("pulseaudio");
    // The option and its value both leave the list, so that the track and the seconds are found at
    // positions 0 and 1 wherever the option stood.
    if (const qsizetype at = args.indexOf(QStringLiteral("--driver")); at >= 0 && at + 1 < args.size()) {
        driver = args.at(at + 1);
        args.remove(at, 2);
    }
    const QString track = args.value(0, QStringLiteral("assets/Geluid/cooleys.mid"));
    const int seconds = args.value(1, QStringLiteral("20")).toInt();
    if (!QFileInfo(track).isFile()) {
        std::fprintf(stderr, "no track %s\n", qPrintable(track));
        return 1;
    }

    // Read before the player exists, as the baseline for both memory increases in the report.
    const long before = rssKiB();

    vorsani::FluidPlayer::Options options;
    options.drivers = {driver};
    options.dynamicSamples = !allSamples;
    vorsani::FluidPlayer player(options);
    if (!player.hasAudioOutput()) {
        std::fprintf(stderr, "no %s audio driver\n", qPrintable(driver));
        return 1;
    }
    const long loaded = rssKiB();

    player.setRepeat(20);
    player.open(track);
    player.play();

    const double cpuStart = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    long peak = loaded;
    // Each pass sleeps 250 ms, so the loop can overrun the requested time; the CPU share is
    // therefore divided by the measured time. A memory peak between two samples goes unseen.
    while (wall.elapsed() < seconds * 1000) {
        QThread::msleep(250);
        peak = std::max(peak, rssKiB());
    }
    const double cpu = cpuSeconds() - cpuStart;
    const double elapsed = wall.elapsed() / 1000.0;
    // Asked before stop(), which would change the answer.
    const bool stillPlaying = player.state() == vorsani::MidiPlayer::State::Playing;

    // Switched off, the synthesizer is muted and the stream gets silence.
    player.stop();
    const double offStart = cpuSeconds();
    QElapsedTimer offWall;
    offWall.start();
    // Half as long as the playing stretch: 20 seconds of music are followed by 10 seconds switched
    // off.
    while (offWall.elapsed() < seconds * 500)
        QThread::msleep(250);
    const double offCpu = cpuSeconds() - offStart;
    const double offElapsed = offWall.elapsed() / 1000.0;

    std::printf("track              %s\n", qPrintable(QFileInfo(track).fileName()));
    std::printf("soundfont          %s (%s)\n", qPrintable(vorsani::FluidPlayer::installedSoundfont()),
                allSamples ? "all samples at load" : "samples on demand");
    std::printf("driver             %s\n", qPrintable(driver));
    std::printf("played             %.1f s, still playing: %s\n", elapsed, stillPlaying ? "yes" : "no");
    // 0.5 s of CPU time in 20 s is 2.50 %; several busy threads together can pass 100 %.
    std::printf("CPU                %.2f s = %.2f %% of one core\n", cpu, 100.0 * cpu / elapsed);
    std::printf("CPU switched off   %.2f s = %.2f %% of one core\n", offCpu, 100.0 * offCpu / offElapsed);
    std::printf("RSS before synth   %ld KiB\n", before);
    std::printf("RSS after load     %ld KiB (+%.1f MiB)\n", loaded, (loaded - before) / 1024.0);
    std::printf("RSS peak playing   %ld KiB (+%.1f MiB)\n", peak, (peak - before) / 1024.0);
    return 0;
}

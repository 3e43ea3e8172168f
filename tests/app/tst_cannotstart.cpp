// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// The real program where it cannot run: it ends at once, with status 1 and one line on standard
// error that says why, instead of Qt's abort ("Reinstalling the application may fix this problem.")
// or a splash that waits for ever.
#include "ThreadsRefused.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Runs the vorsani program as a child process, once for each thing it can lack, and compares its
// exit status and error output with what the row expects. saysWhy_data() pairs a Lack with its
// line; saysWhy() shapes the child's environment and limits to match, leaving the test process
// itself unlimited. Skipped is the status with which the child reports that the lack could not be
// arranged; it differs from the 1 the program must give.
constexpr int Skipped = 77;

enum class Lack { Display, DisplayThatDoesNotAnswer, Threads, AddressSpace };

// A display number no X server of this machine listens on.
QString silentDisplay()
{
    // Counts up until a number has neither a socket nor a lock file: if only X900 is taken, the
    // answer is ":901".
    for (int n = 900;; ++n) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
            && !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
    }
}

} // namespace

class TestCannotStart : public QObject {
    Q_OBJECT

private slots:
    void saysWhy_data()
    {
        QTest::addColumn<int>("lack");
        QTest::addColumn<QString>("line");
        const QString session = QStringLiteral("vorsani: Vorsani needs a graphical session: ");
        QTest::newRow("no display") << int(Lack::Display)
                                    << session + QStringLiteral("start it on a desktop (neither DISPLAY nor "
                                                                "WAYLAND_DISPLAY is set)");
        // saysWhy() asks silentDisplay() again for the child's DISPLAY, so both calls must give
        // the same number for the line to match.
        QTest::newRow("a display that does not answer")
            << int(Lack::DisplayThatDoesNotAnswer)
            << session + QStringLiteral("no display could be reached (DISPLAY %1, WAYLAND_DISPLAY not set)").arg(silentDisplay());
        QTest::newRow("no thread can start") << int(Lack::Threads)
                                             << QStringLiteral("vorsani: cannot start: the system lets it start no "
                                                               "thread (too little memory, or a limit on its address space)");
        QTest::newRow("ulimit -v 200 MB") << int(Lack::AddressSpace)
                                          << QStringLiteral("vorsani: cannot start: it may use 200 MB of address "
                                                            "space (ulimit -v), and needs 256 MB");
    }
    void saysWhy()
    {
        QFETCH(int, lack);
        QFETCH(QString, line);
#if defined(__SANITIZE_ADDRESS__)
        if (Lack(lack) == Lack::AddressSpace)
            QSKIP("AddressSanitizer reserves terabytes of address space: it cannot run under ulimit -v");
#endif
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Left in place, the tester's own session would give the program a display after all.
        for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(variable));
        if (Lack(lack) == Lack::DisplayThatDoesNotAnswer)
            environment.insert(QStringLiteral("DISPLAY"), silentDisplay());
        // The offscreen platform needs no display, so the missing DISPLAY cannot be what stops the
        // program in these two rows.
        if (Lack(lack) == Lack::Threads || Lack(lack) == Lack::AddressSpace)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        QProcess program;
        program.setProcessEnvironment(environment);
        // Runs in the child between fork and exec. The limits set here stay in force in the
        // program that follows.
        program.setChildProcessModifier([lack] {
            // _exit() ends the child without running the exit handlers it inherited from the test
            // process.
            if (Lack(lack) == Lack::Threads && !fakes::refuseThreads())
                _exit(Skipped);
            if (Lack(lack) == Lack::AddressSpace) {
                // 200 << 20 is 209,715,200 bytes, under the 256 MB named in the expected line. The
                // hard limit is set too, so an ordinary process cannot raise it again.
                const rlimit limit{200ull << 20, 200ull << 20};
                setrlimit(RLIMIT_AS, &limit);
            }
        });
        program.start(qEnvironmentVariable("VORSANI_PROGRAM_DIR") + QStringLiteral("/vorsani"), {});
        QVERIFY2(program.waitForFinished(60'000), "the program still runs after a minute");
        // Must come before the comparison with 1, or a system without this ability would count as
        // a failure.
        if (program.exitCode() == Skipped)
            QSKIP("this system does not let a process refuse itself threads (seccomp)");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        // The whole output is compared, so one extra warning from Qt fails the row as well.
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), line + QLatin1Char('\n'));
    }
};

// Guiless, so that the test itself can run without a display.
QTEST_GUILESS_MAIN(TestCannotStart)
#include "tst_cannotstart.moc"

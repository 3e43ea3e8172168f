// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>

// A PulseAudio server of the test's own with a null sink, on a socket in a folder of its own,
// so that a test may take the sound away (as when a server dies) without touching the one the
// other tests share. Started by scripts/pulse.sh, as the shared one is: the script becomes the
// server, so this process is the server's.
class SoundServer {
public:
    ~SoundServer() { crash(); }

    // False when pulseaudio is not installed or does not come up.
    bool start()
    {
        const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
        if (bash.isEmpty() || !m_dir.isValid())
            return false;
        m_server.setProgram(bash);
        m_server.setArguments({script(), QStringLiteral("serve"), m_dir.path()});
        m_server.setStandardInputFile(QProcess::nullDevice());
        m_server.setStandardOutputFile(QProcess::nullDevice());
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start();
        if (!m_server.waitForStarted(5000))
            return false;
        const int ready = QProcess::execute(bash, {script(), QStringLiteral("ready"), m_dir.path(),
                                                   QString::number(m_server.processId())});
        return ready == 0 && m_server.state() == QProcess::Running;
    }

    // Ends the server at once, as a crash or a pulled device does.
    void crash()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.kill();
        m_server.waitForFinished(5000);
        QFile::remove(socket());
    }

    // Stops the server where it is, as a server that hangs does: its socket takes connections
    // and requests, and nothing answers them until thaw().
    void freeze() { sendSignal(SIGSTOP); }
    void thaw() { sendSignal(SIGCONT); }

    QString address() const { return QStringLiteral("unix:") + socket(); }

    // The server's playback streams, with their properties, as pactl lists them.
    QString sinkInputs() const
    {
        QProcess pactl;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), address());
        pactl.setProcessEnvironment(env);
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
        if (!pactl.waitForFinished(5000))
            return QStringLiteral("pactl did not answer");
        return QString::fromUtf8(pactl.readAllStandardOutput());
    }

    // This process's sound goes to this server until the returned guard goes.
    [[nodiscard]] auto selected() const
    {
        const bool wasSet = qEnvironmentVariableIsSet("PULSE_SERVER");
        const QByteArray before = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", address().toLocal8Bit());
        return qScopeGuard([wasSet, before] {
            if (wasSet)
                qputenv("PULSE_SERVER", before);
            else
                qunsetenv("PULSE_SERVER");
        });
    }

private:
    static QString script() { return QStringLiteral(VORSANI_PULSE_SCRIPT); }

    void sendSignal(int number)
    {
        if (m_server.state() == QProcess::Running)
            ::kill(pid_t(m_server.processId()), number);
    }

    QString socket() const { return m_dir.filePath(QStringLiteral("native")); }

    QTemporaryDir m_dir;
    QProcess m_server;
};

#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

// A PulseAudio server of the test's own with a null sink, on a socket in a folder of its own,
// so that a test may take the sound away (as when a server dies) without touching the one the
// other tests share. Started as scripts/pulse.sh starts the shared one.
class SoundServer {
public:
    ~SoundServer() { crash(); }

    // False when pulseaudio is not installed or does not come up.
    bool start()
    {
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (pulseaudio.isEmpty() || !m_dir.isValid())
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("PULSE_SERVER"));
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        m_server.setProcessEnvironment(env);
        m_server.setProgram(pulseaudio);
        m_server.setArguments({QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                               QStringLiteral("-n"), QStringLiteral("--use-pid-file=no"),
                               QStringLiteral("--log-target=file:") + m_dir.filePath(QStringLiteral("log")),
                               QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=test_null"),
                               QStringLiteral("-L"),
                               QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket()});
        m_server.setStandardInputFile(QProcess::nullDevice());
        m_server.setStandardOutputFile(QProcess::nullDevice());
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start();
        if (!m_server.waitForStarted(5000))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(socket())) {
            if (m_server.state() != QProcess::Running || waited.elapsed() > 5000)
                return false;
            QThread::msleep(20);
        }
        QThread::msleep(200); // the socket is there before the server answers on it
        return m_server.state() == QProcess::Running;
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
    void sendSignal(int number)
    {
        if (m_server.state() == QProcess::Running)
            ::kill(pid_t(m_server.processId()), number);
    }

    QString socket() const { return m_dir.filePath(QStringLiteral("native")); }

    QTemporaryDir m_dir;
    QProcess m_server;
};

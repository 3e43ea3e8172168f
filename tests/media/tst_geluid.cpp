// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "FakeSound.h"
#include "Fixtures.h"
#include "Folders.h"
#include "MediaSoundPlayer.h"
#include "SoundPlayer.h"
#include "SoundServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <QWidget>

#ifdef VORSANI_HAVE_PLATFORM_INPUT
#include <qpa/qwindowsysteminterface.h>
#endif

using namespace vorsani;

namespace {

// Notes the pupil's clicks and keys in the shared log.
class InputProbe : public QWidget {
public:
    // The log is held by reference, so it must outlive the widget. The fixed size keeps the test's
    // click at (10, 10) inside it.
    explicit InputProbe(QStringList &log) : m_log(log) { resize(200, 100); }

protected:
    // Only the press is noted, so a queued press and release together leave one entry.
    void mousePressEvent(QMouseEvent *) override { m_log << QStringLiteral("click"); }
    void keyPressEvent(QKeyEvent *event) override { m_log << QStringLiteral("key ") + event->text(); }

private:
    QStringList &m_log;
};

// Sets an environment variable until the returned guard goes.
[[nodiscard]] auto withEnvironment(const char *name, const QByteArray &value)
{
    const bool wasSet = qEnvironmentVariableIsSet(name);
    const QByteArray before = qgetenv(name);
    qputenv(name, value);
    return qScopeGuard([name, wasSet, before] {
        if (wasSet)
            qputenv(name, before);
        else
            qunsetenv(name);
    });
}

} // namespace

class TestGeluid : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_haveServer = m_server.start();
        QVERIFY(m_program.isValid() && m_working.isValid());
        QVERIFY(QDir(m_program.path()).mkdir("Geluid"));
        setProgramFolder(m_program.path());
        QVERIFY(QDir::setCurrent(m_working.path()));
    }

    void cleanupTestCase() { setProgramFolder(QString()); }

    // A sound is read as it lies on disk; only the program folder counts.
    void leesGeluid_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray goed = fixtures::wavImage(8000, 1500); // a few blocks and a short last one
        QVERIFY(fixtures::writeFile(m_program.filePath("Geluid/goed.wav"), goed));
        QVERIFY(fixtures::writeFile(m_program.filePath("Geluid/leeg.wav"), QByteArray()));
        const QByteArray minute = fixtures::wavImage(8000, 8000 * 60);
        QVERIFY(fixtures::writeFile(m_program.filePath("Geluid/minuut.wav"), minute));
        const QByteArray adpcm = adpcmImage();
        QVERIFY(fixtures::writeFile(m_program.filePath("Geluid/adpcm.wav"), adpcm));
        // Only the program folder counts, not a Geluid folder under the working folder.
        QVERIFY(QDir(m_working.path()).mkdir("Geluid"));
        QVERIFY(fixtures::writeFile(m_working.filePath("Geluid/fout.wav"), goed));

        QTest::newRow("present") << "goed.wav" << goed;
        QTest::newRow("60 s, whole") << "minuut.wav" << minute;
        QTest::newRow("another codec, as it is") << "adpcm.wav" << adpcm;
        QTest::newRow("missing") << "blip.wav" << QByteArray();
        QTest::newRow("only in working folder") << "fout.wav" << QByteArray();
        QTest::newRow("empty file") << "leeg.wav" << QByteArray();
        QTest::newRow("folder, not file") << "" << QByteArray();
    }

    void leesGeluid()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, expected);
        QCOMPARE(LeesGeluid(name), expected);
    }

    // The player's one check: PCM only, cut to its first seconds, as the game waits for every
    // effect to end.
    void decode_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("plays");    // ms; -1: refused as a broken sound
        QTest::addColumn<int>("channels");
        QTest::addColumn<QByteArray>("pcm"); // the samples that play, when 16-bit
        const QByteArray minute = fixtures::wavImage(8000, 8000 * 60);
        QTest::newRow("60 s of PCM") << minute << MediaSoundPlayer::MaxSeconds * 1000 << 1
                                     << minute.mid(44, MediaSoundPlayer::MaxSeconds * 8000 * 2);
        const QByteArray second = fixtures::wavImage(8000, 8000);
        QTest::newRow("1 s of PCM") << second << 1000 << 1 << second.mid(44);
        const QByteArray short50 = fixtures::wavImage(8000, 400);
        QTest::newRow("50 ms") << short50 << 50 << 1 << short50.mid(44);
        QByteArray stereo = short50;
        stereo.replace(22, 2, le16(2)); // the same samples as 200 stereo frames
        stereo.replace(28, 4, le32(8000 * 4));
        stereo.replace(32, 2, le16(4));
        QTest::newRow("stereo") << stereo << 25 << 2 << short50.mid(44);
        QByteArray cutOff = second.left(44 + 800 * 2); // the header still says 1 s
        QTest::newRow("cut off") << cutOff << 100 << 1 << second.mid(44, 800 * 2);
        QTest::newRow("ADPCM") << adpcmImage() << -1 << 0 << QByteArray();
        QByteArray floats = second;
        floats.replace(20, 2, le16(3)); // IEEE float tag on 16-bit samples: no PCM
        QTest::newRow("not PCM") << floats << -1 << 0 << QByteArray();
        QTest::newRow("empty") << QByteArray() << -1 << 0 << QByteArray();
        QTest::newRow("not a wav") << QByteArray("MThd and some more bytes that are no sound at all") << -1 << 0
                                   << QByteArray();
        QTest::newRow("header only") << short50.left(30) << -1 << 0 << QByteArray();
        QTest::newRow("no samples") << fixtures::wavImage(8000, 0) << -1 << 0 << QByteArray();
    }

    void decode()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, plays);
        QFETCH(int, channels);
        QFETCH(QByteArray, pcm);
        const auto sound = MediaSoundPlayer::decode(image);
        if (plays < 0) {
            QVERIFY(!sound.has_value());
            return;
        }
        QVERIFY(sound.has_value());
        QCOMPARE(sound->durationMs(), plays);
        QCOMPARE(sound->channels, channels);
        QCOMPARE(sound->rate, 8000);
        QCOMPARE(sound->frames * channels * 2, sound->pcm.size());
        QCOMPARE(sound->pcm, pcm); // the first seconds as they were
    }

    void unplayableImageReturnsAtOnce_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a wav") << QByteArray("MThd and some more bytes that are no sound at all");
        QTest::newRow("header only") << fixtures::wavImage(8000, 400).left(30);
        QTest::newRow("no samples") << fixtures::wavImage(8000, 0);
        QTest::newRow("another codec") << adpcmImage();
    }

    void unplayableImageReturnsAtOnce()
    {
        QFETCH(QByteArray, image);
        // No event loop may run: a waiting timer stays unfired.
        bool ticked = false;
        QTimer::singleShot(0, this, [&] { ticked = true; });
        MediaSoundPlayer().play(image);
        QVERIFY(!ticked);
        QTRY_VERIFY(ticked);
    }

    void timersTickAndInputWaitsWhileASoundPlays_data()
    {
        QTest::addColumn<bool>("onServer");
        QTest::newRow("on a sound server") << true;
        QTest::newRow("without one") << false;
    }

    void timersTickAndInputWaitsWhileASoundPlays()
    {
#ifndef VORSANI_HAVE_PLATFORM_INPUT
        QSKIP("built without Qt's platform headers: no way to queue window-system input");
#else
        QFETCH(bool, onServer);
        if (onServer && !m_haveServer)
            QSKIP("no pulseaudio to start");
        const auto server = withEnvironment("PULSE_SERVER", onServer ? m_server.address().toLocal8Bit() : noServer());
        MediaSoundPlayer player;
        player.prepare();
        if (onServer)
            QTRY_VERIFY(player.onServer());
        QStringList log;
        InputProbe probe(log);
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        QWindow *window = probe.windowHandle();

        QTimer::singleShot(0, this, [&] {
            log << QStringLiteral("tick");
            using Queued = QWindowSystemInterface::AsynchronousDelivery;
            const QPointF at(10, 10);
            QWindowSystemInterface::handleMouseEvent<Queued>(window, at, probe.mapToGlobal(at), Qt::LeftButton,
                                                             Qt::LeftButton, QEvent::MouseButtonPress);
            QWindowSystemInterface::handleMouseEvent<Queued>(window, at, probe.mapToGlobal(at), Qt::NoButton,
                                                             Qt::LeftButton, QEvent::MouseButtonRelease);
            QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyPress, Qt::Key_A, Qt::NoModifier,
                                                           QStringLiteral("a"));
            QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier,
                                                           QStringLiteral("a"));
        });
        player.play(fixtures::wavImage(8000, 400));
        log << QStringLiteral("ended");
        QTRY_COMPARE(log, QStringList({"tick", "ended", "click", "key a"}));
#endif
    }

    // Each effect has a stream of its own on the sound server while it plays, and only then; the
    // desktop's mixer shows it as the program's, with the role of an event sound.
    void aSoundPlaysOnAStreamOfItsOwn_data()
    {
        QTest::addColumn<int>("channels");
        QTest::newRow("mono") << 1;
        QTest::newRow("8 channels") << 8;
    }

    void aSoundPlaysOnAStreamOfItsOwn()
    {
        QFETCH(int, channels);
        if (!m_haveServer)
            QSKIP("no pulseaudio to start");
        const auto selected = m_server.selected();
        MediaSoundPlayer player;
        player.prepare();
        QTRY_VERIFY(player.onServer());
        QByteArray wav = fixtures::wavImage(8000, 3200 * channels); // 400 ms in as many channels
        wav.replace(22, 2, le16(quint16(channels)));
        wav.replace(28, 4, le32(quint32(8000 * 2 * channels)));
        wav.replace(32, 2, le16(quint16(2 * channels)));
        QString during;
        QTimer::singleShot(200, this, [&] { during = m_server.sinkInputs(); });
        player.play(wav);
        // The stream's format as pactl lists it.
        const QString format = QStringLiteral(": s16le %1ch 8000Hz").arg(channels);
        QVERIFY2(during.contains(format), qPrintable(format + QStringLiteral(" in:\n") + during));
        for (const char *property : {"media.name = \"Geluid\"", "media.role = \"event\"",
                                     "application.name = \"Vorsani\"", "application.icon_name = \"be.talmiq.vorsani\""})
            QVERIFY2(during.contains(QLatin1String(property)), qPrintable(property + QStringLiteral(" in:\n") + during));
        QTRY_VERIFY(!m_server.sinkInputs().contains(QStringLiteral("Geluid")));
    }

    // A server that hangs (stopped, as by SIGSTOP) holds up nothing: getting ready returns at once,
    // each sound waits its own length and no more, the player goes without waiting for it, and
    // once the server answers again the sounds reach it.
    void aStoppedServerHoldsUpNothing_data()
    {
        QTest::addColumn<bool>("answeredFirst");
        QTest::newRow("stopped before it answered") << false;
        QTest::newRow("stopped after it answered") << true;
    }

    void aStoppedServerHoldsUpNothing()
    {
        QFETCH(bool, answeredFirst);
        SoundServer own;
        if (!own.start())
            QSKIP("no pulseaudio to start");
        const auto selected = own.selected();
        auto player = std::make_unique<MediaSoundPlayer>();
        if (answeredFirst) {
            player->prepare();
            QTRY_VERIFY(player->onServer());
        }
        own.freeze();
        const auto thawed = qScopeGuard([&own] { own.thaw(); });
        // Bounds that only a wait for the server could break: it would last until libpulse gives
        // up, half a minute later.
        constexpr qint64 soundMs = 300;
        constexpr qint64 slackMs = 1000;
        const QByteArray wav = fixtures::wavImage(8000, 8 * int(soundMs));
        QElapsedTimer clock;
        clock.start();
        player->prepare();
        QVERIFY2(clock.elapsed() < slackMs, qPrintable(QStringLiteral("prepare() took %1 ms").arg(clock.elapsed())));
        for (int i = 0; i < 3; ++i) {
            clock.restart();
            player->play(wav);
            const qint64 took = clock.elapsed();
            QVERIFY2(took >= soundMs - 5 && took < soundMs + slackMs,
                     qPrintable(QStringLiteral("play() took %1 ms for a sound of %2 ms").arg(took).arg(soundMs)));
        }

        own.thaw();
        QTRY_VERIFY(player->onServer());
        QString during;
        QTimer::singleShot(soundMs / 2, this, [&] { during = own.sinkInputs(); });
        player->play(wav);
        QVERIFY2(during.contains(QStringLiteral("media.name = \"Geluid\"")), qPrintable(during));

        own.freeze();
        player->play(wav);
        clock.restart();
        player.reset();
        QVERIFY2(clock.elapsed() < slackMs, qPrintable(QStringLiteral("the player took %1 ms to go").arg(clock.elapsed())));
    }

    // Where no sound server runs, the sound goes to ALSA's default device: here a file of the
    // test's own, which then holds the samples.
    void withoutAServerTheSoundCardPlaysIt()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString heard = dir.filePath(QStringLiteral("heard.raw"));
        const QString config = dir.filePath(QStringLiteral("asound.conf"));
        QVERIFY(fixtures::writeFile(config, QStringLiteral("pcm.!default { type file slave.pcm { type null } "
                                                           "file \"%1\" format \"raw\" }\n")
                                                .arg(heard)
                                                .toUtf8()));
        const auto alsa = withEnvironment("ALSA_CONFIG_PATH", QFile::encodeName(config));
        const auto server = withEnvironment("PULSE_SERVER", noServer());
        const QByteArray wav = fixtures::wavImage(8000, 800);
        MediaSoundPlayer player;
        player.prepare();
        player.play(wav);
        QVERIFY(!player.onServer());
        QFile file(heard);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), wav.mid(44));
    }

    void speelGeluidGoesThroughTheSeam()
    {
        fakes::SoundPlayer outer;
        const Seam<SoundPlayer>::Installed outerInstalled(outer);
        {
            fakes::SoundPlayer fake;
            const Seam<SoundPlayer>::Installed installed(fake);
            // The fake keeps the name exactly as passed, so no sound file is needed.
            SpeelGeluid("blip");
            QCOMPARE(fake.played, QByteArrayList{"blip"});
        }
        // The guard put back what was there before.
        SpeelGeluid("not played by the inner fake");
        QCOMPARE(outer.played, QByteArrayList{"not played by the inner fake"});
    }

private:
    static QByteArray le32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        return QByteArray(b, 4);
    }
    static QByteArray le16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        return QByteArray(b, 2);
    }
    // 4-bit IMA ADPCM: 256-byte blocks of 505 samples, 64 KB of them.
    static QByteArray adpcmImage()
    {
        QByteArray adpcm = "RIFF" + le32(4 + 28 + 12 + 8 + 65536) + "WAVE";
        adpcm += "fmt " + le32(20) + le16(0x11) + le16(1) + le32(8000) + le32(4055) + le16(256) + le16(4) + le16(2)
                 + le16(505);
        adpcm += "fact" + le32(4) + le32(505 * 256) + "data" + le32(65536) + QByteArray(65536, '\x11');
        return adpcm;
    }

    // A server address where none answers.
    QByteArray noServer() const { return QFile::encodeName(QStringLiteral("unix:") + m_working.filePath("geen-server")); }

    QTemporaryDir m_program;
    QTemporaryDir m_working;
    SoundServer m_server;
    bool m_haveServer = false;
};

QTEST_MAIN(TestGeluid)
#include "tst_geluid.moc"

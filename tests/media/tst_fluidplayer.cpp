// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "FluidLibrary.h"
#include "FluidPlayer.h"
#include "Fixtures.h"
#include "SoundServer.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace vorsani;
using State = MidiPlayer::State;

namespace {

// Collects what the player writes to the log while it lives.
class LogLines {
public:
    LogLines() { s_lines.clear(); m_previous = qInstallMessageHandler(&collect); }
    ~LogLines() { qInstallMessageHandler(m_previous); }
    LogLines(const LogLines &) = delete;
    LogLines &operator=(const LogLines &) = delete;
    const QStringList &lines() const { return s_lines; }

private:
    static void collect(QtMsgType, const QMessageLogContext &, const QString &text) { s_lines << text; }
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

bool fluidSynthMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libfluidsynth");
}

} // namespace

// The real synthesizer, driven by the test instead of a sound card.
class TestFluidPlayer : public QObject {
    Q_OBJECT

    static FluidPlayer::Options withoutOutput()
    {
        FluidPlayer::Options options;
        options.drivers.clear();
        options.loadSoundfont = false;
        return options;
    }

    // Renders until the player leaves the playing state; returns the seconds rendered.
    static double playOut(FluidPlayer &player)
    {
        const int step = player.sampleRate() / 20;
        int frames = 0;
        while (player.state() == State::Playing && frames < player.sampleRate() * 30) {
            player.render(step);
            frames += step;
        }
        return double(frames) / player.sampleRate();
    }

    QString track(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("track%1.mid").arg(++m_tracks));
        if (!fixtures::writeFile(path, bytes))
            qFatal("cannot write a test track");
        return path;
    }

    // Seconds a track is heard from its start, as FluidSynth plays it (with its tail after the last note).
    double heardFromStart(const QByteArray &midi, int repeat)
    {
        FluidPlayer player(withoutOutput());
        player.setRepeat(repeat);
        player.open(track(midi));
        player.play();
        return playOut(player);
    }

private slots:
    void statesFromOpenToTheLastRepeat()
    {
        FluidPlayer player(withoutOutput());
        QCOMPARE(player.state(), State::Other); // nothing opened yet
        player.setRepeat(3);
        player.open(track(fixtures::midiFile(1))); // half a second
        QCOMPARE(player.state(), State::Stopped);
        player.play();
        QCOMPARE(player.state(), State::Playing);
        QVERIFY(playOut(player) >= 1.5);
        QCOMPARE(player.state(), State::Stopped);

        // Switched on after the last repeat it plays all repeats again.
        player.play();
        QCOMPARE(player.state(), State::Playing);
        QVERIFY(playOut(player) >= 1.5);
    }

    void stopPausesAndPlayGoesOn()
    {
        FluidPlayer player(withoutOutput());
        player.open(track(fixtures::midiFile(4)));
        player.play();
        player.render(player.sampleRate()); // one second in: the third note
        const int where = player.position();
        QVERIFY(where > 0);
        player.stop();
        QCOMPARE(player.state(), State::Stopped);
        player.render(player.sampleRate() / 2);
        player.play();
        QCOMPARE(player.state(), State::Playing);
        QCOMPARE(player.position(), where);

        // Opening the same file again starts at its beginning.
        player.open(track(fixtures::midiFile(4)));
        player.play();
        QCOMPARE(player.position(), 0);
    }

    // Left silent for long, nothing of FluidSynth stays; switched on, the track goes on where it
    // waited with the plays it still had. Two plays of a two-second track.
    void restLetsGoOfItAllAndPlayGoesOnWhereItWaited_data()
    {
        QTest::addColumn<double>("offAt"); // seconds played before the music went off
        QTest::newRow("in the first play") << 1.0;
        QTest::newRow("in the second play") << 3.0;
        QTest::newRow("after the last play") << 8.0; // ended: it starts over
    }
    void restLetsGoOfItAllAndPlayGoesOnWhereItWaited()
    {
        QFETCH(double, offAt);
        const double whole = heardFromStart(fixtures::midiFile(4), 2);
        QVERIFY(whole >= 4.0);
        FluidPlayer player(withoutOutput());
        player.setRepeat(2);
        player.open(track(fixtures::midiFile(4)));
        player.play();
        player.render(int(offAt * player.sampleRate()));
        const int where = player.position() % 384;
        player.stop();
        player.rest();
        QCOMPARE(player.state(), State::Stopped);
        if (FluidLibrary::unloadsWhenUnused())
            QVERIFY(!fluidSynthMapped());
        player.stop(); // off again while resting changes nothing
        QCOMPARE(player.state(), State::Stopped);

        player.play();
        QCOMPARE(player.state(), State::Playing);
        player.render(player.sampleRate() / 20);
        const bool ended = offAt >= whole;
        if (!ended)
            QVERIFY2(qAbs(player.position() - where) < 24, qPrintable(QString::number(player.position())));
        const double heard = playOut(player) + 0.05;
        const double expected = ended ? whole : whole - offAt;
        QVERIFY2(qAbs(heard - expected) < 0.2, qPrintable(QStringLiteral("%1 s, not %2 s").arg(heard).arg(expected)));
    }

    void aTrackChosenDuringTheRestStartsAtItsBeginning()
    {
        const double whole = heardFromStart(fixtures::midiFile(2), 1);
        FluidPlayer player(withoutOutput());
        player.open(track(fixtures::midiFile(4)));
        player.play();
        player.render(player.sampleRate());
        player.stop();
        player.rest();
        player.open(track(fixtures::midiFile(2)));
        QCOMPARE(player.state(), State::Stopped);
        player.play();
        player.render(player.sampleRate() / 20);
        QVERIFY(player.position() < 24);
        QVERIFY(qAbs(playOut(player) + 0.05 - whole) < 0.2);
    }

    // The check that names an unplayable track lets every shipped one through.
    void shippedTracksPassTheCheck()
    {
        const QDir music(qEnvironmentVariable("VORSANI_PROGRAM_DIR") + QStringLiteral("/Geluid"));
        const QStringList tracks = music.entryList({QStringLiteral("*.mid")});
        QCOMPARE(tracks.size(), 8);
        for (const QString &name : tracks) {
            QFile file(music.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(FluidPlayer::unplayable(file.readAll()), QString());
        }
    }

    void unplayableTrackIsSilentAndIgnoresToggles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("not midi") << QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16) << true;
        QTest::newRow("truncated") << fixtures::midiFile(3).left(30) << true;
        // FluidSynth takes these files and then plays nothing: they get their line all the same.
        QByteArray tempoZero = fixtures::midiFile(3);
        tempoZero.insert(22, QByteArray::fromHex("00ff5103000000"));
        tempoZero[21] = char(quint8(tempoZero[21]) + 7); // the track is longer by the tempo event
        QTest::newRow("tempo 0") << tempoZero << true;
        QByteArray manyTracks = QByteArray("MThd") + QByteArray::fromHex("00000006000100810060");
        for (int t = 0; t < 129; ++t)
            manyTracks += fixtures::midiFile(1).mid(14);
        QTest::newRow("129 tracks") << manyTracks << true;
    }

    void unplayableTrackIsSilentAndIgnoresToggles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        const QString path = exists ? track(bytes) : m_dir.filePath("absent.mid");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^vorsani: music silent: track .*"));
        FluidPlayer player(withoutOutput());
        player.open(track(fixtures::midiFile(1)));
        player.play();
        player.open(path);
        QCOMPARE(player.state(), State::Other);
        player.play();
        QCOMPARE(player.state(), State::Other);
        // The same track again says nothing new.
        player.open(path);
    }

    void productionSetUpRunsWithOrWithoutSoundCard()
    {
        static QStringList silentLines;
        silentLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            silentLines << text;
        });
        {
            FluidPlayer player;
            player.open(track(fixtures::midiFile(1)));
            player.play();
            QCOMPARE(player.state(), State::Playing);
            player.stop();
            QCOMPARE(player.state(), State::Stopped);
        }
        qInstallMessageHandler(previous);
        // A machine without sound (or soundfont) gets one line saying so; one with sound gets none.
        QVERIFY2(silentLines.size() <= 1, qPrintable(silentLines.join('\n')));
        for (const QString &line : std::as_const(silentLines))
            QVERIFY(line.startsWith("vorsani: music silent: no "));
    }

    // Debian's choice (the default-GM.sf2 alternative) first, then the small set, then the others.
    void installedSoundfontFollowsTheSystemsChoice_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<bool>("danglingChoice"); // default-GM.sf2 links to a set that is gone
        QTest::addColumn<QString>("chosen");
        const QString chosen = QStringLiteral("sf2/default-GM.sf2");
        const QString small = QStringLiteral("sf2/TimGM6mb.sf2");
        const QString fluid = QStringLiteral("sf2/FluidR3_GM.sf2");
        const QString sf3 = QStringLiteral("sf3/default-GM.sf3");
        QTest::newRow("the administrator's choice") << QStringList{small, chosen, fluid} << false << chosen;
        QTest::newRow("no choice, the small set") << QStringList{fluid, small} << false << small;
        QTest::newRow("a choice that is gone") << QStringList{fluid, small} << true << small;
        QTest::newRow("another GM set") << QStringList{sf3, fluid} << false << fluid;
        QTest::newRow("only a compressed set") << QStringList{sf3} << false << sf3;
        QTest::newRow("none") << QStringList{} << false << QString();
    }

    void installedSoundfontFollowsTheSystemsChoice()
    {
        QFETCH(QStringList, present);
        QFETCH(bool, danglingChoice);
        QFETCH(QString, chosen);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString sounds = root.path() + QStringLiteral("/usr/share/sounds/");
        QVERIFY(QDir().mkpath(sounds + QStringLiteral("sf2")) && QDir().mkpath(sounds + QStringLiteral("sf3")));
        for (const QString &file : std::as_const(present))
            QVERIFY(fixtures::writeFile(sounds + file, "sfbk"));
        if (danglingChoice)
            QVERIFY(QFile::link(root.filePath(QStringLiteral("gone.sf2")), sounds + QStringLiteral("sf2/default-GM.sf2")));
        QCOMPARE(FluidPlayer::installedSoundfont(root.path()), chosen.isEmpty() ? QString() : sounds + chosen);
    }

    void installedSoundfontLoads()
    {
        const QString soundfont = FluidPlayer::installedSoundfont();
        if (soundfont.isEmpty())
            QSKIP("no General MIDI soundfont installed");
        FluidPlayer::Options options;
        options.drivers.clear();
        FluidPlayer player(options);
        QVERIFY(player.hasSoundfont());
        QVERIFY(!player.hasAudioOutput());
        player.open(track(fixtures::midiFile(1)));
        player.play();
        QVERIFY(playOut(player) >= 0.5);
    }

    void missingPartsLeaveItSilentWithOneLine_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QStringList>("drivers");
        QTest::addColumn<QString>("soundfont");
        QTest::addColumn<QString>("line");
        const QString absentFont = m_dir.filePath("absent.sf2");
        QTest::newRow("no library") << "libvorsani-absent-fluidsynth.so.3" << QStringList{"pulseaudio"} << QString()
                                    << "libvorsani-absent-fluidsynth.so.3 cannot be loaded";
        // The soundfont is only read once the output is known to open: a bad one goes unnoticed.
        QTest::newRow("no audio output") << QString() << QStringList{"vorsani-absent-driver"} << absentFont
                                         << "no audio output (tried vorsani-absent-driver)";
        // Without an output to play into, the soundfont is read by a player that renders itself.
        QTest::newRow("no soundfont") << QString() << QStringList{} << absentFont
                                      << "soundfont " + absentFont + " cannot be loaded";
    }

    void missingPartsLeaveItSilentWithOneLine()
    {
        QFETCH(QString, library);
        QFETCH(QStringList, drivers);
        QFETCH(QString, soundfont);
        QFETCH(QString, line);
        FluidPlayer::Options options;
        options.library = library;
        options.drivers = drivers;
        options.soundfont = soundfont;
        const LogLines log;
        FluidPlayer player(options);
        QVERIFY(!player.hasAudioOutput());
        QVERIFY(!player.hasSoundfont());
        if (FluidLibrary::unloadsWhenUnused() && !drivers.isEmpty())
            QVERIFY(!fluidSynthMapped()); // nobody hears it, so none of the synthesizer stays

        // The host still sees a track that plays, stops and goes on; nothing more is said.
        QCOMPARE(player.state(), State::Other);
        player.setRepeat(3);
        player.open(track(fixtures::midiFile(2)));
        QCOMPARE(player.state(), State::Stopped);
        player.play();
        player.play();
        QCOMPARE(player.state(), State::Playing);
        player.stop();
        QCOMPARE(player.state(), State::Stopped);
        player.play();
        QCOMPARE(player.state(), State::Playing);
        QVERIFY(!player.hasAudioOutput());
        QCOMPARE(log.lines(), QStringList{"vorsani: music silent: " + line});
    }

    void offMutesAndKeepsTheOutputAndOnGoesOnWhereItStopped()
    {
        if (FluidPlayer::installedSoundfont().isEmpty())
            QSKIP("no General MIDI soundfont installed");
        FluidPlayer::Options options;
        options.drivers = {QStringLiteral("pulseaudio")};
        FluidPlayer player(options);
        if (!player.hasAudioOutput())
            QSKIP("no sound server (scripts/test.sh starts one)");
        QVERIFY(player.hasSoundfont());
        player.setRepeat(2);
        player.open(track(fixtures::midiFile(8)));
        player.play();
        QTRY_VERIFY(player.position() > 96);

        player.stop();
        QCOMPARE(player.state(), State::Stopped);
        QVERIFY(player.hasAudioOutput()); // the stream stays; only the synthesizer is muted
        const int where = player.position();
        QTest::qWait(300);
        QCOMPARE(player.position(), where); // the track waits while the music is off
        player.stop(); // a second "off" changes nothing
        QCOMPARE(player.state(), State::Stopped);

        player.play();
        QCOMPARE(player.state(), State::Playing);
        QTRY_VERIFY(player.position() > where); // on from there, not from the beginning
        QVERIFY(player.position() < where + 96 * 4);

        // Another track comes in on the same output.
        player.open(track(fixtures::midiFile(4)));
        QVERIFY(player.hasAudioOutput());
        player.play();
        QTRY_VERIFY(player.position() > 0);

        // Left off for long, the output and the synthesizer go; switched on, both come back.
        player.stop();
        player.rest();
        QVERIFY(!player.hasAudioOutput());
        QVERIFY(!player.hasSoundfont());
        player.play();
        QVERIFY(player.hasAudioOutput());
        QVERIFY(player.hasSoundfont());
        QCOMPARE(player.state(), State::Playing);
        QTRY_VERIFY(player.position() > 0);
    }

    // The sound server goes away while the music plays: nothing hangs and nothing is said; the
    // music is silent until a track is chosen with a server there again.
    void aLostSoundServerIsTriedAgainWhenATrackIsChosen()
    {
        if (FluidPlayer::installedSoundfont().isEmpty())
            QSKIP("no General MIDI soundfont installed");
        SoundServer server;
        if (!server.start())
            QSKIP("no pulseaudio to start");
        const auto selected = server.selected();

        FluidPlayer::Options options;
        options.drivers = {QStringLiteral("pulseaudio")};
        FluidPlayer player(options);
        QVERIFY(player.hasAudioOutput());
        player.setRepeat(20);
        player.open(track(fixtures::midiFile(8)));
        player.play();
        QTRY_VERIFY(player.position() > 0);

        const LogLines log;
        server.crash();
        QTRY_VERIFY(player.outputLost()); // then nothing renders the track any more
        const int stopped = player.position();
        player.stop(); // the icon still answers
        player.play();
        QCOMPARE(player.state(), State::Playing);
        QTest::qWait(300);
        QCOMPARE(player.position(), stopped); // silent: nothing renders the track
        QVERIFY(log.lines().isEmpty());

        QVERIFY(server.start());
        player.open(track(fixtures::midiFile(4)));
        QVERIFY(player.hasAudioOutput());
        player.play();
        QTRY_VERIFY(player.position() > 0);
    }

private:
    QTemporaryDir m_dir;
    int m_tracks = 0;
};

QTEST_GUILESS_MAIN(TestFluidPlayer)
#include "tst_fluidplayer.moc"

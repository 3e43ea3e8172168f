// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// Every picture, data file, tune and sound effect the program names must lie in the
// built program folder and really be what its name says, so a pupil never meets an
// empty picture area, a silent menu or a game without sounds.
#include <QtTest>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

// Paths hang off the environment variable, read again at each call. Were it empty, they would be
// taken relative to the working directory, which is why initTestCase checks it first.
QString assetPath(const QString &relative)
{
    return QDir(qEnvironmentVariable("VORSANI_PROGRAM_DIR")).filePath(relative);
}

// A file that cannot be opened and a file of zero bytes both give an empty array, so callers can
// only report "missing or empty".
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Shifts in one byte at a time, highest first: 07 A1 20 gives 0x07A120, or 500000. There is no
// bounds check here; the caller must know that `at + bytes` lies within the data, and more than 4
// bytes would not fit the result.
quint32 bigEndian(const QByteArray &data, qsizetype at, int bytes)
{
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | quint8(data.at(at + i));
    return value;
}

// What a Standard MIDI File says about itself, read the way a player walks it.
struct MidiFacts {
    // Empty when the whole file was walked without a problem. Otherwise the fields below hold only
    // what was read before the fault, so test this one first.
    QString error;
    int format = -1;
    int declaredTracks = 0;
    // The MTrk chunks really met, as against the number the header promises.
    int chunks = 0;
    double seconds = 0;
};

// A cursor over one track's part of the file. Positions count from the start of the file, not of
// the track, so pos() can go straight to bigEndian(). byte(), peek() and skip() check nothing: ask
// atEnd() or fits() before calling them.
class TrackReader {
public:
    TrackReader(const QByteArray &data, qsizetype begin, qsizetype end)
        : m_data(data), m_pos(begin), m_end(end) {}

    bool atEnd() const { return m_pos >= m_end; }
    bool fits(qsizetype count) const { return m_pos + count <= m_end; }
    quint8 byte() { return quint8(m_data.at(m_pos++)); }
    quint8 peek() const { return quint8(m_data.at(m_pos)); }
    void skip(qsizetype count) { m_pos += count; }
    qsizetype pos() const { return m_pos; }

    // Reads a variable-length number: 7 bits per byte, with the high bit set while more follow. 81
    // 48 gives (1 << 7) | 0x48 = 200. False when the track ends halfway or a fourth byte still
    // announces another; four bytes are the format's limit.
    bool number(quint32 &value)
    {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            if (atEnd())
                return false;
            const quint8 b = byte();
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }

private:
    // A reference, not a copy: the array must outlive the reader.
    const QByteArray &m_data;
    qsizetype m_pos;
    qsizetype m_end;
};

// Walks one track; collects its tempo changes and its last tick. Empty string when sound.
QString walkTrack(const QByteArray &data, qsizetype begin, qsizetype end,
                  std::map<quint64, quint32> &tempos, quint64 &lastTick)
{
    TrackReader in(data, begin, end);
    quint64 tick = 0;
    // Kept from one event to the next, because an event may leave out its status byte and reuse
    // the previous one (running status). 0 means there is none to reuse.
    quint8 status = 0;
    bool ended = false;
    while (!in.atEnd()) {
        // Tested at the top of the pass, so reaching it with `ended` set means bytes remain behind
        // the End of Track event.
        if (ended)
            return QStringLiteral("events after End of Track");
        quint32 delta = 0;
        // A delta time must be followed by an event; the atEnd() test also guards the peek()
        // below.
        if (!in.number(delta) || in.atEnd())
            return QStringLiteral("broken delta time");
        tick += delta;
        // Only a byte with its high bit set is a new status. After 90 3C 40, the bytes 00 3E 40
        // are a delta of 0 and another 0x90 event: 3E stays unread here and is counted as data
        // below.
        if (in.peek() & 0x80)
            status = in.byte();
        if (status == 0xFF) {
            if (!in.fits(1))
                return QStringLiteral("broken meta event");
            const quint8 kind = in.byte();
            quint32 length = 0;
            if (!in.number(length) || !in.fits(length))
                return QStringLiteral("broken meta event");
            // The map is shared by all tracks and keyed by absolute tick, so a tempo set in one
            // track times the others too. A second tempo at the same tick replaces the first.
            if (kind == 0x51 && length == 3)
                tempos[tick] = bigEndian(data, in.pos(), 3);
            ended = kind == 0x2F;
            in.skip(length);
            status = 0;  // meta events cancel running status
        } else if (status == 0xF0 || status == 0xF7) {
            quint32 length = 0;
            if (!in.number(length) || !in.fits(length))
                return QStringLiteral("broken system exclusive event");
            in.skip(length);
            status = 0;
        } else if (status >= 0x80) {
            const int kind = status & 0xF0;
            // Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other
            // channel events two. The low four bits are the channel and do not affect the length.
            const int dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            if (!in.fits(dataBytes))
                return QStringLiteral("broken channel event");
            in.skip(dataBytes);
        } else {
            return QStringLiteral("data byte without a status");
        }
    }
    if (!ended)
        return QStringLiteral("track without End of Track");
    // Tracks sound side by side, each counting from tick 0, so the piece lasts as long as its
    // longest track rather than their sum.
    lastTick = std::max(lastTick, tick);
    return {};
}

MidiFacts readMidi(const QByteArray &data)
{
    MidiFacts facts;
    // The size test must come first, since bigEndian() does not check bounds. The 14 bytes are the
    // name, the length and three 2-byte fields.
    if (data.size() < 14 || !data.startsWith("MThd") || bigEndian(data, 4, 4) != 6) {
        facts.error = QStringLiteral("no MThd header of length 6");
        return facts;
    }
    facts.format = int(bigEndian(data, 8, 2));
    facts.declaredTracks = int(bigEndian(data, 10, 2));
    const quint32 division = bigEndian(data, 12, 2);
    // A set high bit means time is counted in fractions of a second rather than of a quarter note,
    // which the sum below cannot handle; zero would be divided by.
    if (division == 0 || (division & 0x8000)) {
        facts.error = QStringLiteral("division is not in ticks per quarter note");
        return facts;
    }
    std::map<quint64, quint32> tempos;  // tick -> microseconds per quarter note
    quint64 lastTick = 0;
    qsizetype at = 14;
    // Each pass starts at a chunk's 8-byte name and length. Chunks other than MTrk are stepped
    // over uncounted, and 1 to 7 leftover bytes end the loop and are reported after it.
    while (at + 8 <= data.size()) {
        const qsizetype length = bigEndian(data, at + 4, 4);
        const qsizetype begin = at + 8;
        if (begin + length > data.size()) {
            facts.error = QStringLiteral("chunk runs past the end of the file");
            return facts;
        }
        if (data.mid(at, 4) == "MTrk") {
            ++facts.chunks;
            const QString problem = walkTrack(data, begin, begin + length, tempos, lastTick);
            if (!problem.isEmpty()) {
                facts.error = QStringLiteral("track %1: %2").arg(facts.chunks).arg(problem);
                return facts;
            }
        }
        at = begin + length;
    }
    if (at != data.size()) {
        facts.error = QStringLiteral("trailing bytes after the last chunk");
        return facts;
    }
    // Adds up the stretches between tempo changes, each at the tempo in force before the change.
    // With 480 ticks per quarter, a change to 250000 at tick 960 and the end at 1920, that is 2 ×
    // 0.5 s + 2 × 0.25 s = 1.5 s.
    quint64 previousTick = 0;
    quint32 microsPerQuarter = 500000;  // the standard's default of 120 per minute
    for (const auto &[tick, micros] : tempos) {
        if (tick > lastTick)
            break;
        facts.seconds += double(tick - previousTick) / division * microsPerQuarter / 1e6;
        previousTick = tick;
        microsPerQuarter = micros;
    }
    // The stretch after the last change, or the whole piece when no track sets a tempo.
    facts.seconds += double(lastTick - previousTick) / division * microsPerQuarter / 1e6;
    return facts;
}

// unique_ptr does not call its deleter on null, so a failed sf_open never leads to sf_close.
struct SoundFileCloser {
    void operator()(SNDFILE *file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;

} // namespace

// Each `_data` slot fills a table and the slot of the same name runs once per row, so one bad file
// does not keep the others from being checked.
class tst_assets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // When this fails, Qt Test skips the other tests instead of failing every row.
        QVERIFY2(!qEnvironmentVariable("VORSANI_PROGRAM_DIR").isEmpty(), "VORSANI_PROGRAM_DIR is not set");
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList names = {
            "vorsani1.gif", "rome2.jpg", "vorsani4.gif", "rome.jpg", "vorsani2.gif",
            "romein1.gif", "romein2.gif", "romein3.gif",
            "romeinen1.gif", "romeinen2.gif", "romeinen3.gif", "romeinen4.gif", "romeinen5.gif",
            "vorsani1.jpg", "vorsani2.jpg", "vorsani3.jpg", "vorsani4.jpg", "vorsani5.jpg", "vorsani6.jpg",
            "vorsani3.gif", "soldaat2.gif", "kaart2.gif", "rome3.jpg"};
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << name;
    }

    // A GIF must really be a GIF and a JPEG a JPEG, and Qt must decode it.
    void pictures()
    {
        QFETCH(QString, name);
        const QString path = assetPath("Beeld/" + name);
        const QByteArray data = readAll(path);
        QVERIFY2(!data.isEmpty(), qPrintable("missing or empty: " + path));
        const bool gif = name.endsWith(".gif");
        if (gif)
            QVERIFY2(data.startsWith("GIF89a") || data.startsWith("GIF87a"), "no GIF signature");
        else
            QVERIFY2(data.startsWith("\xFF\xD8\xFF"), "no JPEG signature");

        QImageReader reader(path);
        // Makes Qt look at the bytes and ignore the extension, so the format compared next is what
        // the file holds.
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), QByteArray(gif ? "gif" : "jpeg"));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QVERIFY(image.width() > 0 && image.height() > 0);
    }

    void dataFiles_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"vorsani.txt", "vorsani2.txt", "Help.txt", "Help1.txt", "Help2.txt",
                                 "Help3.txt", "Help4.txt", "Help5.txt"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void dataFiles()
    {
        QFETCH(QString, name);
        const QString path = assetPath("Data/" + name);
        QVERIFY2(QFile::exists(path), qPrintable("missing: " + path));
        QVERIFY2(QFileInfo(path).size() > 0, qPrintable("empty: " + path));
    }

    void music_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid", "duits.mid",
                                 "singingrain.mid", "pipeswed.mid", "cooleys.mid"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // A real piece: a well-formed MIDI file whose header agrees with its tracks, a minute or more long.
    void music()
    {
        QFETCH(QString, name);
        const QString path = assetPath("Geluid/" + name);
        const QByteArray data = readAll(path);
        QVERIFY2(!data.isEmpty(), qPrintable("missing or empty: " + path));
        const MidiFacts facts = readMidi(data);
        QVERIFY2(facts.error.isEmpty(), qPrintable(facts.error));
        // Format 2 holds separate sequences, for which one shared tempo map and one length would
        // make no sense.
        QVERIFY2(facts.format == 0 || facts.format == 1, qPrintable(QString("format %1").arg(facts.format)));
        QCOMPARE(facts.chunks, facts.declaredTracks);
        if (facts.format == 0)
            QCOMPARE(facts.chunks, 1);
        else
            QVERIFY2(facts.chunks > 2, "melody and accompaniment need several tracks");
        QVERIFY2(facts.seconds >= 60.0, qPrintable(QString("lasts only %1 s").arg(facts.seconds)));
    }

    void sounds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("maxSeconds");
        QTest::newRow("blip") << QStringLiteral("blip.wav") << 0.2;
        QTest::newRow("goed") << QStringLiteral("goed.wav") << 1.5;
        QTest::newRow("fout") << QStringLiteral("fout.wav") << 1.5;
    }

    // Short 16-bit mono PCM that libsndfile reads, never clipping.
    void sounds()
    {
        QFETCH(QString, name);
        QFETCH(double, maxSeconds);
        const QString path = assetPath("Geluid/" + name);
        const QByteArray data = readAll(path);
        // 44 bytes is the size of a plain WAV header, so anything longer has room for samples.
        QVERIFY2(data.size() > 44, qPrintable("missing or too short: " + path));
        QVERIFY2(data.startsWith("RIFF") && data.mid(8, 4) == "WAVE", "no RIFF/WAVE header");

        // libsndfile wants the format field zero when it opens a file for reading.
        SF_INFO info{};
        const QByteArray local = QFile::encodeName(path);
        SoundFile file(sf_open(local.constData(), SFM_READ, &info));
        QVERIFY2(file, sf_strerror(nullptr));
        QCOMPARE(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        QCOMPARE(info.channels, 1);
        QVERIFY2(info.samplerate == 22050 || info.samplerate == 44100,
                 qPrintable(QString("sample rate %1").arg(info.samplerate)));
        const double seconds = double(info.frames) / info.samplerate;
        QVERIFY2(seconds > 0.0 && seconds < maxSeconds, qPrintable(QString("lasts %1 s").arg(seconds)));

        // One float per frame is enough only because the file was found to be mono above;
        // sf_readf_float writes frames × channels values.
        std::vector<float> samples(size_t(info.frames));
        QCOMPARE(sf_readf_float(file.get(), samples.data(), info.frames), info.frames);
        float peak = 0;
        for (float s : samples)
            peak = std::max(peak, std::abs(s));
        QVERIFY2(peak > 0.05f, "silent");
        // The limit is 1 dB below full scale, 10^(-1/20) or about 0.891; libsndfile scales the
        // samples to the range -1 to 1, so a peak of 0.9 fails.
        QVERIFY2(peak < std::pow(10.0f, -1.0f / 20.0f), qPrintable(QString("peak %1 clips").arg(peak)));
    }
};

QTEST_MAIN(tst_assets)
#include "tst_assets.moc"

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// Every reader of a file beside the program, against what may lie there in its place: a FIFO (whose
// open would wait for a writer for ever), a link to /dev/zero (which never ends), a folder and a
// file far too large. Each must do what it does for a missing file, at once.
#include "DataFile.h"
#include "Folders.h"
#include "FluidPlayer.h"
#include "HelpText.h"
#include "Pictures.h"
#include "RegularFile.h"
#include "SoundPlayer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace vorsani;

namespace {

enum class Kind { Data, Help, Picture, Sound, Tune, Soundfont };
enum class Stand { Fifo, DevZero, Folder, Oversized };

QStringList heard;
void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    heard << text;
}

// What the reader of `kind` makes of `path`, in the words of its missing-file behaviour: true when
// it behaves as for a missing file.
bool readsAsMissing(Kind kind, const QString &path)
{
    switch (kind) {
    case Kind::Data: {
        const DataLine line = LeesRegel(path, 1);
        return line.error.kind == DataError::Kind::FileMissing && checkDataFile(path).kind == DataError::Kind::FileMissing;
    }
    case Kind::Help:
        return readHelpFile(path) == QStringList{noHelpLine()};
    case Kind::Picture:
        return readBeeldPicture(QFileInfo(path).fileName()).isNull()
            && !pictureReadable(QFileInfo(path).fileName());
    case Kind::Sound:
        return LeesGeluid(QFileInfo(path).fileName()).isEmpty();
    case Kind::Tune:
    case Kind::Soundfont: {
        heard.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        {
            FluidPlayer::Options options;
            options.drivers.clear();
            if (kind == Kind::Soundfont)
                options.soundfont = path;
            FluidPlayer player(options);
            if (kind == Kind::Tune)
                player.open(path);
        }
        qInstallMessageHandler(previous);
        const QString said = kind == Kind::Tune ? QStringLiteral("track %1 cannot be read").arg(path)
                                                : QStringLiteral("soundfont %1 cannot be loaded").arg(path);
        return heard.contains(QStringLiteral("vorsani: music silent: ") + said);
    }
    }
    return false;
}

} // namespace

class TestBadFiles : public QObject {
    Q_OBJECT

    QTemporaryDir m_program;

private slots:
    void initTestCase()
    {
        QVERIFY(m_program.isValid());
        for (const char *folder : {"Data", "Beeld", "Geluid"})
            QVERIFY(QDir(m_program.path()).mkdir(QLatin1String(folder)));
        setProgramFolder(m_program.path());
    }
    void cleanupTestCase() { setProgramFolder(QString()); }

    void readers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("stand");
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("limit"); // the size an oversized file goes past

        struct Reader {
            Kind kind;
            const char *name;
            QString path;
            qint64 limit; // 0: a size of its own is no fault (the data reader stops at line 80)
        };
        const Reader readers[] = {
            {Kind::Data, "data", m_program.filePath("Data/vorsani.txt"), 0},
            {Kind::Help, "help", helpDataPath(QStringLiteral("Help.txt")), MaxTextBytes},
            {Kind::Picture, "picture", beeldPath(QStringLiteral("kaart2.gif")), MaxPictureBytes},
            {Kind::Sound, "sound", effectPath(QStringLiteral("blip.wav")), MaxSoundBytes},
            {Kind::Tune, "tune", m_program.filePath("Geluid/start.mid"), MaxTuneBytes},
            // A soundfont is as large as it is; only what it is counts.
            {Kind::Soundfont, "soundfont", m_program.filePath("klank.sf2"), 0},
        };
        const std::pair<Stand, const char *> stands[] = {
            {Stand::Fifo, "FIFO"}, {Stand::DevZero, "link to /dev/zero"}, {Stand::Folder, "folder"},
            {Stand::Oversized, "oversized"}};
        for (const Reader &r : readers) {
            for (const auto &[stand, what] : stands) {
                if (stand == Stand::Oversized && r.limit == 0)
                    continue;
                QTest::addRow("%s, %s", r.name, what) << int(r.kind) << int(stand) << r.path << r.limit;
            }
        }
    }

    void readers()
    {
        QFETCH(int, kind);
        QFETCH(int, stand);
        QFETCH(QString, path);
        QFETCH(qint64, limit);
        QFile::remove(path);
        QDir().rmdir(path);
        switch (Stand(stand)) {
        case Stand::Fifo:
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
            break;
        case Stand::DevZero:
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
            break;
        case Stand::Folder:
            QVERIFY(QDir().mkdir(path));
            break;
        case Stand::Oversized: {
            QFile big(path);
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(limit + 1)); // sparse: no time to write it
            break;
        }
        }
        // A hang here ends in the test's time-out, a flood in an allocation failure.
        QVERIFY(readsAsMissing(Kind(kind), path));
        QFile::remove(path);
        QDir().rmdir(path);
        // The same reader, for comparison, with nothing there at all.
        QVERIFY(readsAsMissing(Kind(kind), path));
    }
};

QTEST_MAIN(TestBadFiles)
#include "tst_badfiles.moc"

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// A soundfont that is missing or is no soundfont: the music stays silent, says so once on
// standard error, and the music buttons go on working. (Tracks that are no MIDI, a missing Geluid
// folder and sounds that are no sound are checked in tst_fluidplayer, tst_muziekhost, tst_geluid.)
#include "FluidPlayer.h"
#include "Fixtures.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vorsani;
using State = MidiPlayer::State;

namespace {
QStringList heard;
void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    heard << text;
}
} // namespace

class TestBadMedia : public QObject {
    Q_OBJECT

private slots:
    void soundfonts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("write");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("text") << QByteArray("geen klankbank\r\n") << true;
        QTest::newRow("a MIDI file") << fixtures::midiFile(3) << true;
        QTest::newRow("RIFF header, no sfbk") << QByteArray("RIFF\x04\0\0\0sfbkLIST", 16) << true;
    }
    void soundfonts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, write);
        QTemporaryDir dir;
        const QString soundfont = dir.filePath(QStringLiteral("klank.sf2"));
        if (write)
            QVERIFY(fixtures::writeFile(soundfont, bytes));
        const QString track = dir.filePath(QStringLiteral("tune.mid"));
        QVERIFY(fixtures::writeFile(track, fixtures::midiFile(2)));

        heard.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        {
            FluidPlayer::Options options;
            options.drivers.clear();
            options.soundfont = soundfont;
            FluidPlayer player(options);
            QVERIFY(!player.hasSoundfont());
            player.open(track);
            player.play();
            player.stop();
            player.play();
        }
        qInstallMessageHandler(previous);
        QCOMPARE(heard.size(), 1);
        QVERIFY2(heard.first().startsWith(QStringLiteral("vorsani: music silent: soundfont ")), qPrintable(heard.first()));
    }
};

QTEST_GUILESS_MAIN(TestBadMedia)
#include "tst_badmedia.moc"

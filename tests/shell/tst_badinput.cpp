// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// What the shell does with input nobody planned for: pictures that are not pictures, and names
// no child would type but someone will paste.
#include "Finders.h"
#include "Twips.h"
#include "BadPictures.h"
#include "Dialogs.h"
#include "Folders.h"
#include "Installed.h"
#include "Pictures.h"
#include "PupilState.h"
#include "frmEinde.h"
#include "frmIntro.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace vorsani;

namespace {

QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<quint8>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A well-formed PNG whose header claims 60000 x 60000 pixels: decoding it whole would take
// gigabytes.
QByteArray pngClaimingHugeSize()
{
    QByteArray bytes = png(4, 4);
    const char huge[4] = {0, 0, static_cast<char>(0xEA), 0x60}; // 60000, big-endian
    bytes.replace(16, 4, huge, 4);
    bytes.replace(20, 4, huge, 4);
    const quint32 crc = crc32(bytes.mid(12, 17)); // "IHDR" and its 13 bytes
    const char sum[4] = {static_cast<char>(crc >> 24), static_cast<char>(crc >> 16), static_cast<char>(crc >> 8),
                         static_cast<char>(crc)};
    bytes.replace(29, 4, sum, 4);
    return bytes;
}

QString tenThousand()
{
    QString name;
    while (name.size() < 10000)
        name += QStringLiteral("Anna");
    return name.left(10000);
}

} // namespace

class TestBadInput : public QObject {
    Q_OBJECT

private slots:
    void init() { pupil() = PupilState(); }
    void cleanup() { setProgramFolder(QString()); }

    // A picture that cannot be read leaves its area empty; the screen goes on without it. So does
    // one that would cost the screen more than a picture is worth, refused before it is decoded:
    // every row that is not shown would be shown (after seconds or gigabytes) if it were decoded.
    void pictures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("write");
        QTest::addColumn<bool>("shown");
        const QByteArray progressive = fakes::jpeg({1000, 1000}, true);
        QTest::newRow("a JPEG") << fakes::jpeg({40, 30}, false) << true << true;
        QTest::newRow("a progressive JPEG") << progressive << true << true;
        QTest::newRow("a GIF") << fakes::gif({40, 30}, {40, 30}) << true << true;
        QTest::newRow("missing") << QByteArray() << false << false;
        QTest::newRow("empty file") << QByteArray() << true << false;
        QTest::newRow("text, not a picture") << QByteArray("Dit is geen plaatje.\r\n") << true << false;
        QTest::newRow("a sound named .jpg") << QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16) << true << false;
        QTest::newRow("a PNG named .jpg") << png(40, 30) << true << false;
        QTest::newRow("header claims 60000 x 60000") << pngClaimingHugeSize() << true << false;
        // The scans of a progressive file: ten of its own, one more pass over the picture each.
        QTest::newRow("progressive, 32 scans") << fakes::withLastScanRepeated(progressive, MaxJpegScans - 10)
                                               << true << true;
        QTest::newRow("progressive, 33 scans") << fakes::withLastScanRepeated(progressive, MaxJpegScans - 9)
                                               << true << false;
        QTest::newRow("progressive, its last scan repeated 20,000 times (200 KB)")
            << fakes::withLastScanRepeated(progressive, 20000) << true << false;
        // The whole picture counts, not the area's size: a progressive file keeps all of its
        // coefficients while it decodes.
        const QByteArray small = fakes::jpeg({64, 64}, true);
        QTest::newRow("progressive, claims 4096 x 4096") << fakes::claiming(small, {4096, 4096}) << true << true;
        QTest::newRow("progressive, claims 4097 x 4096") << fakes::claiming(small, {4097, 4096}) << true << false;
        QTest::newRow("progressive, claims 30000 x 30000 (700 bytes)") << fakes::claiming(small, {30000, 30000})
                                                                       << true << false;
        QTest::newRow("GIF bomb, 30000 x 30000 (330 KB)") << fakes::gif({30000, 30000}, {30000, 30000}) << true
                                                          << false;
    }
    void pictures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, write);
        QFETCH(bool, shown);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Beeld")));
        if (write) {
            QFile f(folder.path() + QStringLiteral("/Beeld/rome.jpg"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        setProgramFolder(folder.path());
        QLabel area;
        area.resize(400, 300); // smaller than most rows' pictures, as on a screen: decoded at this size
        area.setPixmap(QPixmap::fromImage(QImage(8, 8, QImage::Format_RGB32))); // the picture before
        loadPicture(&area, QStringLiteral("rome.jpg"));
        QCOMPARE(!area.pixmap().isNull(), shown);
        QCOMPARE(pictureReadable(QStringLiteral("rome.jpg")), shown);
    }

    // The scans of a JPEG as a decoder meets them, whatever other segments and bytes hold.
    void jpegScans_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("scans");
        const QByteArray baseline = fakes::jpeg({40, 30}, false);
        const QByteArray progressive = fakes::jpeg({40, 30}, true);
        const QByteArray eoi("\xFF\xD9", 2);
        QTest::newRow("baseline") << baseline << 1;
        QTest::newRow("progressive, colour") << progressive << 10;
        QTest::newRow("progressive, grey") << fakes::jpeg({40, 30}, true, true) << 6;
        QTest::newRow("last scan 5 times more") << fakes::withLastScanRepeated(progressive, 5) << 15;
        // A thumbnail is a whole JPEG inside an APP1 segment: passed over by the segment's length.
        const QByteArray app1 = QByteArray("\xFF\xE1", 2) + char((progressive.size() + 2) >> 8)
                                + char((progressive.size() + 2) & 0xFF) + progressive;
        QTest::newRow("a progressive thumbnail in APP1") << baseline.left(2) + app1 + baseline.mid(2) << 1;
        // 0xFF bytes may pad a marker; a decoder passes over stray bytes between segments.
        QByteArray padded = progressive;
        padded.replace(QByteArray("\xFF\xDA", 2), QByteArray("\xFF\xFF\xFF\xDA", 4));
        QTest::newRow("markers padded with 0xFF") << padded << 10;
        QByteArray stray = baseline;
        stray.insert(2, QByteArray("garbage", 7));
        QTest::newRow("stray bytes before a segment") << stray << 1;
        QTest::newRow("scans after the end of the image") << baseline.chopped(2) + eoi + progressive.mid(2) << 1;
        qsizetype third = -1;
        for (int k = 0; k < 3; ++k)
            third = progressive.indexOf(QByteArray("\xFF\xDA", 2), third + 1);
        QTest::newRow("cut off in its third scan") << progressive.left(third + 12) << 3;
        QTest::newRow("cut off in a scan's marker") << progressive.left(third + 1) << 2;
        QTest::newRow("cut off in a segment's length") << baseline.left(3) << 0;
        QTest::newRow("no end marker") << progressive.chopped(2) << 10;
        QTest::newRow("not a JPEG") << png(40, 30) << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }
    void jpegScans()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, scans);
        QCOMPARE(jpegScanCount(bytes), scans);
    }

    // Whatever the pupil types or pastes at the name prompt is kept as typed and shown on the
    // farewell screen as plain text, through the real prompt, never over the screen's other texts.
    void names_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::newRow("10,000 characters") << tenThousand();
        QTest::newRow("emoji") << QStringLiteral("Emma \U0001F600\U0001F44D\U0001F3FD \U0001F468\u200D\U0001F469\u200D\U0001F467");
        QTest::newRow("Arabic, right to left") << QStringLiteral("\u0633\u0627\u0631\u0629");
        QTest::newRow("Hebrew and Latin mixed") << QStringLiteral("\u05E0\u05D5\u05E2\u05D4 Noa");
        QTest::newRow("combining marks") << QStringLiteral("Zoe\u0301\u0308\u0323");
        QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("x");
        QTest::newRow("control characters") << QStringLiteral("Tom\tTim\u0007");
    }
    void names()
    {
        QFETCH(QString, naam);
        bool seen = false;
        // Once the prompt is up: type (paste) the name and press OK.
        fakes::whenWaiting(QStringLiteral("inputBox"), [&](QDialog *box) {
            seen = true;
            static_cast<QInputDialog *>(box)->setTextValue(naam);
            box->accept();
        });
        const std::optional<QString> answer =
            dialogs().prompt(nullptr, frmIntro::promptTitle(), frmIntro::promptText());
        QVERIFY(seen);
        QVERIFY(answer.has_value());
        QCOMPARE(*answer, naam);
        pupil().Naam = *answer;

        fakes::ProgramEnd stays;
        const Seam<ProgramEnd>::Installed staysInstalled(stays);
        frmEinde einde;
        einde.show();
        QVERIFY(QTest::qWaitForWindowExposed(&einde));
        auto *lblNaam = einde.findChild<QLabel *>(QStringLiteral("lblNaam"));
        QCOMPARE(lblNaam->text(), naam);
        QCOMPARE(lblNaam->textFormat(), Qt::PlainText);
        QVERIFY(lblNaam->geometry().bottom() < einde.findChild<QLabel *>(QStringLiteral("Label1"))->y());
        QVERIFY(lblNaam->geometry().right() < tw(kPlayAreaWidth));
        einde.repaint(); // painting the long or mixed text must not fail either
    }
};

QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "HelpScroll.h"
#include "HelpText.h"

#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

using namespace vorsani;

// The help texts that ship beside the program must fit their box and read right.
class TestHelpTexts : public QObject {
    Q_OBJECT

private slots:
    void shippedText_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"Help.txt", "Help1.txt", "Help2.txt", "Help3.txt", "Help4.txt", "Help5.txt"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void shippedText()
    {
        QFETCH(QString, name);
        QFile file(qEnvironmentVariable("VORSANI_SOURCE_DIR") + QStringLiteral("/assets/Data/") + name);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray bytes = file.readAll();

        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n")); // every line ends in CR LF
        QVERIFY(!bytes.contains("\xC3")); // accents as single Windows-1252 bytes, not UTF-8

        const QStringList lines = splitHelpLines(decodeWindows1252(bytes));
        // Long enough to explain the screen by mouse and by keys, short enough that "Sluiten" comes within two minutes.
        QVERIFY2(lines.size() >= 15 && lines.size() <= 45, qPrintable(QString::number(lines.size())));

        // Measured as the box draws them, with a margin of 12 pixels on either side.
        const QImage surface = helpSurface(QSize(557, 277), Qt::black);
        const QFontMetrics metrics(HelpCanvas::lineFont(), &surface);
        for (const QString &line : lines) {
            QVERIFY2(!line.contains(QChar(0xFFFD)), qPrintable(line));
            QVERIFY2(metrics.horizontalAdvance(line) <= 557 - 24, qPrintable(line));
        }
    }
};

QTEST_MAIN(TestHelpTexts)
#include "tst_helptexts.moc"

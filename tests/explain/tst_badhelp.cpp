// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// A help window over help files nobody meant to ship: it opens, scrolls at its pace and can be
// closed, whatever the file holds. (Reading missing, empty, long and Windows-1252 files line by
// line is checked in tst_help; here the whole window lives through them.)
#include "Folders.h"
#include "Garbage.h"
#include "HelpScroll.h"
#include "HelpText.h"
#include "HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace vorsani;

namespace {

QByteArray numberedLines(int count)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "regel " + QByteArray::number(i) + "\r\n";
    return bytes;
}

} // namespace

class TestBadHelp : public QObject {
    Q_OBJECT

private slots:
    void wholeWindow_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("write");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("3001 lines") << numberedLines(3001) << true;
        QTest::newRow("one line of 1 MB") << QByteArray(1024 * 1024, 'M') << true;
        QTest::newRow("1 MB line of words, then more")
            << QByteArray("Romeinse cijfers ").repeated(61681) + "\r\nnog een regel\r\n" << true;
        QTest::newRow("bytes Windows-1252 leaves empty") << QByteArray("a\x81\x8D\x8F\x90\x9D z\r\n\xFF\xFE\r\n") << true;
        QTest::newRow("UTF-8 read as Windows-1252") << QByteArray("Zo\xC3\xAB en \xE2\x82\xAC 5\r\n") << true;
        QTest::newRow("NUL bytes") << QByteArray("een\0twee\r\n\0\0\0\r\n", 15) << true;
        QTest::newRow("binary garbage") << fakes::garbage(256 * 1024) << true;
    }
    void wholeWindow()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, write);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Data")));
        if (write) {
            QFile file(folder.path() + QStringLiteral("/Data/Help3.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        setProgramFolder(folder.path());

        HelpWindow window(HelpOefening3);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList lines = window.scroll().HelpRegels();
        QVERIFY(!lines.isEmpty());
        QVERIFY(lines.size() <= 3000);

        // Ten seconds of scrolling, each tick drawn and shown (a hang ends in the time-out).
        for (int tick = 0; tick < 100; ++tick)
            window.tmrVeld_Timer();
        QCoreApplication::processEvents();

        // A short file's first pass ends here; the close button appears and closes the window.
        if (window.scroll().passLength() < 5000) {
            const int rest = window.scroll().passLength() - 100;
            for (int tick = 0; tick < rest; ++tick)
                window.tmrVeld_Timer();
            auto *sluiten = window.findChild<QPushButton *>(QStringLiteral("cmdEinde"));
            QVERIFY(sluiten->isVisible());
        }
        setProgramFolder(QString());
    }
};

QTEST_MAIN(TestBadHelp)
#include "tst_badhelp.moc"

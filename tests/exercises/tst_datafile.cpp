#include "DataFile.h"
#include "Installed.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vorsani;

class TestDataFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void kiesRegel_data();
    void kiesRegel();
    void rndContinuesWithoutReseed();
    void productionDrawsStayInRange();
    void leesRegel_data();
    void leesRegel();
    void lineEnds_data();
    void lineEnds();
    void failures_data();
    void failures();

private:
    QString write(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_dir;
};

QString TestDataFile::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

void TestDataFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Eighty numbered records, CR LF after each: "n|n+1|..." makes every line recognisable.
    QByteArray eighty;
    for (int i = 1; i <= 80; ++i)
        eighty += QByteArray::number(i) + "|R" + QByteArray::number(i) + "|x|y\r\n";
    write("eighty.txt", eighty);
    write("odd.txt", "1|I|V|5|extra|more\r\n2| XIV|X|10\r\n3||III|3\r\n\r\n5|V");
}

void TestDataFile::kiesRegel_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<int>("regel");
    QTest::addColumn<int>("reseeds");
    QTest::newRow("lowest") << 80 << QList<double>{0.0} << 1 << 1;
    QTest::newRow("highest") << 80 << QList<double>{0.9999} << 80 << 1;
    QTest::newRow("middle of 71") << 71 << QList<double>{0.5} << 36 << 1;
    QTest::newRow("Int(1.0)+1 of 5") << 5 << QList<double>{0.2} << 2 << 1;
    // A draw that reaches n + 1 is thrown away: reseed and draw again.
    QTest::newRow("redraw") << 80 << QList<double>{1.0, 1.0, 0.25} << 21 << 3;
}

void TestDataFile::kiesRegel()
{
    QFETCH(int, n);
    QFETCH(QList<double>, draws);
    QFETCH(int, regel);
    QFETCH(int, reseeds);
    fakes::Installed fake;
    fake.random.draws.append(draws);
    QCOMPARE(KiesRegel(n), regel);
    QCOMPARE(fake.random.reseeds, reseeds);
}

void TestDataFile::rndContinuesWithoutReseed()
{
    fakes::Installed fake;
    fake.random.draws.append({0.5, 0.7});
    QCOMPARE(KiesRegel(10), 6);
    QCOMPARE(Rnd(), 0.7);
    QCOMPARE(fake.random.reseeds, 1);
}

void TestDataFile::productionDrawsStayInRange()
{
    bool sawFirst = false, sawLast = false;
    for (int i = 0; i < 5000; ++i) {
        const int r = KiesRegel(80);
        QVERIFY(r >= 1 && r <= 80);
        sawFirst = sawFirst || r == 1;
        sawLast = sawLast || r == 80;
        const double x = Rnd();
        QVERIFY(x >= 0.0 && x < 1.0);
    }
    QVERIFY(sawFirst && sawLast);
}

void TestDataFile::leesRegel_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("regel");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("line 1 is a record") << "eighty.txt" << 1 << QStringList{"1", "R1", "x", "y"};
    QTest::newRow("line 80") << "eighty.txt" << 80 << QStringList{"80", "R80", "x", "y"};
    QTest::newRow("extra fields kept") << "odd.txt" << 1
                                       << QStringList{"1", "I", "V", "5", "extra", "more"};
    QTest::newRow("space kept") << "odd.txt" << 2 << QStringList{"2", " XIV", "X", "10"};
    QTest::newRow("empty field") << "odd.txt" << 3 << QStringList{"3", "", "III", "3"};
    QTest::newRow("empty line") << "odd.txt" << 4 << QStringList{""};
    QTest::newRow("last line unended") << "odd.txt" << 5 << QStringList{"5", "V"};
}

void TestDataFile::leesRegel()
{
    QFETCH(QString, file);
    QFETCH(int, regel);
    QFETCH(QStringList, fields);
    const DataLine line = LeesRegel(m_dir.filePath(file), regel);
    QVERIFY2(line.ok(), qPrintable(line.message));
    QCOMPARE(line.fields, fields);
    QVERIFY(line.message.isEmpty());
}

void TestDataFile::lineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("CR LF") << QByteArray("9|IX|IV|4\r\n14|XIV|XL|40\r\n");
    QTest::newRow("LF") << QByteArray("9|IX|IV|4\n14|XIV|XL|40\n");
}

void TestDataFile::lineEnds()
{
    QFETCH(QByteArray, bytes);
    const QString path = write("ends.txt", bytes);
    QCOMPARE(LeesRegel(path, 1, 4).fields, (QStringList{"9", "IX", "IV", "4"}));
    QCOMPARE(LeesRegel(path, 2, 4).fields, (QStringList{"14", "XIV", "XL", "40"}));
    QVERIFY(!LeesRegel(path, 3, 4).ok());
}

void TestDataFile::failures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("regel");
    QTest::addColumn<int>("minFields");
    QTest::addColumn<DataLine::Error>("error");
    QTest::addColumn<QString>("says");
    QTest::newRow("missing file") << "nergens.txt" << 1 << 4 << DataLine::Error::FileMissing
                                  << "ontbreekt of kan niet gelezen worden";
    QTest::newRow("file too short") << "eighty.txt" << 81 << 4 << DataLine::Error::FileTooShort
                                    << "is te kort: regel 81 ontbreekt";
    QTest::newRow("line too short") << "eighty.txt" << 7 << 12 << DataLine::Error::TooFewFields
                                    << "regel 7 te weinig velden";
    QTest::newRow("empty line") << "odd.txt" << 4 << 4 << DataLine::Error::TooFewFields
                                << "regel 4 te weinig velden";
}

void TestDataFile::failures()
{
    QFETCH(QString, file);
    QFETCH(int, regel);
    QFETCH(int, minFields);
    QFETCH(DataLine::Error, error);
    QFETCH(QString, says);
    const QString path = m_dir.filePath(file);
    const DataLine line = LeesRegel(path, regel, minFields);
    QVERIFY(!line.ok());
    QCOMPARE(line.error, error);
    QVERIFY(line.fields.isEmpty()); // never half a record
    QVERIFY2(line.message.contains(QDir::toNativeSeparators(path)), qPrintable(line.message));
    QVERIFY2(line.message.contains(says), qPrintable(line.message));
    QVERIFY(line.message.endsWith("De oefening kan niet beginnen."));
}

QTEST_APPLESS_MAIN(TestDataFile)
#include "tst_datafile.moc"

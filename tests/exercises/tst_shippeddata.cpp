// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "DataFile.h"
#include "Numerals.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace vorsani;

// The exercise data files as shipped: the exercises compare answers character for character
// and never convert, so every pair must be exactly what the numeral engine makes.
class TestShippedData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void plainAsciiWithCrLf_data();
    void plainAsciiWithCrLf();
    void vorsaniPairs();
    void vorsaniSixInARowDiffer();
    void vorsani2Choices();
    void childCouldWrite_data();
    void childCouldWrite();
    void vorsani2WrongNumeralsAreChildMistakes();
    void numbersLeanSmall();

private:
    static bool childCouldWriteIt(const QString &letters);
    static QString path(const char *name);
    static QList<QStringList> records(const char *name, int fields);
    static bool canonicalPair(const QString &getal, const QString &letters);
};

QString TestShippedData::path(const char *name)
{
    return qEnvironmentVariable("VORSANI_SOURCE_DIR") + "/assets/Data/" + name;
}

QList<QStringList> TestShippedData::records(const char *name, int fields)
{
    QList<QStringList> out;
    for (int r = 1; r <= 80; ++r) {
        const DataLine line = LeesRegel(path(name), r, fields);
        if (!line.ok())
            qFatal("%s: line %d cannot be read", name, r);
        out << line.fields;
    }
    return out;
}

// Written as a pupil types it, and exactly the engine's numeral for it.
bool TestShippedData::canonicalPair(const QString &getal, const QString &letters)
{
    static const QRegularExpression decimal("^[1-9][0-9]{0,3}$");
    QString melding;
    return decimal.match(getal).hasMatch() && getal.toInt() <= 3999
        && letters == ZetOmNaarLetters(getal) && ZetOmNaarGetal(letters) == getal
        && ControleerLetters(letters, melding);
}

void TestShippedData::initTestCase()
{
    QVERIFY(!qEnvironmentVariableIsEmpty("VORSANI_SOURCE_DIR"));
    // The check every exercise makes at its opening passes both files.
    for (const char *name : {"vorsani.txt", "vorsani2.txt"}) {
        const DataError checked = checkDataFile(path(name));
        QVERIFY2(checked.ok(), qPrintable(QStringLiteral("%1: line %2, field %3 \"%4\"")
                                              .arg(name).arg(checked.line).arg(checked.field + 1).arg(checked.found)));
    }
}

void TestShippedData::plainAsciiWithCrLf_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("fields");
    QTest::newRow("vorsani.txt") << path("vorsani.txt") << 4;
    QTest::newRow("vorsani2.txt") << path("vorsani2.txt") << 12;
}

void TestShippedData::plainAsciiWithCrLf()
{
    QFETCH(QString, file);
    QFETCH(int, fields);
    QFile f(file);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(file));
    const QByteArray bytes = f.readAll();
    // Every line ends in CR LF, the last one too; no stray CR or LF elsewhere.
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    QVERIFY(lines.size() >= 80);
    static const QRegularExpression allowed("^[0-9IVXLCDM|]+$");
    for (const QByteArray &line : lines) {
        const QString text = QString::fromLatin1(line.chopped(1));
        QVERIFY2(allowed.match(text).hasMatch(), qPrintable(text));
        QCOMPARE(text.count('|'), fields - 1);
    }
}

void TestShippedData::vorsaniPairs()
{
    for (const QStringList &f : records("vorsani.txt", 4)) {
        QVERIFY2(canonicalPair(f[0], f[1]), qPrintable(f.join('|')));
        QVERIFY2(canonicalPair(f[3], f[2]), qPrintable(f.join('|')));
        QVERIFY2(f[2] != f[1], qPrintable(f.join('|'))); // the two pairs of a line are independent
    }
}

void TestShippedData::vorsaniSixInARowDiffer()
{
    // The memory game deals six consecutive lines as card pairs, from any start line 1 to 71.
    const QList<QStringList> lines = records("vorsani.txt", 4);
    for (int start = 0; start + 6 <= lines.size(); ++start) {
        QSet<QString> romans, others;
        for (int k = start; k < start + 6; ++k) {
            romans.insert(lines[k][1]);
            others.insert(lines[k][2]);
        }
        QVERIFY2(romans.size() == 6 && others.size() == 6, qPrintable(QString::number(start + 1)));
    }
}

void TestShippedData::vorsani2Choices()
{
    QList<int> romanPlace(4), numberPlace(4);
    int ruleBreakers = 0;
    for (const QStringList &f : records("vorsani2.txt", 12)) {
        const QString row = f.join('|');
        QVERIFY2(canonicalPair(f[0], f[1]), qPrintable(f.join('|')));
        QVERIFY2(canonicalPair(f[7], f[6]), qPrintable(f.join('|')));

        const QStringList romans = f.mid(2, 4);
        QCOMPARE(romans.count(f[1]), 1);
        QCOMPARE(QSet<QString>(romans.begin(), romans.end()).size(), 4);
        ++romanPlace[romans.indexOf(f[1])];
        for (const QString &c : romans) {
            QVERIFY2(!c.isEmpty() && c.size() <= 15, qPrintable(row));
            QString melding;
            ruleBreakers += !ControleerLetters(c, melding);
        }

        const QStringList numbers = f.mid(8, 4);
        QCOMPARE(numbers.count(f[7]), 1);
        QCOMPARE(QSet<QString>(numbers.begin(), numbers.end()).size(), 4);
        ++numberPlace[numbers.indexOf(f[7])];
        static const QRegularExpression decimal("^[1-9][0-9]{0,3}$");
        for (const QString &c : numbers)
            QVERIFY2(decimal.match(c).hasMatch(), qPrintable(row));
    }
    // The right answer moves about, and many wrong choices break a writing rule (IIII, VX, IL).
    for (int place = 0; place < 4; ++place) {
        QVERIFY(romanPlace[place] >= 10);
        QVERIFY(numberPlace[place] >= 10);
    }
    QVERIFY2(ruleBreakers >= 40, qPrintable(QString::number(ruleBreakers)));
}

// A wrong choice is only worth offering when a child could have written it. A child writes the
// biggest part first and stretches taking away only just below a big letter: what it takes away
// stays at most a fifth of that letter (IX, IIX, IL, VC, XM). So no part may follow a smaller
// part (IXX, XCC, VIX), and nothing takes away half a letter or more (VX is only V, LC only L)
// or writes IIV for III.
bool TestShippedData::childCouldWriteIt(const QString &letters)
{
    const auto valueOf = [](QChar c) {
        switch (c.unicode()) {
        case 'I': return 1;
        case 'V': return 5;
        case 'X': return 10;
        case 'L': return 50;
        case 'C': return 100;
        case 'D': return 500;
        case 'M': return 1000;
        default: return 0;
        }
    };
    struct Part {
        int top;   // the biggest letter of the part
        int taken; // what stands before it to be taken away; 0 when the part only adds
    };
    QList<Part> parts;
    for (qsizetype i = 0; i < letters.size();) {
        const int small = valueOf(letters[i]);
        if (small == 0)
            return false;
        qsizetype end = i;
        while (end < letters.size() && letters[end] == letters[i])
            ++end;
        const int run = small * int(end - i);
        if (end < letters.size() && valueOf(letters[end]) > small) {
            parts.append({valueOf(letters[end]), run});
            i = end + 1;
        } else {
            parts.append({small, 0});
            i = end;
        }
    }
    for (qsizetype k = 0; k < parts.size(); ++k) {
        const Part &part = parts[k];
        if (part.taken > 0 && part.taken * 5 > part.top)
            return false;
        if (k > 0) {
            const Part &before = parts[k - 1];
            if (part.top > before.top || (before.taken > 0 && part.top == before.top))
                return false;
        }
    }
    return !letters.isEmpty();
}

void TestShippedData::childCouldWrite_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<bool>("could");
    // Mistakes children make.
    for (const char *made : {"XIV", "IIII", "VIIII", "LXXXX", "VI", "CX", "XI", "IL", "IIX", "VC", "XM", "XXC",
                             "MCCM", "MMMMCV", "XCVIII", "XIIX", "CXCI", "MLD", "CMC"})
        QTest::newRow(made) << QString::fromLatin1(made) << true;
    // Written by no child: the four once shipped, and their like.
    for (const char *never : {"CLC", "CLXXVX", "MMDXCVX", "MMMCMVX", "VX", "LC", "DM", "IIV", "XXL", "XXIXX",
                              "XCCI", "IXL", "VIX", "LXC", "XIVX", "", "XIZ"})
        QTest::newRow(*never ? never : "empty") << QString::fromLatin1(never) << false;
}

void TestShippedData::childCouldWrite()
{
    QFETCH(QString, letters);
    QFETCH(bool, could);
    QCOMPARE(childCouldWriteIt(letters), could);
}

void TestShippedData::vorsani2WrongNumeralsAreChildMistakes()
{
    QStringList implausible;
    for (const QStringList &f : records("vorsani2.txt", 12))
        for (const QString &choice : f.mid(2, 4))
            if (choice != f[1] && !childCouldWriteIt(choice))
                implausible << f[0] + QStringLiteral(": ") + choice;
    QVERIFY2(implausible.isEmpty(), qPrintable(implausible.join(QStringLiteral(", "))));
}

void TestShippedData::numbersLeanSmall()
{
    QList<int> numbers;
    for (const QStringList &f : records("vorsani.txt", 4))
        numbers << f[0].toInt() << f[3].toInt();
    for (const QStringList &f : records("vorsani2.txt", 12))
        numbers << f[0].toInt() << f[7].toInt();
    const auto within = [&](int lo, int hi) {
        return std::count_if(numbers.begin(), numbers.end(), [=](int n) { return n >= lo && n <= hi; });
    };
    QVERIFY(within(1, 99) > within(1000, 3999));
    QVERIFY(within(2000, 3999) >= 10);
}

QTEST_APPLESS_MAIN(TestShippedData)
#include "tst_shippeddata.moc"

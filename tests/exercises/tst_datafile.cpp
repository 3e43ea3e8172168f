// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "DataFile.h"
#include "LogicInstalled.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

using namespace vorsani;

namespace {

// What the reader found, in one line a row of a table can hold; fields counted from 1, as a
// teacher counts them.
QString summary(const DataError &e)
{
    using K = DataError::Kind;
    // QHash::value returns an empty string for a key that is not in the table, so a new kind needs
    // a row here or its name vanishes from every summary.
    static const QHash<K, QString> names{
        {K::None, "None"}, {K::FileMissing, "FileMissing"}, {K::Unreadable, "Unreadable"},
        {K::FileTooShort, "FileTooShort"}, {K::LineTooLong, "LineTooLong"}, {K::TooFewFields, "TooFewFields"},
        {K::WrongKind, "WrongKind"}, {K::OutOfRange, "OutOfRange"}, {K::NotStandardForm, "NotStandardForm"},
        {K::AnswerNotAmongChoices, "AnswerNotAmongChoices"}, {K::NoDistinctDeal, "NoDistinctDeal"}};
    // A result without error is its bare name, with no line number; the good rows of the tables
    // compare against "None".
    if (e.ok())
        return names.value(e.kind);
    QString s = QStringLiteral("%1 line %2").arg(names.value(e.kind)).arg(e.line);
    // The error counts fields from 0, so field 3 holding "l4" reads as: field 4: "l4". The found
    // text is filled in last, so a percent sign in a damaged field is not taken for a placeholder.
    const QString field = QStringLiteral(" field %1: \"%2\"").arg(e.field + 1).arg(e.found);
    switch (e.kind) {
    case K::TooFewFields:
        return s + QStringLiteral(": %1 of %2").arg(e.fieldCount).arg(e.fieldsNeeded);
    case K::WrongKind:
        return s + field + (e.fieldKind == FieldKind::Digits ? " not a number" : " not a Roman numeral");
    case K::OutOfRange:
        return s + field;
    case K::NotStandardForm:
        // The arg call with two texts fills %1 and %2 in one pass; the number then takes %3, the
        // one placeholder left.
        return s + field + QStringLiteral(", \"%1\" for %2 in field %3").arg(e.expected, e.otherText).arg(e.otherField + 1);
    case K::AnswerNotAmongChoices:
        // otherField is the first of four neighbouring choices, counted from 0: a value of 2 gives
        // "fields 3-6".
        return s + field + QStringLiteral(" not in fields %1-%2").arg(e.otherField + 1).arg(e.otherField + 4);
    // Kinds that concern a whole line or file, such as FileTooShort and LineTooLong, have no field
    // to show and stop at the line number.
    default:
        return s;
    }
}

} // namespace

// Table-driven tests of the data file reader. Qt Test runs initTestCase first, then the slots in
// the order declared, and calls each test once per row of the _data slot that shares its name. The
// files they read are written into one temporary folder, so two tests that use the same file name
// would see each other's content.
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
    void knownFormats_data();
    void knownFormats();
    void runawayLines_data();
    void runawayLines();
    void wholeFile_data();
    void wholeFile();
    void wholeFileCheckedAgainWhenChanged();

private:
    QString write(const QString &name, const QByteArray &bytes);
    // Holds all the fixtures and is deleted with the test object, together with everything written
    // in it.
    QTemporaryDir m_dir;
};

// Writes the bytes unchanged, replacing an earlier file of that name, and returns the full path to
// hand to the reader.
QString TestDataFile::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    // A name may carry folders, as "mended/vorsani.txt" does, and opening a file for writing does
    // not create them.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // A fixture that is not fully written stops the whole run, because the tests after it would
    // fail for a misleading reason. The file is closed when f goes out of scope, so the caller
    // finds all bytes on disk.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

void TestDataFile::initTestCase()
{
    // When this fails, Qt Test skips the test functions, which would have nowhere to write.
    QVERIFY(m_dir.isValid());
    // Eighty numbered records, CR LF after each: "n|n+1|..." makes every line recognisable.
    QByteArray eighty;
    for (int i = 1; i <= 80; ++i)
        eighty += QByteArray::number(i) + "|R" + QByteArray::number(i) + "|x|y\r\n";
    write("eighty.txt", eighty);
    // One oddity a line: two extra fields, a leading space, an empty field, an empty line, and a
    // last line without a line end.
    write("odd.txt", "1|I|V|5|extra|more\r\n2| XIV|X|10\r\n3||III|3\r\n\r\n5|V");
}

// The expected line is Int(draw * n) + 1: 0.9999 * 80 = 79.992 gives 80, and 0.5 * 71 = 35.5 gives
// 36. In the "redraw" row 1.0 gives 81 twice, and then 0.25 gives 21. Every draw is preceded by a
// reseed, hence 3 there and 1 elsewhere.
void TestDataFile::kiesRegel_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<int>("regel");
    QTest::addColumn<int>("reseeds");
    QTest::newRow("lowest") << 80 << QList<double>{0.0} << 1 << 1;
    QTest::newRow("highest") << 80 << QList<double>{0.9999} << 80 << 1;
    QTest::newRow("middle of 71") << 71 << QList<double>{0.5} << 36 << 1;
    // The product lands exactly on a whole number; if it came out a hair below 1.0, the result
    // would be 1 instead of 2.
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
    // The fake must be alive before KiesRegel is called, since the draws queued in it are the ones
    // KiesRegel uses.
    fakes::LogicInstalled fake;
    fake.random.draws.append(draws);
    QCOMPARE(KiesRegel(n), regel);
    QCOMPARE(fake.random.reseeds, reseeds);
}

void TestDataFile::rndContinuesWithoutReseed()
{
    fakes::LogicInstalled fake;
    fake.random.draws.append({0.5, 0.7});
    // 0.5 * 10 + 1 = 6 uses up the first draw; Rnd must then return the second as it is, without
    // adding to the reseed count.
    QCOMPARE(KiesRegel(10), 6);
    QCOMPARE(Rnd(), 0.7);
    QCOMPARE(fake.random.reseeds, 1);
}

// No fake is installed here, so this exercises the real random source.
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
    // An empty line counts as a line and yields one empty field, not zero fields; the failures
    // table relies on this with its "1 of 4".
    QTest::newRow("empty line") << "odd.txt" << 4 << QStringList{""};
    QTest::newRow("last line unended") << "odd.txt" << 5 << QStringList{"5", "V"};
}

void TestDataFile::leesRegel()
{
    QFETCH(QString, file);
    QFETCH(int, regel);
    QFETCH(QStringList, fields);
    const DataLine line = LeesRegel(m_dir.filePath(file), regel);
    // On failure the summary is printed, which says more than a bare false.
    QVERIFY2(line.ok(), qPrintable(summary(line.error)));
    QCOMPARE(line.fields, fields);
}

// Each row holds the same two records and differs in the bytes around them. In the last row the
// literal is split after the mark because a hex escape runs on over following hex digits and would
// swallow the 9 of the record.
void TestDataFile::lineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("CR LF") << QByteArray("9|IX|IV|4\r\n14|XIV|XL|40\r\n");
    QTest::newRow("LF") << QByteArray("9|IX|IV|4\n14|XIV|XL|40\n");
    // Written on an old Mac or by a hand-made tool: CR alone ends a line too.
    QTest::newRow("CR") << QByteArray("9|IX|IV|4\r14|XIV|XL|40\r");
    QTest::newRow("mixed, last unended") << QByteArray("9|IX|IV|4\r\n14|XIV|XL|40");
    QTest::newRow("CR then LF") << QByteArray("9|IX|IV|4\r14|XIV|XL|40\n");
    // Windows Notepad saves UTF-8 with a byte order mark before the first line.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF" "9|IX|IV|4\r\n14|XIV|XL|40\r\n");
}

void TestDataFile::lineEnds()
{
    QFETCH(QByteArray, bytes);
    const QString path = write("ends.txt", bytes);
    // The parentheses around the list keep the preprocessor from reading the commas between its
    // braces as extra macro arguments.
    QCOMPARE(LeesRegel(path, 1, 4).fields, (QStringList{"9", "IX", "IV", "4"}));
    QCOMPARE(LeesRegel(path, 2, 4).fields, (QStringList{"14", "XIV", "XL", "40"}));
    // There is no third line: a final line end does not open a new empty line, and CR LF is one
    // end, not two.
    QVERIFY(!LeesRegel(path, 3, 4).ok());
}

void TestDataFile::failures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("regel");
    QTest::addColumn<int>("minFields");
    QTest::addColumn<QString>("found");
    QTest::newRow("missing file") << "nergens.txt" << 1 << 4 << "FileMissing line 1";
    QTest::newRow("file too short") << "eighty.txt" << 81 << 4 << "FileTooShort line 81";
    QTest::newRow("line too short") << "eighty.txt" << 7 << 12 << "TooFewFields line 7: 4 of 12";
    QTest::newRow("empty line") << "odd.txt" << 4 << 4 << "TooFewFields line 4: 1 of 4";
}

void TestDataFile::failures()
{
    QFETCH(QString, file);
    QFETCH(int, regel);
    QFETCH(int, minFields);
    QFETCH(QString, found);
    const QString path = m_dir.filePath(file);
    const DataLine line = LeesRegel(path, regel, minFields);
    QCOMPARE(summary(line.error), found);
    QCOMPARE(line.error.file, path);
    // A line that is long enough to read but too short to use must not leak its fields to the
    // caller.
    QVERIFY(line.fields.isEmpty()); // never half a record
}

// The two files of the exercises: every line holds all the fields of its file, each of its kind,
// whatever the caller asks for; a teacher's slip is reported with the file and the line.
void TestDataFile::knownFormats_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("minFields"); // as the exercises ask: only the fields of one direction
    QTest::addColumn<QString>("found");
    // Twelve fields: number, numeral, four numeral choices with field 2 among them, then numeral,
    // number, and four number choices with field 8 among them.
    const QByteArray good2 = "75|LXXV|LXXVI|LXXXV|LXXV|LXXIV|CXVIII|118|119|118|128|117";
    QTest::newRow("good") << "vorsani.txt" << QByteArray("1599|MDXCIX|XIV|14") << 2 << "None";
    QTest::newRow("good, extra fields") << "vorsani.txt" << QByteArray("1599|MDXCIX|XIV|14|x y|") << 2 << "None";
    QTest::newRow("good vorsani2") << "vorsani2.txt" << good2 << 6 << "None";
    QTest::newRow("good, a long note after it") << "vorsani.txt" << "1599|MDXCIX|XIV|14|" + QByteArray(3 * MaxLineBytes, 'n')
                                                << 2 << "None";
    // Two fields would satisfy the minFields of 2, yet the error says "2 of 4": the file's own
    // field count wins over what the caller asks.
    QTest::newRow("cut short") << "vorsani.txt" << QByteArray("1599|MD") << 2 << "TooFewFields line 3: 2 of 4";
    // Cutting at the last separator removes field 12 and leaves eleven, still more than the six
    // asked for.
    QTest::newRow("cut short vorsani2") << "vorsani2.txt" << good2.left(good2.lastIndexOf('|')) << 6
                                        << "TooFewFields line 3: 11 of 12";
    QTest::newRow("letter in a number") << "vorsani.txt" << QByteArray("1599|MDXCIX|XIV|l4") << 2
                                        << "WrongKind line 3 field 4: \"l4\" not a number";
    QTest::newRow("digit in a numeral") << "vorsani.txt" << QByteArray("1599|MDXC1X|XIV|14") << 2
                                        << "WrongKind line 3 field 2: \"MDXC1X\" not a Roman numeral";
    QTest::newRow("lower case numeral") << "vorsani.txt" << QByteArray("1599|mdxcix|XIV|14") << 2
                                        << "WrongKind line 3 field 2: \"mdxcix\" not a Roman numeral";
    QTest::newRow("blank before a numeral") << "vorsani.txt" << QByteArray("1599| MDXCIX|XIV|14") << 2
                                            << "WrongKind line 3 field 2: \" MDXCIX\" not a Roman numeral";
    QTest::newRow("blank after a number") << "vorsani.txt" << QByteArray("1599 |MDXCIX|XIV|14") << 2
                                          << "WrongKind line 3 field 1: \"1599 \" not a number";
    QTest::newRow("leading zero") << "vorsani.txt" << QByteArray("1599|MDXCIX|XIV|014") << 2
                                  << "WrongKind line 3 field 4: \"014\" not a number";
    QTest::newRow("empty field") << "vorsani.txt" << QByteArray("1599||XIV|14") << 2
                                 << "WrongKind line 3 field 2: \"\" not a Roman numeral";
    QByteArray numeralAmongNumbers = good2;
    // The separators on both sides make the match a whole field, here the third number choice,
    // field 11.
    numeralAmongNumbers.replace("|128|", "|CXXVIII|");
    QTest::newRow("numeral among the number choices") << "vorsani2.txt" << numeralAmongNumbers << 6
                                                      << "WrongKind line 3 field 11: \"CXXVIII\" not a number";
}

void TestDataFile::knownFormats()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, line);
    QFETCH(int, minFields);
    QFETCH(QString, found);
    const QByteArray others = file == "vorsani.txt" ? "9|IX|IV|4\r\n" : "9|IX|X|VIII|IX|XI|IV|4|4|5|6|3\r\n";
    // The row's name becomes a folder, so the file keeps the bare name the exercises use while the
    // rows do not overwrite each other. The line under test is the third, between good ones.
    const QString path = write(QString::fromLatin1(QTest::currentDataTag()) + '/' + file,
                               others + others + line + "\r\n" + others);
    const DataLine read = LeesRegel(path, 3, minFields);
    QCOMPARE(summary(read.error), found);
    if (read.ok()) {
        // Every field as written; a line past MaxLineBytes keeps the fields that end before it.
        const QByteArray kept = line.size() <= MaxLineBytes ? line : line.left(line.lastIndexOf('|', MaxLineBytes - 1));
        QCOMPARE(read.fields.join('|').toLatin1(), kept);
        return;
    }
    // A failed read must give back no fields, and it must not spoil the good line that follows the
    // bad one.
    QVERIFY(read.fields.isEmpty());
    QCOMPARE(read.error.file, path);
    // The other lines of the file are still good.
    QVERIFY(LeesRegel(path, 4, minFields).ok());
}

// A damaged file, or no data file at all, must not hold up the window: reading gives up on a
// line far longer than any record and never looks past the line it was asked for.
void TestDataFile::runawayLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("regel");
    QTest::addColumn<QString>("found");
    // Eight megabytes without a separator or line end stand for a file that is no data file at
    // all.
    const QByteArray endless(8 * 1024 * 1024, 'X');
    const QByteArray good = "9|IX|IV|4\r\n";
    QTest::newRow("no line end at all") << endless << 1 << "LineTooLong line 1";
    QTest::newRow("asked past a runaway line") << good + endless << 5 << "LineTooLong line 2";
    QTest::newRow("runaway line after the one asked") << good + good + endless << 2 << "None";
    // The limit is inclusive and does not count the line end: MaxLineBytes bytes pass, one more
    // fails.
    QTest::newRow("longest allowed line") << good + QByteArray(MaxLineBytes, 'X') + "\n" << 2 << "None";
    QTest::newRow("one byte too many") << good + QByteArray(MaxLineBytes + 1, 'X') + "\n" << 2 << "LineTooLong line 2";
    // Fields past those a line must hold are ignored, however long: a teacher's note after a record.
    QTest::newRow("long extra fields") << good + "14|" + QByteArray(5 * MaxLineBytes, 'x') + "\n" << 2 << "None";
    QTest::newRow("long extra fields before the line asked") << good + "14|" + QByteArray(5 * MaxLineBytes, 'x')
                                                                   + "\n" + good << 3 << "None";
    // Skipping has its own limit, MaxLineScan. With "14|" in front, this line exceeds it by three
    // bytes. The constant must stay above 5 * MaxLineBytes + 3 for the rows before this one to
    // pass.
    QTest::newRow("a line past all bounds") << good + "14|" + QByteArray(MaxLineScan, 'x') + "\n" + good << 3
                                            << "LineTooLong line 2";
}

void TestDataFile::runawayLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, regel);
    QFETCH(QString, found);
    const QString path = write("runaway.txt", bytes);
    QCOMPARE(summary(LeesRegel(path, regel).error), found);
}

namespace {

// Both records must stay faultless, with numerals in standard form and answers among their
// choices, because the rows of wholeFile change one thing in them and expect that one error.
const QByteArray kGood1 = "1599|MDXCIX|XIV|14";
const QByteArray kGood2 = "75|LXXV|LXXVI|LXXXV|LXXV|LXXIV|CXVIII|118|119|118|128|117";

// Eighty copies of `good` with line `at` (counted from 1) replaced by `line`; `lines` lines in all.
QByteArray eightyWith(const QByteArray &good, int at = 0, const QByteArray &line = {}, int lines = 80)
{
    QByteArray text;
    // Lines count from 1, so the default at = 0 matches none and every line is the good one.
    for (int r = 1; r <= lines; ++r)
        text += (r == at ? line : good) + "\r\n";
    return text;
}

} // namespace

// The check at an exercise's opening: every line 1 to 80, each field of its kind and each pair as the
// numeral engine has it; the first faulty line says which field should read what.
void TestDataFile::wholeFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("found");
    QTest::newRow("good vorsani.txt") << "vorsani.txt" << eightyWith(kGood1) << "None";
    QTest::newRow("good vorsani2.txt") << "vorsani2.txt" << eightyWith(kGood2) << "None";
    // The line reported is the first one missing, not the last one present.
    QTest::newRow("79 lines") << "vorsani.txt" << eightyWith(kGood1, 0, {}, 79) << "FileTooShort line 80";
    QTest::newRow("a bad field at line 70") << "vorsani.txt" << eightyWith(kGood1, 70, "1599|MDXCIX|X1V|14")
                                            << "WrongKind line 70 field 3: \"X1V\" not a Roman numeral";
    QTest::newRow("not the standard form") << "vorsani.txt" << eightyWith(kGood1, 14, "14|XIIII|XIV|14")
                                           << "NotStandardForm line 14 field 2: \"XIIII\", \"XIV\" for 14 in field 1";
    QTest::newRow("second pair") << "vorsani.txt" << eightyWith(kGood1, 80, "1599|MDXCIX|XIIII|14")
                                 << "NotStandardForm line 80 field 3: \"XIIII\", \"XIV\" for 14 in field 4";
    // The number is taken as right and the numeral as wrong: 15 in field 4 calls for "XV", so the
    // error points at field 3.
    QTest::newRow("wrong value") << "vorsani.txt" << eightyWith(kGood1, 2, "1599|MDXCIX|XIV|15")
                                 << "NotStandardForm line 2 field 3: \"XIV\", \"XV\" for 15 in field 4";
    QTest::newRow("4000") << "vorsani.txt" << eightyWith(kGood1, 40, "4000|MMMM|XIV|14")
                          << "OutOfRange line 40 field 1: \"4000\"";
    // Fourteen digits do not fit in 32 bits, but the field still consists of digits, so it must be
    // OutOfRange and not WrongKind.
    QTest::newRow("a huge number") << "vorsani.txt" << eightyWith(kGood1, 40, "99999999999999|MMMM|XIV|14")
                                   << "OutOfRange line 40 field 1: \"99999999999999\"";
    QByteArray romanMissing = kGood2;
    // Matching the choice before it as well changes field 5 and leaves the answer in field 2
    // alone, so "LXXV" is no longer among fields 3 to 6.
    romanMissing.replace("|LXXXV|LXXV|", "|LXXXV|LXXIII|");
    QTest::newRow("Roman answer not among the choices")
        << "vorsani2.txt" << eightyWith(kGood2, 33, romanMissing)
        << "AnswerNotAmongChoices line 33 field 2: \"LXXV\" not in fields 3-6";
    QByteArray numberMissing = kGood2;
    // The pattern fits fields 9 and 10 only; the answer 118 in field 8 stays and loses its match.
    numberMissing.replace("|119|118|", "|119|120|");
    QTest::newRow("number answer not among the choices")
        << "vorsani2.txt" << eightyWith(kGood2, 1, numberMissing)
        << "AnswerNotAmongChoices line 1 field 8: \"118\" not in fields 9-12";
}

void TestDataFile::wholeFile()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, found);
    const QString path = write(QStringLiteral("whole/") + QString::fromLatin1(QTest::currentDataTag()) + '/' + file,
                               content);
    const DataError checked = checkDataFile(path);
    QCOMPARE(summary(checked), found);
    if (!checked.ok())
        QCOMPARE(checked.file, path);
}

// A file is checked once; a teacher who mends it is believed at the next opening.
void TestDataFile::wholeFileCheckedAgainWhenChanged()
{
    const QString path = write("mended/vorsani.txt", eightyWith(kGood1, 0, {}, 50));
    QVERIFY(!checkDataFile(path).ok());
    // The second call must repeat the failure: having seen the file before does not make it good.
    QVERIFY(!checkDataFile(path).ok());
    // The mended file differs in size as well as content: 80 lines of 20 bytes against 50, so 1600
    // bytes against 1000.
    write("mended/vorsani.txt", eightyWith(kGood1));
    QVERIFY(checkDataFile(path).ok());
    // The last check passed, so this shows that an earlier good result does not stand in for a
    // file that has gone.
    QFile::remove(path);
    QCOMPARE(checkDataFile(path).kind, DataError::Kind::FileMissing);
}

// The reader needs no application object, so none is made. The moc file is included below because
// the class with Q_OBJECT is declared in this source file.
QTEST_APPLESS_MAIN(TestDataFile)
#include "tst_datafile.moc"

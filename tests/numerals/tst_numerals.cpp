// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Numerals.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace vorsani;

namespace {

// Checks the conversion between numbers and Roman numerals, the rule check on typed letters and
// the two text searches under it. Tables cover chosen cases; after them, loops run through the
// range 1 to 3999 and through large sets of short texts. The loop over mixed texts compares
// ControleerLetters with plainCheck, a slower version that goes through the rules one at a time.
// The order of the rules matters in both, because the first broken rule decides the message.
const QString regel1 = QStringLiteral("'D', 'L' of 'V' mogen slechts 1 keer ingevuld worden.");
const QString regel2 =
    QStringLiteral("'M', 'C', 'X' of 'I' mogen niet meer dan 3 keer achter elkaar ingevuld worden.");
const QString regel3 =
    QStringLiteral("Het Romeins getal bevat een ongeldige volgorde van waarden (letters).");

// The first argument is the letter or pair that comes too late, the second the one it may not
// follow.
QString volgt(const char *a, const char *b)
{
    return QStringLiteral("'%1' mag niet volgen na '%2'.").arg(QLatin1String(a), QLatin1String(b));
}

// The rule list written out plainly, one search per rule, to hold the engine's one-pass check to.
QString plainCheck(const QString &t)
{
    // Counted over the whole text and in capitals only. It comes first, so DDM gets this message
    // although it also holds the forbidden pair DM.
    if (TelHoeVaak(t, "D") >= 2 || TelHoeVaak(t, "L") >= 2 || TelHoeVaak(t, "V") >= 2)
        return regel1;
    for (const char *run : {"CCCC", "MMMM", "XXXX", "IIII"})
        if (t.contains(QLatin1String(run)))
            return regel2;
    // Only neighbouring letters count here. The pairs IV, IX, XL, XC, CD and CM are missing
    // because they are the valid subtractions.
    for (const char *pair : {"IC", "IL", "ID", "IM", "XD", "XM", "VX", "VL", "VC", "VD", "VM", "LC",
                             "LD", "LM", "DM"})
        if (t.contains(QLatin1String(pair)))
            return regel3;
    // "a" may not come anywhere after the first "b". "notAfter" names a letter that excuses an "a"
    // standing right behind it: in CDXC the last C belongs to XC and is allowed after CD, in CDC
    // it is not.
    struct Rule { const char *a, *b, *notAfter; };
    // The order is part of the expected behaviour. XCIXX breaks both "X after IX" and "X after
    // XC", and is reported as the first because that rule is listed earlier.
    const Rule rules[] = {
        {"X", "IX", nullptr}, {"V", "IX", nullptr}, {"C", "XC", nullptr}, {"L", "XC", nullptr},
        {"M", "CM", nullptr}, {"D", "CM", nullptr}, {"C", "CD", "X"}, {"C", "CM", "X"},
        {"X", "XL", "I"}, {"X", "XC", "I"}, {"I", "IV", nullptr}, {"I", "IX", nullptr},
        {"IV", "I", nullptr}, {"IX", "I", nullptr}, {"IX", "V", nullptr}, {"XL", "X", nullptr},
        {"XC", "X", nullptr}, {"XC", "L", nullptr}, {"CD", "C", nullptr}, {"CM", "C", nullptr},
        {"CM", "D", nullptr},
    };
    for (const Rule &r : rules) {
        if (!r.notAfter) {
            if (VolgtNa(r.a, r.b, t))
                return volgt(r.a, r.b);
            continue;
        }
        // Only the first place where B stands is used, in exact case; a text without B cannot
        // break the rule.
        const qsizetype b = t.indexOf(QLatin1String(r.b));
        if (b < 0)
            continue;
        // Starts behind B, which has two letters in each rule that comes this far.
        for (qsizetype j = b + 2; j < t.size(); ++j) {
            // A counts in either case, but the excusing pair must be in capitals: in CDXc the c
            // counts as a C after CD, and Xc does not excuse it.
            const bool isA = t[j].toUpper() == QLatin1Char(r.a[0]);
            const bool endsPair = t.mid(j - 1, 2) == QLatin1String(r.notAfter) + QLatin1String(r.a);
            if (isA && !endsPair)
                return volgt(r.a, r.b);
        }
    }
    // The last check applies only to texts made up entirely of capital value letters, so ix and
    // IXLa pass without it. Static, because the pattern would otherwise be built again for each of
    // the many texts.
    static const QRegularExpression valueLetters("^[MDCLXVI]+$");
    if (valueLetters.match(t).hasMatch()) {
        // Converting there and back finds what the rules let through: IXL adds up to 39, but 39 is
        // written XXXIX, so the text is refused.
        const int v = ZetOmNaarGetal(t).toInt();
        if (v < 1 || v > 3999 || ZetOmNaarLetters(QString::number(v)) != t)
            return regel3;
    }
    return {};
}

// Every text up to maxLength letters over the alphabet.
QStringList allTexts(const QString &alphabet, int maxLength)
{
    // The empty text is included, as the only one of length 0.
    QStringList texts{QString()};
    QStringList last{QString()};
    for (int len = 1; len <= maxLength; ++len) {
        // Each round adds one letter to the texts of the previous length only, so no text appears
        // twice. Seven letters up to length 6 give 137,257 texts, which is why the callers keep
        // the lengths small.
        QStringList longer;
        for (const QString &t : last)
            for (QChar c : alphabet)
                longer << t + c;
        texts << longer;
        last = longer;
    }
    return texts;
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once for each
// row. The last three slots have no table and loop by themselves.
class TestNumerals : public QObject {
    Q_OBJECT
private slots:
    void naarLetters_data();
    void naarLetters();
    void naarGetal_data();
    void naarGetal();
    void controleer_data();
    void controleer();
    void telHoeVaak_data();
    void telHoeVaak();
    void volgtNa_data();
    void volgtNa();
    void wholeRangeRoundTrips();
    void acceptsExactlyTheStandardForms();
    void ruleOrderMatchesThePlainRuleList();
};

void TestNumerals::naarLetters_data()
{
    QTest::addColumn<QString>("getal");
    QTest::addColumn<QString>("letters");
    const std::pair<const char *, const char *> cases[] = {
        {"1", "I"}, {"4", "IV"}, {"9", "IX"}, {"14", "XIV"}, {"40", "XL"}, {"90", "XC"},
        {"400", "CD"}, {"900", "CM"}, {"1994", "MCMXCIV"}, {"2007", "MMVII"},
        {"3888", "MMMDCCCLXXXVIII"}, {"3999", "MMMCMXCIX"}, {"0042", "XLII"}, {"0999", "CMXCIX"},
        {"1009", "MIX"}, {"2000", "MM"},
    };
    for (const auto &[getal, letters] : cases)
        QTest::newRow(getal) << QString(getal) << QString(letters);
}

void TestNumerals::naarLetters()
{
    QFETCH(QString, getal);
    QFETCH(QString, letters);
    QCOMPARE(ZetOmNaarLetters(getal), letters);
}

void TestNumerals::naarGetal_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("getal");
    // This conversion does not judge its input. Small letters and unknown characters add nothing,
    // so xiv gives 0 and X?V gives 15, and forms that are not allowed still get a value: IXL is 50
    // less 10 less 1, which is 39.
    const std::pair<const char *, const char *> cases[] = {
        {"", "0"}, {"MCMXCIV", "1994"}, {"MMMCMXCIX", "3999"}, {"XIV", "14"}, {"XX", "20"},
        {"MMM", "3000"}, {"xiv", "0"}, {"IIII", "4"}, {"VV", "10"}, {"IXL", "39"}, {"IC", "99"},
        {"X?V", "15"},
    };
    for (const auto &[letters, getal] : cases)
        QTest::newRow(letters) << QString(letters) << QString(getal);
    // The sum is a 16-bit register: 33 times M wraps round to a negative number.
    QTest::newRow("33 M") << QString(33, QLatin1Char('M')) << QString::number(33000 - 65536);
}

void TestNumerals::naarGetal()
{
    QFETCH(QString, letters);
    QFETCH(QString, getal);
    QCOMPARE(ZetOmNaarGetal(letters), getal);
}

void TestNumerals::controleer_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("melding"); // empty: the text passes

    // Texts with other characters or small letters can pass too: IXLa is accepted, while IXL alone
    // is refused further down.
    for (const char *ok : {"", "XLIX", "XCIX", "CDXC", "CMXC", "MCMXCIV", "MMMCMXCIX", "MMMCM",
                           "ix", "IXLa", "abc"})
        QTest::newRow(ok) << QString(ok) << QString();
    for (const char *t : {"VV", "LXL", "DCD", "VIV", "DDM"})
        QTest::newRow(t) << QString(t) << regel1;
    for (const char *t : {"IIII", "XXXX", "CCCC", "MMMM", "IIIIX"})
        QTest::newRow(t) << QString(t) << regel2;
    for (const char *t : {"IL", "IC", "VX", "XM", "DM"})
        QTest::newRow(t) << QString(t) << regel3;

    // The fields "a" and "b" go to volgt in this order, so each row also fixes which of the two
    // the message names first.
    struct Seq { const char *text, *a, *b; };
    const Seq sequence[] = {
        {"IXX", "X", "IX"}, {"IXV", "V", "IX"}, {"XCC", "C", "XC"}, {"XCL", "L", "XC"},
        {"CMM", "M", "CM"}, {"CMD", "D", "CM"}, {"CDC", "C", "CD"}, {"CMC", "C", "CM"},
        {"XLX", "X", "XL"}, {"XCX", "X", "XC"}, {"IVI", "I", "IV"}, {"IXI", "I", "IX"},
        {"IIV", "IV", "I"}, {"IIX", "IX", "I"}, {"VIX", "IX", "V"}, {"XXL", "XL", "X"},
        {"XXC", "XC", "X"}, {"LXC", "XC", "L"}, {"CCD", "CD", "C"}, {"CCM", "CM", "C"},
        {"DCM", "CM", "D"},
        // The first rule in the list decides; A is looked for in the whole rest, in any case.
        {"XCIXX", "X", "IX"}, {"IXIX", "X", "IX"}, {"IXx", "X", "IX"},
    };
    for (const Seq &s : sequence)
        QTest::newRow(s.text) << QString(s.text) << volgt(s.a, s.b);

    // Value letters that pass the rule list but are not the standard form of their value.
    for (const char *t : {"IXL", "IXC", "XCM", "XCD", "MIXC", "CDIXL"})
        QTest::newRow(t) << QString(t) << regel3;
}

void TestNumerals::controleer()
{
    QFETCH(QString, letters);
    QFETCH(QString, melding);
    // Filled beforehand to show that an accepted text leaves the caller's message untouched.
    QString got = QStringLiteral("unchanged");
    QCOMPARE(ControleerLetters(letters, got), melding.isEmpty());
    QCOMPARE(got, melding.isEmpty() ? QStringLiteral("unchanged") : melding);
}

void TestNumerals::telHoeVaak_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("zoek");
    QTest::addColumn<int>("aantal");
    QTest::newRow("empty text") << "" << "I" << 0;
    QTest::newRow("absent") << "XIV" << "L" << 0;
    QTest::newRow("once") << "XIV" << "V" << 1;
    QTest::newRow("twice") << "DCD" << "D" << 2;
    // The search moves on by one character after a hit, so II is found at positions 0, 1 and 2.
    QTest::newRow("overlapping") << "IIII" << "II" << 3;
    QTest::newRow("case-sensitive") << "vV" << "V" << 1;
}

void TestNumerals::telHoeVaak()
{
    QFETCH(QString, tekst);
    QFETCH(QString, zoek);
    QFETCH(int, aantal);
    QCOMPARE(TelHoeVaak(tekst, zoek), aantal);
}

void TestNumerals::volgtNa_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("volgt");
    QTest::newRow("after") << "X" << "IX" << "IXX" << true;
    // The first X stands before IX and the second is part of it, so neither counts as following.
    QTest::newRow("only before") << "X" << "IX" << "XIX" << false;
    QTest::newRow("b missing") << "X" << "IX" << "XX" << false;
    QTest::newRow("far after") << "X" << "IX" << "IXIX" << true;
    QTest::newRow("a any case") << "x" << "IX" << "IXX" << true;
    QTest::newRow("b exact case") << "X" << "ix" << "IXX" << false;
    QTest::newRow("after first b only") << "I" << "I" << "I" << false;
}

void TestNumerals::volgtNa()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, tekst);
    // Hides the function volgt inside this test.
    QFETCH(bool, volgt);
    QCOMPARE(VolgtNa(a, b, tekst), volgt);
}

void TestNumerals::wholeRangeRoundTrips()
{
    for (int n = 1; n <= 3999; ++n) {
        const QString plain = QString::number(n);
        const QString letters = ZetOmNaarLetters(plain);
        QString melding;
        QVERIFY2(ControleerLetters(letters, melding), qPrintable(letters + ": " + melding));
        QCOMPARE(ZetOmNaarGetal(letters), plain);
        QVERIFY(letters.size() <= 15);
        // Adds leading zeros up to four digits: 7 is also tried as 07, 007 and 0007. Numbers from
        // 1000 up skip the loop.
        for (int width = plain.size() + 1; width <= 4; ++width)
            QCOMPARE(ZetOmNaarLetters(plain.rightJustified(width, QLatin1Char('0'))), letters);
    }
}

// Works in both directions: each standard form must be accepted and any other text refused, except
// the empty one. Forms longer than six letters are covered by wholeRangeRoundTrips.
void TestNumerals::acceptsExactlyTheStandardForms()
{
    QSet<QString> standard;
    for (int n = 1; n <= 3999; ++n)
        standard.insert(ZetOmNaarLetters(QString::number(n)));
    for (const QString &t : allTexts(QStringLiteral("IVXLCDM"), 6)) {
        QString melding;
        QCOMPARE(ControleerLetters(t, melding), t.isEmpty() || standard.contains(t));
    }
}

void TestNumerals::ruleOrderMatchesThePlainRuleList()
{
    // Mixed case and other characters included: the first three rules and B are exact, A is not.
    for (const QString &t : allTexts(QStringLiteral("IVXLCDMixc?"), 5)) {
        // New for each text: an accepted text leaves it empty, which is also what plainCheck
        // returns for a pass.
        QString melding;
        const bool ok = ControleerLetters(t, melding);
        const QString expected = plainCheck(t);
        QVERIFY2(ok == expected.isEmpty() && melding == expected,
                 qPrintable(t + ": " + melding + " / " + expected));
    }
}

// The tests handle only strings, so no application object is created.
QTEST_APPLESS_MAIN(TestNumerals)
#include "tst_numerals.moc"

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Numerals.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <iterator>

namespace vorsani {

namespace {

constexpr qint16 letterValue(char16_t c) noexcept
{
    switch (c) {
    case u'M': return 1000;
    case u'D': return 500;
    case u'C': return 100;
    case u'L': return 50;
    case u'X': return 10;
    case u'V': return 5;
    case u'I': return 1;
    default: return 0;
    }
}

// Place letters by decimal place, units first. The thousands have no five letter.
constexpr char16_t kOne[] = {u'I', u'X', u'C', u'M'};
constexpr char16_t kFive[] = {u'V', u'L', u'D'};

struct Piece {
    char16_t letters[4] = {};
    int size = 0;
};

// The piece for digit d at place p (1 = units): "one" for the place, its "five", and the
// "one" of the next place. A letter beyond the end of the place letters is no letter at all.
constexpr Piece placePiece(int d, int p) noexcept
{
    const char16_t one = p <= 4 ? kOne[p - 1] : 0;
    const char16_t five = p <= 3 ? kFive[p - 1] : 0;
    const char16_t next = p + 1 <= 4 ? kOne[p] : 0;

    Piece piece;
    const auto put = [&piece](char16_t c) {
        if (c)
            piece.letters[piece.size++] = c;
    };
    if (d == 9) {
        put(one);
        put(next);
    } else if (d >= 5) {
        put(five);
        for (int k = 0; k < d - 5; ++k)
            put(one);
    } else if (d == 4) {
        put(one);
        put(five);
    } else {
        for (int k = 0; k < d; ++k)
            put(one);
    }
    return piece;
}

// All forty pieces, worked out once at compile time. Places beyond the thousands give nothing.
constexpr auto kPieces = [] {
    std::array<std::array<Piece, 10>, 4> table{};
    for (int p = 1; p <= 4; ++p)
        for (int d = 0; d <= 9; ++d)
            table[p - 1][d] = placePiece(d, p);
    return table;
}();

static_assert(kPieces[3][8].size == 3 && kPieces[0][8].size == 4); // MMM, VIII: 15 letters at most

qint16 subtractiveSum(QStringView text) noexcept
{
    const qsizetype n = text.size();
    qint16 sum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const qint16 v = letterValue(text[i].unicode());
        const bool subtract = i + 1 < n && v < letterValue(text[i + 1].unicode());
        // Wraps like the 16-bit register it models instead of running off.
        sum = static_cast<qint16>(subtract ? sum - v : sum + v);
    }
    return sum;
}

bool isValueLetter(char16_t c) noexcept
{
    return letterValue(c) != 0;
}

// The capital a character stands for when compared without regard to case (as
// Qt::CaseInsensitive folds it); 0 for anything that is no plain letter.
char16_t anyCase(char16_t c) noexcept
{
    if (c >= 128)
        c = QChar(c).toCaseFolded().unicode();
    if (c >= u'a' && c <= u'z')
        return char16_t(c - 32);
    return (c >= u'A' && c <= u'Z') ? c : 0;
}

const QString kRegel1 = QStringLiteral("'D', 'L' of 'V' mogen slechts 1 keer ingevuld worden.");
const QString kRegel2 =
    QStringLiteral("'M', 'C', 'X' of 'I' mogen niet meer dan 3 keer achter elkaar ingevuld worden.");
const QString kRegel3 =
    QStringLiteral("Het Romeins getal bevat een ongeldige volgorde van waarden (letters).");

// The texts the sequence rules look for. B is searched exactly (first occurrence),
// A without regard to case (last occurrence), so one pass over the text answers every rule.
enum Mark : int {
    mI, mV, mX, mL, mC, mD, mM,   // single letters
    mIV, mIX, mXL, mXC, mCD, mCM, // subtractive pairs
    mCnotXC,                      // a C that does not end an XC
    mXnotIX,                      // an X that does not end an IX
    markCount
};

constexpr const char16_t *kMarkText[] = {u"I", u"V", u"X", u"L", u"C", u"D", u"M",
                                         u"IV", u"IX", u"XL", u"XC", u"CD", u"CM"};

struct SequenceRule {
    Mark a; // what may not follow...
    Mark b; // ...the first occurrence of this
};

// Rules 4 to 24, in the order they are tried.
constexpr SequenceRule kSequence[] = {
    {mX, mIX}, {mV, mIX}, {mC, mXC}, {mL, mXC}, {mM, mCM}, {mD, mCM},
    {mCnotXC, mCD}, {mCnotXC, mCM}, {mXnotIX, mXL}, {mXnotIX, mXC},
    {mI, mIV}, {mI, mIX}, {mIV, mI}, {mIX, mI}, {mIX, mV}, {mXL, mX},
    {mXC, mX}, {mXC, mL}, {mCD, mC}, {mCM, mC}, {mCM, mD},
};

constexpr int markLength(Mark m)
{
    return (m >= mIV && m <= mCM) ? 2 : 1;
}

QString markName(Mark m)
{
    if (m == mCnotXC)
        m = mC;
    if (m == mXnotIX)
        m = mX;
    return QString::fromUtf16(kMarkText[m]);
}

// "'A' mag niet volgen na 'B'." for each sequence rule, made once.
const std::array<QString, std::size(kSequence)> &sequenceMessages()
{
    static const auto messages = [] {
        std::array<QString, std::size(kSequence)> out;
        for (std::size_t k = 0; k < out.size(); ++k)
            out[k] = QStringLiteral("'%1' mag niet volgen na '%2'.")
                         .arg(markName(kSequence[k].a), markName(kSequence[k].b));
        return out;
    }();
    return messages;
}

int singleMark(char16_t c)
{
    switch (c) {
    case u'I': return mI;
    case u'V': return mV;
    case u'X': return mX;
    case u'L': return mL;
    case u'C': return mC;
    case u'D': return mD;
    case u'M': return mM;
    default: return -1;
    }
}

int pairMark(char16_t a, char16_t b)
{
    switch (a) {
    case u'I': return b == u'V' ? mIV : b == u'X' ? mIX : -1;
    case u'X': return b == u'L' ? mXL : b == u'C' ? mXC : -1;
    case u'C': return b == u'D' ? mCD : b == u'M' ? mCM : -1;
    default: return -1;
    }
}

// Rule 3: the fifteen neighbour pairs that never stand together.
bool forbiddenPair(char16_t a, char16_t b)
{
    switch (a) {
    case u'I': return b == u'C' || b == u'L' || b == u'D' || b == u'M';
    case u'X': return b == u'D' || b == u'M';
    case u'V': return b == u'X' || b == u'L' || b == u'C' || b == u'D' || b == u'M';
    case u'L': return b == u'C' || b == u'D' || b == u'M';
    case u'D': return b == u'M';
    default: return false;
    }
}

// True when text is exactly what ZetOmNaarLetters makes of its own value.
bool isStandardForm(QStringView text) noexcept
{
    const int value = subtractiveSum(text);
    if (value < 1 || value > 3999)
        return false;
    const int digits[4] = {value / 1000, value / 100 % 10, value / 10 % 10, value % 10};
    qsizetype at = 0;
    for (int k = 0; k < 4; ++k) {
        const Piece &piece = kPieces[3 - k][digits[k]];
        if (at + piece.size > text.size())
            return false;
        for (int j = 0; j < piece.size; ++j)
            if (text[at + j] != QChar(piece.letters[j]))
                return false;
        at += piece.size;
    }
    return at == text.size();
}

} // namespace

QString ZetOmNaarLetters(const QString &getal)
{
    // Only the last four characters have a place letter; what stands before them adds nothing.
    const qsizetype places = std::min<qsizetype>(getal.size(), 4);
    const Piece *pieces[4];
    qsizetype size = 0;
    for (qsizetype p = 1; p <= places; ++p) {
        const char16_t c = getal[getal.size() - p].unicode();
        const int d = (c >= u'0' && c <= u'9') ? c - u'0' : 0;
        pieces[p - 1] = &kPieces[p - 1][d];
        size += pieces[p - 1]->size;
    }
    QString letters(size, Qt::Uninitialized);
    QChar *out = letters.data();
    for (qsizetype p = places; p >= 1; --p)
        for (int j = 0; j < pieces[p - 1]->size; ++j)
            *out++ = QChar(pieces[p - 1]->letters[j]);
    return letters;
}

QString ZetOmNaarGetal(const QString &letters)
{
    return QString::number(subtractiveSum(letters));
}

bool ControleerLetters(const QString &letters, QString &melding)
{
    // Every standard numeral passes the whole rule list, so the usual case stops here.
    if (isStandardForm(letters))
        return true;

    const char16_t *t = reinterpret_cast<const char16_t *>(letters.utf16());
    const qsizetype n = letters.size();

    int countD = 0, countL = 0, countV = 0;
    bool runOfFour = false, badPair = false, onlyValueLetters = true;
    std::array<qsizetype, markCount> firstExact;
    std::array<qsizetype, markCount> lastAnyCase;
    firstExact.fill(-1);
    lastAnyCase.fill(-1);

    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = t[i];
        countD += c == u'D';
        countL += c == u'L';
        countV += c == u'V';
        onlyValueLetters = onlyValueLetters && isValueLetter(c);
        if (i >= 3 && (c == u'M' || c == u'C' || c == u'X' || c == u'I') && t[i - 1] == c
            && t[i - 2] == c && t[i - 3] == c)
            runOfFour = true;

        if (const int m = singleMark(c); m >= 0 && firstExact[m] < 0)
            firstExact[m] = i;
        if (const int m = singleMark(anyCase(c)); m >= 0) {
            lastAnyCase[m] = i;
            // The C of XC and the X of IX belong to the next lower place.
            if (m == mC && !(i >= 1 && t[i - 1] == u'X' && c == u'C'))
                lastAnyCase[mCnotXC] = i;
            if (m == mX && !(i >= 1 && t[i - 1] == u'I' && c == u'X'))
                lastAnyCase[mXnotIX] = i;
        }
        if (i >= 1) {
            const char16_t prev = t[i - 1];
            badPair = badPair || forbiddenPair(prev, c);
            if (const int m = pairMark(prev, c); m >= 0 && firstExact[m] < 0)
                firstExact[m] = i - 1;
            if (const int m = pairMark(anyCase(prev), anyCase(c)); m >= 0)
                lastAnyCase[m] = i - 1;
        }
    }

    if (countD >= 2 || countL >= 2 || countV >= 2) {
        melding = kRegel1;
        return false;
    }
    if (runOfFour) {
        melding = kRegel2;
        return false;
    }
    if (badPair) {
        melding = kRegel3;
        return false;
    }
    for (std::size_t k = 0; k < std::size(kSequence); ++k) {
        const SequenceRule &rule = kSequence[k];
        const qsizetype b = firstExact[rule.b];
        if (b >= 0 && lastAnyCase[rule.a] >= b + markLength(rule.b)) {
            melding = sequenceMessages()[k];
            return false;
        }
    }
    // The rules above let a few non-standard numerals through (IXL would read as 39);
    // a numeral made of value letters must be the standard form of its own value.
    if (n > 0 && onlyValueLetters && !isStandardForm(QStringView(letters))) {
        melding = kRegel3;
        return false;
    }
    return true;
}

qint32 TelHoeVaak(const QString &tekst, const QString &zoek)
{
    const qsizetype n = tekst.size();
    const qsizetype m = zoek.size();
    qint32 count = 0;
    for (qsizetype i = 0; i + m <= n && i < n; ++i) {
        if (QStringView(tekst).sliced(i, m) == zoek)
            ++count;
    }
    return count;
}

bool VolgtNa(const QString &a, const QString &b, const QString &tekst)
{
    const qsizetype at = tekst.indexOf(b);
    if (at < 0)
        return false;
    return tekst.indexOf(a, at + b.size(), Qt::CaseInsensitive) >= 0;
}

} // namespace vorsani

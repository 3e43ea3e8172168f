// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// Writes the exercise data files Data/vorsani.txt and Data/vorsani2.txt.
//
//   datagen <folder>     (normally assets/Data of the source tree)
//
// Every Roman numeral comes from the numeral engine. The generator has a fixed seed and its
// own small random helpers, so running it again gives the same files byte for byte.

#include "Numerals.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

using vorsani::ZetOmNaarGetal;
using vorsani::ZetOmNaarLetters;

namespace {

constexpr int kLines = 80;

class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_engine(seed) {}

    // Whole number lo..hi; plain modulo keeps the output the same with every standard library.
    int between(int lo, int hi) { return lo + int(m_engine() % std::uint32_t(hi - lo + 1)); }

    template <typename T>
    void shuffle(QList<T> &list)
    {
        for (qsizetype i = list.size() - 1; i > 0; --i)
            std::swap(list[i], list[between(0, int(i))]);
    }

private:
    std::mt19937 m_engine;
};

QString roman(int n)
{
    return ZetOmNaarLetters(QString::number(n));
}

int value(const QString &letters)
{
    return ZetOmNaarGetal(letters).toInt();
}

// Pupils are children: most numbers are small, a few reach the thousands.
int childNumber(Dice &dice)
{
    const int band = dice.between(1, 100);
    if (band <= 30)
        return dice.between(1, 39);
    if (band <= 55)
        return dice.between(40, 199);
    if (band <= 75)
        return dice.between(200, 999);
    if (band <= 88)
        return dice.between(1000, 1999);
    return dice.between(2000, 3999);
}

// A number not used before in its column, so a series or a deal never holds the same answer twice.
int freshNumber(Dice &dice, QSet<int> &used, int avoid = 0)
{
    for (;;) {
        const int n = childNumber(dice);
        if (n != avoid && !used.contains(n)) {
            used.insert(n);
            return n;
        }
    }
}

// --- Roman numerals a child might write for n -----------------------------------------------

const QList<std::pair<QString, QString>> kSubtractive = {
    {"CM", "DCCCC"}, {"CD", "CCCC"}, {"XC", "LXXXX"}, {"XL", "XXXX"}, {"IX", "VIIII"}, {"IV", "IIII"},
};

// IIII for IV, LXXXX for XC: the pair written out by adding.
QStringList writtenOut(const QString &r)
{
    QStringList out;
    for (const auto &[pair, added] : kSubtractive)
        if (const qsizetype at = r.indexOf(pair); at >= 0)
            out << QString(r).replace(at, pair.size(), added);
    return out;
}

int letterValue(QChar letter)
{
    return value(QString(letter));
}

// Children stretch the taking-away rule only just below a big letter: IIX for 8, IL for 49,
// VC for 95. Nobody takes away half a letter or more (VX is only V, LC only L) or writes IIV
// for III: what is taken away stays at most a fifth of the letter it is taken from.
bool temptingTakeAway(int taken, int big)
{
    return taken > 0 && taken * 5 <= big;
}

// VI for IV, CX for XC: a taking-away pair turned round; and for two letters, LV for VL.
QStringList turnedRound(const QString &r)
{
    QStringList out;
    for (const auto &[pair, added] : kSubtractive)
        if (const qsizetype at = r.indexOf(pair); at >= 0)
            out << QString(r).replace(at, 2, QString(pair[1]) + pair[0]);
    if (r.size() == 2 && r[0] != r[1]) {
        const int first = letterValue(r[1]), second = letterValue(r[0]);
        if (first > second || temptingTakeAway(first, second))
            out << QString(r[1]) + r[0];
    }
    return out;
}

// IL for 49, VC for 95, IIX for 8: taking away from the next big letter in one step.
QStringList shortcuts(int n)
{
    static const int letterValues[] = {1, 5, 10, 50, 100, 500, 1000};
    QStringList out;
    for (int place = 10; place <= 1000; place *= 10) {
        const int tail = n % place;
        if (tail == 0)
            continue;
        for (int big : letterValues) {
            const int gap = big - tail;
            if (big > place || !temptingTakeAway(gap, big))
                continue;
            QString taken;
            for (int small : letterValues)
                if (gap == small)
                    taken = roman(small);
                else if (gap == 2 * small && (small == 1 || small == 10 || small == 100))
                    taken = roman(small).repeated(2);
            if (taken.isEmpty())
                continue;
            const QString head = n - tail > 0 ? roman(n - tail) : QString();
            out << head + taken + roman(big);
        }
    }
    return out;
}

// 42 written for 24.
QList<int> digitsSwapped(int n)
{
    QList<int> out;
    const QString d = QString::number(n);
    for (qsizetype i = 0; i + 1 < d.size(); ++i) {
        if (d[i] == d[i + 1])
            continue;
        QString s = d;
        std::swap(s[i], s[i + 1]);
        const int m = s.toInt();
        if (!s.startsWith('0') && m >= 1 && m <= 3999)
            out << m;
    }
    return out;
}

QStringList letterMissing(const QString &r)
{
    QStringList out;
    for (qsizetype i = 0; i < r.size(); ++i)
        out << QString(r).remove(i, 1);
    return out;
}

// One I, X, C or M counted too many (the letters that may stand three in a row). Never the big
// letter of a taking-away pair (IXX reads as nothing), and a doubled small letter still has to
// tempt (IIX for 8, not IIV for 3).
QStringList letterTooMany(const QString &r)
{
    QStringList out;
    for (qsizetype i = 0; i < r.size(); ++i) {
        if (!QStringLiteral("IXCM").contains(r[i]))
            continue;
        if (i > 0 && letterValue(r[i - 1]) < letterValue(r[i]))
            continue;
        if (i + 1 < r.size() && letterValue(r[i]) < letterValue(r[i + 1])
            && !temptingTakeAway(2 * letterValue(r[i]), letterValue(r[i + 1])))
            continue;
        out << QString(r).insert(i, r[i]);
    }
    return out;
}

QStringList miscounted(int n)
{
    QStringList out;
    for (int step : {1, -1, 10, -10})
        if (n + step >= 1 && n + step <= 3999)
            out << roman(n + step);
    return out;
}

using RomanMistakes = std::function<QStringList(int, const QString &)>;

const QList<RomanMistakes> kRomanMistakes = {
    [](int, const QString &r) { return writtenOut(r); },
    [](int, const QString &r) { return turnedRound(r); },
    [](int n, const QString &) { return shortcuts(n); },
    [](int n, const QString &) {
        QStringList out;
        for (int m : digitsSwapped(n))
            out << roman(m);
        return out;
    },
    [](int, const QString &r) { return letterMissing(r); },
    [](int, const QString &r) { return letterTooMany(r); },
    [](int n, const QString &) { return miscounted(n); },
};

// --- Numbers a child might read from a Roman numeral ------------------------------------------

// Every letter added, as if there were no taking away: XIV read as 16.
int allAdded(const QString &r)
{
    int sum = 0;
    for (QChar c : r)
        sum += value(QString(c));
    return sum;
}

// The big letters mixed up: D taken for "duizend" (M), L and D, C and M.
QList<int> lettersConfused(const QString &r)
{
    static const QList<std::pair<QChar, QChar>> lookAlike = {
        {'D', 'M'}, {'M', 'D'}, {'L', 'D'}, {'D', 'L'}, {'C', 'M'}, {'M', 'C'},
    };
    QList<int> out;
    for (const auto &[from, to] : lookAlike)
        if (const qsizetype at = r.indexOf(from); at >= 0)
            out << value(QString(r).replace(at, 1, to));
    return out;
}

// 1009 (MIX) read as 19 or 109: a zero dropped or one too many.
QList<int> zeroSlips(int n)
{
    QList<int> out;
    const QString d = QString::number(n);
    if (const qsizetype at = d.indexOf('0'); at > 0)
        out << QString(d).remove(at, 1).toInt();
    for (qsizetype i = 1; i < d.size(); ++i)
        out << QString(d).insert(i, '0').toInt();
    return out;
}

using NumberMistakes = std::function<QList<int>(int, const QString &)>;

const QList<NumberMistakes> kNumberMistakes = {
    [](int, const QString &r) { return QList<int>{allAdded(r)}; },
    [](int, const QString &r) {
        QList<int> out;
        for (const QString &s : turnedRound(r))
            out << value(s);
        return out;
    },
    [](int n, const QString &) { return digitsSwapped(n); },
    [](int, const QString &r) {
        QList<int> out;
        for (const QString &s : letterMissing(r))
            out << value(s);
        return out;
    },
    [](int, const QString &r) { return lettersConfused(r); },
    [](int n, const QString &) { return zeroSlips(n); },
    [](int n, const QString &) { return QList<int>{n + 1, n - 1, n + 10, n - 10}; },
};

// Three different wrong choices, taken from as many different kinds of mistake as possible.
template <typename T, typename Mistakes, typename Fits>
QList<T> wrongChoices(Dice &dice, const Mistakes &mistakes, int n, const QString &r, const T &right,
                      Fits fits)
{
    QList<QList<T>> byKind;
    for (const auto &make : mistakes) {
        QList<T> candidates;
        for (const T &c : make(n, r))
            if (c != right && fits(c) && !candidates.contains(c))
                candidates << c;
        dice.shuffle(candidates);
        byKind << candidates;
    }
    dice.shuffle(byKind);

    QList<T> chosen;
    for (bool progress = true; chosen.size() < 3 && progress;) {
        progress = false;
        for (QList<T> &kind : byKind) {
            while (!kind.isEmpty() && chosen.contains(kind.first()))
                kind.removeFirst();
            if (!kind.isEmpty() && chosen.size() < 3) {
                chosen << kind.takeFirst();
                progress = true;
            }
        }
    }
    return chosen;
}

bool fitsRoman(const QString &s)
{
    return !s.isEmpty() && s.size() <= 15;
}

bool fitsNumber(int m)
{
    return m >= 1 && m <= 3999;
}

// The right choice at each of the four places equally often, in a mixed order.
QList<int> rightPlaces(Dice &dice)
{
    QList<int> places;
    for (int i = 0; i < kLines; ++i)
        places << i % 4;
    dice.shuffle(places);
    return places;
}

template <typename T>
QList<T> withRightAt(QList<T> wrong, const T &right, int place)
{
    wrong.insert(place, right);
    return wrong;
}

bool writeLines(const QString &path, const QStringList &lines)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QString &line : lines)
        out.write(line.toLatin1() + "\r\n");
    return out.error() == QFileDevice::NoError;
}

// Fields 0|1 and 2|3 are two independent pairs; no number comes twice in its column,
// which keeps every six (and every ten) consecutive lines apart.
QStringList vorsaniLines(Dice &dice)
{
    QSet<int> questions, answers;
    QStringList lines;
    for (int i = 0; i < kLines; ++i) {
        const int n = freshNumber(dice, questions);
        const int m = freshNumber(dice, answers, n);
        lines << QStringList{QString::number(n), roman(n), roman(m), QString::number(m)}.join('|');
    }
    return lines;
}

QStringList vorsani2Lines(Dice &dice)
{
    QSet<int> questions, answers;
    const QList<int> romanPlaces = rightPlaces(dice);
    const QList<int> numberPlaces = rightPlaces(dice);
    QStringList lines;
    for (int i = 0; i < kLines; ++i) {
        QStringList wrongRoman, wrongNumbers;
        int n = 0, m = 0;
        // Some small numbers have too few plausible mistakes; such a number is drawn again.
        while (wrongRoman.size() < 3) {
            n = freshNumber(dice, questions);
            wrongRoman = wrongChoices<QString>(dice, kRomanMistakes, n, roman(n), roman(n), fitsRoman);
        }
        QList<int> wrongValues;
        while (wrongValues.size() < 3) {
            m = freshNumber(dice, answers, n);
            wrongValues = wrongChoices<int>(dice, kNumberMistakes, m, roman(m), m, fitsNumber);
        }
        for (int v : withRightAt(wrongValues, m, numberPlaces[i]))
            wrongNumbers << QString::number(v);

        QStringList fields{QString::number(n), roman(n)};
        fields << withRightAt(wrongRoman, roman(n), romanPlaces[i]);
        fields << roman(m) << QString::number(m);
        fields << wrongNumbers;
        lines << fields.join('|');
    }
    return lines;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <Data folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    Dice dice(20260401u);
    const QStringList first = vorsaniLines(dice);
    const QStringList second = vorsani2Lines(dice);
    if (!writeLines(folder.filePath("vorsani.txt"), first)
        || !writeLines(folder.filePath("vorsani2.txt"), second)) {
        std::fprintf(stderr, "cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}

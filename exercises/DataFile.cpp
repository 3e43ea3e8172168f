#include "DataFile.h"

#include "Numerals.h"
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace vorsani {

namespace {

QString shownName(const QString &file)
{
    return QDir::toNativeSeparators(file);
}

DataLine failure(DataLine::Error error, QString message)
{
    DataLine line;
    line.error = error;
    line.message = std::move(message);
    return line;
}

} // namespace

LineFormat lineFormat(const QString &file)
{
    using K = FieldKind;
    const QString name = QFileInfo(file).fileName();
    // A number and its Roman form, then a Roman numeral and its number.
    if (name.compare(QLatin1String("vorsani.txt"), Qt::CaseInsensitive) == 0)
        return {K::Digits, K::RomanLetters, K::RomanLetters, K::Digits};
    // Number, its Roman form and four Roman choices; Roman numeral, its number and four number choices.
    if (name.compare(QLatin1String("vorsani2.txt"), Qt::CaseInsensitive) == 0)
        return {K::Digits,       K::RomanLetters, K::RomanLetters, K::RomanLetters,
                K::RomanLetters, K::RomanLetters, K::RomanLetters, K::Digits,
                K::Digits,       K::Digits,       K::Digits,       K::Digits};
    return {};
}

namespace {

const QString kCannotBegin = QStringLiteral("\nDe oefening kan niet beginnen.");

// Line r of the file without its line end, or the error that stopped the reading. Reads in
// blocks and stops at the end of line r, or at the first line that is too long to be a record,
// so a damaged file costs at most r lines of MaxLineBytes.
struct RawLine {
    DataLine::Error error = DataLine::Error::None;
    int at = 0;        // the line the error was found on
    QByteArray text;
};

RawLine readRawLine(QFile &in, int r)
{
    RawLine result;
    int line = 1;
    qint64 length = 0;        // bytes of the present line so far
    bool afterCr = false;     // an LF right after a CR ends no further line
    char block[4096];
    for (;;) {
        const qint64 got = r >= 1 ? in.read(block, sizeof block) : 0;
        if (got < 0) {
            result.error = DataLine::Error::FileMissing;
            return result;
        }
        if (got == 0) {
            // A last line without a line end still counts, an empty one after the last end does not.
            if (line == r && length > 0)
                return result;
            result.error = DataLine::Error::FileTooShort;
            return result;
        }
        for (qint64 i = 0; i < got; ++i) {
            const char c = block[i];
            if (c == '\n' && afterCr) {
                afterCr = false;
                continue;
            }
            afterCr = c == '\r';
            if (c == '\r' || c == '\n') {
                if (line == r)
                    return result;
                ++line;
                length = 0;
                continue;
            }
            if (++length > MaxLineBytes) {
                result.error = DataLine::Error::FaultyLine;
                result.at = line;
                result.text.clear();
                return result;
            }
            if (line == r)
                result.text += c;
        }
    }
}

bool ofKind(const QString &field, FieldKind kind)
{
    // Exactly as a pupil types the answer: a blank or a leading zero would make a right answer wrong.
    static const QRegularExpression digits(QStringLiteral("^[1-9][0-9]*$"));
    static const QRegularExpression roman(QStringLiteral("^[IVXLCDM]+$"));
    return (kind == FieldKind::Digits ? digits : roman).match(field).hasMatch();
}

// A field as quoted in a message: a runaway one is cut, the box stays readable.
QString shownField(const QString &field)
{
    constexpr qsizetype shown = 20;
    return field.size() <= shown ? field : field.left(shown) + QStringLiteral("...");
}

QString kindText(FieldKind kind)
{
    return kind == FieldKind::Digits
               ? QStringLiteral("een getal (alleen de cijfers 0 tot 9, zonder 0 vooraan en zonder spaties)")
               : QStringLiteral("een Romeins getal (alleen de hoofdletters I, V, X, L, C, D en M, zonder spaties)");
}

} // namespace

DataLine LeesRegel(const QString &file, int r, int minFields)
{
    return LeesRegel(file, r, lineFormat(file), minFields);
}

DataLine LeesRegel(const QString &file, int r, const LineFormat &format, int minFields)
{
    // Only a regular file: a FIFO or a device in its place is missing, and reading stops at line r.
    QFile in;
    if (!openRegularFile(in, file)) {
        return failure(DataLine::Error::FileMissing,
                       QStringLiteral("Het bestand %1 ontbreekt of kan niet gelezen worden.").arg(shownName(file))
                           + kCannotBegin);
    }

    const RawLine raw = readRawLine(in, r);
    switch (raw.error) {
    case DataLine::Error::None:
        break;
    case DataLine::Error::FileTooShort:
        return failure(raw.error, QStringLiteral("Het bestand %1 is te kort: regel %2 ontbreekt.")
                                          .arg(shownName(file), QString::number(r))
                                      + kCannotBegin);
    case DataLine::Error::FaultyLine:
        return failure(raw.error, QStringLiteral("In het bestand %1 is regel %2 te lang: meer dan %3 tekens. "
                                                 "Het bestand is beschadigd of is geen oefenbestand.")
                                          .arg(shownName(file), QString::number(raw.at),
                                               QString::number(MaxLineBytes))
                                      + kCannotBegin);
    default:
        return failure(DataLine::Error::FileMissing,
                       QStringLiteral("Het bestand %1 kan niet gelezen worden.").arg(shownName(file)) + kCannotBegin);
    }

    // The files are single-byte text; Latin-1 maps every byte and never fails.
    DataLine result;
    result.fields = QString::fromLatin1(raw.text).split(QLatin1Char('|'));
    const qsizetype needed = std::max<qsizetype>(format.size(), minFields);
    if (result.fields.size() < needed) {
        return failure(DataLine::Error::TooFewFields,
                       QStringLiteral("In het bestand %1 heeft regel %2 te weinig velden: %3 in plaats van %4.")
                               .arg(shownName(file), QString::number(r), QString::number(result.fields.size()),
                                    QString::number(needed))
                           + kCannotBegin);
    }
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (!ofKind(result.fields.at(i), format.at(i))) {
            return failure(DataLine::Error::FaultyLine,
                           QStringLiteral("In het bestand %1 is regel %2 fout: het %3e veld is \"%4\", "
                                          "maar daar hoort %5 te staan.")
                                   .arg(shownName(file), QString::number(r), QString::number(i + 1),
                                        shownField(result.fields.at(i)), kindText(format.at(i)))
                               + kCannotBegin);
        }
    }
    return result;
}

namespace {

// A number field and the field that must hold its Roman form.
struct Pair {
    int number;
    int roman;
};
// The field that holds the right answer and the first of the four choices beside it.
struct Choices {
    int answer;
    int first;
};
struct Rules {
    QList<Pair> pairs;
    QList<Choices> choices;
};

Rules rulesOf(const QString &file)
{
    const QString name = QFileInfo(file).fileName();
    if (name.compare(QLatin1String("vorsani.txt"), Qt::CaseInsensitive) == 0)
        return {{{0, 1}, {3, 2}}, {}};
    if (name.compare(QLatin1String("vorsani2.txt"), Qt::CaseInsensitive) == 0)
        return {{{0, 1}, {7, 6}}, {{1, 2}, {7, 8}}};
    return {};
}

// The line as the numeral engine sees it: ok(), or the field that is wrong and what it should read.
DataLine checkNumerals(const QString &file, int r, const DataLine &line)
{
    const Rules rules = rulesOf(file);
    const auto faulty = [&](const QString &what) {
        return failure(DataLine::Error::FaultyLine,
                       QStringLiteral("In het bestand %1 is regel %2 fout: ").arg(shownName(file), QString::number(r))
                           + what + kCannotBegin);
    };
    for (const Pair &p : rules.pairs) {
        const QString &number = line.fields.at(p.number);
        const QString &roman = line.fields.at(p.roman);
        bool isInt = false;
        const int value = number.size() <= 4 ? number.toInt(&isInt) : 0;
        if (!isInt || value < 1 || value > 3999) {
            return faulty(QStringLiteral("het %1e veld is \"%2\", maar daar hoort een getal van 1 tot 3999 te staan.")
                              .arg(QString::number(p.number + 1), shownField(number)));
        }
        const QString standard = ZetOmNaarLetters(number);
        if (roman != standard) {
            return faulty(QStringLiteral("het %1e veld is \"%2\", maar daar hoort \"%3\" te staan: "
                                         "zo schrijf je %4 (het %5e veld) in Romeinse cijfers.")
                              .arg(QString::number(p.roman + 1), shownField(roman), standard, number,
                                   QString::number(p.number + 1)));
        }
    }
    for (const Choices &c : rules.choices) {
        const QString &answer = line.fields.at(c.answer);
        if (!line.fields.mid(c.first, 4).contains(answer)) {
            return faulty(QStringLiteral("het juiste antwoord \"%1\" (het %2e veld) staat niet bij de keuzes: "
                                         "een van het %3e tot het %4e veld hoort \"%1\" te zijn.")
                              .arg(shownField(answer), QString::number(c.answer + 1), QString::number(c.first + 1),
                                   QString::number(c.first + 4)));
        }
    }
    return {};
}

// What a file looked like when it was checked, and what the check found.
struct Checked {
    qint64 size = -1;
    QDateTime modified;
    QDateTime changed;
    DataLine result;
};

} // namespace

DataLine checkDataFile(const QString &file)
{
    static QHash<QString, Checked> checked;
    const QFileInfo info(file);
    const auto known = checked.constFind(file);
    if (info.exists() && known != checked.cend() && known->size == info.size()
        && known->modified == info.lastModified() && known->changed == info.metadataChangeTime())
        return known->result;

    const LineFormat format = lineFormat(file);
    DataLine result;
    for (int r = 1; r <= CheckedLines && result.ok(); ++r) {
        const DataLine line = LeesRegel(file, r, format);
        result = line.ok() ? checkNumerals(file, r, line) : line;
    }
    if (info.exists())
        checked.insert(file, {info.size(), info.lastModified(), info.metadataChangeTime(), result});
    else
        checked.remove(file);
    return result;
}

QString dataErrorTitle()
{
    return QStringLiteral("Oefengegevens ontbreken");
}

QString dataErrorTitle(DataLine::Error error)
{
    const bool faultyLine = error == DataLine::Error::TooFewFields || error == DataLine::Error::FaultyLine;
    return faultyLine ? QStringLiteral("Fout in de oefengegevens") : dataErrorTitle();
}

QString dataErrorText(const DataLine &line, DataMoment moment)
{
    // The reader's message still ends with the opening's words; say what happens now instead.
    QString what = line.message;
    if (what.endsWith(kCannotBegin))
        what.chop(kCannotBegin.size());
    return what + (moment == DataMoment::Opening ? kCannotBegin
                                                 : QStringLiteral("\nDe oefening stopt hier: je gaat terug naar het hoofdmenu."));
}

} // namespace vorsani

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "DataFile.h"

#include "Numerals.h"
#include "RegularFile.h"

#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace vorsani {

DataFormat dataFormat(const QString &file)
{
    using K = FieldKind;
    const QString name = QFileInfo(file).fileName();
    // A number and its Roman form, then a Roman numeral and its number.
    if (name.compare(QLatin1String("vorsani.txt"), Qt::CaseInsensitive) == 0)
        return {{K::Digits, K::RomanLetters, K::RomanLetters, K::Digits}, {{0, 1}, {3, 2}}, {}};
    // Number, its Roman form and four Roman choices; Roman numeral, its number and four number choices.
    if (name.compare(QLatin1String("vorsani2.txt"), Qt::CaseInsensitive) == 0)
        return {{K::Digits, K::RomanLetters, K::RomanLetters, K::RomanLetters, K::RomanLetters, K::RomanLetters,
                 K::RomanLetters, K::Digits, K::Digits, K::Digits, K::Digits, K::Digits},
                {{0, 1}, {7, 6}},
                {{1, 2}, {7, 8}}};
    return {};
}

namespace {

// Line r of the file without its line end, or the error that stopped the reading. Reads in
// blocks and stops at the end of line r, or at the first line that is too long to be a record, so
// a damaged file costs at most r lines of MaxLineScan. Of line r, the first `needed` fields must
// end within MaxLineBytes; what lies past that is an extra field and is left out.
struct RawLine {
    DataError::Kind error = DataError::Kind::None;
    int at = 0;        // the line the error was found on
    QByteArray text;
};

RawLine readRawLine(QFile &in, int r, qsizetype needed)
{
    RawLine result;
    int line = 1;
    qint64 length = 0;        // bytes of the present line so far
    qsizetype bars = 0;       // field separators kept of line r
    bool full = false;        // line r keeps no more
    bool afterCr = false;     // an LF right after a CR ends no further line
    const auto tooLong = [&result](int at) {
        result.error = DataError::Kind::LineTooLong;
        result.at = at;
        result.text.clear();
        return result;
    };
    char block[4096];
    qint64 got = r >= 1 ? in.read(block, sizeof block) : 0;
    // Windows Notepad begins a UTF-8 file with a byte order mark; it is no part of the first field.
    qint64 start = got >= 3 && std::memcmp(block, "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;
    for (;; got = in.read(block, sizeof block), start = 0) {
        if (got < 0) {
            result.error = DataError::Kind::Unreadable;
            return result;
        }
        if (got == 0) {
            // A last line without a line end still counts, an empty one after the last end does not.
            if (line == r && length > 0)
                return result;
            result.error = DataError::Kind::FileTooShort;
            return result;
        }
        for (qint64 i = start; i < got; ++i) {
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
            if (++length > MaxLineScan)
                return tooLong(line);
            if (line != r || full)
                continue;
            if (length > MaxLineBytes) {
                // The fields the line must hold are whole: keep those and the extra fields that
                // ended before here; the rest of the line is ignored.
                if (bars < needed)
                    return tooLong(line);
                result.text.truncate(result.text.lastIndexOf('|'));
                full = true;
                continue;
            }
            bars += c == '|';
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

DataLine failed(DataError error)
{
    DataLine line;
    line.error = std::move(error);
    return line;
}

// A fault of field `field` of line r, which holds `found`.
DataError fieldError(DataError::Kind kind, const QString &file, int r, int field, const QString &found)
{
    DataError e;
    e.kind = kind;
    e.file = file;
    e.line = r;
    e.field = field;
    e.found = found;
    return e;
}

} // namespace

DataLine LeesRegel(const QString &file, int r, int minFields)
{
    return LeesRegel(file, r, dataFormat(file).fields, minFields);
}

DataLine LeesRegel(const QString &file, int r, const LineFormat &format, int minFields)
{
    DataError error;
    error.file = file;
    error.line = r;
    // Only a regular file: a FIFO or a device in its place is missing, and reading stops at line r.
    QFile in;
    if (!openRegularFile(in, file)) {
        error.kind = DataError::Kind::FileMissing;
        return failed(error);
    }

    // Field 0 always counts: a line of one runaway field is no record either.
    const qsizetype needed = std::max<qsizetype>({format.size(), minFields, 1});
    const RawLine raw = readRawLine(in, r, needed);
    if (raw.error != DataError::Kind::None) {
        error.kind = raw.error;
        if (raw.error == DataError::Kind::LineTooLong)
            error.line = raw.at;
        return failed(error);
    }

    // The files are single-byte text; Latin-1 maps every byte and never fails.
    DataLine result;
    result.fields = QString::fromLatin1(raw.text).split(QLatin1Char('|'));
    if (result.fields.size() < needed) {
        error.kind = DataError::Kind::TooFewFields;
        error.fieldCount = int(result.fields.size());
        error.fieldsNeeded = int(needed);
        return failed(error);
    }
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (!ofKind(result.fields.at(i), format.at(i))) {
            DataError wrong = fieldError(DataError::Kind::WrongKind, file, r, int(i), result.fields.at(i));
            wrong.fieldKind = format.at(i);
            return failed(wrong);
        }
    }
    return result;
}

namespace {

// The line as the numeral engine sees it: ok(), or the field that is wrong and what it should read.
DataError checkNumerals(const QString &file, const DataFormat &format, int r, const DataLine &line)
{
    using Kind = DataError::Kind;
    for (const DataFormat::Pair &p : format.pairs) {
        const QString &number = line.fields.at(p.number);
        const QString &roman = line.fields.at(p.roman);
        bool isInt = false;
        const int value = number.size() <= 4 ? number.toInt(&isInt) : 0;
        if (!isInt || value < 1 || value > 3999)
            return fieldError(Kind::OutOfRange, file, r, p.number, number);
        const QString standard = ZetOmNaarLetters(number);
        if (roman != standard) {
            DataError e = fieldError(Kind::NotStandardForm, file, r, p.roman, roman);
            e.expected = standard;
            e.otherField = p.number;
            e.otherText = number;
            return e;
        }
    }
    for (const DataFormat::Choices &c : format.choices) {
        const QString &answer = line.fields.at(c.answer);
        if (!line.fields.mid(c.first, 4).contains(answer)) {
            DataError e = fieldError(Kind::AnswerNotAmongChoices, file, r, c.answer, answer);
            e.otherField = c.first;
            return e;
        }
    }
    return {};
}

// What a file looked like when it was checked, and what the check found.
struct Checked {
    qint64 size = -1;
    QDateTime modified;
    QDateTime changed;
    DataError result;
};

} // namespace

DataError checkDataFile(const QString &file)
{
    static QHash<QString, Checked> checked;
    const QFileInfo info(file);
    const auto known = checked.constFind(file);
    if (info.exists() && known != checked.cend() && known->size == info.size()
        && known->modified == info.lastModified() && known->changed == info.metadataChangeTime())
        return known->result;

    const DataFormat format = dataFormat(file);
    DataError result;
    for (int r = 1; r <= CheckedLines && result.ok(); ++r) {
        const DataLine line = LeesRegel(file, r, format.fields);
        result = line.ok() ? checkNumerals(file, format, r, line) : line.error;
    }
    if (info.exists())
        checked.insert(file, {info.size(), info.lastModified(), info.metadataChangeTime(), result});
    else
        checked.remove(file);
    return result;
}

} // namespace vorsani

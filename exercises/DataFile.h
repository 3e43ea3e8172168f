// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reading the exercise data files (Data/vorsani.txt, Data/vorsani2.txt).
namespace vorsani {

// What a field of a data file holds: a number as a pupil types it, or a Roman numeral.
enum class FieldKind { Digits, RomanLetters };

// What is wrong with a data file, as the reader found it: which file, line and field, what was
// there and what belongs there. It holds no sentence: the words the pupil reads are made beside
// the screens (DataFailure.h).
struct DataError {
    enum class Kind {
        None,
        FileMissing,           // the file does not exist, is no regular file or cannot be opened
        Unreadable,            // reading the file failed part-way
        FileTooShort,          // the file ends before `line`
        LineTooLong,           // the fields of `line` run on past MaxLineBytes, or the line past
                               // MaxLineScan: a damaged file, or no data file
        TooFewFields,          // `line` holds `fieldCount` fields where `fieldsNeeded` belong
        WrongKind,             // `field` holds `found` where a field of `fieldKind` belongs
        OutOfRange,            // `field` holds `found` where a number from 1 to 3999 belongs
        NotStandardForm,       // `field` holds `found` where `expected`, the Roman form of
                               // `otherField` (which holds `otherText`), belongs
        AnswerNotAmongChoices, // the answer `found` in `field` is none of the four choices from `otherField` on
        NoDistinctDeal,        // no six lines in a row hold six different answers
    };

    Kind kind = Kind::None;
    QString file;           // the path as it was read
    int line = 0;           // counted from 1
    int field = -1;         // counted from 0
    QString found;          // the field as it stands in the file
    QString expected;
    int otherField = -1;
    QString otherText;
    FieldKind fieldKind = FieldKind::Digits;
    int fieldCount = 0;
    int fieldsNeeded = 0;

    bool ok() const noexcept { return kind == Kind::None; }
};

// One line of a data file, split at "|". Either all its fields, or an error and no fields at all.
struct DataLine {
    DataError error;
    QStringList fields;  // field 0 first; empty whenever !ok()

    bool ok() const noexcept { return error.ok(); }
};

// The fields every line of a data file must hold, field 0 first.
using LineFormat = QList<FieldKind>;

// What the lines of a data file hold, told once by the file's name: vorsani.txt (4 fields) and
// vorsani2.txt (12 fields); any other file has no format (no check of kinds or pairs).
struct DataFormat {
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

    LineFormat fields;
    QList<Pair> pairs;
    QList<Choices> choices;
};
DataFormat dataFormat(const QString &file);

// No record comes near this length: the fields a line must hold that run on past it mean a damaged
// file, and reading gives up. Extra fields past it are ignored.
constexpr int MaxLineBytes = 4096;
// Only a damaged file, or no data file at all, has a line this long, extra fields and all.
constexpr int MaxLineScan = 1024 * 1024;

// Reads line r (counted from 1; line 1 is a record) of the file. CR LF, LF and CR all end a line;
// a byte order mark before line 1 (as Windows Notepad writes) is no part of it; nothing past line
// r is read. Fields are kept exactly as written, extra fields included as far as MaxLineBytes.
// The line must hold every field of `format`, each of its kind (exactly: no blanks around it),
// and at least minFields fields; otherwise it is reported, so the caller never works with half
// or a wrong record.
DataLine LeesRegel(const QString &file, int r, const LineFormat &format, int minFields = 0);
// As above, with the format that the file's name tells (dataFormat).
DataLine LeesRegel(const QString &file, int r, int minFields = 0);

// Every exercise reads its questions from lines 1 to CheckedLines of its file.
constexpr int CheckedLines = 80;

// The whole file as an exercise can ever read it: lines 1 to CheckedLines, each with every field of
// its kind (as LeesRegel reports a faulty line), and each pair held against the numeral engine: the
// Roman field is the standard form of its number, in 1 to 3999, and in vorsani2.txt the right answer
// stands among its choices. The first fault, or ok(). A file that was checked is not read again
// until its size or time changes.
DataError checkDataFile(const QString &file);

// When the data failed: as the exercise opened, or in the middle of a series or a game.
enum class DataMoment { Opening, DuringExercise };

} // namespace vorsani

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reading the exercise data files (Data/vorsani.txt, Data/vorsani2.txt).
namespace vorsani {

// One line of a data file, split at "|". Either all its fields, or an error and no fields at all.
struct DataLine {
    enum class Error {
        None,
        FileMissing,   // the file does not exist or cannot be read
        FileTooShort,  // the file ends before the line asked for
        TooFewFields,  // the line has fewer fields than its file's lines hold, or than the caller needs
        FaultyLine,    // a field is not of its kind, or the line is far too long for a record
    };

    Error error = Error::None;
    QStringList fields;  // field 0 first; empty whenever error != None
    QString message;     // Dutch text for a message box, naming the file and the line; empty when ok()

    bool ok() const noexcept { return error == Error::None; }
};

// What a field of a data file holds: a number as a pupil types it, or a Roman numeral.
enum class FieldKind { Digits, RomanLetters };
// The fields every line of a data file must hold, field 0 first.
using LineFormat = QList<FieldKind>;

// The format of the lines of vorsani.txt (4 fields) or vorsani2.txt (12 fields), told by the
// file's name; an empty format (no check of kinds) for any other file.
LineFormat lineFormat(const QString &file);

// No record comes near this length; a longer line means a damaged file, and reading gives up.
constexpr int MaxLineBytes = 4096;

// Reads line r (counted from 1; line 1 is a record) of the file. CR LF, LF and CR all end a line;
// nothing past line r is read. Fields are kept exactly as written, extra fields included.
// The line must hold every field of `format`, each of its kind (exactly: no blanks around it),
// and at least minFields fields; otherwise it is reported, so the caller never works with half
// or a wrong record.
DataLine LeesRegel(const QString &file, int r, const LineFormat &format, int minFields = 0);
// As above, with the format that the file's name tells (lineFormat).
DataLine LeesRegel(const QString &file, int r, int minFields = 0);

// Every exercise reads its questions from lines 1 to CheckedLines of its file.
constexpr int CheckedLines = 80;

// The whole file as an exercise can ever read it: lines 1 to CheckedLines, each with every field of
// its kind (as LeesRegel reports a faulty line), and each pair held against the numeral engine: the
// Roman field is the standard form of its number, in 1 to 3999, and in vorsani2.txt the right answer
// stands among its choices. The first faulty line, with LeesRegel's message, or ok(). A file that
// was checked is not read again until its size or time changes.
DataLine checkDataFile(const QString &file);

// Title for the message box that shows DataLine::message.
QString dataErrorTitle();
// The title that fits the error: a file or line that is missing, or a line that is faulty.
QString dataErrorTitle(DataLine::Error error);

// When the data failed: as the exercise opened, or in the middle of a series or a game.
enum class DataMoment { Opening, DuringExercise };
// The whole text of the box: what went wrong (the line's message) and what happens now.
QString dataErrorText(const DataLine &line, DataMoment moment);

// What every model reports when its data failed: the box that tells the pupil, title and text.
struct DataFailure {
    QString title;
    QString text;

    // The box for a line that could not be read at that moment.
    static DataFailure of(const DataLine &line, DataMoment moment)
    {
        return {dataErrorTitle(line.error), dataErrorText(line, moment)};
    }
};

} // namespace vorsani

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "DataFailure.h"

#include "Dialogs.h"
#include "Folders.h"
#include "Navigator.h"
#include "ScreenFrame.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace vorsani {

namespace {

QString shownName(const QString &file)
{
    return QDir::toNativeSeparators(file);
}

// A field as quoted in a message, as the teacher sees it in an editor: the reader keeps the bytes
// one character each, and a file saved as UTF-8 (as Notepad does) reads as UTF-8 again. A byte
// that shows as nothing (a NUL, a tab) is marked, or it would cut the text a screen reader gets; a
// runaway field is cut, so the box stays readable.
QString shownField(const QString &field)
{
    const QByteArray bytes = field.toLatin1();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString shown = utf8(bytes);
    if (utf8.hasError())
        shown = field;
    for (QChar &c : shown) {
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    constexpr qsizetype longest = 20;
    return shown.size() <= longest ? shown : shown.left(longest) + QStringLiteral("...");
}

// "het 3e veld": fields are counted from 1 for the teacher who opens the file.
QString nth(int field)
{
    return QString::number(field + 1);
}

QString kindText(FieldKind kind)
{
    return kind == FieldKind::Digits
               ? QStringLiteral("een getal (alleen de cijfers 0 tot 9, zonder 0 vooraan en zonder spaties)")
               : QStringLiteral("een Romeins getal (alleen de hoofdletters I, V, X, L, C, D en M, zonder spaties)");
}

// What is wrong, naming the file, and the line and field where there is one.
QString describe(const DataError &e)
{
    using Kind = DataError::Kind;
    const QString file = shownName(e.file);
    const QString line = QString::number(e.line);
    const QString faulty = QStringLiteral("In het bestand %1 is regel %2 fout: ").arg(file, line);
    switch (e.kind) {
    case Kind::None:
        break;
    case Kind::FileMissing:
        return QStringLiteral("Het bestand %1 ontbreekt of kan niet gelezen worden.").arg(file);
    case Kind::Unreadable:
        return QStringLiteral("Het bestand %1 kan niet gelezen worden.").arg(file);
    case Kind::FileTooShort:
        return QStringLiteral("Het bestand %1 is te kort: regel %2 ontbreekt.").arg(file, line);
    case Kind::LineTooLong:
        return QStringLiteral("In het bestand %1 is regel %2 te lang: meer dan %3 tekens. "
                              "Het bestand is beschadigd of is geen oefenbestand.")
            .arg(file, line, QString::number(MaxLineBytes));
    case Kind::TooFewFields:
        return QStringLiteral("In het bestand %1 heeft regel %2 te weinig velden: %3 in plaats van %4.")
            .arg(file, line, QString::number(e.fieldCount), QString::number(e.fieldsNeeded));
    case Kind::WrongKind:
        return faulty + QStringLiteral("het %1e veld is \"%2\", maar daar hoort %3 te staan.")
                            .arg(nth(e.field), shownField(e.found), kindText(e.fieldKind));
    case Kind::OutOfRange:
        return faulty + QStringLiteral("het %1e veld is \"%2\", maar daar hoort een getal van 1 tot 3999 te staan.")
                            .arg(nth(e.field), shownField(e.found));
    case Kind::NotStandardForm:
        return faulty + QStringLiteral("het %1e veld is \"%2\", maar daar hoort \"%3\" te staan: "
                                       "zo schrijf je %4 (het %5e veld) in Romeinse cijfers.")
                            .arg(nth(e.field), shownField(e.found), e.expected, e.otherText, nth(e.otherField));
    case Kind::AnswerNotAmongChoices:
        return faulty + QStringLiteral("het juiste antwoord \"%1\" (het %2e veld) staat niet bij de keuzes: "
                                       "een van het %3e tot het %4e veld hoort \"%1\" te zijn.")
                            .arg(shownField(e.found), nth(e.field), nth(e.otherField), nth(e.otherField + 3));
    case Kind::NoDistinctDeal:
        return QStringLiteral("In het bestand %1 zijn geen zes regels na elkaar te vinden met zes "
                              "verschillende antwoorden.")
            .arg(QFileInfo(e.file).fileName());
    }
    return {};
}

QString title(DataError::Kind kind)
{
    using Kind = DataError::Kind;
    const bool missing = kind == Kind::FileMissing || kind == Kind::Unreadable || kind == Kind::FileTooShort;
    return missing ? QStringLiteral("Oefengegevens ontbreken") : QStringLiteral("Fout in de oefengegevens");
}

QString cannotBegin()
{
    return QStringLiteral("\nDe oefening kan niet beginnen.");
}

} // namespace

FailureMessage failureMessage(const DataError &error, DataMoment moment)
{
    const QString then = moment == DataMoment::Opening
                             ? cannotBegin()
                             : QStringLiteral("\nDe oefening stopt hier: je gaat terug naar het hoofdmenu.");
    return {title(error.kind), describe(error) + then};
}

FailureMessage missingPictureMessage(const QString &picture)
{
    return {QStringLiteral("Plaatje ontbreekt"),
            QStringLiteral("Het plaatje %1 ontbreekt of kan niet gelezen worden.").arg(shownName(beeldPath(picture)))
                + cannotBegin()};
}

void leaveAtOpening(const FailureMessage &message)
{
    dialogs().message(nullptr, message.title, message.text, Dialogs::Icon::Exclamation);
    navigator().openMenu();
}

void leaveDuringExercise(ScreenFrame &screen, const DataError &error)
{
    const FailureMessage message = failureMessage(error, DataMoment::DuringExercise);
    dialogs().message(&screen, message.title, message.text, Dialogs::Icon::Exclamation);
    screen.imgSluiten_Click();
}

} // namespace vorsani

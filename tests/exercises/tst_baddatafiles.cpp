// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// Every exercise opened over a broken data file, as a pupil would meet it: either the screen
// opens whole, or a Dutch message says what is wrong and the road goes back to the menu.
// Never a crash, a hang or a half-filled screen.
#include "DataFailure.h"
#include "DataFile.h"
#include "Folders.h"
#include "Installed.h"
#include "PupilState.h"
#include "Vorsani1Model.h"
#include "Vorsani2Model.h"
#include "Vorsani3Model.h"
#include "Vorsani4Model.h"
#include "WorkingFolder.h"
#include "frmVorsani1.h"
#include "frmVorsani2.h"
#include "frmVorsani3.h"
#include "frmVorsani4.h"
#include "FakeWaiter.h"
#include "Finders.h"
#include "Garbage.h"
#include "ProgramFolder.h"

#include <QLabel>
#include <QtTest>

#include <memory>
#include <random>

using namespace vorsani;

namespace {

enum class Outcome { Opens, Message };

QByteArray shipped(const QString &name)
{
    QFile f(qEnvironmentVariable("VORSANI_PROGRAM_DIR") + QStringLiteral("/Data/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString fileOf(int exercise)
{
    return exercise == 4 ? QStringLiteral("vorsani2.txt") : QStringLiteral("vorsani.txt");
}

QByteArray firstLines(const QByteArray &text, int n)
{
    const QList<QByteArray> lines = text.split('\n');
    QByteArray out;
    for (int i = 0; i < n && i < lines.size(); ++i)
        out += lines.at(i) + '\n';
    return out;
}

// Line 70 with its second field not of its kind.
QByteArray withBadFieldAt70(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    QList<QByteArray> fields = lines[69].split('|');
    fields[1] = "12a";
    lines[69] = fields.join('|');
    return lines.join('\n');
}

// Every line cut to the fields that asking the first way reads: the number and its Roman form, or
// the Roman half of a line of vorsani2.txt.
QByteArray firstDirectionOnly(const QByteArray &text, int exercise)
{
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray &line : lines) {
        if (!line.isEmpty())
            line = line.split('|').mid(0, exercise == 4 ? 6 : 2).join('|') + '\r';
    }
    return lines.join('\n');
}

QByteArray withShortLine75(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    lines[74] = "75\r";
    return lines.join('\n');
}

// Every draw lands near the end of the file: a series question on `line` (75 or 80), a block of
// sentences from line 71 (71..80), a deal of cards from line 71 (71..76).
void drawNearTheEnd(fakes::Random &random, int exercise, int line)
{
    for (int i = 0; i < 40; ++i) {
        if (exercise == 1 || exercise == 4)
            random.line(line);
        else
            random.pick(71, 71);
    }
}

// Opens exercise n's screen as the navigator does; null when it refused to open.
struct Opening {
    explicit Opening(int n)
    {
        switch (n) {
        case 1: window.reset(openExercise<frmVorsani1>(m1)); break;
        case 2: window.reset(openExercise<frmVorsani2>(m2)); break;
        case 3: window.reset(openExercise<frmVorsani3>(m3)); break;
        default: window.reset(openExercise<frmVorsani4>(m4)); break;
        }
    }
    Vorsani1Model m1;
    Vorsani2Model m2;
    Vorsani3Model m3;
    Vorsani4Model m4;
    std::unique_ptr<QWidget> window;
};

// A whole screen shows its question (1, 4), its first sentence (2) or its first card's text (3).
QString firstText(const Opening &opening, int exercise)
{
    if (exercise == 3)
        return opening.m3.lblKeuze(0).isEmpty() || opening.m3.lblKeuze2(0).isEmpty() ? QString() : opening.m3.lblKeuze(0);
    const char *name = exercise == 2 ? "lblZin10" : "lblVraag";
    QLabel *label = opening.window->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

} // namespace

class TestBadDataFiles : public QObject {
    Q_OBJECT

    fakes::ProgramFolder m_program;

private slots:
    void initTestCase() { QVERIFY(!shipped(QStringLiteral("vorsani.txt")).isEmpty()); }

    // What the pupil reads for each fault the reader can find, word for word.
    void words_data()
    {
        QTest::addColumn<DataError>("error");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("says");
        using K = DataError::Kind;
        const QString missing = QStringLiteral("Oefengegevens ontbreken");
        const QString faulty = QStringLiteral("Fout in de oefengegevens");
        const auto at = [](K kind, int line, int field = -1, const QString &found = {}) {
            DataError e;
            e.kind = kind;
            e.file = QStringLiteral("/school/Data/vorsani.txt");
            e.line = line;
            e.field = field;
            e.found = found;
            return e;
        };
        QTest::newRow("missing") << at(K::FileMissing, 1) << missing
                                 << "Het bestand /school/Data/vorsani.txt ontbreekt of kan niet gelezen worden.";
        QTest::newRow("unreadable") << at(K::Unreadable, 1) << missing
                                    << "Het bestand /school/Data/vorsani.txt kan niet gelezen worden.";
        QTest::newRow("too short") << at(K::FileTooShort, 80) << missing
                                   << "Het bestand /school/Data/vorsani.txt is te kort: regel 80 ontbreekt.";
        QTest::newRow("too long") << at(K::LineTooLong, 2) << faulty
                                  << "In het bestand /school/Data/vorsani.txt is regel 2 te lang: meer dan 4096 tekens. "
                                     "Het bestand is beschadigd of is geen oefenbestand.";
        DataError fields = at(K::TooFewFields, 7);
        fields.fieldCount = 3;
        fields.fieldsNeeded = 4;
        QTest::newRow("too few fields") << fields << faulty
                                        << "In het bestand /school/Data/vorsani.txt heeft regel 7 te weinig velden: 3 in plaats van 4.";
        DataError digits = at(K::WrongKind, 3, 3, QStringLiteral("l4"));
        digits.fieldKind = FieldKind::Digits;
        QTest::newRow("not a number") << digits << faulty
                                      << "In het bestand /school/Data/vorsani.txt is regel 3 fout: het 4e veld is \"l4\", maar daar "
                                         "hoort een getal (alleen de cijfers 0 tot 9, zonder 0 vooraan en zonder spaties) te staan.";
        DataError roman = at(K::WrongKind, 3, 1, QStringLiteral("MDXC1XMDXC1XMDXC1XMDXC1X"));
        roman.fieldKind = FieldKind::RomanLetters;
        QTest::newRow("not a numeral, cut") << roman << faulty
                                            << "In het bestand /school/Data/vorsani.txt is regel 3 fout: het 2e veld is "
                                               "\"MDXC1XMDXC1XMDXC1XMD...\", maar daar hoort een Romeins getal (alleen de "
                                               "hoofdletters I, V, X, L, C, D en M, zonder spaties) te staan.";
        // Quoted as the teacher sees the field in an editor: a file saved as UTF-8 reads as UTF-8,
        // and a NUL does not end the text a screen reader gets.
        digits.found = QString::fromLatin1(QByteArray("\xC3\xA9\xC3\xA9n|\x00\t1", 9));
        QTest::newRow("quoted as seen") << digits << faulty
                                        << QString::fromUtf8("In het bestand /school/Data/vorsani.txt is regel 3 fout: het 4e veld is \"één|\uFFFD\uFFFD1\", "
                                                             "maar daar hoort een getal (alleen de cijfers 0 tot 9, zonder 0 vooraan en "
                                                             "zonder spaties) te staan.");
        QTest::newRow("out of range") << at(K::OutOfRange, 40, 0, QStringLiteral("4000")) << faulty
                                      << "In het bestand /school/Data/vorsani.txt is regel 40 fout: het 1e veld is \"4000\", "
                                         "maar daar hoort een getal van 1 tot 3999 te staan.";
        DataError standard = at(K::NotStandardForm, 14, 1, QStringLiteral("XIIII"));
        standard.expected = QStringLiteral("XIV");
        standard.otherField = 0;
        standard.otherText = QStringLiteral("14");
        QTest::newRow("not the standard form") << standard << faulty
                                               << "In het bestand /school/Data/vorsani.txt is regel 14 fout: het 2e veld is "
                                                  "\"XIIII\", maar daar hoort \"XIV\" te staan: zo schrijf je 14 (het 1e "
                                                  "veld) in Romeinse cijfers.";
        DataError choices = at(K::AnswerNotAmongChoices, 33, 1, QStringLiteral("LXXV"));
        choices.otherField = 2;
        QTest::newRow("answer not among the choices") << choices << faulty
                                                      << "In het bestand /school/Data/vorsani.txt is regel 33 fout: het juiste "
                                                         "antwoord \"LXXV\" (het 2e veld) staat niet bij de keuzes: een van het "
                                                         "3e tot het 6e veld hoort \"LXXV\" te zijn.";
        QTest::newRow("no distinct deal") << at(K::NoDistinctDeal, 0) << faulty
                                          << "In het bestand vorsani.txt zijn geen zes regels na elkaar te vinden met zes "
                                             "verschillende antwoorden.";
    }
    void words()
    {
        QFETCH(DataError, error);
        QFETCH(QString, title);
        QFETCH(QString, says);
        const FailureMessage opening = failureMessage(error, DataMoment::Opening);
        QCOMPARE(opening.title, title);
        QCOMPARE(opening.text, says + QStringLiteral("\nDe oefening kan niet beginnen."));
        const FailureMessage during = failureMessage(error, DataMoment::DuringExercise);
        QCOMPARE(during.title, title);
        QCOMPARE(during.text, says + QStringLiteral("\nDe oefening stopt hier: je gaat terug naar het hoofdmenu."));
    }

    void opening_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QByteArray>("content"); // empty with `remove` for a missing file
        QTest::addColumn<bool>("remove");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("drawnLine"); // the line a series question is drawn from
        QTest::addColumn<int>("faultyLine"); // the line the message names, as the reader of that line tells it

        for (int n = 1; n <= 4; ++n) {
            const QByteArray good = shipped(fileOf(n));
            QByteArray crOnly = good;
            crOnly.replace("\r\n", "\r");
            QByteArray huge = good;
            while (huge.size() < 50 * 1024 * 1024)
                huge += good; // the first 80 lines are what the exercises read
            struct Row {
                const char *what;
                QByteArray content;
                bool remove;
                Outcome outcome;
                int drawnLine = 75;
                int faultyLine = 0;
            };
            const Row rows[] = {
                {"missing", {}, true, Outcome::Message},
                {"empty", {}, false, Outcome::Message},
                // Every line an exercise can ever read is checked as it opens, wherever chance lands:
                // the fault never waits for the middle of a series.
                {"50 lines", firstLines(good, 50), false, Outcome::Message, 10, 51},
                {"79 lines", firstLines(good, 79), false, Outcome::Message, 10, 80},
                {"a bad field at line 70", withBadFieldAt70(good), false, Outcome::Message, 10, 70},
                {"line 75 with one field", withShortLine75(good), false, Outcome::Message},
                // Every line must be whole, whichever way the questions are asked.
                {"only the fields one direction reads", firstDirectionOnly(good, n), false, Outcome::Message, 10, 1},
                // CR alone ends a line as CR LF and LF do: the file reads as it was meant.
                {"CR-only line ends", crOnly, false, Outcome::Opens},
                {"binary garbage", fakes::garbage(64 * 1024), false, Outcome::Message},
                {"50 MB without a line break", QByteArray(50 * 1024 * 1024, 'X'), false, Outcome::Message},
                {"50 MB of lines", huge, false, Outcome::Opens},
            };
            for (const Row &r : rows)
                QTest::addRow("exercise %d, %s", n, r.what) << n << r.content << r.remove << int(r.outcome)
                                                                      << r.drawnLine << r.faultyLine;
        }
    }

    void opening()
    {
        QFETCH(int, exercise);
        QFETCH(QByteArray, content);
        QFETCH(bool, remove);
        QFETCH(int, outcome);
        QFETCH(int, drawnLine);
        QFETCH(int, faultyLine);

        fakes::Installed fake;
        fakes::Waiter waiter;
        fakes::WorkingFolder folder;
        QVERIFY(folder.ready());
        pupil().Richting = Richting::NaarRomeins;
        pupil().Oefening = static_cast<std::int16_t>(exercise);
        QVERIFY(folder.write(QStringLiteral("vorsani.txt"), shipped(QStringLiteral("vorsani.txt"))));
        QVERIFY(folder.write(QStringLiteral("vorsani2.txt"), shipped(QStringLiteral("vorsani2.txt"))));
        if (remove)
            QVERIFY(folder.remove(fileOf(exercise)));
        else
            QVERIFY(folder.write(fileOf(exercise), content));
        drawNearTheEnd(fake.random, exercise, drawnLine);

        Opening opening(exercise); // a hang here ends in the test's time-out

        if (opening.window) {
            QVERIFY2(outcome != int(Outcome::Message), "the exercise opened over a broken file");
            QVERIFY(fake.dialogs.boxes.isEmpty());
            QVERIFY(fake.navigator.roads.isEmpty());
            const QString text = firstText(opening, exercise);
            QVERIFY2(!text.isEmpty() && !text.contains(QLatin1Char('\r')) && text.size() < 200, qPrintable(text));
            return;
        }
        QVERIFY2(outcome != int(Outcome::Opens), "a sound file was refused");
        QCOMPARE(fake.dialogs.boxes.size(), 1);
        const auto &box = fake.dialogs.boxes.first();
        const QStringList titles{QStringLiteral("Oefengegevens ontbreken"), QStringLiteral("Fout in de oefengegevens")};
        QVERIFY2(titles.contains(box.title), qPrintable(box.title));
        QVERIFY2(box.text.contains(fileOf(exercise)), qPrintable(box.text));
        QVERIFY2(box.text.endsWith(QStringLiteral("De oefening kan niet beginnen.")), qPrintable(box.text));
        QVERIFY2(box.text.size() < 600, "the message must stay readable, not quote the file");
        QCOMPARE(fake.navigator.roads, QStringList{QStringLiteral("menu")});
        if (faultyLine > 0) {
            const FailureMessage expected =
                failureMessage(LeesRegel(exerciseDataPath(fileOf(exercise)), faultyLine).error, DataMoment::Opening);
            QCOMPARE(box.title, expected.title);
            QCOMPARE(box.text, expected.text);
        }
    }

    // Exercise 3 cannot do without its card back, its card face or the picture under the cards.
    void pictureMissing_data()
    {
        QTest::addColumn<QString>("picture");
        QStringList needed{QStringLiteral("soldaat2.gif"), QStringLiteral("kaart2.gif")};
        for (int n = 1; n <= 6; ++n)
            needed << QStringLiteral("vorsani%1.jpg").arg(n);
        for (const QString &name : needed)
            QTest::newRow(qPrintable(name)) << name;
    }
    void pictureMissing()
    {
        QFETCH(QString, picture);
        // A program folder with every picture but one.
        QTemporaryDir program;
        QVERIFY(program.isValid());
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("Beeld")));
        const QDir built(fakes::ProgramFolder::built() + QStringLiteral("/Beeld"));
        for (const QString &name : built.entryList(QDir::Files)) {
            if (name != picture)
                QVERIFY(QFile::link(built.filePath(name), program.filePath(QStringLiteral("Beeld/") + name)));
        }
        fakes::ProgramFolder folder(program.path());
        fakes::Installed fake;
        fakes::Waiter waiter;
        fakes::WorkingFolder data;
        QVERIFY(data.ready());
        QVERIFY(data.write(QStringLiteral("vorsani.txt"), shipped(QStringLiteral("vorsani.txt"))));

        Opening opening(3);

        QVERIFY(!opening.window);
        QCOMPARE(fake.dialogs.boxes.size(), 1);
        QVERIFY2(fake.dialogs.boxes.first().text.contains(picture), qPrintable(fake.dialogs.boxes.first().text));
        QCOMPARE(fake.navigator.roads, QStringList{QStringLiteral("menu")});
    }
};

QTEST_MAIN(TestBadDataFiles)
#include "tst_baddatafiles.moc"

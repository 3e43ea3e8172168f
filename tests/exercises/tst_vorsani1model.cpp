// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Vorsani1Model.h"
#include "SeriesFixture.h"

#include <QSignalSpy>
#include <QtTest>

using vorsani::SeriesModel;
using vorsani::Vorsani1Model;
using State = SeriesModel::State;
using Kind = vorsani::DataError::Kind;

// Plays Vorsani1Model the way the screen would and checks texts, counters and visible parts after
// the steps. Where a test needs a known question it queues the draws in its SeriesFixture before
// the model asks for them. A played question goes through setAntwoord(), judge() and next(); the
// tenth next() of a series of ten ends it, and closeEndMessage() has to come before restart().
// Expected texts are read through field() from the same vorsani.txt the model reads. The last test
// spoils that file in the middle of a series and checks that nothing visible moves.
class TestVorsani1Model : public QObject {
    Q_OBJECT

private slots:
    void fullSeriesOfTen();
    // QtTest runs the slot with the _data suffix first, then calls the slot of the same name once
    // for each row it added.
    void directions_data();
    void directions();
    void restartsResetTheCounters_data();
    void restartsResetTheCounters();
    void lengthCountsOnlyAfterSluiten();
    void newOpeningStartsFromTen();
    void wissenEmptiesTheAnswer();
    void badDataDuringASeries_data();
    void badDataDuringASeries();
};

namespace {
// Lines count from 1. Fields 0 and 1 are question and answer from decimal to Roman, fields 2 and 3
// from Roman to decimal. value() gives an empty string for an index past the end, so a short line
// shows up as a failed comparison and not as an assert.
QString field(const SeriesFixture &f, int line, int index)
{
    return f.folder.fields(QStringLiteral("vorsani.txt"), line).value(index);
}
} // namespace

// Ten questions decimal to Roman; each row: the line drawn, what the pupil types, right or not.
void TestVorsani1Model::fullSeriesOfTen()
{
    SeriesFixture f;
    const auto asked = vorsani::Richting(1);
    struct Turn { int line; QString typed; bool right; };
    const QString iv = field(f, 4, 1);
    const QList<Turn> turns = {
        {1, field(f, 1, 1), true},
        {80, field(f, 80, 1), true},
        {4, iv.toLower(), true},                       // typed in lower case, judged in upper case
        {4, iv + QLatin1Char(' '), false},             // a trailing space makes it wrong
        {7, QString(), false},                         // nothing typed still counts as answered
        {9, field(f, 10, 1), false},                   // another line's answer
        {12, QLatin1Char(' ') + field(f, 12, 1), false},
        {30, field(f, 30, 1), true},
        {31, field(f, 31, 0), false},                  // the question copied back
        {55, field(f, 55, 1), true},
    };
    // All ten lines must be queued before open(), because open() already draws the first question
    // and each next() up to the ninth draws another.
    for (const Turn &t : turns)
        f.random.line(t.line);

    Vorsani1Model model;
    QSignalSpy judged(&model, &SeriesModel::judged);
    QSignalSpy ended(&model, &SeriesModel::seriesEnded);
    QVERIFY(model.open(asked));
    QCOMPARE(model.AantalOefeningen(), 10);

    // Kept beside the model's own counter, so that every turn is compared and not just the final
    // total.
    int score = 0;
    for (int i = 0; i < turns.size(); ++i) {
        const Turn &t = turns.at(i);
        QCOMPARE(model.state(), State::Answering);
        QCOMPARE(model.drawnLine(), t.line);
        QCOMPARE(model.lblOpgave(), QStringLiteral("Maak dit getal Romeins :"));
        QCOMPARE(model.lblVraag(), field(f, t.line, 0));
        model.setAntwoord(t.typed);
        // The label shows the typed text in upper case, while the typed text itself may be lower
        // case.
        QCOMPARE(model.lblAntwoord(), t.typed.toUpper());
        model.judge();
        // A bool adds 1 or 0, so only right turns raise the score.
        score += t.right;
        QCOMPARE(model.state(), State::Judged);
        // takeFirst() removes the signal it reads, so the next turn finds its own verdict at the
        // front of the spy.
        QCOMPARE(judged.takeFirst().at(0).toBool(), t.right);
        QCOMPARE(model.Score(), score);
        // The number of questions made goes up on every judge(), right or wrong, unlike the score.
        QCOMPARE(model.AantalGemaakt(), i + 1);
        QCOMPARE(model.lblOplossing(), field(f, t.line, 1));
        QVERIFY(model.solutionShown() && model.faceShown() && model.volgendeShown());
        QVERIFY(!model.answerEnabled() && !model.juistShown());
        QVERIFY(ended.isEmpty()); // not even after the tenth "Juist ?"
        model.next();
    }

    // The series ends on the next() after the tenth verdict, so the pupil can still read the last
    // solution first.
    QCOMPARE(ended.size(), 1);
    QCOMPARE(SeriesModel::endTitle(), QStringLiteral("ALLE OEFENINGEN GEMAAKT !"));
    QCOMPARE(SeriesModel::endText(), QStringLiteral("Deze reeks oefeningen is ten einde\n\nKlik op de knop 'Nog eens' OF\n"
                                                    "keer terug naar het hoofdmenu."));
    QCOMPARE(model.state(), State::SeriesDone);
    QVERIFY(!model.nogEensShown()); // not while the end message is open
    // With the end message still open restart() is ignored, and the state stays SeriesDone.
    model.restart();
    QCOMPARE(model.state(), State::SeriesDone);
    model.closeEndMessage();
    QVERIFY(model.nogEensShown() && !model.faceShown() && !model.answerEnabled());
    // The last question, its answer and the score stay to be read.
    QVERIFY(model.solutionShown());
    QCOMPARE(model.lblOplossing(), field(f, 55, 1));
    QCOMPARE(model.Score(), 5);
    QCOMPARE(model.AantalGemaakt(), 10);

    // In SeriesDone next() does nothing, so the end is not announced a second time.
    model.next(); // nothing more to go to
    QCOMPARE(ended.size(), 1);
}

// In the mixed direction an odd k asks from decimal to Roman and an even k the other way; the rows
// take 1 and 9 against 2 and 10.
void TestVorsani1Model::directions_data()
{
    QTest::addColumn<int>("richting");
    QTest::addColumn<int>("k");            // 0: no mixed draw
    QTest::addColumn<bool>("toRoman");
    QTest::newRow("decimal to Roman") << 1 << 0 << true;
    QTest::newRow("Roman to decimal") << 2 << 0 << false;
    QTest::newRow("mixed, k 1") << 3 << 1 << true;
    QTest::newRow("mixed, k 9") << 3 << 9 << true;
    QTest::newRow("mixed, k 2") << 3 << 2 << false;
    QTest::newRow("mixed, k 10") << 3 << 10 << false;
    // The direction dialog sets none of these; a question is still asked, the first way.
    QTest::newRow("unset") << 0 << 0 << true;
    QTest::newRow("out of range") << 7 << 0 << true;
}

void TestVorsani1Model::directions()
{
    QFETCH(int, richting);
    QFETCH(int, k);
    QFETCH(bool, toRoman);
    SeriesFixture f;
    const auto asked = vorsani::Richting(richting);
    // The line is queued before k, and both before open(), which uses them up for the first
    // question.
    f.random.line(42);
    if (k)
        f.random.k(k);

    Vorsani1Model model;
    QVERIFY(model.open(asked));
    // An empty queue proves that the mixed rows really took their k as well as the line.
    QVERIFY(f.random.draws.isEmpty());
    QCOMPARE(f.random.reseeds, 1); // the mixed draw goes on without a new seed
    QCOMPARE(model.lblOpgave(), toRoman ? QStringLiteral("Maak dit getal Romeins :")
                                        : QStringLiteral("Maak dit getal decimaal :"));
    QCOMPARE(model.lblVraag(), field(f, 42, toRoman ? 0 : 2));
    QCOMPARE(model.lblOplossing(), field(f, 42, toRoman ? 1 : 3));
}

void TestVorsani1Model::restartsResetTheCounters_data()
{
    QTest::addColumn<bool>("fromSettings");
    QTest::newRow("Nog eens") << false;
    QTest::newRow("Sluiten") << true;
}

// The two ways to start over must leave the same clean state: restart() after a finished series,
// or closing the settings frame at any moment.
void TestVorsani1Model::restartsResetTheCounters()
{
    QFETCH(bool, fromSettings);
    SeriesFixture f;
    const auto asked = vorsani::Richting(2);
    Vorsani1Model model;
    QVERIFY(model.open(asked));
    for (int i = 0; i < 10; ++i) {
        // The solution can be read before judging, so typing it back makes every answer right
        // whichever line was drawn.
        model.setAntwoord(model.lblOplossing());
        // On the settings path the loop stops after the seventh verdict, without next(); on the
        // other path the tenth next() has ended the series.
        model.judge();
        if (fromSettings && i == 6)
            break; // the settings frame can be closed in the middle of a series
        model.next();
    }
    // Without a score above zero here, the later check for 0 would prove nothing.
    QVERIFY(model.Score() > 0);

    // Made after the loop, so that it counts only the question shown by the new start.
    QSignalSpy shown(&model, &SeriesModel::questionShown);
    f.random.line(17);
    if (fromSettings) {
        model.openSettings();
        QVERIFY(model.settingsShown());
        model.closeSettings();
        QVERIFY(!model.settingsShown());
    } else {
        model.closeEndMessage(); // as the screen does when the pupil closes the end message
        model.restart();
    }
    QCOMPARE(shown.size(), 1);
    QCOMPARE(model.state(), State::Answering);
    QCOMPARE(model.Score(), 0);
    QCOMPARE(model.AantalGemaakt(), 0);
    QCOMPARE(model.drawnLine(), 17);
    QCOMPARE(model.lblVraag(), field(f, 17, 2));
    // The answer typed last must be gone from both the input and its upper-case label.
    QVERIFY(model.txtAntwoord().isEmpty() && model.lblAntwoord().isEmpty());
    QVERIFY(model.juistShown() && !model.solutionShown() && !model.nogEensShown());
}

// A chosen length waits until closeSettings(), which takes it over and starts a new series. Until
// then the running series keeps its old length.
void TestVorsani1Model::lengthCountsOnlyAfterSluiten()
{
    SeriesFixture f;
    const auto asked = vorsani::Richting(1);
    Vorsani1Model model;
    QVERIFY(model.open(asked));
    model.openSettings();
    model.chooseLength(2); // "30", but the frame stays open
    QCOMPARE(model.AantalOefeningen(), 10);
    // Judging without typing counts as an answered question, so ten bare turns are enough. The
    // series ending here, with 30 already chosen, shows that the choice had not been applied.
    for (int i = 0; i < 10; ++i) {
        model.judge();
        model.next();
    }
    QCOMPARE(model.state(), State::SeriesDone);
    model.closeEndMessage();

    model.closeSettings();
    QCOMPARE(model.AantalOefeningen(), 30);
    // The frame is not opened again here; closeSettings() takes the choice all the same.
    model.chooseLength(3);
    model.closeSettings();
    QCOMPARE(model.AantalOefeningen(), 50);
}

// The window and its settings frame are made anew at every opening; the choice is not kept.
void TestVorsani1Model::newOpeningStartsFromTen()
{
    SeriesFixture f;
    const auto asked = vorsani::Richting(1);
    Vorsani1Model model;
    QVERIFY(model.open(asked));
    model.chooseLength(3);
    model.closeSettings();
    QCOMPARE(model.AantalOefeningen(), 50);
    // Makes the count 1, so that the 0 after the second open() is a real reset.
    model.judge();
    QVERIFY(model.open(asked));
    // Option 1 is the length of ten; options 2 and 3 give 30 and 50.
    QCOMPARE(model.chosenOption(), 1);
    QCOMPARE(model.AantalOefeningen(), 10);
    QCOMPARE(model.AantalGemaakt(), 0);
    QCOMPARE(model.state(), State::Answering);
}

void TestVorsani1Model::wissenEmptiesTheAnswer()
{
    SeriesFixture f;
    const auto asked = vorsani::Richting(1);
    Vorsani1Model model;
    QVERIFY(model.open(asked));
    model.setAntwoord(QStringLiteral("xiv"));
    QCOMPARE(model.lblAntwoord(), QStringLiteral("XIV"));
    model.clearAnswer();
    QVERIFY(model.txtAntwoord().isEmpty() && model.lblAntwoord().isEmpty());
    // Clearing is not an answer: the question stays open and can still be typed.
    QCOMPARE(model.state(), State::Answering);
}

void TestVorsani1Model::badDataDuringASeries_data()
{
    QTest::addColumn<QString>("step"); // what the pupil does when the next question cannot be read
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Kind>("error");
    // Eighty lines keep the file long enough for any line drawn here, so only the missing fields
    // can be the error. The reversed row further down has all four fields, but VI is 6 and not 4,
    // so it fails on the numeral instead.
    const QByteArray shortLines = QByteArray("1|I\r\n").repeated(80);
    // Empty content tells the test to remove the file instead of writing it.
    QTest::newRow("Volgende, file gone") << QStringLiteral("next") << QByteArray() << Kind::FileMissing;
    QTest::newRow("Volgende, short line") << QStringLiteral("next") << shortLines << Kind::TooFewFields;
    QTest::newRow("Sluiten, file gone") << QStringLiteral("settings") << QByteArray() << Kind::FileMissing;
    QTest::newRow("Nog eens, short line") << QStringLiteral("restart") << shortLines << Kind::TooFewFields;
    // Written again while the series runs: every line is held to the opening's check.
    QTest::newRow("Volgende, numerals reversed") << QStringLiteral("next") << QByteArray("4|VI|VI|4\r\n").repeated(80)
                                                 << Kind::NotStandardForm;
}

// A question that cannot be read changes nothing the pupil sees: the screen can tell and leave.
void TestVorsani1Model::badDataDuringASeries()
{
    QFETCH(QString, step);
    QFETCH(QByteArray, content);
    QFETCH(Kind, error);
    SeriesFixture f;
    const auto asked = vorsani::Richting(3);
    f.random.line(5);
    f.random.k(1); // Roman first; the failing question would ask for the decimal form
    Vorsani1Model model;
    QSignalSpy failed(&model, &SeriesModel::dataFailed);
    QSignalSpy changed(&model, &SeriesModel::changed);
    QVERIFY(model.open(asked));
    // restart() needs a finished series of ten; the other two steps need just one judged question.
    const int turns = step == QLatin1String("restart") ? 10 : 1;
    for (int i = 0; i < turns; ++i) {
        model.setAntwoord(model.lblOplossing());
        model.judge();
        if (i + 1 < turns)
            model.next();
    }
    if (step == QLatin1String("restart")) {
        // The tenth next() ends the series and closing the message lets restart() through, so the
        // failure comes from the data and not from a refused restart.
        model.next();
        model.closeEndMessage();
    }
    if (step == QLatin1String("settings"))
        model.openSettings();

    // Captures the model by reference, so each call reads the current values. settingsShown() is
    // among them: when closeSettings() fails, the frame has to stay open.
    const auto seen = [&model] {
        return QStringList{model.lblOpgave(), model.lblVraag(), model.lblOplossing(), model.txtAntwoord(),
                           QString::number(model.Score()), QString::number(model.AantalGemaakt()),
                           QString::number(int(model.state())), QString::number(model.settingsShown())};
    };
    const QStringList before = seen();
    if (content.isEmpty())
        QVERIFY(f.folder.remove(QStringLiteral("vorsani.txt")));
    else
        QVERIFY(f.folder.write(QStringLiteral("vorsani.txt"), content));
    // Another line and the other direction are queued, so a half-done change of question would
    // differ from the snapshot.
    f.random.line(9);
    f.random.k(2);
    // Drops the signals of the opening and the earlier turns; from here a single one would be a
    // fault.
    changed.clear();
    if (step == QLatin1String("next"))
        model.next();
    else if (step == QLatin1String("settings"))
        model.closeSettings();
    else
        model.restart();

    QCOMPARE(failed.size(), 1);
    QVERIFY(changed.isEmpty());
    QCOMPARE(seen(), before);
    QCOMPARE(model.failure().kind, error);
    QCOMPARE(model.failure().file, f.folder.dataFile(QStringLiteral("vorsani.txt")));
    // The error travels with the signal too, and must be the same one that failure() keeps.
    QCOMPARE(failed.first().first().value<vorsani::DataError>().kind, error);
}

// Runs on QCoreApplication without a GUI, so these tests may not create widgets.
QTEST_GUILESS_MAIN(TestVorsani1Model)
#include "tst_vorsani1model.moc"

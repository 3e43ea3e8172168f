// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "LogicInstalled.h"
#include "Vorsani2Model.h"
#include "WorkingFolder.h"

#include <QSignalSpy>
#include <QtTest>

using vorsani::DataError;
using vorsani::Vorsani2Model;
using Mark = Vorsani2Model::Mark;

// The fixture's lines 63 and 66 hold the same pair: rows 2 and 5 of a series from line 61.
class TestVorsani2Model : public QObject {
    Q_OBJECT

private slots:
    // Every test builds its own Fixture and model, so no draws, files or picture numbers carry
    // over from one to the next.
    void sentencesFromTheDrawnLines_data();
    void sentencesFromTheDrawnLines();
    void answerOrders_data();
    void answerOrders();
    void placing();
    void aPlacedAnswerCannotBePickedUpAgain();
    void checking_data();
    void checking();
    void sameTextCountsOnlyInItsOwnRow();
    void afterTheCheck();
    void solutionsMessageText();
    void nogEensStartsAgain();
    void pictureCycleOutlivesRestartsAndOpenings();
    void badDataAtOpening_data();
    void badDataAtOpening();
    void badDataAtNogEensKeepsTheSentences();
};

namespace {

// What a test needs around the model: the direction, the installed fakes and a working folder with
// its own vorsani.txt. The folder can be spoiled freely, since the source under VORSANI_TEST_DATA
// stays as it is.
struct Fixture {
    explicit Fixture(int richting = 1) : richting(vorsani::Richting(richting)) {}
    // The draws of the next opening: its start line and its answer order.
    void next(int beginregel, int order)
    {
        fakes.random.pick(beginregel, 71);
        fakes.random.pick(order, 5);
    }

    vorsani::Richting richting;
    fakes::LogicInstalled fakes;
    // A member named fakes does not get in the way here: before a :: only namespaces, types and
    // templates are looked up.
    fakes::WorkingFolder folder{QStringLiteral(VORSANI_TEST_DATA "/oefening2"), {QStringLiteral("vorsani.txt")}};
};

// The position in the column of row r's answer.
int positionOf(const Vorsani2Model &model, int r)
{
    // Answers stand shuffled in the column, so a row is found by its Tag. With order 1, for
    // example, row 0's answer is at position 6. If no answer has the Tag the result is -1, which
    // pickUp() refuses.
    for (int k = 0; k < Vorsani2Model::Rows; ++k)
        if (model.antwoord(k).Tag == r)
            return k;
    return -1;
}

// Takes a position in the answer column and a gap's row, two numberings that rarely agree. When
// pickUp() refuses, place() is not tried, so an answer picked up earlier cannot land in the gap by
// mistake.
bool place(Vorsani2Model &model, int k, int i)
{
    return model.pickUp(k) && model.place(i);
}


} // namespace

void TestVorsani2Model::sentencesFromTheDrawnLines_data()
{
    QTest::addColumn<int>("richting");
    QTest::addColumn<int>("beginregel");
    QTest::addColumn<int>("question"); // field of the question; the answer is the next one
    QTest::newRow("line 1, decimal to Roman") << 1 << 1 << 0;
    QTest::newRow("line 71, decimal to Roman") << 1 << 71 << 0;
    QTest::newRow("line 1, Roman to decimal") << 2 << 1 << 2;
    QTest::newRow("line 71, Roman to decimal") << 2 << 71 << 2;
    // Unlike the one-by-one exercise, the mixed direction draws nothing extra here and reads the
    // same fields as direction 2.
    QTest::newRow("line 71, mixed counts as Roman to decimal") << 3 << 71 << 2;
}

void TestVorsani2Model::sentencesFromTheDrawnLines()
{
    QFETCH(int, richting);
    QFETCH(int, beginregel);
    QFETCH(int, question);
    Fixture f(richting);
    // The sentences do not depend on the answer order, so any order would do.
    f.next(beginregel, 1);
    Vorsani2Model model;
    QVERIFY(model.open(f.richting));

    QCOMPARE(model.Beginregel(), beginregel);
    for (int i = 0; i < Vorsani2Model::Rows; ++i) {
        const QStringList fields = f.folder.fields(QStringLiteral("vorsani.txt"), beginregel + i);
        const Vorsani2Model::Zin &zin = model.zin(i);
        QCOMPARE(zin.lblZin1, fields.at(question) + QStringLiteral("   =  "));
        QCOMPARE(zin.txtWoord, fields.at(question + 1));
        QCOMPARE(zin.lblZin2, QStringLiteral(" - - - - - "));
        // An empty gap carries Tag 20, outside the rows 0 to 9, so it cannot match the row it
        // stands in.
        QCOMPARE(zin.Tag, 20);
        QCOMPARE(zin.imgVinkje, Mark::None);
        QVERIFY(!zin.markedWrong());
        QVERIFY(model.antwoord(i).enabled);
    }
    QVERIFY(model.MagPlaatsen());
    QCOMPARE(model.Score(), 0);
    // No answer is picked up yet; otherwise this is a position in the column, from 0 to 9.
    QCOMPARE(model.txtAntwoord(), -1);
    QCOMPARE(model.img01Picture(), QStringLiteral("romeinen1.gif"));
    QVERIFY(model.controleerShown() && !model.scoreShown() && !model.volgendeShown());
}

// At index k stands the row whose answer is shown at position k. Order 1 thus opens with row 1's
// answer, then row 7's. Each list holds every row from 0 to 9 exactly once.
void TestVorsani2Model::answerOrders_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("order 1") << 1 << QList<int>{1, 7, 2, 5, 9, 4, 0, 3, 6, 8};
    QTest::newRow("order 5") << 5 << QList<int>{4, 1, 8, 0, 7, 2, 6, 9, 3, 5};
}

void TestVorsani2Model::answerOrders()
{
    QFETCH(int, order);
    QFETCH(QList<int>, rows);
    Fixture f;
    f.next(11, order);
    Vorsani2Model model;
    QVERIFY(model.open(f.richting));
    QCOMPARE(model.order(), order);
    for (int k = 0; k < Vorsani2Model::Rows; ++k) {
        // Tag and text are compared separately: the Tag decides the score, the text is what the
        // pupil reads.
        QCOMPARE(model.antwoord(k).Tag, rows[k]);
        QCOMPARE(model.antwoord(k).text, model.zin(rows[k]).txtWoord);
    }
    if (order == 5) {
        // The answers of rows 1 and 6 stand on their own rows' lines.
        for (int r : {1, 6}) {
            QCOMPARE(model.antwoord(r).Tag, r);
            QCOMPARE(model.antwoord(r).text, model.zin(r).txtWoord);
        }
    }
}

// No draws are queued, so the test must hold for any start line and order; positions are looked up
// through positionOf().
void TestVorsani2Model::placing()
{
    Fixture f;
    Vorsani2Model model;
    QVERIFY(model.open(f.richting));
    QSignalSpy changed(&model, &Vorsani2Model::changed);

    // Nothing picked up yet: a gap takes nothing.
    QVERIFY(!model.place(0));

    // Row 3's answer into row 0: accepted, whatever row it belongs to.
    const int k3 = positionOf(model, 3);
    QVERIFY(place(model, k3, 0));
    QCOMPARE(model.zin(0).lblZin2, model.zin(3).txtWoord);
    // The gap takes over the Tag of the answer, here 3, and the check later compares it with the
    // gap's own row 0.
    QCOMPARE(model.zin(0).Tag, 3);
    // A placed answer is switched off, so it can be used only once.
    QVERIFY(!model.antwoord(k3).enabled);
    QVERIFY(!model.canPlace(0));

    // Another answer onto the filled gap is refused and stays available.
    const int k0 = positionOf(model, 0);
    // Picking up still works while the target gap is full; it is place() that refuses.
    QVERIFY(model.pickUp(k0));
    QVERIFY(!model.place(0));
    QCOMPARE(model.zin(0).lblZin2, model.zin(3).txtWoord);
    QCOMPARE(model.zin(0).Tag, 3);
    QVERIFY(model.antwoord(k0).enabled);

    // Out of range is no crash and no change.
    QVERIFY(!model.pickUp(-1));
    QVERIFY(!model.pickUp(10));
    QVERIFY(!model.place(10));
    // Neither the refused placing nor the calls out of range drop the answer in hand, so the pupil
    // can go on to a free gap.
    QCOMPARE(model.txtAntwoord(), k0);
    // A lower bound only: the test does not fix how many signals one step may send.
    QVERIFY(changed.count() >= 2);
}

// Position 4 goes into gap 4, whichever row that answer belongs to. Placing uses up the pick, so
// after the refused pickUp() there is nothing left in hand for gap 5.
void TestVorsani2Model::aPlacedAnswerCannotBePickedUpAgain()
{
    Fixture f;
    Vorsani2Model model;
    QVERIFY(model.open(f.richting));
    QVERIFY(place(model, 4, 4));
    // A double click on the same answer, then a click on another gap: nothing more is placed.
    QVERIFY(!model.pickUp(4));
    QVERIFY(!model.place(5));
    QCOMPARE(model.zin(5).lblZin2, Vorsani2Model::gap());
}

void TestVorsani2Model::checking_data()
{
    QTest::addColumn<QList<int>>("placed"); // placed[i]: the row whose answer goes into gap i; -1 none
    QTest::addColumn<int>("score");
    QTest::newRow("nothing placed") << QList<int>(10, -1) << 0;
    QTest::newRow("all right") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 10;
    // Gaps 0 and 1 hold each other's answers and gap 9 is empty, so only rows 2 to 8 count: 7
    // points.
    QTest::newRow("two swapped, one empty") << QList<int>{1, 0, 2, 3, 4, 5, 6, 7, 8, -1} << 7;
}

void TestVorsani2Model::checking()
{
    QFETCH(QList<int>, placed);
    QFETCH(int, score);
    Fixture f;
    f.next(31, 3);
    Vorsani2Model model;
    QVERIFY(model.open(f.richting));
    // placed[i] names a row, and positionOf() turns it into the place where that row's answer
    // stands under order 3. Gaps with -1 are left alone.
    for (int i = 0; i < Vorsani2Model::Rows; ++i)
        if (placed[i] >= 0)
            QVERIFY(place(model, positionOf(model, placed[i]), i));

    // Must exist before check(), which sends the signal during the call.
    QSignalSpy solutions(&model, &Vorsani2Model::solutionsReady);
    model.check();
    QCOMPARE(model.Score(), score);
    QVERIFY(!model.MagPlaatsen());
    for (int i = 0; i < Vorsani2Model::Rows; ++i) {
        // An empty gap has -1 here, which equals no row, so it is marked wrong like a misplaced
        // answer.
        const bool right = placed[i] == i;
        QCOMPARE(model.zin(i).imgVinkje, right ? Mark::Juist : Mark::Fout);
        QCOMPARE(model.zin(i).markedWrong(), !right);
        // The gaps keep what the pupil placed, an empty one its dashes.
        QCOMPARE(model.zin(i).lblZin2, placed[i] >= 0 ? model.zin(placed[i]).txtWoord : Vorsani2Model::gap());
    }
    // The marks stand while the solutions are shown; "Nog eens" waits until they are read.
    QCOMPARE(solutions.count(), 1);
    QVERIFY(!model.controleerShown() && model.scoreShown() && !model.volgendeShown());
    // Closing the solutions is what brings up "Nog eens"; the check alone does not.
    model.closeSolutions();
    QVERIFY(!model.controleerShown() && model.scoreShown() && model.volgendeShown());
}

void TestVorsani2Model::sameTextCountsOnlyInItsOwnRow()
{
    for (const bool swapped : {true, false}) {
        // Fixture and model are made anew in each round, because a checked series takes no more
        // answers.
        Fixture f;
        f.next(61, 2);
        Vorsani2Model model;
        QVERIFY(model.open(f.richting));
        QCOMPARE(model.zin(2).txtWoord, model.zin(5).txtWoord);
        QVERIFY(place(model, positionOf(model, swapped ? 5 : 2), 2));
        QVERIFY(place(model, positionOf(model, swapped ? 2 : 5), 5));
        // Both gaps read alike in either round, so the difference in score cannot come from the
        // text.
        QCOMPARE(model.zin(2).lblZin2, model.zin(5).lblZin2);
        model.check();
        // The other eight gaps stay empty, so 2 is the most this series can give.
        QCOMPARE(model.Score(), swapped ? 0 : 2);
        QCOMPARE(model.zin(2).imgVinkje, swapped ? Mark::Fout : Mark::Juist);
        QCOMPARE(model.zin(5).imgVinkje, swapped ? Mark::Fout : Mark::Juist);
    }
}

void TestVorsani2Model::afterTheCheck()
{
    Fixture f;
    Vorsani2Model model;
    QVERIFY(model.open(f.richting));
    // One right answer gives a score of 1, so a second count would show up in the last
    // comparisons.
    QVERIFY(place(model, positionOf(model, 0), 0));
    QSignalSpy solutions(&model, &Vorsani2Model::solutionsReady);
    model.check();
    model.closeSolutions();

    // An answer left over can still be picked up, but no gap takes it.
    const int k1 = positionOf(model, 1);
    QVERIFY(model.pickUp(k1));
    // canPlace() agrees with place(): after the check even an empty gap is closed.
    QVERIFY(!model.canPlace(1));
    QVERIFY(!model.place(1));
    QCOMPARE(model.zin(1).lblZin2, Vorsani2Model::gap());
    QVERIFY(model.antwoord(k1).enabled);

    // A second "Juist ?" (a double click) neither counts again nor shows the box again.
    model.check();
    QCOMPARE(model.Score(), 1);
    QCOMPARE(solutions.count(), 1);
}

// The box holds a heading, an empty line and then ten sentences in row order, each the question
// with its equals sign followed by the right answer. There is no line break after the last one.
void TestVorsani2Model::solutionsMessageText()
{
    Fixture f;
    f.next(1, 4);
    Vorsani2Model model;
    QVERIFY(model.open(f.richting));
    QVERIFY(place(model, 0, 9)); // what was placed does not matter to the list
    QSignalSpy solutions(&model, &Vorsani2Model::solutionsReady);
    // The text is sent as the signal's only checked argument, so the receiver can show it without
    // asking the model again.
    model.check();
    QCOMPARE(solutions.count(), 1);
    QCOMPARE(Vorsani2Model::checkTitle(), QStringLiteral("DE JUISTE OPLOSSINGEN."));
    // Line breaks as CR LF, as in every other box.
    QCOMPARE(solutions.first().first().toString(), QStringLiteral("De juiste oplossingen zijn :\r\n\r\n"
                                      "38   =  XXXVIII\r\n"
                                      "76   =  LXXVI\r\n"
                                      "114   =  CXIV\r\n"
                                      "152   =  CLII\r\n"
                                      "190   =  CXC\r\n"
                                      "228   =  CCXXVIII\r\n"
                                      "266   =  CCLXVI\r\n"
                                      "304   =  CCCIV\r\n"
                                      "342   =  CCCXLII\r\n"
                                      "380   =  CCCLXXX"));
}

// Direction 2 is used so that the last comparison also shows that again() keeps the direction
// chosen at the opening.
void TestVorsani2Model::nogEensStartsAgain()
{
    Fixture f(2);
    f.next(5, 1);
    Vorsani2Model model;
    QVERIFY(model.open(f.richting));

    // Before the check "Nog eens" is not there.
    model.again();
    // The unchanged start line shows that the early again() was ignored.
    QCOMPARE(model.Beginregel(), 5);

    QVERIFY(place(model, 0, 0));
    // Starts as true, so the test also fails if the signal never comes.
    bool volgendeDuringBox = true;
    // Sender and receiver live in one thread, so this runs inside check(), just as a modal box
    // would hold it up. The reading is therefore taken before closeSolutions() has been called.
    connect(&model, &Vorsani2Model::solutionsReady, this, [&] {
        volgendeDuringBox = model.volgendeShown();
        model.again(); // a click behind the box does nothing
        model.closeSolutions();
    });
    model.check();
    QVERIFY(!volgendeDuringBox);
    // Had the again() behind the box been accepted, the new series would allow placing once more.
    QVERIFY(!model.MagPlaatsen());

    // Queued only after the ignored calls, so these two draws are there for the again() that
    // counts.
    f.next(71, 5);
    model.again();
    QCOMPARE(model.Beginregel(), 71);
    QCOMPARE(model.order(), 5);
    QVERIFY(model.MagPlaatsen());
    QCOMPARE(model.Score(), 0);
    QCOMPARE(model.txtAntwoord(), -1);
    for (int i = 0; i < Vorsani2Model::Rows; ++i) {
        QCOMPARE(model.zin(i).lblZin2, Vorsani2Model::gap());
        QCOMPARE(model.zin(i).Tag, 20);
        QCOMPARE(model.zin(i).imgVinkje, Mark::None);
        QVERIFY(!model.zin(i).markedWrong());
        QVERIFY(model.antwoord(i).enabled);
    }
    QCOMPARE(model.zin(4).lblZin1, QStringLiteral("MMMDCCCLXXXVIII   =  "));
}

void TestVorsani2Model::pictureCycleOutlivesRestartsAndOpenings()
{
    Fixture f;
    Vorsani2Model model;
    // The number is 0 until the first tick, although the opening already shows romeinen1.gif.
    QCOMPARE(model.BeeldNummer(), 0);
    QVERIFY(model.open(f.richting));
    QStringList shown;
    connect(&model, &Vorsani2Model::img01Changed, this, [&](const QString &name) { shown << name; });
    // The first tick shows picture 1 again, the fifth shows picture 5 and the sixth wraps round to
    // 1.
    for (int tick = 0; tick < 6; ++tick)
        model.nextPicture();
    // The extra parentheses are needed: braces do not shield the commas of the list from the
    // macro.
    QCOMPARE(shown, (QStringList{"romeinen1.gif", "romeinen2.gif", "romeinen3.gif", "romeinen4.gif",
                                 "romeinen5.gif", "romeinen1.gif"}));
    model.nextPicture();
    // The seventh tick brings the cycle to 2, a number that differs from the first picture, so a
    // reset would be noticed.
    QCOMPARE(model.BeeldNummer(), 2);

    // "Nog eens" and a new opening show the first picture but keep the cycle where it was.
    model.check();
    model.closeSolutions();
    model.again();
    QCOMPARE(model.img01Picture(), QStringLiteral("romeinen1.gif"));
    QVERIFY(model.open(f.richting));
    QCOMPARE(model.img01Picture(), QStringLiteral("romeinen1.gif"));
    QCOMPARE(model.BeeldNummer(), 2);
    // Goes on from 2 to picture 3, although picture 1 was on show.
    model.nextPicture();
    QCOMPARE(model.img01Picture(), QStringLiteral("romeinen3.gif"));
}

void TestVorsani2Model::badDataAtOpening_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<int>("beginregel");
    QTest::addColumn<int>("error");
    QByteArray sixty, shortLine;
    for (int r = 1; r <= 60; ++r) {
        sixty += "1|I|I|1\r\n";
        shortLine += r == 5 ? "1|I|I\r\n" : "1|I|I|1\r\n";
    }
    QTest::newRow("missing file") << QByteArray() << 1 << int(DataError::Kind::FileMissing);
    QTest::newRow("file of 60 lines") << sixty << 55 << int(DataError::Kind::FileTooShort);
    QTest::newRow("line 5 of three fields") << shortLine << 1 << int(DataError::Kind::TooFewFields);
}

void TestVorsani2Model::badDataAtOpening()
{
    QFETCH(QByteArray, content);
    QFETCH(int, beginregel);
    QFETCH(int, error);
    Fixture f;
    if (content.isEmpty())
        QVERIFY(f.folder.remove(QStringLiteral("vorsani.txt")));
    else
        QVERIFY(f.folder.write(QStringLiteral("vorsani.txt"), content));
    f.next(beginregel, 1);
    Vorsani2Model model;
    // Watches from before open(), so a signal sent before the failure was found would be caught.
    QSignalSpy changed(&model, &Vorsani2Model::changed);
    QVERIFY(!model.open(f.richting));
    QCOMPARE(int(model.failure().kind), error);
    QCOMPARE(model.failure().file, f.folder.dataFile(QStringLiteral("vorsani.txt")));
    // Nothing half-filled: no sentence, no answer, nothing to place.
    QCOMPARE(changed.count(), 0);
    QVERIFY(model.zin(0).lblZin1.isEmpty());
    QVERIFY(model.antwoord(0).text.isEmpty());
    // With no series loaded a gap must be closed, even though no check has been done.
    QVERIFY(!model.canPlace(0));
}

void TestVorsani2Model::badDataAtNogEensKeepsTheSentences()
{
    Fixture f;
    Vorsani2Model model;
    QVERIFY(model.open(f.richting));
    // again() works only after a check with its solutions closed; without these two calls it would
    // be ignored and no error would come.
    model.check();
    model.closeSolutions();
    const QString first = model.zin(0).lblZin1;

    // The removal also clears the way for the later QFile::copy(), which does not overwrite an
    // existing file.
    QVERIFY(f.folder.remove(QStringLiteral("vorsani.txt")));
    QSignalSpy failed(&model, &Vorsani2Model::dataFailed);
    model.again();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().value<DataError>().kind, DataError::Kind::FileMissing);
    QCOMPARE(model.failure().kind, DataError::Kind::FileMissing);
    // The new series is read completely before the old one is given up, so the sentences on screen
    // survive the failure.
    QCOMPARE(model.zin(0).lblZin1, first);
    // The old series is still the checked one, so its gaps stay closed.
    QVERIFY(!model.MagPlaatsen());

    // With the file back, a new opening works again and forgets the failure.
    QVERIFY(QFile::copy(QStringLiteral(VORSANI_TEST_DATA "/oefening2/vorsani.txt"),
                        f.folder.dataFile(QStringLiteral("vorsani.txt"))));
    QVERIFY(model.open(f.richting));
    // A successful open() clears the error; otherwise the screen could report the old failure
    // again.
    QVERIFY(model.failure().ok());
}

// Needs no GUI: the tests call nextPicture() themselves, and the pictures are compared by name
// only.
QTEST_GUILESS_MAIN(TestVorsani2Model)
#include "tst_vorsani2model.moc"

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Vorsani4Model.h"
#include "SeriesFixture.h"

#include <QSignalSpy>
#include <QtTest>

using vorsani::SeriesModel;
using vorsani::Vorsani4Model;
using State = SeriesModel::State;

// Tests what the multiple-choice exercise does with its list of entries, its picks and its
// pictures. A question goes through pick(), judge() and next(); ten of them make a series, after
// which seriesEnded is emitted and the list is empty. SeriesFixture supplies the data folder and a
// queue of line numbers, so a test that cares about the question queues its lines before open().
class TestVorsani4Model : public QObject {
    Q_OBJECT

private slots:
    void directionsReadTheirFields_data();
    void directionsReadTheirFields();
    void picks_data();
    void picks();
    void laterPickIsNotJudged();
    void listEmptyAfterTheEnd();
    void listRefilledByRestartMidQuestion();
    void picturesChangeAt12_18_24();
    void pictureCounterOutlivesRestartsAndOpenings();
};

namespace {
// Expected texts are read from the same data file as the model uses, so the tests hold no copy of
// its contents.
QStringList fields(const SeriesFixture &f, int line)
{
    return f.folder.fields(QStringLiteral("vorsani2.txt"), line);
}
} // namespace

void TestVorsani4Model::directionsReadTheirFields_data()
{
    QTest::addColumn<int>("richting");
    QTest::addColumn<int>("first"); // field of the question; answer and choices follow it
    QTest::addColumn<QString>("opgave");
    QTest::newRow("decimal to Roman") << 1 << 0 << QStringLiteral("Maak dit getal Romeins :");
    // The second direction starts at field 6: the question is field 6, the answer field 7 and the
    // choices fields 8 to 11. For the first direction these are 0, 1 and 2 to 5.
    QTest::newRow("Roman to decimal") << 2 << 6 << QStringLiteral("Maak dit getal decimaal :");
}

void TestVorsani4Model::directionsReadTheirFields()
{
    QFETCH(int, richting);
    QFETCH(int, first);
    QFETCH(QString, opgave);
    SeriesFixture f;
    const auto asked = vorsani::Richting(richting);
    f.random.line(1);
    f.random.line(80);

    Vorsani4Model model;
    QVERIFY(model.open(asked));
    for (int line : {1, 80}) {
        const QStringList expected = fields(f, line);
        QCOMPARE(model.drawnLine(), line);
        QCOMPARE(model.lblOpgave(), opgave);
        QCOMPARE(model.lblVraag(), expected.at(first));
        QCOMPARE(model.lblOplossing(), expected.at(first + 1));
        QCOMPARE(model.entries(), expected.mid(first + 2, 4));
        QVERIFY(model.txtAntwoord().isEmpty()); // nothing picked yet
        // next() follows a judgement, so the question is judged here without a pick just to move
        // on.
        model.judge();
        model.next();
    }
}

void TestVorsani4Model::picks_data()
{
    QTest::addColumn<QList<int>>("picks"); // -1: the right entry, else a wrong one by number
    QTest::addColumn<bool>("right");
    QTest::newRow("no pick") << QList<int>{} << false;
    QTest::newRow("right") << QList<int>{-1} << true;
    QTest::newRow("wrong then right") << QList<int>{0, -1} << true;
    // The last pick before judge() counts, so a right answer can still be spoiled.
    QTest::newRow("right then wrong") << QList<int>{-1, 1} << false;
}

void TestVorsani4Model::picks()
{
    QFETCH(QList<int>, picks);
    QFETCH(bool, right);
    SeriesFixture f;
    const auto asked = vorsani::Richting(2);
    f.random.line(7);
    Vorsani4Model model;
    QVERIFY(model.open(asked));

    const QStringList entries = model.entries();
    const int rightIndex = entries.indexOf(model.lblOplossing());
    QVERIFY(rightIndex >= 0);
    QList<int> wrong;
    // Gathers the positions of the wrong entries. With the right one at 2 this gives 0, 1, 3, and
    // a pick of 1 in the table then means entry 1.
    for (int i = 0; i < entries.size(); ++i)
        if (i != rightIndex)
            wrong.append(i);
    for (int p : picks) {
        const int index = p < 0 ? rightIndex : wrong.at(p);
        model.pick(index);
        QCOMPARE(model.txtAntwoord(), entries.at(index));
    }
    model.judge();
    QCOMPARE(model.lastJudgedRight(), right);
    QCOMPARE(model.Score(), right ? 1 : 0);
    // A question judged without a pick counts as made too.
    QCOMPARE(model.AantalGemaakt(), 1);
}

void TestVorsani4Model::laterPickIsNotJudged()
{
    SeriesFixture f;
    const auto asked = vorsani::Richting(1);
    Vorsani4Model model;
    QVERIFY(model.open(asked));
    model.judge();
    // Created after the first judge(), so anything it records would be a second verdict on the
    // same question.
    QSignalSpy judged(&model, &SeriesModel::judged);
    const int rightIndex = model.entries().indexOf(model.lblOplossing());
    model.pick(rightIndex);
    model.judge();
    QCOMPARE(model.txtAntwoord(), model.lblOplossing());
    QVERIFY(judged.isEmpty());
    QCOMPARE(model.Score(), 0);
    QCOMPARE(model.AantalGemaakt(), 1);
}

void TestVorsani4Model::listEmptyAfterTheEnd()
{
    SeriesFixture f;
    const auto asked = vorsani::Richting(1);
    Vorsani4Model model;
    QVERIFY(model.open(asked));
    // The filler text makes the list non-empty at the start, so the check after the loop fails if
    // seriesEnded is never emitted.
    QStringList listWhileBoxOpen{QStringLiteral("not seen")};
    QObject::connect(&model, &SeriesModel::seriesEnded, [&] { listWhileBoxOpen = model.entries(); });
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(model.entries().size(), 4);
        model.pick(i % 4);
        model.judge();
        model.next();
    }
    QVERIFY(listWhileBoxOpen.isEmpty());
    QCOMPARE(model.state(), State::SeriesDone);
    QVERIFY(model.entries().isEmpty());
    model.pick(0); // nothing there to pick
    QCOMPARE(model.entries().size(), 0);

    // The message is closed before restart(), which fills the list again and sets the count back
    // to 0.
    model.closeEndMessage();
    model.restart();
    QCOMPARE(model.entries().size(), 4);
    QCOMPARE(model.AantalGemaakt(), 0);
}

void TestVorsani4Model::listRefilledByRestartMidQuestion()
{
    SeriesFixture f;
    const auto asked = vorsani::Richting(1);
    f.random.line(3);
    f.random.line(5);
    Vorsani4Model model;
    QVERIFY(model.open(asked));
    model.pick(2);
    model.openSettings();
    model.closeSettings();
    QCOMPARE(model.entries(), fields(f, 5).mid(2, 4)); // four entries, not eight
    QVERIFY(model.txtAntwoord().isEmpty());
}

void TestVorsani4Model::picturesChangeAt12_18_24()
{
    SeriesFixture f;
    Vorsani4Model model;
    QVERIFY(model.open(vorsani::Richting::NaarRomeins));
    QCOMPARE(model.img01Picture(), QStringLiteral("romein1.gif"));
    QSignalSpy changed(&model, &SeriesModel::img01Changed);
    const QStringList shownAt6_12_18_24 = {QStringLiteral("romein1.gif"), QStringLiteral("romein2.gif"),
                                           QStringLiteral("romein3.gif"), QStringLiteral("romein1.gif")};
    for (const QString &picture : shownAt6_12_18_24) {
        model.nextPicture();
        QCOMPARE(model.img01Picture(), picture);
        // The signal is expected at each step, also at the first one, where romein1.gif stays in
        // place.
        QCOMPARE(changed.takeFirst().at(0).toString(), picture);
    }
}

void TestVorsani4Model::pictureCounterOutlivesRestartsAndOpenings()
{
    SeriesFixture f;
    Vorsani4Model model;
    QCOMPARE(model.BeeldNummer(), 0);
    QVERIFY(model.open(vorsani::Richting::NaarRomeins));
    model.nextPicture();
    model.nextPicture(); // romein2 now
    model.openSettings();
    model.closeSettings();
    QCOMPARE(model.img01Picture(), QStringLiteral("romein1.gif")); // a restart shows the first again
    // The restart changes only the picture shown. The counter stays at 2, so the next step gives 3
    // and romein3.gif, not romein2.gif.
    QCOMPARE(model.BeeldNummer(), 2);
    model.nextPicture();
    QCOMPARE(model.img01Picture(), QStringLiteral("romein3.gif"));
    QVERIFY(model.open(vorsani::Richting::NaarRomeins));
    QCOMPARE(model.img01Picture(), QStringLiteral("romein1.gif"));
    model.nextPicture();
    QCOMPARE(model.img01Picture(), QStringLiteral("romein1.gif"));
    // Past 3 the counter goes back to 1, which belongs to romein1.gif.
    QCOMPARE(model.BeeldNummer(), 1);
}

QTEST_GUILESS_MAIN(TestVorsani4Model)
#include "tst_vorsani4model.moc"

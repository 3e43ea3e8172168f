#include "PupilState.h"
#include "Vorsani1Model.h"
#include "oefening14_fakes.h"

#include <QSignalSpy>
#include <QtTest>

using vorsani::SeriesModel;
using vorsani::Vorsani1Model;
using State = SeriesModel::State;

class TestVorsani1Model : public QObject {
    Q_OBJECT

private slots:
    void fullSeriesOfTen();
    void directions_data();
    void directions();
    void restartsResetTheCounters_data();
    void restartsResetTheCounters();
    void lengthCountsOnlyAfterSluiten();
    void newOpeningStartsFromTen();
    void wissenEmptiesTheAnswer();
    void badData_data();
    void badData();
    void badDataDuringASeries();
};

namespace {
QString field(const fakes::Installed &f, int line, int index)
{
    return f.folder.fields(QStringLiteral("vorsani.txt"), line).value(index);
}
} // namespace

// Ten questions decimal to Roman; each row: the line drawn, what the pupil types, right or not.
void TestVorsani1Model::fullSeriesOfTen()
{
    fakes::Installed f;
    vorsani::pupil().Richting = 1;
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
    for (const Turn &t : turns)
        f.random.line(t.line);

    Vorsani1Model model;
    QSignalSpy judged(&model, &SeriesModel::judged);
    QVERIFY(model.Form_Load());
    QCOMPARE(model.AantalOefeningen(), 10);

    int score = 0;
    for (int i = 0; i < turns.size(); ++i) {
        const Turn &t = turns.at(i);
        QCOMPARE(model.state(), State::Answering);
        QCOMPARE(model.drawnLine(), t.line);
        QCOMPARE(model.lblOpgave(), QStringLiteral("Maak dit getal Romeins :"));
        QCOMPARE(model.lblVraag(), field(f, t.line, 0));
        model.setAntwoord(t.typed);
        QCOMPARE(model.lblAntwoord(), t.typed.toUpper());
        model.judge();
        score += t.right;
        QCOMPARE(model.state(), State::Judged);
        QCOMPARE(judged.takeFirst().at(0).toBool(), t.right);
        QCOMPARE(model.Score(), score);
        QCOMPARE(model.AantalGemaakt(), i + 1);
        QCOMPARE(model.lblOplossing(), field(f, t.line, 1));
        QVERIFY(model.solutionShown() && model.faceShown() && model.volgendeShown());
        QVERIFY(!model.answerEnabled() && !model.juistShown());
        QVERIFY(f.dialogs.boxes.isEmpty()); // not even after the tenth "Juist ?"
        model.next();
    }

    QCOMPARE(f.dialogs.boxes.size(), 1);
    const fakes::Box end = f.dialogs.boxes.first();
    QCOMPARE(end.title, QStringLiteral("ALLE OEFENINGEN GEMAAKT !"));
    QCOMPARE(end.text, QStringLiteral("Deze reeks oefeningen is ten einde\n\nKlik op de knop 'Nog eens' OF\n"
                                      "keer terug naar het hoofdmenu."));
    QCOMPARE(end.icon, vorsani::Dialogs::Icon::Information);
    QCOMPARE(model.state(), State::SeriesDone);
    QVERIFY(model.nogEensShown() && !model.faceShown() && !model.answerEnabled());
    // The last question, its answer and the score stay to be read.
    QVERIFY(model.solutionShown());
    QCOMPARE(model.lblOplossing(), field(f, 55, 1));
    QCOMPARE(model.Score(), 5);
    QCOMPARE(model.AantalGemaakt(), 10);

    model.next(); // nothing more to go to
    QCOMPARE(f.dialogs.boxes.size(), 1);
}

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
}

void TestVorsani1Model::directions()
{
    QFETCH(int, richting);
    QFETCH(int, k);
    QFETCH(bool, toRoman);
    fakes::Installed f;
    vorsani::pupil().Richting = static_cast<std::int16_t>(richting);
    f.random.line(42);
    if (k)
        f.random.k(k);

    Vorsani1Model model;
    QVERIFY(model.Form_Load());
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

void TestVorsani1Model::restartsResetTheCounters()
{
    QFETCH(bool, fromSettings);
    fakes::Installed f;
    vorsani::pupil().Richting = 2;
    Vorsani1Model model;
    QVERIFY(model.Form_Load());
    for (int i = 0; i < 10; ++i) {
        model.setAntwoord(model.lblOplossing());
        model.judge();
        if (fromSettings && i == 6)
            break; // the settings frame can be closed in the middle of a series
        model.next();
    }
    QVERIFY(model.Score() > 0);

    QSignalSpy shown(&model, &SeriesModel::questionShown);
    f.random.line(17);
    if (fromSettings) {
        model.imgInstellen_Click();
        QVERIFY(model.settingsShown());
        model.cmdInstellen_Click();
        QVERIFY(!model.settingsShown());
    } else {
        model.restart();
    }
    QCOMPARE(shown.size(), 1);
    QCOMPARE(model.state(), State::Answering);
    QCOMPARE(model.Score(), 0);
    QCOMPARE(model.AantalGemaakt(), 0);
    QCOMPARE(model.drawnLine(), 17);
    QCOMPARE(model.lblVraag(), field(f, 17, 2));
    QVERIFY(model.txtAntwoord().isEmpty() && model.lblAntwoord().isEmpty());
    QVERIFY(model.juistShown() && !model.solutionShown() && !model.nogEensShown());
}

void TestVorsani1Model::lengthCountsOnlyAfterSluiten()
{
    fakes::Installed f;
    vorsani::pupil().Richting = 1;
    Vorsani1Model model;
    QVERIFY(model.Form_Load());
    model.imgInstellen_Click();
    model.chooseLength(2); // "30", but the frame stays open
    QCOMPARE(model.AantalOefeningen(), 10);
    for (int i = 0; i < 10; ++i) {
        model.judge();
        model.next();
    }
    QCOMPARE(model.state(), State::SeriesDone);
    QCOMPARE(f.dialogs.boxes.size(), 1);

    model.cmdInstellen_Click();
    QCOMPARE(model.AantalOefeningen(), 30);
    model.chooseLength(3);
    model.cmdInstellen_Click();
    QCOMPARE(model.AantalOefeningen(), 50);
}

// The window and its settings frame are made anew at every opening; the choice is not kept.
void TestVorsani1Model::newOpeningStartsFromTen()
{
    fakes::Installed f;
    vorsani::pupil().Richting = 1;
    Vorsani1Model model;
    QVERIFY(model.Form_Load());
    model.chooseLength(3);
    model.cmdInstellen_Click();
    QCOMPARE(model.AantalOefeningen(), 50);
    model.judge();
    QVERIFY(model.Form_Load());
    QCOMPARE(model.chosenOption(), 1);
    QCOMPARE(model.AantalOefeningen(), 10);
    QCOMPARE(model.AantalGemaakt(), 0);
    QCOMPARE(model.state(), State::Answering);
}

void TestVorsani1Model::wissenEmptiesTheAnswer()
{
    fakes::Installed f;
    vorsani::pupil().Richting = 1;
    Vorsani1Model model;
    QVERIFY(model.Form_Load());
    model.setAntwoord(QStringLiteral("xiv"));
    QCOMPARE(model.lblAntwoord(), QStringLiteral("XIV"));
    model.cmdWissen_Click();
    QVERIFY(model.txtAntwoord().isEmpty() && model.lblAntwoord().isEmpty());
    QCOMPARE(model.state(), State::Answering);
}

void TestVorsani1Model::badData_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<int>("richting");
    QTest::addColumn<QString>("says");
    QTest::newRow("missing") << QByteArray() << 1 << QStringLiteral("ontbreekt");
    QTest::newRow("too short") << QByteArray("1|I|II|2\r\n2|II|III|3\r\n") << 1 << QStringLiteral("te kort");
    QTest::newRow("short line") << QByteArray("1|I|II\r\n").repeated(80) << 2
                                << QStringLiteral("te weinig velden");
    // Cut short by hand: its Roman field is no answer key, though the direction reads only two fields.
    QTest::newRow("line cut short") << QByteArray("1599|MD\r\n").repeated(80) << 1
                                    << QStringLiteral("regel 80 te weinig velden");
    QTest::newRow("numeral with a blank") << QByteArray("1599|MDXCIX |XIV|14\r\n").repeated(80) << 1
                                          << QStringLiteral("regel 80 fout");
}

void TestVorsani1Model::badData()
{
    QFETCH(QByteArray, content);
    QFETCH(int, richting);
    QFETCH(QString, says);
    fakes::Installed f;
    vorsani::pupil().Richting = static_cast<std::int16_t>(richting);
    if (content.isEmpty())
        f.folder.remove(QStringLiteral("vorsani.txt"));
    else
        f.folder.replace(QStringLiteral("vorsani.txt"), content);
    f.random.line(80);

    Vorsani1Model model;
    QSignalSpy failed(&model, &SeriesModel::dataFailed);
    QVERIFY(!model.Form_Load());
    QVERIFY(failed.isEmpty()); // at opening the opener reports it, from the return value
    QVERIFY2(model.failureText().contains(says), qPrintable(model.failureText()));
    QVERIFY(model.failureText().contains(QStringLiteral("vorsani.txt")));
    QVERIFY(model.failureText().contains(QStringLiteral("kan niet beginnen")));
}

void TestVorsani1Model::badDataDuringASeries()
{
    fakes::Installed f;
    vorsani::pupil().Richting = 1;
    Vorsani1Model model;
    QSignalSpy failed(&model, &SeriesModel::dataFailed);
    QVERIFY(model.Form_Load());
    model.judge();
    f.folder.remove(QStringLiteral("vorsani.txt"));
    model.next();
    QCOMPARE(failed.size(), 1);
    QVERIFY(failed.first().at(0).toString().contains(QStringLiteral("vorsani.txt")));
}

QTEST_GUILESS_MAIN(TestVorsani1Model)
#include "tst_vorsani1model.moc"

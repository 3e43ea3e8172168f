// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Accessible.h"
#include "DataFailure.h"
#include "PupilState.h"
#include "Twips.h"
#include "Vorsani1Model.h"
#include "Vorsani4Model.h"
#include "frmVorsani1.h"
#include "frmVorsani4.h"
#include "Finders.h"
#include "SeriesScreenFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace vorsani;

// Drives the windows of exercises 1 and 4 as a pupil would, with keys and clicks, and compares
// what the widgets show with the state of the model. Each test first makes a SeriesScreenFixture,
// whose fake dialogs, random source, data folder and navigator it steers or inspects, then sets
// the direction and opens the window. The model is declared before the window, so it outlives the
// window that uses it.
class TestFrmVorsani14 : public QObject {
    Q_OBJECT

private slots:
    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void typingIsEchoedAndLimited();
    void enterWorksThroughASeries();
    void nogEensOnlyAfterTheEndMessage();
    void settingsFrameRestarts();
    void listPicksWithTheKeyboard();
    void pictureTimerRuns();
    void openingWithBadData_data();
    void openingWithBadData();
    void badDataDuringASeriesGoesToTheMenu();
};

namespace {
using fakes::child;

// isVisibleTo asks whether the widget would be visible if the window were, so this also works in
// tests that never show the window. A disabled widget counts as not shown.
bool shown(QWidget *window, const char *name)
{
    QWidget *w = child(window, name);
    return w && w->isVisibleTo(window) && w->isEnabled();
}
} // namespace

void TestFrmVorsani14::controlsAtTheirPlaces_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("twips");
    // Positions are in twips, 1440 to the inch, and twPoint turns them into the pixels that are
    // compared.
    const QList<std::tuple<int, const char *, QPoint>> rows = {
        {1, "lblOpgave", {240, 120}},     {1, "lblVraag", {240, 600}},      {1, "Label3", {240, 1200}},
        {1, "lblAntwoord", {240, 1680}},  {1, "cmdWissen", {240, 2400}},    {1, "cmdJuist", {2640, 2400}},
        {1, "cmdVolgende", {2520, 2400}}, {1, "cmdNogEens", {1080, 2400}},  {1, "img02", {240, 3360}},
        {1, "imgControle", {3000, 3600}}, {1, "lbl1", {2160, 4560}},        {1, "lblScore", {2640, 4920}},
        {1, "lbl2", {3120, 4920}},        {1, "lblMaxScore", {3840, 4920}}, {1, "lblOplossing2", {360, 6360}},
        {1, "lblOplossing", {960, 6840}}, {1, "img01", {4680, 0}},          {1, "fraInstellen2", {720, 6000}},
        {1, "txtAntwoord", {3960, 8880}}, {1, "Frame1", {3840, 8760}},
        {4, "Label3", {240, 1080}},       {4, "cboOpgave", {240, 1920}},    {4, "cmdJuist", {1320, 2400}},
        {4, "cmdVolgende", {1200, 2400}}, {4, "cmdNogEens", {960, 2400}},   {4, "img01", {4680, 120}},
        {4, "txtAntwoord", {4200, 8880}}, {4, "Frame1", {4080, 8760}},
    };
    // The exercise number is part of the row name because both windows have controls of the same
    // name, such as cmdJuist.
    for (const auto &[exercise, name, at] : rows)
        QTest::addRow("%d %s", exercise, name) << exercise << QString::fromLatin1(name) << at;
}

void TestFrmVorsani14::controlsAtTheirPlaces()
{
    QFETCH(int, exercise);
    QFETCH(QString, name);
    QFETCH(QPoint, twips);
    SeriesScreenFixture f;
    pupil().Richting = Richting::NaarRomeins;
    Vorsani1Model model1;
    Vorsani4Model model4;
    // The two branches have different pointer types; casting the first to QWidget gives the
    // conditional one common type.
    std::unique_ptr<QWidget> window(exercise == 1 ? static_cast<QWidget *>(openExercise<frmVorsani1>(model1))
                                                  : openExercise<frmVorsani4>(model4));
    // Opening returns null when the data is bad, so this must be checked before the window is
    // searched.
    QVERIFY(window);
    QWidget *w = window->findChild<QWidget *>(name);
    QVERIFY(w);
    // pos() is measured from the parent widget, not from the screen.
    QCOMPARE(w->pos(), twPoint(twips.x(), twips.y()));
}

void TestFrmVorsani14::typingIsEchoedAndLimited()
{
    SeriesScreenFixture f;
    pupil().Richting = Richting::NaarRomeins;
    Vorsani1Model model;
    std::unique_ptr<frmVorsani1> window(openExercise<frmVorsani1>(model));
    auto *txt = child<QLineEdit>(window.get(), "txtAntwoord");
    // Fifteen is the length of MMMDCCCLXXXVIII, 3888, the longest numeral below 4000.
    QCOMPARE(txt->maxLength(), 15);
    // Sixteen letters are typed and the last one must be dropped. The input keeps the lower case
    // as typed, while the label shows capitals.
    QTest::keyClicks(txt, QStringLiteral("mmmdccclxxxviiiI"));
    QCOMPARE(txt->text(), QStringLiteral("mmmdccclxxxviii"));
    QCOMPARE(child<QLabel>(window.get(), "lblAntwoord")->text(), QStringLiteral("MMMDCCCLXXXVIII"));
    QTest::mouseClick(child<QPushButton>(window.get(), "cmdWissen"), Qt::LeftButton);
    QVERIFY(txt->text().isEmpty());
    QVERIFY(child<QLabel>(window.get(), "lblAntwoord")->text().isEmpty());
}

void TestFrmVorsani14::enterWorksThroughASeries()
{
    SeriesScreenFixture f;
    pupil().Richting = Richting::NaarRomeins;
    Vorsani1Model model;
    std::unique_ptr<frmVorsani1> owner(openExercise<frmVorsani1>(model));
    frmVorsani1 *window = owner.get();
    window->show();
    // QApplication::focusWidget is null as long as no window of the program is active, and every
    // step below depends on it.
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *txt = child<QLineEdit>(window, "txtAntwoord");
    // The focus may arrive a few events later, so this retries instead of comparing once.
    QTRY_COMPARE(QApplication::focusWidget(), txt);
    QCOMPARE(txt->accessibleName(), QStringLiteral("Je antwoord"));
    for (int i = 0; i < 10; ++i) {
        // The fourth question is left empty: a wrong answer, and the right one is said.
        const bool wrong = i == 3;
        // The answer comes from the model, so the test does not depend on which question was
        // drawn. It is typed in lower case, which must be judged right as well.
        if (!wrong)
            QTest::keyClicks(QApplication::focusWidget(), model.lblOplossing().toLower());
        // Keys go to whatever has the focus, not to a named widget, so the series gets to its end
        // only if the window moves the focus itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(model.state(), SeriesModel::State::Judged);
        QVERIFY(shown(window, "cmdVolgende") && !shown(window, "cmdJuist") && !txt->isEnabled());
        QVERIFY(child(window, "imgControle")->isVisibleTo(window));
        const QString judgement = wrong ? QStringLiteral("Fout!") : QStringLiteral("Juist!");
        QCOMPARE(child(window, "imgControle")->accessibleName(), judgement);
        // The score lags one behind after the empty answer: "3 op 3" at i = 2, "3 op 4" at i = 3,
        // and "9 op 10" at the end.
        QCOMPARE(child(window, "lblScore")->accessibleName(),
                 QStringLiteral("JE SCORE IS %1 op %2").arg(i < 3 ? i + 1 : i).arg(i + 1));
        QCOMPARE(QApplication::focusWidget(), child(window, "cmdVolgende"));
        // The focus is now on the button, so the judgement has to open its description for a
        // screen reader to speak it.
        QVERIFY(QApplication::focusWidget()->accessibleDescription().startsWith(judgement));
        if (wrong)
            QCOMPARE(child(window, "lblOplossing")->accessibleName(),
                     spokenText(QStringLiteral("Het juiste antwoord is : ") + model.lblOplossing()));
        // This is the Enter key of the numeric keypad, a different key code from Return; both must
        // work.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    }
    // The tenth press on cmdVolgende brings up the message; one box in all means that none came
    // earlier.
    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(f.dialogs.boxes.first().title, SeriesModel::endTitle());
    QCOMPARE(f.dialogs.boxes.first().text, SeriesModel::endText());
    QCOMPARE(f.dialogs.boxes.first().icon, Dialogs::Icon::Information);
    QCOMPARE(child<QLabel>(window, "lblScore")->text(), QStringLiteral("9"));
    QCOMPARE(child<QLabel>(window, "lblMaxScore")->text(), QStringLiteral("10"));

    // After the end message "Nog eens ?" has the focus, and Enter presses it as Space does.
    QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(window, "cmdNogEens"));
    // Return on a plain button is not something to take for granted, since QPushButton by itself
    // reacts to Space.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(model.state(), SeriesModel::State::Answering);
    QCOMPARE(child<QLabel>(window, "lblMaxScore")->text(), QStringLiteral("0"));
    QTRY_COMPARE(QApplication::focusWidget(), txt);
}

void TestFrmVorsani14::nogEensOnlyAfterTheEndMessage()
{
    SeriesScreenFixture f;
    pupil().Richting = Richting::NaarDecimaal;
    Vorsani1Model model;
    std::unique_ptr<frmVorsani1> window(openExercise<frmVorsani1>(model));
    QWidget *w = window.get();
    // Both start as true, so the test fails if the message never comes and the callback does not
    // run.
    bool nogEensDuringBox = true, volgendeDuringBox = true;
    // The callback runs while the message is open, the one moment at which neither button may be
    // offered.
    f.dialogs.onMessage = [&] {
        nogEensDuringBox = shown(w, "cmdNogEens");
        volgendeDuringBox = shown(w, "cmdVolgende");
    };
    for (int i = 0; i < 10; ++i) {
        // Nothing is typed: an empty answer is judged too and counts toward the ten.
        QTest::mouseClick(child<QPushButton>(w, "cmdJuist"), Qt::LeftButton);
        // Even after the tenth judgement there is no message yet; it waits for cmdVolgende.
        QVERIFY(f.dialogs.boxes.isEmpty());
        QTest::mouseClick(child<QPushButton>(w, "cmdVolgende"), Qt::LeftButton);
    }
    QCOMPARE(f.dialogs.boxes.size(), 1);
    QVERIFY(!nogEensDuringBox && !volgendeDuringBox);
    QVERIFY(shown(w, "cmdNogEens"));
    QVERIFY(!shown(w, "cmdJuist") && !shown(w, "cmdWissen") && !child(w, "txtAntwoord")->isEnabled());
    // The last solution stays readable after the series, but the picture that judged it is gone.
    QVERIFY(child(w, "lblOplossing")->isVisibleTo(w) && !child(w, "imgControle")->isVisibleTo(w));
    QCOMPARE(child<QLabel>(w, "lblMaxScore")->text(), QStringLiteral("10"));

    QTest::mouseClick(child<QPushButton>(w, "cmdNogEens"), Qt::LeftButton);
    QVERIFY(shown(w, "cmdJuist") && shown(w, "cmdWissen") && child(w, "txtAntwoord")->isEnabled());
    QCOMPARE(child<QLabel>(w, "lblScore")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLabel>(w, "lblMaxScore")->text(), QStringLiteral("0"));
}

void TestFrmVorsani14::settingsFrameRestarts()
{
    SeriesScreenFixture f;
    pupil().Richting = Richting::NaarRomeins;
    Vorsani4Model model;
    std::unique_ptr<frmVorsani4> window(openExercise<frmVorsani4>(model));
    QWidget *w = window.get();
    // One question is judged first, so there is a maximum score to reset and a cmdVolgende that
    // has to disappear again.
    QTest::mouseClick(child<QPushButton>(w, "cmdJuist"), Qt::LeftButton);
    QVERIFY(!child(w, "fraInstellen2")->isVisibleTo(w));
    // Emitting the window's own signal takes the place of the control that opens the settings.
    emit window->instellenClicked();
    QVERIFY(child(w, "fraInstellen2")->isVisibleTo(w));
    QVERIFY(child<QRadioButton>(w, "opt1")->isChecked());
    QTest::mouseClick(child<QRadioButton>(w, "opt2"), Qt::LeftButton);
    // Choosing opt2 changes nothing yet; the 30 exercises take effect when cmdInstellen is
    // pressed, which also starts a new series.
    QCOMPARE(model.AantalOefeningen(), 10);
    QTest::mouseClick(child<QPushButton>(w, "cmdInstellen"), Qt::LeftButton);
    QVERIFY(!child(w, "fraInstellen2")->isVisibleTo(w));
    QCOMPARE(model.AantalOefeningen(), 30);
    QCOMPARE(child<QLabel>(w, "lblMaxScore")->text(), QStringLiteral("0"));
    QVERIFY(shown(w, "cmdJuist") && !shown(w, "cmdVolgende"));
    QCOMPARE(child<QComboBox>(w, "cboOpgave")->count(), 4);
}

// Arrow keys on the closed list pick one entry after the other; Enter judges the last pick.
void TestFrmVorsani14::listPicksWithTheKeyboard()
{
    SeriesScreenFixture f;
    pupil().Richting = Richting::NaarDecimaal;
    // This must come before the window opens, because opening already draws the first question.
    f.random.line(9);
    Vorsani4Model model;
    std::unique_ptr<frmVorsani4> window(openExercise<frmVorsani4>(model));
    QWidget *w = window.get();
    auto *cbo = child<QComboBox>(w, "cboOpgave");
    // Index 8 and a length of 4 are fields 9 to 12 counted from 1, the number choices, as the
    // direction is to decimal.
    const QStringList expected = f.folder.fields(QStringLiteral("vorsani2.txt"), 9).mid(8, 4);
    QCOMPARE(cbo->count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(cbo->itemText(i), expected.at(i));
    // No entry is selected at the start; a preselected one would pass for the pupil's answer.
    QCOMPARE(cbo->currentIndex(), -1);
    QVERIFY(cbo->currentText().isEmpty());

    // From index -1 the first Down selects entry 0 and the second entry 1.
    QTest::keyClick(cbo, Qt::Key_Down);
    QTest::keyClick(cbo, Qt::Key_Down);
    QCOMPARE(cbo->currentIndex(), 1);
    QCOMPARE(child<QLineEdit>(w, "txtAntwoord")->text(), expected.at(1));
    QTest::keyClick(cbo, Qt::Key_Return);
    QCOMPARE(model.state(), SeriesModel::State::Judged);
    // Whether the second choice is right depends on the data line, so the judgement is compared
    // with the solution, not with a fixed value.
    QCOMPARE(model.lastJudgedRight(), expected.at(1) == model.lblOplossing());

    // Counting starts at 1 because the first question is already judged; nine more make ten, and
    // the click after the loop ends the series.
    for (int i = 1; i < 10; ++i) {
        QTest::mouseClick(child<QPushButton>(w, "cmdVolgende"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(w, "cmdJuist"), Qt::LeftButton);
    }
    QTest::mouseClick(child<QPushButton>(w, "cmdVolgende"), Qt::LeftButton);
    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(cbo->count(), 0);
}

void TestFrmVorsani14::pictureTimerRuns()
{
    SeriesScreenFixture f;
    pupil().Richting = Richting::NaarRomeins;
    Vorsani4Model model;
    std::unique_ptr<frmVorsani4> window(openExercise<frmVorsani4>(model));
    auto *timer = window->findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    // The interval is in milliseconds, so the timer fires every six seconds.
    QCOMPARE(timer->interval(), 6000);
}

void TestFrmVorsani14::openingWithBadData_data()
{
    QTest::addColumn<int>("exercise");
    QTest::newRow("exercise 1") << 1;
    QTest::newRow("exercise 4") << 4;
}

void TestFrmVorsani14::openingWithBadData()
{
    QFETCH(int, exercise);
    SeriesScreenFixture f;
    pupil().Richting = Richting::NaarRomeins;
    const QString file = exercise == 1 ? QStringLiteral("vorsani.txt") : QStringLiteral("vorsani2.txt");
    // The file goes before the window opens, so the failure is met during opening.
    QVERIFY(f.folder.remove(file));
    Vorsani1Model model1;
    Vorsani4Model model4;
    // Counts the open exercise windows by object name; each bool adds 0 or 1 to n.
    const auto screens = [] {
        int n = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            n += top->objectName().startsWith(QLatin1String("frmVorsani"));
        return n;
    };
    // Comparing with the count beforehand shows that the failed opening leaves no hidden window
    // behind, whatever was already open.
    const int before = screens();
    QWidget *window = exercise == 1 ? static_cast<QWidget *>(openExercise<frmVorsani1>(model1)) : openExercise<frmVorsani4>(model4);
    QVERIFY(!window);
    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(f.dialogs.boxes.first().title, QStringLiteral("Oefengegevens ontbreken"));
    QVERIFY(f.dialogs.boxes.first().text.contains(file));
    // This phrase belongs to a failure at opening; a failure halfway through a series must not
    // contain it, as the last test checks.
    QVERIFY(f.dialogs.boxes.first().text.contains(QStringLiteral("kan niet beginnen")));
    QCOMPARE(f.dialogs.boxes.first().icon, Dialogs::Icon::Exclamation);
    QCOMPARE(f.navigator.roads, QStringList{QStringLiteral("menu")});
    QCOMPARE(screens(), before);
}

// Behind the message the last question stays as it was judged; the box says the exercise stops,
// and the screen goes back to the menu as the close icon would.
void TestFrmVorsani14::badDataDuringASeriesGoesToTheMenu()
{
    SeriesScreenFixture f;
    pupil().Richting = Richting::Gemengd;
    // The line and direction for the first question are queued before the window opens.
    f.random.line(5);
    f.random.k(1); // Roman first; the next question would ask for the decimal form
    Vorsani1Model model;
    // The window closes and deletes itself here, so an owning pointer would delete it twice;
    // QPointer turns null when it goes.
    QPointer<frmVorsani1> window(openExercise<frmVorsani1>(model));
    // The snapshot below uses isVisible, which is false for every child of a window that was not
    // shown.
    window->show();
    QTest::mouseClick(child<QPushButton>(window, "cmdJuist"), Qt::LeftButton);

    // Takes a snapshot of the screen as strings: each label's text followed by 1 or 0 for visible,
    // then a 1 or 0 for each button and the picture.
    const auto seen = [&window] {
        QStringList shows;
        for (const char *name : {"lblOpgave", "lblVraag", "lblOplossing", "lblOplossing2", "lblScore"})
            shows << child<QLabel>(window, name)->text() + QString::number(child(window, name)->isVisible());
        for (const char *name : {"cmdJuist", "cmdVolgende", "cmdNogEens", "imgControle"})
            shows << QString::number(shown(window, name));
        return shows;
    };
    const QStringList before = seen();
    QStringList behindTheBox;
    // The second snapshot is taken while the message is open, before the window starts to close.
    f.dialogs.onMessage = [&] { behindTheBox = seen(); };
    QVERIFY(f.folder.write(QStringLiteral("vorsani.txt"), QByteArray("1|I\r\n").repeated(80)));
    f.random.line(50);
    f.random.k(2);
    QTest::mouseClick(child<QPushButton>(window, "cmdVolgende"), Qt::LeftButton);

    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(behindTheBox, before);
    const fakes::Dialogs::Box box = f.dialogs.boxes.first();
    QCOMPARE(box.title, QStringLiteral("Fout in de oefengegevens"));
    // The expected text is built from the failure the model kept, so the box has to report that
    // same error.
    QCOMPARE(box.text, failureMessage(model.failure(), DataMoment::DuringExercise).text);
    QVERIFY(box.text.contains(QStringLiteral("vorsani.txt")));
    QVERIFY(!box.text.contains(QStringLiteral("kan niet beginnen")));
    QCOMPARE(box.icon, Dialogs::Icon::Exclamation);
    // The order counts: first the menu, then closing the help page of exercise 1. The failed
    // opening above goes to the menu alone.
    QCOMPARE(f.navigator.roads,
             (QStringList{QStringLiteral("menu"), QStringLiteral("sluithelp%1").arg(int(HelpOefening1))}));
    // The deletion may wait for the event loop, so this keeps processing events until the pointer
    // is null.
    QTRY_VERIFY(!window);
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestFrmVorsani14)
#include "tst_frmvorsani14.moc"

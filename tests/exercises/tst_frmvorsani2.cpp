// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "BadPictures.h"
#include "DataFailure.h"
#include "Drops.h"
#include "Finders.h"
#include "Folders.h"
#include "Installed.h"
#include "PupilState.h"
#include "Twips.h"
#include "Vorsani2Model.h"
#include "WorkingFolder.h"
#include "frmVorsani2.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cmath>

using namespace vorsani;
using fakes::child;

// The screen of exercise 2 with its real widgets: places, drags, clicks, keys, marks and failures.
class TestFrmVorsani2 : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function and around each row of a test with
    // data, so no program folder carries over from one to the next.
    void init();
    void cleanup();

    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void openingShowsTheSentences();
    void gapsStandAfterTheirQuestions_data();
    void gapsStandAfterTheirQuestions();
    void realDragPlacesAnAnswer_data();
    void realDragPlacesAnAnswer();
    void refusedDrags();
    void clickAnswerThenGap();
    void keyboardAlone();
    void focusIsVisible();
    void checkMarksTheRows();
    void nogEensKeepsTheTitle();
    void badDataAtOpening();
    void badDataAtNogEensGoesToTheMenu();
    void missingPicturesLeaveTheAreaEmpty();
    void picturesOfTheCycleAreDecodedOnce();
    void longSentencesLieOnThePicture();
    void frameIcons();
};

namespace {

struct Fixture {
    explicit Fixture(int beginregel = 1, int order = 1, int richting = 1)
    {
        pupil().Richting = Richting(richting);
        next(beginregel, order);
    }
    void next(int beginregel, int order)
    {
        fakes.random.pick(beginregel, 71);
        fakes.random.pick(order, 5);
    }

    fakes::Installed fakes;
    fakes::WorkingFolder folder{QStringLiteral(VORSANI_TEST_DATA "/oefening2"), {QStringLiteral("vorsani.txt")}};
};

QString name(const char *base, int i)
{
    // The index is simply put behind the base, so names can mislead: "lblZin10" is the question of
    // row 0, and "lblZin24" is the gap of row 4.
    return QLatin1String(base) + QString::number(i);
}

QLabel *answerLabel(QWidget *w, int k)
{
    // Here k is the place in the answer column from the top, not the row the answer belongs to.
    return child<QLabel>(w, name("lblAntwoord", k));
}
QLabel *gapLabel(QWidget *w, int i)
{
    return child<QLabel>(w, name("lblZin2", i));
}

// Looks for the position in the mixed column whose answer belongs to row r. With order 1, row 1
// gives 0 and row 7 gives 1. When no answer has that Tag the result is -1, which is not a valid
// label index.
int positionOf(const Vorsani2Model &model, int r)
{
    for (int k = 0; k < Vorsani2Model::Rows; ++k)
        if (model.antwoord(k).Tag == r)
            return k;
    return -1;
}

// Where a label's text begins: it leaves room around the text for the focus frame.
QPoint textOrigin(const QLabel *label)
{
    return label->pos() + QPoint(label->margin(), label->margin());
}

// A real drag: a press on `from` and a move past the drag distance start the label's own QDrag,
// whose data is then carried to `to` (fakes::carryDrop). False when no drag started.
bool tryDrag(QWidget *from, QWidget *to, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint start = from->rect().center();
    QTest::mousePress(from, button, {}, start);
    QTest::mouseMove(from, start + QPoint(QApplication::startDragDistance() + 5, 2));
    QTest::mouseRelease(from, button, {}, start);
    std::unique_ptr<QDrag> drag(from->findChild<QDrag *>());
    if (!drag)
        return false;
    fakes::carryDrop(drag.get(), to, button);
    return true;
}


// The screen opened over `model` and shown; ok() tells whether it is there to test.
struct Opened {
    explicit Opened(Vorsani2Model &model) : window(openExercise<frmVorsani2>(model))
    {
        if (window) {
            window->show();
            exposed = QTest::qWaitForWindowExposed(window);
        }
    }
    ~Opened() { delete window.data(); }

    bool ok() const { return window && exposed; }

    QPointer<frmVorsani2> window;
    bool exposed = false;
};

} // namespace

void TestFrmVorsani2::init()
{
    setProgramFolder(qEnvironmentVariable("VORSANI_PROGRAM_DIR"));
}

void TestFrmVorsani2::cleanup()
{
    // Runs after a failed test as well, so the temporary folder of
    // missingPicturesLeaveTheAreaEmpty does not reach the tests after it.
    setProgramFolder(QString());
}

void TestFrmVorsani2::controlsAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("twips");
    // Only the first and last rows are listed for the marks and questions. Rows are 600 twips
    // apart, so a question goes from 1440 to 1440 + 9 * 600 = 6840.
    const QList<std::pair<const char *, QPoint>> rows = {
        {"Label2", {240, 120}},        {"Label1", {240, 480}},         {"Label5", {240, 840}},
        {"img01", {4680, 1440}},       {"imgVinkje0", {120, 1320}},    {"imgVinkje9", {120, 6720}},
        {"lblZin10", {720, 1440}},     {"lblZin19", {720, 6840}},      {"cmdControleer", {5760, 7440}},
        {"cmdVolgende", {9120, 7440}}, {"lbl1", {5400, 7320}},         {"lblScore", {5520, 7680}},
        {"lbl2", {6120, 7680}},        {"lblMaxScore", {7080, 7680}},  {"imgSluiten", {2400, 7560}},
    };
    for (const auto &[name, at] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << at;
}

void TestFrmVorsani2::controlsAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QPoint, twips);
    Fixture f;
    Vorsani2Model model;
    Opened o(model);
    QVERIFY(o.ok());
    QWidget *w = child(o.window, name);
    QVERIFY2(w, qPrintable(name));
    // The place is relative to the control's parent and is converted from twips to pixels on the
    // spot.
    QCOMPARE(w->pos(), twPoint(twips.x(), twips.y()));
}

void TestFrmVorsani2::openingShowsTheSentences()
{
    Fixture f(1, 1);
    Vorsani2Model model;
    Opened o(model);
    QWidget *w = o.window;
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("  VORSANI  -  OEFENING  2"));
    QCOMPARE(child<QLabel>(w, "lblZin10")->text(), QStringLiteral("38   =  "));
    QCOMPARE(gapLabel(w, 0)->text(), QStringLiteral(" - - - - - "));
    // Order 1: the answers of rows 1, 7, 2, ... from the top.
    QCOMPARE(answerLabel(w, 0)->text(), QStringLiteral("LXXVI"));
    QCOMPARE(answerLabel(w, 1)->text(), QStringLiteral("CCCIV"));
    for (int k = 0; k < Vorsani2Model::Rows; ++k) {
        // The text, not the label's edge, has to stand at the given place. The label itself begins
        // a margin further to the left and higher up, to make room for the focus frame.
        QCOMPARE(textOrigin(answerLabel(w, k)), twPoint(9060, 1440 + 600 * k));
        QVERIFY(answerLabel(w, k)->isEnabled());
        QCOMPARE(answerLabel(w, k)->cursor().shape(), Qt::BitmapCursor); // the hand
        // The mark labels exist from the start but hold no picture until the answers are checked.
        QVERIFY(child<QLabel>(w, name("imgVinkje", k))->pixmap().isNull());
    }
    QVERIFY(child(w, "cmdControleer")->isVisible());
    // The score and the button for the next set stay hidden until the check.
    for (const char *hidden : {"cmdVolgende", "lbl1", "lblScore", "lbl2", "lblMaxScore"})
        QVERIFY2(!child(w, hidden)->isVisible(), hidden);
    QVERIFY(!child<QLabel>(w, "img01")->pixmap().isNull());
    QCOMPARE(child<QTimer>(w, "Timer1")->interval(), 6000);
    QVERIFY(child<QTimer>(w, "Timer1")->isActive());
}

void TestFrmVorsani2::gapsStandAfterTheirQuestions_data()
{
    QTest::addColumn<int>("beginregel");
    QTest::addColumn<int>("richting");
    QTest::newRow("line 1, decimal to Roman") << 1 << 1;
    QTest::newRow("line 71, decimal to Roman") << 71 << 1;
    QTest::newRow("line 71, Roman to decimal") << 71 << 2;
}

void TestFrmVorsani2::gapsStandAfterTheirQuestions()
{
    QFETCH(int, beginregel);
    QFETCH(int, richting);
    Fixture f(beginregel, 3, richting);
    Vorsani2Model model;
    Opened o(model);
    QWidget *w = o.window;
    QVERIFY(w);
    // The x of the vertical rule in front of the answer column, in pixels.
    const int rule = twPoint(8880, 0).x();
    // The first pass measures the gaps with dashes and then fills them all through the model; the
    // second measures them again with their answers. The filling loop has fill == 0 in its
    // condition, so it does nothing in the second pass.
    for (int fill = 0; fill < 2; ++fill) {
        for (int i = 0; i < Vorsani2Model::Rows; ++i) {
            const auto *question = child<QLabel>(w, name("lblZin1", i));
            const auto *gap = gapLabel(w, i);
            // The width is measured in the label's own font, because the gap must follow the text
            // of the question and not the width of its label. A long question pushes its gap
            // further to the right.
            const int questionEnd = question->x() + QFontMetrics(question->font()).horizontalAdvance(question->text());
            QCOMPARE(textOrigin(gap).x(), questionEnd + tw(120));
            QCOMPARE(textOrigin(gap).y(), question->y());
            // Neither the dashes nor the placed answer reach the rule before the answer column.
            QVERIFY2(gap->geometry().right() < rule, qPrintable(gap->text()));
        }
        // The second time round every gap holds its answer.
        for (int i = 0; i < Vorsani2Model::Rows && fill == 0; ++i)
            QVERIFY(model.pickUp(positionOf(model, i)) && model.place(i));
    }
}

void TestFrmVorsani2::realDragPlacesAnAnswer_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestFrmVorsani2::realDragPlacesAnAnswer()
{
    QFETCH(Qt::MouseButton, button);
    Fixture f;
    Vorsani2Model model;
    Opened o(model);
    QWidget *w = o.window;
    QVERIFY(w);
    // Position 0 holds row 1's answer; it goes to row 3, the wrong row, and is taken all the same.
    QLabel *answer = answerLabel(w, 0);
    const QString text = answer->text();
    QVERIFY2(tryDrag(answer, gapLabel(w, 3), button), "the drag did not start");
    QCOMPARE(gapLabel(w, 3)->text(), text);
    QCOMPARE(model.zin(3).Tag, 1);
    QVERIFY(!answer->isEnabled());
    QCOMPARE(answer->text(), text);
    // The placed answer stays readable: its darkest pixel is the grey of disabled text, at least 3 to 1
    // against the screen's light grey.
    const QImage drawn = answer->grab().toImage();
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qGray(drawn.pixel(x, y)) < qGray(darkest))
                darkest = drawn.pixel(x, y);
    QCOMPARE(QColor(darkest).name(), QStringLiteral("#7f7f7f"));
    const auto luminance = [](QColor c) {
        const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    QVERIFY((luminance(QColor(0xE0, 0xE0, 0xE0)) + 0.05) / (luminance(QColor(darkest)) + 0.05) >= 3.0);
    // The gap moved on to fit the question still, and the answer label stayed where it was.
    QCOMPARE(textOrigin(answer), twPoint(9060, 1440));
}

void TestFrmVorsani2::refusedDrags()
{
    Fixture f;
    Vorsani2Model model;
    Opened o(model);
    QWidget *w = o.window;
    QVERIFY(w);
    QVERIFY2(tryDrag(answerLabel(w, 0), gapLabel(w, 0)), "the drag did not start");
    const QString first = gapLabel(w, 0)->text();

    // Released on a filled gap, on a question, on the picture: nothing changes.
    for (const QString &target : {name("lblZin2", 0), name("lblZin1", 4), QStringLiteral("img01")}) {
        QVERIFY2(tryDrag(answerLabel(w, 1), child(w, target)), "the drag did not start");
        QVERIFY2(answerLabel(w, 1)->isEnabled(), qPrintable(target));
        QCOMPARE(gapLabel(w, 0)->text(), first);
        for (int i = 1; i < Vorsani2Model::Rows; ++i)
            QCOMPARE(gapLabel(w, i)->text(), QStringLiteral(" - - - - - "));
    }

    // A placed answer cannot be dragged again.
    QVERIFY(!tryDrag(answerLabel(w, 0), gapLabel(w, 5)));
    QCOMPARE(gapLabel(w, 5)->text(), QStringLiteral(" - - - - - "));

    // After "Juist ?" an answer can still be picked up, but no gap takes it.
    QTest::mouseClick(child<QPushButton>(w, "cmdControleer"), Qt::LeftButton);
    QVERIFY2(tryDrag(answerLabel(w, 1), gapLabel(w, 5)), "the drag did not start");
    QCOMPARE(gapLabel(w, 5)->text(), QStringLiteral(" - - - - - "));
    QVERIFY(answerLabel(w, 1)->isEnabled());
}

void TestFrmVorsani2::clickAnswerThenGap()
{
    Fixture f;
    Vorsani2Model model;
    Opened o(model);
    QWidget *w = o.window;
    QVERIFY(w);
    // A gap clicked before any answer takes nothing.
    QTest::mouseClick(gapLabel(w, 2), Qt::LeftButton);
    QCOMPARE(gapLabel(w, 2)->text(), QStringLiteral(" - - - - - "));

    // Read before the clicks, for comparison with the gap. The first click only picks the answer
    // up; the second, on a gap, places it.
    const QString text = answerLabel(w, 2)->text();
    QTest::mouseClick(answerLabel(w, 2), Qt::LeftButton);
    QTest::mouseClick(gapLabel(w, 2), Qt::LeftButton);
    QCOMPARE(gapLabel(w, 2)->text(), text);
    QVERIFY(!answerLabel(w, 2)->isEnabled());

    // A second click on another gap does not place the same answer twice.
    QTest::mouseClick(gapLabel(w, 6), Qt::LeftButton);
    // Placing used up the picked answer, so gap 6 has nothing to receive and keeps its dashes.
    QCOMPARE(gapLabel(w, 6)->text(), QStringLiteral(" - - - - - "));
}

void TestFrmVorsani2::keyboardAlone()
{
    Fixture f;
    Vorsani2Model model;
    Opened o(model);
    QWidget *w = o.window;
    QVERIFY(w);
    // The focus widget is null while no window is active, so the window is activated and waited
    // for before any key is sent.
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTRY_COMPARE(QApplication::focusWidget(), answerLabel(w, 0));

    // Tab to the second answer, Enter: the first empty gap takes the focus; Tab on to gap 1, Enter.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), answerLabel(w, 1));
    const QString text = answerLabel(w, 1)->text();
    // On an answer Return picks it up, and the focus jumps to the gaps so that the pupil can
    // choose one without tabbing through the other answers.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), gapLabel(w, 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), gapLabel(w, 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    // Position 1 holds row 7's answer, so gap 1 is now filled wrongly on purpose. The count of 8
    // further down depends on it.
    QCOMPARE(gapLabel(w, 1)->text(), text);
    // The focus goes back to the first answer still free.
    QCOMPARE(QApplication::focusWidget(), answerLabel(w, 0));

    // Every answer in its own row by keys alone, then "Juist ?" with Enter.
    for (int k = 0; k < Vorsani2Model::Rows; ++k) {
        // Skips position 1, which is already placed, since a placed answer is disabled.
        if (!answerLabel(w, k)->isEnabled())
            continue;
        answerLabel(w, k)->setFocus();
        QTest::keyClick(answerLabel(w, k), Qt::Key_Space);
        // The Tag tells in which row the answer belongs. For position 0 that is row 1, whose gap
        // is already taken, so the placing is refused and the next answer picked up takes its
        // turn.
        const int row = model.antwoord(k).Tag;
        gapLabel(w, row)->setFocus();
        QTest::keyClick(gapLabel(w, row), Qt::Key_Return);
    }
    // Row 1's answer is left over, as its gap holds row 7's answer.
    QCOMPARE(QApplication::focusWidget(), answerLabel(w, 0));
    child(w, "cmdControleer")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Row 1 holds the answer of row 7, and the gap of row 7 stays empty because its answer is
    // used. Both count as wrong, which leaves 10 - 2 = 8.
    QCOMPARE(model.Score(), 8); // all but rows 1 and 7
    QCOMPARE(QApplication::focusWidget(), child(w, "cmdVolgende"));
}

void TestFrmVorsani2::focusIsVisible()
{
    Fixture f;
    Vorsani2Model model;
    Opened o(model);
    QWidget *w = o.window;
    QVERIFY(w);
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    for (QLabel *label : {answerLabel(w, 4), gapLabel(w, 4)}) {
        QVERIFY(label->focusPolicy() & Qt::TabFocus);
        // The label may already have the focus, so it is taken away first; otherwise both pictures
        // could show the focus frame.
        label->clearFocus();
        const QImage without = label->grab().toImage();
        label->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(label->hasFocus());
        // The comparison is by pixels, so any visible sign of focus will do, but there must be
        // one.
        QVERIFY2(label->grab().toImage() != without, qPrintable(label->objectName()));
    }
    // A mouse click places but leaves the keyboard's place alone.
    QVERIFY(answerLabel(w, 4)->focusPolicy() == Qt::TabFocus);
}

void TestFrmVorsani2::checkMarksTheRows()
{
    Fixture f;
    Vorsani2Model model;
    Opened o(model);
    QWidget *w = o.window;
    QVERIFY(w);
    QVERIFY2(tryDrag(answerLabel(w, positionOf(model, 0)), gapLabel(w, 0)), "the drag did not start");  // right
    QVERIFY2(tryDrag(answerLabel(w, positionOf(model, 1)), gapLabel(w, 2)), "the drag did not start");  // wrong row

    bool volgendeDuringBox = true, scoreDuringBox = false;
    f.fakes.dialogs.onMessage = [&] {
        volgendeDuringBox = child(w, "cmdVolgende")->isVisible();
        scoreDuringBox = child(w, "lblScore")->isVisible();
    };
    QTest::mouseClick(child<QPushButton>(w, "cmdControleer"), Qt::LeftButton);
    QVERIFY(!volgendeDuringBox);
    QVERIFY(scoreDuringBox);
    QVERIFY(child(w, "cmdVolgende")->isVisible() && child(w, "cmdVolgende")->isEnabled());
    QVERIFY(!child(w, "cmdControleer")->isVisible());
    QCOMPARE(child<QLabel>(w, "lblScore")->text(), QStringLiteral("1"));
    QCOMPARE(child<QLabel>(w, "lblMaxScore")->text(), QStringLiteral("10"));
    QCOMPARE(child<QLabel>(w, "lbl2")->text(), QStringLiteral("op"));
    QCOMPARE(child<QLabel>(w, "lbl1")->text(), QStringLiteral("JE SCORE IS"));

    const QColor darkBlue(0, 0, 128), darkRed(128, 0, 0);
    const qint64 vinkje = child<QLabel>(w, "imgVinkje0")->pixmap().cacheKey();
    const qint64 kruis = child<QLabel>(w, "imgVinkje2")->pixmap().cacheKey();
    QVERIFY(vinkje != kruis);
    for (int i = 0; i < Vorsani2Model::Rows; ++i) {
        const QPixmap mark = child<QLabel>(w, name("imgVinkje", i))->pixmap();
        QVERIFY(!mark.isNull());
        QCOMPARE(mark.cacheKey(), i == 0 ? vinkje : kruis);
        QCOMPARE(gapLabel(w, i)->palette().color(QPalette::WindowText), i == 0 ? darkBlue : darkRed);
    }
    QCOMPARE(f.fakes.dialogs.boxes.size(), 1);
    QCOMPARE(f.fakes.dialogs.boxes.first().title, QStringLiteral("DE JUISTE OPLOSSINGEN."));
}

void TestFrmVorsani2::nogEensKeepsTheTitle()
{
    Fixture f;
    Vorsani2Model model;
    Opened o(model);
    frmVorsani2 *w = o.window;
    QVERIFY(w);
    for (int tick = 0; tick < 4; ++tick)
        w->tmrTitel_Timer();
    const QString titel = w->TitelTekst();
    const QString caption = w->windowTitle();
    QCOMPARE(titel, QString(26, QLatin1Char(' ')) + QStringLiteral("  VORSANI  -  OEFENING  2    "));

    QVERIFY2(tryDrag(answerLabel(w, 0), gapLabel(w, 0)), "the drag did not start");
    QTest::mouseClick(child<QPushButton>(w, "cmdControleer"), Qt::LeftButton);
    f.next(71, 5);
    QTest::mouseClick(child<QPushButton>(w, "cmdVolgende"), Qt::LeftButton);

    QCOMPARE(w->TitelTekst(), titel);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(model.Beginregel(), 71);
    QCOMPARE(child<QLabel>(w, "lblZin14")->text(), QStringLiteral("3888   =  "));
    QCOMPARE(gapLabel(w, 0)->text(), QStringLiteral(" - - - - - "));
    QCOMPARE(gapLabel(w, 0)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QVERIFY(answerLabel(w, 0)->isEnabled());
    QVERIFY(child<QLabel>(w, "imgVinkje0")->pixmap().isNull());
    QVERIFY(child(w, "cmdControleer")->isVisible());
    QVERIFY(!child(w, "cmdVolgende")->isVisible() && !child(w, "lblScore")->isVisible());
}

void TestFrmVorsani2::badDataAtOpening()
{
    Fixture f(66);
    QByteArray seventy;
    for (int r = 1; r <= 70; ++r)
        seventy += "1|I|I|1\r\n";
    QVERIFY(f.folder.write(QStringLiteral("vorsani.txt"), seventy));
    Vorsani2Model model;
    QVERIFY(!openExercise<frmVorsani2>(model));
    QCOMPARE(f.fakes.dialogs.boxes.size(), 1);
    const auto &box = f.fakes.dialogs.boxes.first();
    QCOMPARE(box.title, QStringLiteral("Oefengegevens ontbreken"));
    QCOMPARE(box.text, failureMessage(model.failure(), DataMoment::Opening).text);
    QVERIFY(box.text.contains(QLatin1String("regel 71")));
    QCOMPARE(f.fakes.navigator.roads, QStringList{"menu"});
    QVERIFY(!fakes::window(QStringLiteral("frmVorsani2")));
}

void TestFrmVorsani2::badDataAtNogEensGoesToTheMenu()
{
    Fixture f;
    Vorsani2Model model;
    QPointer<frmVorsani2> w = openExercise<frmVorsani2>(model);
    QVERIFY(w);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QTest::mouseClick(child<QPushButton>(w, "cmdControleer"), Qt::LeftButton);

    QByteArray shortLine = "1|I|I\r\n";
    QVERIFY(f.folder.write(QStringLiteral("vorsani.txt"), shortLine));
    QTest::mouseClick(child<QPushButton>(w, "cmdVolgende"), Qt::LeftButton);
    QCOMPARE(f.fakes.dialogs.boxes.size(), 2);
    const auto &box = f.fakes.dialogs.boxes.last();
    QCOMPARE(box.title, QStringLiteral("Fout in de oefengegevens"));
    QCOMPARE(box.text, failureMessage(model.failure(), DataMoment::DuringExercise).text);
    QVERIFY(box.text.contains(QLatin1String("regel 1")));
    QCOMPARE(f.fakes.navigator.roads, (QStringList{"menu", "sluithelp2"}));
    QTRY_VERIFY(!w);
}

void TestFrmVorsani2::missingPicturesLeaveTheAreaEmpty()
{
    QTemporaryDir empty;
    // Replaces the folder that init() had set. The pictures are looked up there, while the
    // sentences come from the fixture's own working folder and are still found.
    setProgramFolder(empty.path());
    Fixture f;
    Vorsani2Model model;
    Opened o(model);
    QVERIFY(o.ok());
    QVERIFY(child<QLabel>(o.window, "img01")->pixmap().isNull());
    // Calls the timer's slot directly, so that the next picture is tried at once and not after six
    // seconds.
    o.window->Timer1_Timer();
    QVERIFY(child<QLabel>(o.window, "img01")->pixmap().isNull());
    // The exercise itself is whole: ten sentences and ten answers.
    for (int i = 0; i < Vorsani2Model::Rows; ++i) {
        QVERIFY(!child<QLabel>(o.window, name("lblZin1", i))->text().isEmpty());
        QVERIFY(!answerLabel(o.window, i)->text().isEmpty());
    }
}

// Every 6 s the next of five pictures: each is decoded once while the screen is open, and again
// only when its file has changed (a new picture, or one that cannot be read any more).
void TestFrmVorsani2::picturesOfTheCycleAreDecodedOnce()
{
    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkdir(QStringLiteral("Beeld")));
    const QDir built(qEnvironmentVariable("VORSANI_PROGRAM_DIR") + QStringLiteral("/Beeld"));
    for (const QString &picture : built.entryList(QDir::Files))
        QVERIFY(QFile::copy(built.filePath(picture), program.filePath(QStringLiteral("Beeld/") + picture)));
    setProgramFolder(program.path());
    Fixture f;
    Vorsani2Model model;
    Opened o(model);
    QVERIFY(o.ok());
    QLabel *img01 = child<QLabel>(o.window, "img01");
    // The pixmap of each turn, by its cache key: a picture decoded again is a new pixmap.
    const auto round = [&] {
        QList<qint64> keys;
        for (int turn = 0; turn < 5; ++turn) {
            keys << img01->pixmap().cacheKey();
            o.window->Timer1_Timer();
        }
        return keys;
    };
    // The opening shows the first picture, and so does the first turn of a new cycle.
    const qint64 opening = img01->pixmap().cacheKey();
    o.window->Timer1_Timer();
    QCOMPARE(model.img01Picture(), QStringLiteral("romeinen1.gif"));
    QCOMPARE(img01->pixmap().cacheKey(), opening);
    const QList<qint64> first = round();
    QCOMPARE(QSet<qint64>(first.begin(), first.end()).size(), 5);
    QVERIFY(!first.contains(QPixmap().cacheKey()));
    QCOMPARE(round(), first);

    const auto rewrite = [&](const char *picture, const QByteArray &bytes) {
        QFile file(program.filePath(QStringLiteral("Beeld/") + QLatin1String(picture)));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    };
    QVERIFY(rewrite("romeinen3.gif", fakes::gif({40, 30}, {40, 30})));
    QVERIFY(rewrite("romeinen4.gif", QByteArray("geen plaatje")));
    const QList<qint64> changed = round();
    QCOMPARE(changed[0], first[0]);
    QCOMPARE(changed[1], first[1]);
    QVERIFY(changed[2] != first[2]);
    QCOMPARE(changed[3], QPixmap().cacheKey()); // the area is empty at its turn
    QCOMPARE(changed[4], first[4]);
    QCOMPARE(round(), changed);
}

// A sentence that runs on over the picture is drawn straight onto it: around its letters the
// picture shows, not a ground of the screen's grey.
void TestFrmVorsani2::longSentencesLieOnThePicture()
{
    Fixture f(1, 1, 2); // Roman numerals to their numbers
    QVERIFY(f.folder.write(QStringLiteral("vorsani.txt"), QByteArray("14|XIV|MMMDCCCLXXXVIII|3888\r\n").repeated(80)));
    Vorsani2Model model;
    Opened o(model);
    QVERIFY(o.ok());
    QLabel *gap = gapLabel(o.window, 2);
    const QRect picture = child<QLabel>(o.window, "img01")->geometry();
    QVERIFY2(gap->geometry().intersects(picture), "the sentence should reach the picture");
    // The gap's corner lies in the room left around its text for the focus frame: no letter there.
    const QPoint corner = gap->geometry().bottomRight() - QPoint(1, 1);
    QVERIFY(picture.contains(corner));
    const QColor withGap = o.window->grab(QRect(gap->parentWidget()->mapTo(o.window, corner), QSize(1, 1))).toImage().pixelColor(0, 0);
    gap->hide();
    const QColor withoutGap = o.window->grab(QRect(gap->parentWidget()->mapTo(o.window, corner), QSize(1, 1))).toImage().pixelColor(0, 0);
    QCOMPARE(withGap, withoutGap);
}

void TestFrmVorsani2::frameIcons()
{
    Fixture f;
    Vorsani2Model model;
    QPointer<frmVorsani2> w = openExercise<frmVorsani2>(model);
    QVERIFY(w);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QVERIFY(!child(w, "imgInstellen")); // this exercise has no settings
    QTest::mouseClick(child(w, "imgHelp"), Qt::LeftButton);
    QTest::mouseClick(child(w, "imgSluiten"), Qt::LeftButton);
    QCOMPARE(f.fakes.navigator.roads, (QStringList{"help2", "menu", "sluithelp2"}));
    QTRY_VERIFY(!w);
}

// The class with Q_OBJECT is declared in a .cpp file, so the code that moc makes for it has to be
// included at the end.
QTEST_MAIN(TestFrmVorsani2)
#include "tst_frmvorsani2.moc"

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "SeriesScreen.h"

#include "Accessible.h"
#include "Announcer.h"
#include "Dialogs.h"
#include "Pictures.h"
#include "SeriesModel.h"
#include "Twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vorsani {

namespace {

// The number to convert sits left of the big picture; the longest numeral must still fit there.
constexpr int kVraagPoints = 22;
// Comes to 4320 twips. The 240 must match the x of lblVraag in buildQuestion, and 4680 is fixed
// here although img01 gets its place from SeriesLayout.
constexpr int kVraagRoom = 4680 - 240 - 120; // twips from lblVraag to just before img01
constexpr int kOplossingPoints = 18;

} // namespace

// Builds the controls first, because connectModel() and the tab order use their pointers. Nothing
// here calls refresh(): it is virtual, and a subclass's version would not run from this
// constructor.
SeriesScreen::SeriesScreen(ScreenKind kind, SeriesModel &model, const SeriesLayout &layout,
                           const QString &label3, QWidget *parent)
    : ExerciseScreen(kind, model, parent)
    , model(model)
{
    buildPictures(layout);
    buildQuestion(layout, label3);
    buildButtons(layout);
    buildScore();
    buildSettings();
    buildAnswerBox(layout);
    connectModel();

    // From the answer box Tab goes to what judges it, before the settings and the toolbar.
    setTabOrder(txtAntwoord, cmdJuist);
    setTabOrder(cmdJuist, cmdVolgende);
    // Tab skips hidden and disabled buttons, so the chain leads to whichever of the three
    // refresh() has on show.
    setTabOrder(cmdVolgende, cmdNogEens);
    txtAntwoord->setFocus();
}

void SeriesScreen::buildPictures(const SeriesLayout &layout)
{
    buildImg01(layout.img01, layout.img01Border);
    pictureArea(playArea(), "img02", {240, 3360, 2175, 2895}, SeriesModel::img02Picture());
}

void SeriesScreen::buildQuestion(const SeriesLayout &layout, const QString &label3)
{
    lblOpgave = label(playArea(), "lblOpgave", QStringLiteral("Maak dit getal :"), TwRect{240, 120, 4320, 480},
                      Font::arial(14).bold(), Colour::DarkBlue);
    // The 600 twips of width only serve until showFittedVraag() sizes the label to its text.
    lblVraag = label(playArea(), "lblVraag", QStringLiteral("00"), TwRect{240, 600, 600, 540},
                     Font::arial(kVraagPoints).bold(), Colour::DeepRed);
    label(playArea(), "Label3", label3, layout.label3, Font::arial(12).bold())->setWordWrap(true);
}

// The three buttons share one row. Each belongs to a different model state, so refresh() shows at
// most one of them.
void SeriesScreen::buildButtons(const SeriesLayout &layout)
{
    cmdJuist = button(playArea(), "cmdJuist", QStringLiteral("Juist ?"), {layout.cmdJuistX, 2400, 1695, 855}, buttonFont());
    cmdVolgende = button(playArea(), "cmdVolgende", QStringLiteral("Volgende"), {layout.cmdVolgendeX, 2400, 1935, 855},
                         buttonFont());
    cmdNogEens = button(playArea(), "cmdNogEens", QStringLiteral("Nog eens ?"), {layout.cmdNogEensX, 2400, 2295, 855},
                        buttonFont());
}

void SeriesScreen::buildScore()
{
    imgControle = pictureArea(playArea(), "imgControle", {3000, 3600, 735, 735});
    // Centred over the score so the text keeps clear of the picture it starts beside.
    label(playArea(), "lbl1", QStringLiteral("JE SCORE IS"), TwRect{2160, 4560, 2400, 360}, Font::arial(11).bold(),
          Colour::Black, Qt::AlignHCenter | Qt::AlignVCenter);
    lblScore = label(playArea(), "lblScore", QStringLiteral("0"), TwRect{2640, 4920, 420, 420}, Font::arial(14).bold(),
                     Colour::DarkBlue, Qt::AlignRight | Qt::AlignVCenter);
    label(playArea(), "lbl2", QStringLiteral("op"), TwRect{3120, 4920, 600, 420}, Font::arial(14).bold());
    lblMaxScore = label(playArea(), "lblMaxScore", QStringLiteral("0"), TwRect{3840, 4920, 720, 420},
                        Font::arial(14).bold(), Colour::DarkBlue);
    lblOplossing2 = label(playArea(), "lblOplossing2", QStringLiteral("Het juiste antwoord is :"),
                          TwRect{360, 6360, 4200, 420}, Font::arial(12).bold());
    lblOplossing = label(playArea(), "lblOplossing", QString(), TwRect{960, 6840, 3600, 540},
                         Font::arial(kOplossingPoints).bold(), Colour::DeepRed, Qt::AlignCenter);
}

// Must come after buildScore(): the frame spans y 6000 to 7335, over the solution labels at 6360
// to 7380, and later siblings lie on top.
void SeriesScreen::buildSettings()
{
    fraInstellen2 = yellowFrame(playArea(), "fraInstellen2", QStringLiteral("hoeveel oefeningen ? "),
                                {720, 6000, 3135, 1335}, Font::arial(10).bold(), 9);
    const char *captions[] = {"10", "30", "50"};
    // i runs from 0 to 2 but the model counts options from 1: i = 2 makes opt3 at x 2160,
    // captioned 50, and chooses option 3.
    for (int i = 0; i < 3; ++i) {
        opt[i] = option(fraInstellen2, QStringLiteral("opt%1").arg(i + 1), QLatin1String(captions[i]),
                        {240 + 960 * i, 300, 840, 375}, Font::arial(11).bold());
        // Uses clicked, not toggled: the setChecked() in refresh() emits no clicked, so showing
        // the model never writes back to it.
        connect(opt[i], &QRadioButton::clicked, this, [this, i] { model.chooseLength(i + 1); });
    }
    QPushButton *sluiten = button(fraInstellen2, "cmdInstellen", QStringLiteral("Sluiten"), {960, 780, 1215, 435},
                                  Font::arial(10).bold());
    // Closing starts a new series even when the length stayed the same, so the score returns to 0.
    connect(sluiten, &QPushButton::clicked, &model, &SeriesModel::closeSettings);
    for (QRadioButton *o : opt) {
        setSpoken(o, o->text(), QStringLiteral("oefeningen"));
        pressOnEnter(o, sluiten);
    }
    fraInstellen2->hide();
}

// Below the play area: the box the pupil types into, on a coloured frame.
void SeriesScreen::buildAnswerBox(const SeriesLayout &layout)
{
    // Made before the text box so that it lies beneath it. With the attribute off, the frame
    // receives mouse clicks itself.
    shape(playArea(), "Frame1", {layout.frame1X, 8760, 4455, 855}, Colour::DarkBlue)
        ->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    txtAntwoord = new QLineEdit(playArea());
    txtAntwoord->setObjectName(QStringLiteral("txtAntwoord"));
    txtAntwoord->setGeometry(twRect(layout.txtAntwoordX, 8880, 4215, 495));
    txtAntwoord->setMaxLength(15);
    txtAntwoord->setAlignment(Qt::AlignCenter);
    txtAntwoord->setFont(Font::arial(14).bold());
    setSpoken(txtAntwoord, QStringLiteral("Je antwoord"));
    markFocus(txtAntwoord);
    // textEdited fires for the pupil's typing but not for setText(), so refresh() can fill the box
    // without calling setAntwoord() again.
    connect(txtAntwoord, &QLineEdit::textEdited, &model, &SeriesModel::setAntwoord);
}

// The model emits changed before its more specific signals, so refresh() has already updated
// texts, visibility and enabling when the handlers below move the focus or announce something.
void SeriesScreen::connectModel()
{
    connect(cmdJuist, &QPushButton::clicked, &model, &SeriesModel::judge);
    connect(cmdVolgende, &QPushButton::clicked, &model, &SeriesModel::next);
    connect(cmdNogEens, &QPushButton::clicked, &model, &SeriesModel::restart);
    connect(this, &ScreenFrame::instellenClicked, this, &SeriesScreen::imgInstellen_Click);

    // refresh() is virtual, so a subclass's override is the one that runs.
    connect(&model, &SeriesModel::changed, this, &SeriesScreen::refresh);
    connect(&model, &SeriesModel::questionShown, this, [this] {
        txtAntwoord->setFocus();
        announce(this, lblVraag->accessibleName());
    });
    // Judging disables the answer box, so the focus needs a new place; refresh() has just enabled
    // this button.
    connect(&model, &SeriesModel::judged, this, [this] {
        cmdVolgende->setFocus(); // its description says the judgement
        announce(this, lblScore->accessibleName());
    });
    connect(&model, &SeriesModel::seriesEnded, this, &SeriesScreen::showEndMessage);
}

// The keys, then the first question.
QString SeriesScreen::openingWords() const
{
    // Read at the moment of speaking, so it gives the question that refresh() last stored in the
    // label's accessible name.
    return answeringKeys() + QLatin1Char(' ') + lblVraag->accessibleName();
}

void SeriesScreen::imgInstellen_Click()
{
    // Emits changed, so refresh() has already run when the next line tests whether the frame is
    // visible.
    model.openSettings();
    if (fraInstellen2->isVisible())
        opt[model.chosenOption() - 1]->setFocus(Qt::TabFocusReason);
}

// The order matters: closeEndMessage() makes refresh() show and enable cmdNogEens, and a disabled
// button cannot take the focus.
void SeriesScreen::showEndMessage()
{
    dialogs().message(this, SeriesModel::endTitle(), SeriesModel::endText(), Dialogs::Icon::Information);
    model.closeEndMessage();
    cmdNogEens->setFocus();
}

// Starts from the full size on every call, so a short text after a long one is large again.
void SeriesScreen::showFitted(QLabel *area, const QString &text, int points, int room)
{
    // A long numeral gets a smaller font rather than being cut off or running under the picture.
    Font f = Font::arial(points).bold();
    // Goes down one point at a time and stops at 10, even if the text is still too wide: from 22
    // that is at most 12 steps.
    while (f.points() > 10 && QFontMetrics(f).horizontalAdvance(text) > room)
        f = f.withPoints(f.points() - 1);
    area->setFont(f);
    area->setText(text);
}

void SeriesScreen::showFittedVraag()
{
    // The room is kept in twips, while showFitted() measures in pixels.
    showFitted(lblVraag, model.lblVraag(), kVraagPoints, tw(kVraagRoom));
    lblVraag->adjustSize(); // sizes to its text
}

// Sets every control from the model's present state, without relying on what was shown before. It
// runs on each changed signal, so also at every keystroke.
void SeriesScreen::refresh()
{
    lblOpgave->setText(model.lblOpgave());
    showFittedVraag();
    lblScore->setText(QString::number(model.Score()));
    // Counts the questions judged so far, not the length of the series: two right out of three
    // reads 2 op 3, even in a series of 10.
    lblMaxScore->setText(QString::number(model.AantalGemaakt()));
    showFitted(lblOplossing, model.lblOplossing(), kOplossingPoints, lblOplossing->width() - px(4));
    lblOplossing->setVisible(model.solutionShown());
    lblOplossing2->setVisible(model.solutionShown());
    imgControle->setPixmap(storedPicture(model.lastJudgedRight() ? QStringLiteral("goed.png")
                                                                   : QStringLiteral("fout.png")));
    imgControle->setVisible(model.faceShown());
    speakJudgement();

    const auto showButton = [](QPushButton *b, bool shown) {
        // Hiding alone is not enough: click() still works on a hidden button, but not on a
        // disabled one.
        b->setVisible(shown);
        b->setEnabled(shown);
    };
    showButton(cmdJuist, model.juistShown());
    showButton(cmdVolgende, model.volgendeShown());
    showButton(cmdNogEens, model.nogEensShown());

    // While the pupil types, the texts are equal and the box is left alone; setText() would throw
    // the cursor to the end.
    if (txtAntwoord->text() != model.txtAntwoord())
        txtAntwoord->setText(model.txtAntwoord());
    txtAntwoord->setEnabled(model.answerEnabled());

    fraInstellen2->setVisible(model.settingsShown());
    // The index is in range because chooseLength() ignores anything outside 1 to 3.
    opt[model.chosenOption() - 1]->setChecked(true);
}

// What the pictures and numbers say, in words a screen reader reads: the question, the face, the
// score and the right answer. The answer box carries the question, so it can be heard again.
void SeriesScreen::speakJudgement()
{
    // With the model's starting texts this reads: Maak dit getal : 00.
    const QString question = model.lblOpgave() + QLatin1Char(' ') + model.lblVraag();
    setSpoken(lblVraag, question);
    setSpoken(txtAntwoord, QStringLiteral("Je antwoord"), question);
    const QString face = model.lastJudgedRight() ? QStringLiteral("Juist!") : QStringLiteral("Fout!");
    // Outside the Judged state the face is hidden, so its words are emptied too.
    setSpoken(imgControle, model.faceShown() ? face : QString());
    setSpoken(lblScore, QStringLiteral("JE SCORE IS %1 op %2").arg(model.Score()).arg(model.AantalGemaakt()));
    const bool solution = model.solutionShown() && !model.lblOplossing().isEmpty();
    setSpoken(lblOplossing, solution ? lblOplossing2->text() + QLatin1Char(' ') + model.lblOplossing() : QString());
    // The button that takes the focus after a judgement tells the judgement too.
    if (model.faceShown()) {
        // Needs the accessible name set just above. A wrong answer with solution XIV gives: Fout!
        // Het juiste antwoord is : XIV.
        const QString said = solution ? face + QLatin1Char(' ') + lblOplossing->accessibleName() + QLatin1Char('.') : face;
        setSpoken(cmdVolgende, cmdVolgende->text(), said);
    }
}

// Enter does what the pupil would click next, so a whole series can be done from the keyboard.
void SeriesScreen::keyPressEvent(QKeyEvent *event)
{
    // Key_Return is the main key and Key_Enter the one on the keypad; other keys go on to the base
    // class.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        ScreenFrame::keyPressEvent(event);
        return;
    }
    // A click changes the state at once, so separate ifs would judge and move on in one key press.
    // While the end message is open none of the three holds, and Enter does nothing.
    if (model.juistShown())
        cmdJuist->click();
    else if (model.volgendeShown())
        cmdVolgende->click();
    else if (model.nogEensShown())
        cmdNogEens->click();
}

} // namespace vorsani

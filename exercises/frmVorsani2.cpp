// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "frmVorsani2.h"

#include "Accessible.h"
#include "Announcer.h"
#include "ClickLabel.h"
#include "Dialogs.h"
#include "Look.h"
#include "Pictures.h"
#include "Twips.h"
#include "Vorsani2Model.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace vorsani {

namespace {

using Zin = Vorsani2Model::Zin;

// Where the controls of the exercise stand, in twips.
struct Layout {
    int rowTop, rowStep;         // row i is at rowTop + rowStep * i
    int vinkjeX, vinkjeDy, vinkjeSize;
    int zinX;                    // the questions
    int gapAfterQuestion;        // from the end of a question's text to its gap
    int antwoordX;               // the answer column
    TwRect img01;
    TwRect cmdControleer, cmdVolgende;
    TwRect lbl1, lblScore, lbl2, lblMaxScore;
};

constexpr Layout kLayout{
    .rowTop = 1440,
    .rowStep = 600,
    .vinkjeX = 120,
    .vinkjeDy = -120,
    .vinkjeSize = 495,
    .zinX = 720,
    .gapAfterQuestion = 120,
    .antwoordX = 9060,
    .img01 = {4680, 1440, 4140, 5745},
    .cmdControleer = {5760, 7440, 1695, 735},
    .cmdVolgende = {9120, 7440, 1935, 735},
    .lbl1 = {5400, 7320, 2295, 375},
    .lblScore = {5520, 7680, 615, 615},
    .lbl2 = {6120, 7680, 975, 615},
    .lblMaxScore = {7080, 7680, 735, 615},
};

Font rowFont()
{
    return Font::arial(14.25).bold();
}

int rowTop(int i)
{
    return kLayout.rowTop + kLayout.rowStep * i;
}

QString indexed(const char *name, int i)
{
    return QLatin1String(name) + QString::number(i);
}

// Room around the text of an answer or a gap for the focus frame, so the text stays in its place.
int focusRoom()
{
    return px(3);
}

// The text's own width in its font, trailing blanks included, as the layout measures questions.
int textWidth(const QLabel *label)
{
    return QFontMetrics(label->font()).horizontalAdvance(label->text());
}

// A label of one line whose text starts at `textLeft`, `textTop` (pixels), with room for the focus
// frame around it.
void placeText(QLabel *label, int textLeft, int textTop)
{
    const int room = label->margin();
    label->setGeometry(textLeft - room, textTop - room, textWidth(label) + 2 * room,
                       QFontMetrics(label->font()).height() + 2 * room);
}

// An answer or a gap: a label of the row font that the keyboard reaches and clicks as any
// ClickLabel, with its focus frame. A picked-up answer shows a light card around it.
class RowLabel : public ClickLabel {
    Q_OBJECT
public:
    explicit RowLabel(QWidget *parent) : ClickLabel(parent)
    {
        setFont(rowFont());
        setMargin(focusRoom());
        // A held key goes on clicking: on an answer it picks up and, on the gap that then has the
        // keyboard, places.
        setRepeatsWhileHeld(true);
    }

    void setSelected(bool selected)
    {
        if (m_selected == selected)
            return;
        m_selected = selected;
        setAutoFillBackground(selected);
        update();
    }

protected:
    // The card's frame gives way to the keyboard's mark, which stands on the same edge.
    void paintEvent(QPaintEvent *event) override
    {
        ClickLabel::paintEvent(event);
        if (!m_selected || showsFocusMark(this))
            return;
        QPainter p(this);
        const int w = px(2);
        p.setPen(QPen(Colour::DarkBlue, w));
        p.drawRect(rect().adjusted(w / 2, w / 2, -(w + 1) / 2, -(w + 1) / 2));
    }

private:
    bool m_selected = false;
};

// lblAntwoord(k): any mouse button picks the answer up; moving with the button held drags it.
class AnswerLabel final : public RowLabel {
    Q_OBJECT
public:
    AnswerLabel(QWidget *parent, int k) : RowLabel(parent), m_k(k)
    {
        setObjectName(indexed("lblAntwoord", k));
        setCursor(handCursor());
        QPalette p = palette();
        p.setColor(QPalette::WindowText, Colour::DarkBlue);
        p.setColor(QPalette::Window, Colour::LightYellow);
        // A placed answer stays readable on the screen's light grey (3 to 1), as disabled text is. A
        // disabled label draws its text in the Text role, not in WindowText as an enabled one does.
        p.setColor(QPalette::Disabled, QPalette::WindowText, Colour::PlacedGrey);
        p.setColor(QPalette::Disabled, QPalette::Text, Colour::PlacedGrey);
        setPalette(p);
    }

    // The answer was picked up by the press just made: moving on with the button held drags it.
    void armDrag() { m_dragging = true; }

signals:
    void pressed(); // any button

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        m_pressPos = event->position().toPoint();
        m_dragging = false;
        emit pressed();
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        event->accept();
        if (!m_dragging || event->buttons() == Qt::NoButton)
            return;
        if ((event->position().toPoint() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
            return;
        m_dragging = false;
        startDrag();
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        m_dragging = false; // a click: the answer stays picked up for a click on a gap
    }

private:
    void startDrag()
    {
        auto *mime = new QMimeData;
        mime->setData(frmVorsani2::mimeType(), QByteArray::number(m_k));
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->setPixmap(card());
        drag->setHotSpot(m_pressPos);
        drag->exec(Qt::MoveAction);
    }

    // The answer as a small light-yellow card that follows the pointer; the label stays in place.
    QPixmap card() const
    {
        QPixmap pixmap(size());
        pixmap.fill(Colour::LightYellow);
        QPainter p(&pixmap);
        p.setPen(QPen(Colour::DarkBlue, px(1)));
        p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
        p.setFont(font());
        p.drawText(contentsRect().adjusted(margin(), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
        return pixmap;
    }

    int m_k;
    QPoint m_pressPos;
    bool m_dragging = false;
};

// lblZin2(i): takes a dropped answer, or the answer picked up before a click on it.
class GapLabel final : public RowLabel {
    Q_OBJECT
public:
    GapLabel(QWidget *parent, int i, const Vorsani2Model &model) : RowLabel(parent), m_i(i), m_model(model)
    {
        setObjectName(indexed("lblZin2", i));
        setAcceptDrops(true);
        connect(this, &ClickLabel::clicked, this, &GapLabel::placeAsked);
    }

signals:
    void placeAsked(); // by drop, click or key: the answer picked up goes here, if the gap takes it

protected:
    // Nothing changes while an answer passes over: the drag's pointer alone says whether it fits.
    void dragEnterEvent(QDragEnterEvent *event) override { answer(event, false); }
    void dragMoveEvent(QDragMoveEvent *event) override { answer(event, false); }
    void dropEvent(QDropEvent *event) override { answer(event, true); }

    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        emit placeAsked();
    }

private:
    void answer(QDropEvent *event, bool drop)
    {
        if (fits(event->mimeData()) && (!drop || placed()))
            event->acceptProposedAction();
        else
            event->ignore();
    }

    // Asks for the drop; the gap took the answer when it no longer takes one.
    bool placed()
    {
        emit placeAsked();
        return !m_model.canPlace(m_i);
    }

    // Only an answer of this screen, the one last picked up, into a gap that takes it.
    bool fits(const QMimeData *mime) const
    {
        if (!mime || !mime->hasFormat(frmVorsani2::mimeType()))
            return false;
        bool number = false;
        const int k = mime->data(frmVorsani2::mimeType()).toInt(&number);
        return number && k == m_model.txtAntwoord() && m_model.canPlace(m_i);
    }

    int m_i;
    const Vorsani2Model &m_model;
};

QPixmap markPicture(Vorsani2Model::Mark mark)
{
    switch (mark) {
    case Vorsani2Model::Mark::Juist: return storedPicture(QStringLiteral("vinkje.png"));
    case Vorsani2Model::Mark::Fout: return storedPicture(QStringLiteral("kruis.png"));
    case Vorsani2Model::Mark::None: break;
    }
    return {};
}

void showButton(QPushButton *button, bool shown)
{
    button->setVisible(shown);
    button->setEnabled(shown);
}

} // namespace

QString frmVorsani2::mimeType()
{
    return QStringLiteral("application/x-vorsani-antwoord");
}

frmVorsani2::frmVorsani2(Vorsani2Model &model, QWidget *parent)
    : ExerciseScreen(ScreenKind::Vorsani2, model, parent)
    , model(model)
{
    buildInstructions();
    buildImg01(kLayout.img01);
    buildRows();
    buildAnswerColumn();
    buildButtons();
    buildScore();
    buildTabOrder();

    connect(&model, &Vorsani2Model::changed, this, &frmVorsani2::refresh);
    connect(&model, &Vorsani2Model::sentencesShown, this, [this] { lblAntwoord[0]->setFocus(); });
    connect(&model, &Vorsani2Model::solutionsReady, this, &frmVorsani2::showSolutions);

    refresh();
    lblAntwoord[0]->setFocus();
}

void frmVorsani2::buildInstructions()
{
    const Font instruction = Font::arial(15.75).bold();
    label(playArea(), "Label2", QStringLiteral("Vervang de stippellijntjes door de juiste getallen."), TwPoint{240, 120},
          instruction.underline(), Colour::DarkBlue);
    label(playArea(), "Label1", QStringLiteral("-> Klik eerst op het juiste getal uit de kolom rechts."), TwPoint{240, 480},
          instruction, Colour::DarkRed);
    label(playArea(), "Label5", QStringLiteral("-> Sleep het getal daarna tot op het stippellijntje."), TwPoint{240, 840},
          instruction, Colour::DarkRed);

    // An arrow from the instructions down to the answer column, and the rule before the column.
    line(playArea(), "Line2", {8040, 720}, {9480, 720}, 5, Colour::DarkRed);
    line(playArea(), "Line3", {9480, 720}, {9480, 1320}, 5, Colour::DarkRed);
    line(playArea(), "Line6", {9360, 1200}, {9480, 1320}, 5, Colour::DarkRed);
    line(playArea(), "Line7", {9600, 1200}, {9480, 1320}, 5, Colour::DarkRed);
    line(playArea(), "Line1", {8880, 1560}, {8880, 7080}, 5, Colour::DarkBlue);
}

void frmVorsani2::buildRows()
{
    for (int i = 0; i < Vorsani2Model::Rows; ++i) {
        imgVinkje[i] = pictureArea(playArea(), indexed("imgVinkje", i),
                                   {kLayout.vinkjeX, rowTop(i) + kLayout.vinkjeDy, kLayout.vinkjeSize, kLayout.vinkjeSize});
        lblZin1[i] = label(playArea(), indexed("lblZin1", i), QString(), TwPoint{kLayout.zinX, rowTop(i)}, rowFont(),
                           Colour::DarkBlue);

        auto *gap = new GapLabel(playArea(), i, model);
        connect(gap, &GapLabel::placeAsked, this, [this, i] { lblZin2_DragDrop(i); });
        lblZin2[i] = gap;
    }
}

void frmVorsani2::buildAnswerColumn()
{
    for (int k = 0; k < Vorsani2Model::Rows; ++k) {
        auto *answer = new AnswerLabel(playArea(), k);
        connect(answer, &AnswerLabel::pressed, this, [this, k] { lblAntwoord_MouseDown(k); });
        connect(answer, &ClickLabel::clicked, this, [this, k] { lblAntwoord_KeyPress(k); });
        lblAntwoord[k] = answer;
    }
}

void frmVorsani2::buildButtons()
{
    const Font big = Font::arial(18).bold();
    cmdControleer = button(playArea(), "cmdControleer", QStringLiteral("Juist ?"), kLayout.cmdControleer, big, Colour::Yellow);
    cmdVolgende = button(playArea(), "cmdVolgende", QStringLiteral("Nog eens"), kLayout.cmdVolgende, big, Colour::Green);
    for (QPushButton *b : {cmdControleer, cmdVolgende})
        b->setAutoDefault(true); // Enter presses the button that has the focus
    connect(cmdControleer, &QPushButton::clicked, this, &frmVorsani2::cmdControleer_Click);
    connect(cmdVolgende, &QPushButton::clicked, this, &frmVorsani2::cmdVolgende_Click);
}

void frmVorsani2::buildScore()
{
    lbl1 = label(playArea(), "lbl1", QStringLiteral("JE SCORE IS"), kLayout.lbl1, Font::arial(15.75).bold(), Colour::Blue,
                 Qt::AlignCenter);
    lblScore = label(playArea(), "lblScore", QStringLiteral("0"), kLayout.lblScore, Font::arial(27.75).bold(), Colour::Blue,
                     Qt::AlignRight | Qt::AlignVCenter);
    lbl2 = label(playArea(), "lbl2", QStringLiteral("op"), kLayout.lbl2, Font::arial(24).bold(), Colour::Red, Qt::AlignCenter);
    lblMaxScore = label(playArea(), "lblMaxScore", QStringLiteral("10"), kLayout.lblMaxScore, Font::arial(27.75).bold(),
                        Colour::Blue);
}

// Tab goes down the answers, then down the gaps, then to the buttons.
void frmVorsani2::buildTabOrder()
{
    QList<QWidget *> order;
    for (QLabel *a : lblAntwoord)
        order << a;
    for (QLabel *g : lblZin2)
        order << g;
    order << cmdControleer << cmdVolgende;
    for (int n = 1; n < order.size(); ++n)
        setTabOrder(order[n - 1], order[n]);
}

void frmVorsani2::SchikZinnen()
{
    for (int i = 0; i < Vorsani2Model::Rows; ++i) {
        const int gapLeft = lblZin1[i]->x() + textWidth(lblZin1[i]) + tw(kLayout.gapAfterQuestion);
        // A long sentence runs on over the picture, drawn straight onto it as every label is.
        placeText(lblZin2[i], gapLeft, lblZin1[i]->y());
    }
}

void frmVorsani2::refresh()
{
    for (int i = 0; i < Vorsani2Model::Rows; ++i) {
        const Zin &zin = model.zin(i);
        lblZin1[i]->setText(zin.lblZin1);
        setSpoken(lblZin1[i], zin.lblZin1);
        lblZin1[i]->resize(textWidth(lblZin1[i]), QFontMetrics(lblZin1[i]->font()).height());
        lblZin2[i]->setText(zin.lblZin2);
        setTextColour(lblZin2[i], zin.markedWrong() ? Colour::DarkRed : Colour::DarkBlue);
        imgVinkje[i]->setPixmap(markPicture(zin.imgVinkje));
        speakRow(i);
    }
    SchikZinnen();

    for (int k = 0; k < Vorsani2Model::Rows; ++k) {
        const auto &answer = model.antwoord(k);
        auto *label = static_cast<RowLabel *>(lblAntwoord[k]);
        label->setText(answer.text);
        placeText(label, tw(kLayout.antwoordX), tw(rowTop(k)));
        label->setEnabled(answer.enabled);
        const bool pickedUp = answer.enabled && model.MagPlaatsen() && model.txtAntwoord() == k;
        label->setSelected(pickedUp);
        setSpoken(label, answer.text, !answer.enabled ? QStringLiteral("al gebruikt")
                                      : pickedUp      ? QStringLiteral("opgepakt")
                                                      : QStringLiteral("Spatie pakt het op"));
    }

    showButton(cmdControleer, model.controleerShown());
    showButton(cmdVolgende, model.volgendeShown());
    for (QLabel *score : {lbl1, lblScore, lbl2, lblMaxScore})
        score->setVisible(model.scoreShown());
    lblScore->setText(QString::number(model.Score()));
    setSpoken(lblScore, model.scoreShown() ? QStringLiteral("JE SCORE IS %1 op %2").arg(model.Score()).arg(lblMaxScore->text())
                                             : QString());
}

// A gap is read with its sentence, so the pupil hears where the number goes; a mark says its judgement.
void frmVorsani2::speakRow(int i)
{
    const Zin &zin = model.zin(i);
    const QString mark = zin.imgVinkje == Vorsani2Model::Mark::Juist ? QStringLiteral("Juist!")
                         : zin.imgVinkje == Vorsani2Model::Mark::Fout ? QStringLiteral("Fout!")
                                                                       : QString();
    setSpoken(imgVinkje[i], mark);
    const bool empty = zin.lblZin2 == Vorsani2Model::gap();
    const QString state = !mark.isEmpty() ? mark : empty ? QStringLiteral("stippellijntje") : QStringLiteral("ingevuld");
    setSpoken(lblZin2[i], zin.lblZin1 + QLatin1Char(' ') + zin.lblZin2, state);
}

void frmVorsani2::focusFirstEmptyGap()
{
    for (int i = 0; i < Vorsani2Model::Rows; ++i) {
        if (model.canPlace(i)) {
            lblZin2[i]->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void frmVorsani2::focusNextAnswer()
{
    for (int k = 0; k < Vorsani2Model::Rows; ++k) {
        if (model.antwoord(k).enabled) {
            lblAntwoord[k]->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    cmdControleer->setFocus(Qt::TabFocusReason);
}

void frmVorsani2::lblAntwoord_MouseDown(int k)
{
    if (model.pickUp(k))
        static_cast<AnswerLabel *>(lblAntwoord[k])->armDrag();
}

// Enter or Space on an answer: picked up, the keyboard goes on to the first gap still open.
void frmVorsani2::lblAntwoord_KeyPress(int k)
{
    if (!model.pickUp(k)) {
        if (model.MagPlaatsen())
            announce(this, QStringLiteral("Dat getal staat al in een zin."));
        return;
    }
    announce(this, QStringLiteral("%1 opgepakt").arg(model.antwoord(k).text));
    focusFirstEmptyGap();
}

void frmVorsani2::lblZin2_DragDrop(int i)
{
    if (!model.place(i)) {
        // Said for a gap that cannot take anything now, so a keyboard pupil knows why nothing moved.
        if (!model.MagPlaatsen())
            return;
        const int k = model.txtAntwoord();
        announce(this, !model.canPlace(i) ? QStringLiteral("Dit stippellijntje is al ingevuld.")
                       : k < 0 || !model.antwoord(k).enabled
                           ? QStringLiteral("Pak eerst een getal op uit de kolom rechts.")
                           : QString());
        return;
    }
    // Said at once, as a sighted pupil sees the number land in its sentence.
    announce(this, QStringLiteral("%1 in rij %2").arg(model.zin(i).lblZin2).arg(i + 1));
    // Placed from the keyboard, the keyboard goes on to the next answer to place.
    if (lblZin2[i]->hasFocus())
        focusNextAnswer();
}

void frmVorsani2::cmdControleer_Click()
{
    model.check();
    if (model.scoreShown())
        announce(this, lblScore->accessibleName());
}

void frmVorsani2::cmdVolgende_Click()
{
    model.again();
}

QString frmVorsani2::openingWords() const
{
    return QStringLiteral("Met Tab ga je langs de getallen en de stippellijntjes. Spatie op een getal pakt het op, "
                          "Spatie op een stippellijntje legt het neer. Zijn alle tien zinnen klaar, druk dan op "
                          "Juist ?.");
}

void frmVorsani2::showSolutions(const QString &text)
{
    dialogs().message(this, Vorsani2Model::checkTitle(), text, Dialogs::Icon::Information);
    model.closeSolutions();
    cmdVolgende->setFocus();
}

} // namespace vorsani

#include "frmVorsani2.moc"

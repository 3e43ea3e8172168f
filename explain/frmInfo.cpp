// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "frmInfo.h"

#include "Accessible.h"
#include "Announcer.h"
#include "Look.h"
#include "Pictures.h"
#include "Twips.h"
#include "fraConverteren.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace vorsani {

namespace {

// Each button in its own colour, top to bottom; the two Afspraken buttons share one.
const QColor kButtonColours[] = {
    Colour::Yellow, Colour::Green, Colour::Cyan, Colour::PaleCyan, Colour::PaleCyan, Colour::PaleBlue, Colour::Pink,
};

QPlainTextEdit *makeTextBox(QWidget *parent, const char *name, TwRect where, bool scrollBar)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(twRect(where));
    box->setFont(Font::arial(14.25));
    setPaper(box, Colour::LightYellow, Colour::DarkBlue);
    box->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the next button rather than typing a tab into the text.
    box->setTabChangesFocus(true);
    scrollByTouch(box);
    return box;
}

} // namespace

InfoButton::InfoButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setMouseTracking(true);
}

void InfoButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    emit touched(false, false);
}

void InfoButton::mouseMoveEvent(QMouseEvent *event)
{
    QPushButton::mouseMoveEvent(event);
    // A finger that slides on (or a mouse held down) stays with the button it started on; the
    // button it now lies over shows its content, as a mouse moving freely would. Between the
    // buttons, what shows stays.
    InfoButton *under = this;
    if (event->buttons() != Qt::NoButton) {
        QWidget *at = window()->childAt(window()->mapFromGlobal(event->globalPosition().toPoint()));
        under = qobject_cast<InfoButton *>(at);
        if (!under || !under->isEnabled())
            return;
    }
    emit under->touched(false, false);
}

void InfoButton::focusInEvent(QFocusEvent *event)
{
    QPushButton::focusInEvent(event);
    // Only a pupil's own keyboard step counts; focus that lands here for other reasons
    // (a click, the window coming back) must not change what is shown.
    const Qt::FocusReason r = event->reason();
    if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason)
        emit touched(true, r == Qt::BacktabFocusReason);
}

frmInfo::frmInfo(QWidget *parent) : ScreenFrame(ScreenKind::Info, parent)
{
    Label2 = label(playArea(), "Label2", QStringLiteral("Beweeg met de muis over de knoppen."), TwPoint{240, 120},
                   Font::arial(15.75).underline());

    for (int i = 0; i < InfoModel::buttonCount(); ++i) {
        auto *button = new InfoButton(InfoModel::buttonCaption(i + 1), playArea());
        button->setObjectName(QStringLiteral("cmdInfo%1").arg(i + 1));
        button->setGeometry(twRect(240, 720 + 960 * i, 2175, 735));
        button->setFont(Font::arial(15.75).bold());
        setFace(button, kButtonColours[i]);
        markFocus(button);
        // The button shows its text beside it; a keyboard pupil is told where to read it.
        if (InfoModel::buttonElement(i + 1) != InfoModel::Element::Converter)
            setSpoken(button, button->text(), QStringLiteral("Met Tab lees je de tekst."));
        connect(button, &InfoButton::touched, this, [this, i](bool byKeyboard, bool backwards) {
            touch(i + 1, !(byKeyboard && backwards), byKeyboard);
        });
        cmdInfo[i] = button;
    }

    lblInfo = label(playArea(), "lblInfo", QString(), TwPoint{2760, 720}, Font::arial(18).bold().underline());
    img01 = pictureArea(playArea(), "img01", {3240, 720, 7815, 6855}, QString(), true);

    txtInfo = makeTextBox(playArea(), "txtInfo", {2760, 1200, 9135, 6135}, true);
    txtInfoB = makeTextBox(playArea(), "txtInfoB", {2760, 1200, 9135, 3495}, false);
    for (QPlainTextEdit *box : {txtInfo, txtInfoB}) {
        setSpoken(box, QStringLiteral("Informatie"));
        markFocus(box, MarkPlace::Edge);
    }

    m_fraConverteren = new fraConverteren(playArea());
    m_fraConverteren->move(twPoint(2760, 1200));

    // Opening the screen, in this order: the picture, the hand pointer, the hidden content,
    // and the Afspraken buttons away until "De regels" offers them.
    loadPicture(img01, QStringLiteral("rome3.jpg"));
    for (InfoButton *button : cmdInfo)
        button->setCursor(handCursor());
    txtInfo->hide();
    txtInfoB->hide();
    lblInfo->hide();
    m_fraConverteren->hide();
    for (int i : {3, 4}) {
        cmdInfo[i]->hide();
        cmdInfo[i]->setEnabled(false);
    }

    // For a mouse pupil the window itself holds the focus at first, so the start picture stays
    // until a button is touched; the first Tab then reaches "Informatie 1". A pupil who came by the
    // keyboard starts on that button, with its text beside it.
    setFocusPolicy(Qt::ClickFocus);
    if (keyboardFocusVisible()) {
        touch(1, false, true);
        cmdInfo[0]->setFocus(Qt::OtherFocusReason);
    } else {
        setFocus(Qt::OtherFocusReason);
    }
}

void frmInfo::touch(int button, bool focusConverter, bool byKeyboard)
{
    // Hiding the element that holds the focus moves the focus on, which must not count as a touch.
    if (m_applying)
        return;
    if (!m_model.hover(button))
        return;
    m_applying = true;
    toonModel(button, focusConverter, byKeyboard);
    m_applying = false;
}

void frmInfo::toonModel(int button, bool focusConverter, bool byKeyboard)
{
    using Element = InfoModel::Element;
    const Element element = m_model.element();
    const bool afspraken = m_model.afsprakenVisible();

    const std::pair<QWidget *, bool> visibility[] = {
        {img01, element == Element::Picture},
        {txtInfo, element == Element::LongText},
        {txtInfoB, element == Element::ShortText},
        {m_fraConverteren, element == Element::Converter},
        {cmdInfo[3], afspraken},
        {cmdInfo[4], afspraken},
    };
    // Keep the keyboard where the pupil is when the element under the focus goes away.
    if (QWidget *focus = QApplication::focusWidget()) {
        for (const auto &[widget, visible] : visibility) {
            if (!visible && (widget == focus || widget->isAncestorOf(focus)))
                cmdInfo[button - 1]->setFocus(Qt::OtherFocusReason);
        }
    }

    lblInfo->setText(m_model.heading());
    lblInfo->adjustSize();
    lblInfo->setVisible(m_model.headingVisible());

    QPlainTextEdit *box = element == Element::LongText ? txtInfo : element == Element::ShortText ? txtInfoB : nullptr;
    if (box) {
        // A fresh copy every time: whatever was typed into the box is gone.
        box->setPlainText(m_model.text());
        setSpoken(box, m_model.headingVisible() ? m_model.heading() : cmdInfo[button - 1]->text());
        // The text follows its button for a keyboard pupil, who can then scroll it.
        setTabOrder(cmdInfo[button - 1], box);
    }

    for (const auto &[widget, visible] : visibility)
        widget->setVisible(visible);
    for (int i : {3, 4})
        cmdInfo[i]->setEnabled(afspraken);

    if (element == Element::Converter) {
        m_fraConverteren->toonPaneel(focusConverter);
        // The keyboard went on into the converter before the button could be read out: say where.
        if (byKeyboard && focusConverter)
            announce(this, cmdInfo[button - 1]->text() + QStringLiteral(". ") + m_fraConverteren->model().prompt());
    }
}

} // namespace vorsani

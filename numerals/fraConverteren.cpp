// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "fraConverteren.h"

#include "Accessible.h"
#include "Announcer.h"
#include "Dialogs.h"
#include "Look.h"
#include "Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

namespace vorsani {

namespace {

// A safety net behind the explicit routes of ConverterInput: whatever still slips into the box
// is put through the same filter, so the engine never sees a character the pupil could not type.
class FilterValidator : public QValidator {
public:
    FilterValidator(const ConverterModel &model, QObject *parent) : QValidator(parent), m_model(model) {}

    // Repairs the text in place and accepts it, so an edit is corrected rather than refused. The
    // cursor moves back by the number of characters removed before it: in decimal mode "1a2" with
    // pos 3 becomes "12" with pos 2. The model is asked anew each time, so a change of direction
    // needs no new validator.
    State validate(QString &text, int &pos) const override
    {
        const QString kept = m_model.sanitise(text);
        if (kept != text) {
            pos = m_model.sanitise(text.left(pos)).size();
            text = kept;
        }
        return Acceptable;
    }

private:
    const ConverterModel &m_model;
};

} // namespace

ConverterInput::ConverterInput(ConverterModel &model, QWidget *parent) : QLineEdit(parent), m_model(model)
{
    // setValidator does not take ownership; the box deletes the validator as its parent.
    setValidator(new FilterValidator(m_model, this));
}

void ConverterInput::insertPasted(const QString &raw)
{
    // A number copied from a line of text often brings its blanks and line end along.
    const QString pasted = raw.trimmed();
    if (isReadOnly() || pasted.isEmpty())
        return;
    QString resulting = text();
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    resulting.replace(from, hasSelectedText() ? selectedText().size() : 0, pasted);
    if (const auto refused = m_model.refusedPaste(resulting)) {
        emit pasteRefused(*refused);
        return;
    }
    insert(m_model.sanitise(pasted)); // replaces the selection, in capitals as typed
}

void ConverterInput::pasteFrom(int clipboardMode)
{
    insertPasted(QGuiApplication::clipboard()->text(static_cast<QClipboard::Mode>(clipboardMode)));
}

void ConverterInput::keyPressEvent(QKeyEvent *event)
{
    // Paste is caught before the base class sees it, since QLineEdit would insert the raw
    // clipboard text itself.
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Keys without text, such as the arrows, and control characters such as Backspace keep their
    // normal QLineEdit behaviour.
    if (typed.isEmpty() || typed.at(0).unicode() < 32) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QString admitted;
    for (QChar c : typed) {
        if (const auto kept = m_model.filterKey(c))
            admitted += *kept;
    }
    if (admitted.isEmpty()) {
        event->accept(); // swallowed, without a word
        return;
    }
    if (admitted == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // An event's text cannot be changed, so a copy carries the admitted characters: in Roman mode
    // a typed "x" goes on as "X", with the same key, modifiers and repeat data.
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), admitted, event->isAutoRepeat(),
                      ushort(event->count()));
    QLineEdit::keyPressEvent(&changed);
    // Qt looks at the original event to decide whether the parent gets the key too, so the copy's
    // outcome is carried back.
    event->setAccepted(changed.isAccepted());
}

void ConverterInput::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // With the old number selected, the next character typed replaces it.
    selectAll();
}

void ConverterInput::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // The caller owns the standard menu, and popup() returns while it is still open, so the menu
    // has to delete itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        // The label may carry its shortcut after the translated word, so only the beginning is
        // compared.
        if (!action->text().startsWith(pasteText))
            continue;
        // Removes QLineEdit's own paste slot; otherwise one click would paste twice, once
        // unfiltered.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

void ConverterInput::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()
        && !isReadOnly()) {
        // insert() replaces a selection, so it is lifted first and the pasted text is added to the
        // number instead.
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void ConverterInput::dropEvent(QDropEvent *event)
{
    // A move inside the box itself holds only admitted text already.
    if (event->source() == this || !event->mimeData()->hasText() || isReadOnly()) {
        QLineEdit::dropEvent(event);
        return;
    }
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insertPasted(event->mimeData()->text());
    event->acceptProposedAction();
    setFocus(Qt::MouseFocusReason);
}

void ConverterInput::inputMethodEvent(QInputMethodEvent *event)
{
    // Without a commit string the text is still being composed and is not yet part of the input,
    // so it passes unfiltered.
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    // The replacement range is kept, so the filtered text takes the place of the same characters
    // the input method meant to replace.
    filtered.setCommitString(m_model.sanitise(event->commitString()), event->replacementStart(),
                             event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}

fraConverteren::fraConverteren(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("fraConverteren"));
    setFixedSize(twSize(7815, 4455));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(px(1));
    setFill(this, Colour::LightYellow);
    setCaptionColour(this, Colour::Black);
    const Font plain = Font::arial(9.75);
    setFont(plain);

    Frame2 = new QGroupBox(QStringLiteral("Kies hoe je getallen je wil omzetten : "), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twRect(240, 240, 7335, 1395));

    optDecimaalNaarRomeins = option(Frame2, "optDecimaalNaarRomeins",
                                    QStringLiteral("van decimale (Arabische) cijfers naar Romeinse cijfers"),
                                    {240, 360, 6855, 375}, plain);
    optDecimaalNaarRomeins->setChecked(true);
    optRomeinsNaarDecimaal = option(Frame2, "optRomeinsNaarDecimaal",
                                    QStringLiteral("van Romeinse cijfers naar decimale (Arabische) cijfers"),
                                    {240, 840, 6855, 375}, plain);

    // The prompt and the result caption change with the direction; they size themselves to it.
    lblInput = label(this, "lblInput", QString(), TwPoint{360, 1800}, plain);

    txtInput = new ConverterInput(m_model, this);
    txtInput->setObjectName(QStringLiteral("txtInput"));
    txtInput->setGeometry(twRect(360, 2160, 4215, 435));
    txtInput->setFont(Font::arial(14.25).bold());

    cmdWissen = button(this, "cmdWissen", QStringLiteral("Wissen"), {480, 2760, 1455, 495}, plain);
    cmdConverteren = button(this, "cmdConverteren", QStringLiteral("Zet het getal om"), {2280, 2760, 2295, 495}, plain);
    cmdConverteren->setDefault(true);

    lblOutput2 = label(this, "lblOutput2", QString(), TwPoint{360, 3480}, plain);

    lblOutput = label(this, "lblOutput", QString(), TwPoint{360, 3840}, Font::arial(14.25).bold(), Colour::DarkRed);

    connect(txtInput, &ConverterInput::pasteRefused, this, &fraConverteren::meld);
    connect(optDecimaalNaarRomeins, &QRadioButton::clicked, this, &fraConverteren::optDecimaalNaarRomeins_Click);
    connect(optRomeinsNaarDecimaal, &QRadioButton::clicked, this, &fraConverteren::optRomeinsNaarDecimaal_Click);
    connect(cmdWissen, &QPushButton::clicked, this, &fraConverteren::cmdWissen_Click);
    connect(cmdConverteren, &QPushButton::clicked, this, &fraConverteren::cmdConverteren_Click);
    connect(txtInput, &QLineEdit::textChanged, this, &fraConverteren::txtInput_Change);

    txtInput->setMaxLength(m_model.limit());
    // The keyboard arrives in the number box; Tab goes on over the buttons to the direction
    // options, so they are reached forwards too.
    setTabOrder(cmdConverteren, optDecimaalNaarRomeins);
    setTabOrder(optDecimaalNaarRomeins, optRomeinsNaarDecimaal);
    toonModel();
}

// Called after each change of the model. It must leave txtInput alone, because setting its text
// would emit textChanged and lead back here through txtInput_Change.
void fraConverteren::toonModel()
{
    lblInput->setText(m_model.prompt());
    lblInput->adjustSize();
    lblOutput2->setText(m_model.resultCaption());
    lblOutput2->adjustSize();
    lblOutput->setText(m_model.result());
    lblOutput->adjustSize();
    // The box is read out with the question above it, the answer with its caption.
    setSpoken(txtInput, m_model.prompt());
    // For input 42 this reads "Dit getal komt overeen met het Romeinse getal : XLII"; without a
    // result the spoken text is empty.
    setSpoken(lblOutput, m_model.result().isEmpty() ? QString() : m_model.resultCaption() + QLatin1Char(' ') + m_model.result());
}

// Clicking the option that is already chosen also comes here, and empties the box and the result
// just the same.
void fraConverteren::kiesMode(ConverterModel::Mode mode)
{
    m_model.setMode(mode);
    // Emptied before the new limit applies, so nothing of the old input is cut and kept.
    txtInput->clear();
    txtInput->setMaxLength(m_model.limit());
    // Clearing an already empty box emits no textChanged, so the new captions need this call of
    // their own.
    toonModel();
    txtInput->setFocus();
}

void fraConverteren::optDecimaalNaarRomeins_Click()
{
    kiesMode(ConverterModel::Mode::DecimaalNaarRomeins);
}

void fraConverteren::optRomeinsNaarDecimaal_Click()
{
    kiesMode(ConverterModel::Mode::RomeinsNaarDecimaal);
}

void fraConverteren::cmdWissen_Click()
{
    // Emptying a filled box emits textChanged, and txtInput_Change then clears the model's input
    // and result.
    txtInput->clear();
    txtInput->setFocus();
}

void fraConverteren::cmdConverteren_Click()
{
    if (const auto melding = m_model.convert()) {
        meld(*melding);
        return;
    }
    toonModel();
    announce(this, lblOutput->accessibleName()); // the answer appears away from the keyboard's place
}

// A refused number or paste: the box says why, and the pupil goes on in the input as it was.
void fraConverteren::meld(const ConverterModel::Melding &melding)
{
    dialogs().message(this, melding.titel, melding.tekst, Dialogs::Icon::Exclamation);
    txtInput->setFocus();
}

void fraConverteren::txtInput_Change()
{
    // The model filters and cuts the text again, so its rules hold whatever the box lets through.
    m_model.setInput(txtInput->text());
    toonModel();
}

void fraConverteren::toonPaneel(bool focusInput)
{
    // Only the answer is dropped; the number typed earlier and the chosen direction remain.
    m_model.clearResult();
    toonModel();
    if (focusInput)
        txtInput->setFocus();
}

void fraConverteren::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QFrame::keyPressEvent(event);
        return;
    }
    // Enter anywhere in the panel acts on the default button, unless another button has the focus.
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    // The cast gives null for the number box and the radio buttons, so Enter converts there; with
    // cmdWissen focused it clears instead.
    if (focused && isAncestorOf(focused))
        focused->click();
    else
        cmdConverteren->click();
    // Accepting stops Enter from travelling on to the widgets around the panel.
    event->accept();
}

} // namespace vorsani

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "ConverterModel.h"

#include <QFrame>
#include <QLineEdit>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vorsani {

// The number box of the converter. Typed text and an input method's text pass the model's key
// filter, then the length limit. Text pasted in any way (the paste shortcut, the context menu, the
// middle button, dropping) goes in whole, as typing would put it, or not at all: a paste the mode
// does not take is refused with the mode's box, so no other number than the one pasted is converted.
class ConverterInput : public QLineEdit {
    Q_OBJECT
public:
    ConverterInput(ConverterModel &model, QWidget *parent = nullptr);

    // Puts text in at the cursor as if pasted (replacing a selection); blanks around it are no part
    // of it. A paste the mode does not take leaves the box as it was and says why (pasteRefused).
    void insertPasted(const QString &raw);

signals:
    void pasteRefused(const ConverterModel::Melding &melding);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void pasteFrom(int clipboardMode);

    ConverterModel &m_model;
};

// "De Omzetter": the pupil picks a direction, types a number and has it converted.
class fraConverteren : public QFrame {
    Q_OBJECT
public:
    explicit fraConverteren(QWidget *parent = nullptr);

    // What the information screen does each time it shows the panel: empty the result line
    // and put the keyboard focus in the number box; direction and input stay.
    void toonPaneel(bool focusInput = true);

    const ConverterModel &model() const { return m_model; }

    // Handlers, named after their controls and events.
    void optDecimaalNaarRomeins_Click();
    void optRomeinsNaarDecimaal_Click();
    void cmdWissen_Click();
    void cmdConverteren_Click();
    void txtInput_Change();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void kiesMode(ConverterModel::Mode mode);
    void toonModel();
    void meld(const ConverterModel::Melding &melding);

    ConverterModel m_model;
    QGroupBox *Frame2 = nullptr;
    QRadioButton *optDecimaalNaarRomeins = nullptr;
    QRadioButton *optRomeinsNaarDecimaal = nullptr;
    QLabel *lblInput = nullptr;
    ConverterInput *txtInput = nullptr;
    QPushButton *cmdWissen = nullptr;
    QPushButton *cmdConverteren = nullptr;
    QLabel *lblOutput2 = nullptr;
    QLabel *lblOutput = nullptr;
};

} // namespace vorsani

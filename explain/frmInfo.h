// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "InfoModel.h"
#include "ScreenFrame.h"

#include <QPushButton>
#include <array>

class QLabel;
class QPlainTextEdit;

namespace vorsani {

class fraConverteren;

// A button of the information screen: the pupil does not click it, touching it is enough.
// Touching means the mouse entering or moving over it, or the keyboard focus arriving on it.
class InfoButton : public QPushButton {
    Q_OBJECT
public:
    InfoButton(const QString &caption, QWidget *parent);

signals:
    // byKeyboard tells the Tab and shortcut arrivals apart from the mouse.
    void touched(bool byKeyboard, bool backwards);

protected:
    void enterEvent(QEnterEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
};

// The screen of rules and background information, with "De Omzetter".
class frmInfo : public ScreenFrame {
    Q_OBJECT
public:
    explicit frmInfo(QWidget *parent = nullptr);

    const InfoModel &model() const { return m_model; }

    // The steps of button 1..7 (cmdInfo1..cmdInfo7), as a mouse move over it runs them.
    void cmdInfo_MouseMove(int button) { touch(button, true, false); }

private:
    void touch(int button, bool focusConverter, bool byKeyboard);
    void toonModel(int button, bool focusConverter, bool byKeyboard);

    InfoModel m_model;
    QLabel *Label2 = nullptr;
    std::array<InfoButton *, 7> cmdInfo{};
    QLabel *lblInfo = nullptr;
    QLabel *img01 = nullptr;
    QPlainTextEdit *txtInfo = nullptr;
    QPlainTextEdit *txtInfoB = nullptr;
    fraConverteren *m_fraConverteren = nullptr;
    bool m_applying = false;
};

} // namespace vorsani

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "ExerciseScreen.h"

#include <array>

class QLabel;
class QPushButton;

namespace vorsani {

class Vorsani2Model;

// Exercise 2 on screen: ten sentences with a gap each and a column of answers that the pupil drags
// into the gaps. Without dragging, a click on an answer and then on a gap places it too, and so do
// Tab and Enter. The screen only shows its model and passes the pupil's actions on.
class frmVorsani2 final : public ExerciseScreen {
    Q_OBJECT
public:
    explicit frmVorsani2(Vorsani2Model &model, QWidget *parent = nullptr);

    // What a dragged answer carries: its position k in the column, as decimal text.
    static QString mimeType();

    // Places every gap 120 twips after its question, as wide as the question's text in its font.
    void SchikZinnen();

    // Where the pupil's actions land; each passes on to the model.
    void lblAntwoord_MouseDown(int k);            // any button: picks answer k up
    void lblAntwoord_KeyPress(int k);             // Enter or Space: picks answer k up
    void lblZin2_DragDrop(int i);                 // a drop, click or Enter on gap i
    void cmdControleer_Click();                   // "Juist ?"
    void cmdVolgende_Click();                     // "Nog eens"

protected:
    QString openingWords() const override;

private:
    void buildInstructions();
    void buildRows();
    void buildAnswerColumn();
    void buildButtons();
    void buildScore();
    void buildTabOrder();

    void refresh();
    void speakRow(int i);
    void focusFirstEmptyGap();
    void focusNextAnswer();
    void showSolutions(const QString &text);

    Vorsani2Model &model;
    std::array<QLabel *, 10> imgVinkje{};
    std::array<QLabel *, 10> lblZin1{};
    std::array<QLabel *, 10> lblZin2{};
    std::array<QLabel *, 10> lblAntwoord{};
    QPushButton *cmdControleer = nullptr;
    QPushButton *cmdVolgende = nullptr;
    QLabel *lbl1 = nullptr;
    QLabel *lblScore = nullptr;
    QLabel *lbl2 = nullptr;
    QLabel *lblMaxScore = nullptr;
};

} // namespace vorsani

#pragma once

#include "ScreenFrame.h"

#include <array>

class QLabel;
class QPushButton;
class QTimer;

namespace vorsani {

class Vorsani2Model;

// Exercise 2 on screen: ten sentences with a gap each and a column of answers that the pupil drags
// into the gaps. Without dragging, a click on an answer and then on a gap places it too, and so do
// Tab and Enter. The screen only shows its model and passes the pupil's actions on.
class frmVorsani2 final : public ScreenFrame {
    Q_OBJECT
public:
    // Runs the opening of `model` and makes the window (not shown yet). nullptr when the data could
    // not be read: the pupil has been told and the main menu is open again.
    static frmVorsani2 *open(Vorsani2Model &model, QWidget *parent = nullptr);

    explicit frmVorsani2(Vorsani2Model &model, QWidget *parent = nullptr);

    // What a dragged answer carries: its position k in the column, as decimal text.
    static QString mimeType();

    // Places every gap 120 twips after its question, as wide as the question's text in its font.
    void SchikZinnen();

private:
    void buildInstructions();
    void buildPicture();
    void buildRows();
    void buildAnswerColumn();
    void buildButtons();
    void buildScore();
    void buildTabOrder();

    void refresh();
    void speakRow(int i);
    void focusFirstEmptyGap();
    void focusNextAnswer();
    void reportDataFailure();

    Vorsani2Model &m_model;
    QLabel *img01 = nullptr;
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
    QTimer *Timer1 = nullptr;
};

} // namespace vorsani

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "ExerciseScreen.h"

#include <QPixmap>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vorsani {

class ClickLabel;
class Vorsani3Model;

// Exercise 3 on screen: the memory game. It only shows its model and passes the clicks on.
class frmVorsani3 final : public ExerciseScreen {
    Q_OBJECT
public:
    explicit frmVorsani3(Vorsani3Model &model, QWidget *parent = nullptr);

    // Where the pupil's actions land; each passes on to the model.
    void lblKaart_Click(int index);               // the middle strip of a card
    void imgInstellen_Click();                    // shows the settings frame
    void cmdInstellen_Click();                    // "Sluiten": a new game

private:
    void buildTexts();
    void buildCards();
    void buildScore();
    void buildSettings();
    void loadCardPictures();
    void refresh();
    void showEndMessage();
    void speakCard(int c);
    int cardOnTable(int from, int step) const;
    void focusCard(int from);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    QString openingWords() const override;

private:

    Vorsani3Model &model;
    std::array<QLabel *, 12> imgKaart{};
    std::array<ClickLabel *, 12> lblKaart{};
    QLabel *lblBeurten = nullptr;
    QLabel *lblScore = nullptr;
    QLabel *imgControle = nullptr;
    QGroupBox *fraInstellen4 = nullptr;
    QCheckBox *chkGeluid = nullptr;
    QPushButton *cmdInstellen = nullptr;
    QPixmap imgKaart2; // the card back
    QPixmap imgKaart3; // the card face
    bool m_judgementSaid = false;
};

} // namespace vorsani

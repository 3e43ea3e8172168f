// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "ExerciseScreen.h"

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vorsani {

class SeriesModel;

// Where the controls of exercises 1 and 4 differ (twips).
struct SeriesLayout {
    TwRect label3;
    int cmdJuistX = 0;
    int cmdVolgendeX = 0;
    int cmdNogEensX = 0;
    TwRect img01;
    bool img01Border = false;
    int frame1X = 0;
    int txtAntwoordX = 0;
};

// The screen part that exercises 1 and 4 share: question, buttons, score, faces, the settings frame
// and the answer box below the play area. It only shows its model and passes the pupil's actions on.
class SeriesScreen : public ExerciseScreen {
    Q_OBJECT
protected:
    SeriesScreen(ScreenKind kind, SeriesModel &model, const SeriesLayout &layout, const QString &label3,
                 QWidget *parent);

    virtual void refresh();
    void keyPressEvent(QKeyEvent *event) override;
    QString openingWords() const override;
    // How a question is answered with the keys, said before the first question.
    virtual QString answeringKeys() const = 0;

    // The font of the exercise buttons.
    static Font buttonFont() { return Font::arial(13).bold(); }
    // Shows text in bold Arial of `points`, smaller where needed to fit `room` pixels.
    static void showFitted(QLabel *area, const QString &text, int points, int room);

    QLineEdit *txtAntwoord = nullptr;
    QPushButton *cmdJuist = nullptr;

private:
    void buildPictures(const SeriesLayout &layout);
    void buildQuestion(const SeriesLayout &layout, const QString &label3);
    void buildButtons(const SeriesLayout &layout);
    void buildScore();
    void buildSettings();
    void buildAnswerBox(const SeriesLayout &layout);
    void connectModel();

    void imgInstellen_Click();
    void showEndMessage();
    void showFittedVraag();
    void speakJudgement();

    SeriesModel &model;
    QLabel *lblOpgave = nullptr;
    QLabel *lblVraag = nullptr;
    QPushButton *cmdVolgende = nullptr;
    QPushButton *cmdNogEens = nullptr;
    QLabel *imgControle = nullptr;
    QLabel *lblScore = nullptr;
    QLabel *lblMaxScore = nullptr;
    QLabel *lblOplossing2 = nullptr;
    QLabel *lblOplossing = nullptr;
    QGroupBox *fraInstellen2 = nullptr;
    std::array<QRadioButton *, 3> opt{};
};

} // namespace vorsani

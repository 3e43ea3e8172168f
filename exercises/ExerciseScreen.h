// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Look.h"
#include "Pictures.h"
#include "ScreenFrame.h"

class QLabel;
class QTimer;

namespace vorsani {

class ExerciseModel;

// What every exercise screen shares over its model: the big picture img01, which follows the
// model's picture (and Timer1, where the exercise has a picture cycle), and leaving with a message
// when the data fails in the middle of the exercise. A screen made on this only shows its model and
// passes the pupil's actions on.
class ExerciseScreen : public ScreenFrame {
    Q_OBJECT
public:
    void Timer1_Timer(); // the next picture of the cycle

protected:
    ExerciseScreen(ScreenKind kind, ExerciseModel &model, QWidget *parent);

    // img01 at `where`, beneath every control, showing the model's picture as it changes.
    QLabel *buildImg01(const TwRect &where, bool border = false);

    // Said once, a moment after the screen first shows (when it and the control with the keyboard
    // have been read out): how the exercise is played with the keys, and where it starts.
    virtual QString openingWords() const = 0;
    void showEvent(QShowEvent *event) override;

    QLabel *img01 = nullptr;
    QTimer *Timer1 = nullptr;

private:
    ExerciseModel &m_exercise;
    PictureCache m_img01Pictures;
    bool m_openingSaid = false;
};

// The one way an exercise opens: the pictures it cannot do without are there and its model opens
// in the direction the pupil chose. Otherwise the pupil is told why and the main menu opens again:
// false, and no window must be made.
bool openModel(ExerciseModel &model);

// Opens `model` and makes its screen, not shown yet; nullptr when it could not open.
template <class Screen, class Model>
Screen *openExercise(Model &model)
{
    return openModel(model) ? new Screen(model) : nullptr;
}

} // namespace vorsani

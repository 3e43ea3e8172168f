// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "ExerciseScreen.h"

#include "Announcer.h"
#include "DataFailure.h"
#include "ExerciseModel.h"
#include "Pictures.h"
#include "PupilState.h"

#include <QLabel>
#include <QShowEvent>
#include <QTimer>

namespace vorsani {

bool openModel(ExerciseModel &model)
{
    for (const QString &picture : model.neededPictures()) {
        if (!pictureReadable(picture)) {
            leaveAtOpening(missingPictureMessage(picture));
            return false;
        }
    }
    if (model.open(pupil().Richting))
        return true;
    leaveAtOpening(failureMessage(model.failure(), DataMoment::Opening));
    return false;
}

ExerciseScreen::ExerciseScreen(ScreenKind kind, ExerciseModel &model, QWidget *parent)
    : ScreenFrame(kind, parent)
    , m_exercise(model)
{
    connect(&model, &ExerciseModel::dataFailed, this, [this](const DataError &error) {
        // The model left everything standing; the box says the exercise stops, and it does.
        leaveDuringExercise(*this, error);
    });
    if (model.hasPictureCycle()) {
        Timer1 = new QTimer(this);
        Timer1->setObjectName(QStringLiteral("Timer1"));
        Timer1->setInterval(ExerciseModel::Timer1Interval);
        Timer1->setTimerType(Qt::PreciseTimer); // a coarse timer may come 5 % early
        connect(Timer1, &QTimer::timeout, this, &ExerciseScreen::Timer1_Timer);
        Timer1->start();
    }
}

QLabel *ExerciseScreen::buildImg01(const TwRect &where, bool border)
{
    img01 = pictureArea(playArea(), "img01", where, QString(), border);
    img01->lower(); // the picture never covers a control; a long sentence runs on over it
    // A picture of the cycle comes back every few turns: decoded once for as long as the screen is open.
    connect(&m_exercise, &ExerciseModel::img01Changed, this,
            [this](const QString &name) { m_img01Pictures.load(img01, name); });
    m_img01Pictures.load(img01, m_exercise.img01Picture());
    return img01;
}

void ExerciseScreen::showEvent(QShowEvent *event)
{
    ScreenFrame::showEvent(event);
    if (event->spontaneous() || m_openingSaid)
        return;
    m_openingSaid = true;
    QTimer::singleShot(800, this, [this] { announce(this, openingWords()); });
}

void ExerciseScreen::Timer1_Timer()
{
    m_exercise.nextPicture();
}

} // namespace vorsani

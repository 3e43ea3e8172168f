// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "DataFile.h"

#include <QString>

namespace vorsani {

class ScreenFrame;

// What the pupil reads when an exercise cannot go on: every such sentence is made here, from what
// the reader or the opening found.
struct FailureMessage {
    QString title;
    QString text;
};

// What is wrong with the data, in the words of the box, and what happens now.
FailureMessage failureMessage(const DataError &error, DataMoment moment);
// A picture the exercise cannot do without is missing; the exercise does not begin.
FailureMessage missingPictureMessage(const QString &picture);

// The pupil is told why and is back at the main menu. At the opening no window was made, so a new
// menu opens; during an exercise its screen leaves as its close icon does.
void leaveAtOpening(const FailureMessage &message);
void leaveDuringExercise(ScreenFrame &screen, const DataError &error);

} // namespace vorsani

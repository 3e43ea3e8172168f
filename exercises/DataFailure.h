#pragma once

#include "DataFile.h"

#include <QString>

namespace vorsani {

class ScreenFrame;

// The pupil is told why the exercise data could not be read and is back at the main menu.
// At the opening no window was made, so a new menu opens.
void leaveAtOpening(const QString &title, const QString &text);
void leaveAtOpening(const DataLine &failed);
// During an exercise its screen leaves as its close icon does.
void leaveDuringExercise(ScreenFrame &screen, const QString &title, const QString &text);
void leaveDuringExercise(ScreenFrame &screen, const DataLine &failed);

} // namespace vorsani

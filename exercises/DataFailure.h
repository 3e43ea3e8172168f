#pragma once

#include "DataFile.h"

namespace vorsani {

class ScreenFrame;

// The pupil is told why the exercise data could not be read and is back at the main menu.
// At the opening no window was made, so a new menu opens.
void leaveAtOpening(const DataFailure &failure);
// During an exercise its screen leaves as its close icon does.
void leaveDuringExercise(ScreenFrame &screen, const DataFailure &failure);

} // namespace vorsani

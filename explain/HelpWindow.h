#pragma once

#include "Navigator.h"

namespace vorsani {

// One more help window of this kind, not modal, in front of the screens.
void openHelpWindow(HelpKind kind);
// Closes every open help window of this kind.
void closeHelpWindows(HelpKind kind);
int openHelpWindowCount(HelpKind kind);

} // namespace vorsani

#include "HelpWindow.h"

namespace vorsani {

void openHelpWindow(HelpKind) {}
void closeHelpWindows(HelpKind) {}
int openHelpWindowCount(HelpKind) { return 0; }

} // namespace vorsani

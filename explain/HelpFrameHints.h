#pragma once

class QWidget;

namespace vorsani {

// Asks the X11 window manager for a title bar with no close, minimise or maximise box.
// Qt leaves the window manager free to add all three when a window asks for none of them,
// so the help windows say so themselves. Does nothing on other platforms.
void askForTitleOnly(QWidget *window);

} // namespace vorsani

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

class QWidget;

namespace vorsani {

// Asks the X11 window manager for a title bar with no close, minimise or maximise box, in both
// halves of the Motif hints: the decorations (the boxes drawn) and the functions (what the window
// manager offers). Qt leaves both open when a window asks for no box, and openbox then draws all
// three on every screen, where clicking them does nothing the pupil can see. openbox honours the
// functions and keeps its close box whatever is asked; other window managers take the decorations.
// `resizable`: a full-screen window stays one the window manager may maximise and size.
// Call it before the window is mapped, from its showEvent. Does nothing on other platforms.
void askForTitleOnly(QWidget *window, bool resizable = false);

} // namespace vorsani

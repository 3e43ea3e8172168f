// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

class QScreen;
class QWidget;

namespace vorsani {

// The monitor the pupil works on. Every new window of the program comes on it, built at its fit
// factor: the menu, the exercises, the boxes and help windows over them. At start it is the monitor
// under the pointer, where desktops open new windows (the splash comes where the menu will come);
// from then on it is the monitor on which the pupil's full-screen screen stands, so moving or
// maximising that screen on another monitor takes the next screens along.
QScreen *pupilMonitor();

// Makes `monitor` the pupil's and the fit factor the one that fits it (or the one set by hand,
// VORSANI_SCALE), the application's font with it. Returns whether the factor changed.
bool setPupilMonitor(QScreen *monitor);

// Starts on the monitor under the pointer (the primary one where the pointer is not known).
void choosePupilMonitorAtStart();

// The factor a full-screen window on `monitor` gets.
double fitFactorOn(const QScreen *monitor);

// Puts a window that is not shown yet on the pupil's monitor: at its top left a window that is to
// be maximised there (the window manager then maximises it on that monitor, not on the one under
// the pointer), in its middle a window of fixed size.
void placeOnPupilMonitor(QWidget *window, bool toBeMaximised);

} // namespace vorsani

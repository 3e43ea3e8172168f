// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vorsani {

// Layouts are designed in twips, 15 to a pixel at 96 dpi, on a play area of 12000 x 8400.
// One fit factor enlarges every place, size, line and font, so a screen can fill a large display;
// it is 1 unless the program sets it at start.
double fitFactor();
void setFitFactor(double factor);

// Twips to pixels at the designed size, whatever the fit factor: for what is counted in designed
// pixels (the help scroll's ticks). A value rounds as it always has: (twips + 7) / 15.
constexpr int twDesigned(int twips)
{
    return (twips + 7) / 15;
}
// Twips to pixels at the fit factor; at factor 1 the same as twDesigned.
int tw(int twips);
// Designed pixels (line widths, small offsets) at the fit factor, never below 1 for a positive value.
int px(int pixels);

// A place and a size in twips, as the layouts give them: {left, top} and {left, top, width, height}.
struct TwPoint {
    int x = 0;
    int y = 0;
};
struct TwRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

inline QPoint twPoint(int x, int y) { return {tw(x), tw(y)}; }
inline QPoint twPoint(TwPoint p) { return twPoint(p.x, p.y); }
inline QSize twSize(int w, int h) { return {tw(w), tw(h)}; }
inline QRect twRect(int x, int y, int w, int h) { return {tw(x), tw(y), tw(w), tw(h)}; }
inline QRect twRect(TwRect r) { return twRect(r.x, r.y, r.width, r.height); }

// The play area every full-screen window shows, in twips; the toolbar lies inside its lower edge.
inline constexpr int kPlayAreaWidth = 12000;
inline constexpr int kPlayAreaHeight = 8400;
// Where the lowest control ends: the answer panel that exercises 1 and 4 keep below the play area.
inline constexpr int kContentBottom = 9615;
// The window's height as designed, the room below the play area included.
inline constexpr int kWindowHeight = 9800;
// Room, in designed pixels, that the window manager's title bar and borders take from a maximised
// window. A window at its designed size has as much room beside the play area.
inline constexpr int kFrameAllowance = 40;

// A full-screen window at its designed size, before it is maximised.
inline QSize designedWindowSize() { return {tw(kPlayAreaWidth) + px(kFrameAllowance), tw(kWindowHeight)}; }

} // namespace vorsani

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

class QWidget;

namespace vorsani {

// Lays a window and everything in it out again at another fit factor, in place: every place, size,
// fixed size, font, line width, margin and the sizes in its style sheets grow or shrink by
// `to` / `from`, the stored pictures of its icons are drawn afresh at their new size, and the
// hand pointer grows with them. What the pupil did on the screen (a typed answer, a card turned,
// an open chooser, the keyboard's place) stays as it was. Values go back to what they were at the
// factor they were first laid out at, so moving back and forth between two monitors does not wear
// them down. Windows of their own inside it (a list's popup) are left to themselves.
void rescaleWindow(QWidget *window, double from, double to);

} // namespace vorsani

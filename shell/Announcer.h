// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QString>

class QWidget;

namespace vorsani {

// Speaks a change that no focus move brings along (a card turned, a question, a score).
// A screen reader presents a notification object when it becomes visible, so each screen carries
// one invisible notification that is shown anew, named with the words to say. What one pupil's
// action brings is joined into one text: of two shown in one turn only the last would be spoken.
void announce(QWidget *onScreen, const QString &text);

// The words announced last on the screen of `onScreen` (empty when none); for tests.
QString lastAnnounced(QWidget *onScreen);

} // namespace vorsani

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QTimer>

namespace vorsani {

// A second after the windows last changed (a screen, a box, a help window opened or closed), what
// the closed ones freed, and what Qt keeps drawn for them, goes back to the system, while the pupil
// looks at the new one.
class MemoryGiveBack {
public:
    MemoryGiveBack();

    // Lets go of Qt's drawings kept for controls and hands the freed heap back.
    static void settle();

private:
    QTimer m_settled;
};

} // namespace vorsani

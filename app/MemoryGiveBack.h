#pragma once

#include <QTimer>

namespace vorsani {

// A second after the windows last changed (a screen, a box, a help window opened or closed), what
// the closed ones freed goes back to the system, while the pupil looks at the new one.
class MemoryGiveBack {
public:
    MemoryGiveBack();

private:
    QTimer m_settled;
};

} // namespace vorsani

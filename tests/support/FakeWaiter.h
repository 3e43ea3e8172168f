#pragma once

#include "Memory.h"

#include <QList>
#include <functional>

namespace fakes {

// Stands in for the memory game's pause while it lives: returns at once and remembers each pause.
// onWait runs "during" the pause, as a pupil clicking meanwhile would.
class Waiter final : public vorsani::Waiter {
public:
    Waiter() { vorsani::setWaiter(this); }
    ~Waiter() override { vorsani::setWaiter(nullptr); }
    Waiter(const Waiter &) = delete;
    Waiter &operator=(const Waiter &) = delete;

    void wait(int milliseconds) override
    {
        waits << milliseconds;
        if (onWait)
            onWait(milliseconds);
    }

    QList<int> waits;
    std::function<void(int)> onWait;
};

} // namespace fakes

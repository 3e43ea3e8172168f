// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Waiter.h"

#include <QList>
#include <functional>

namespace fakes {

// Stands in for the memory game's pause while it lives: returns at once and remembers each pause.
// onWait runs "during" the pause, as a pupil clicking meanwhile would.
class Waiter final : public vorsani::Waiter {
public:
    void wait(int milliseconds) override
    {
        waits << milliseconds;
        if (onWait)
            onWait(milliseconds);
    }

    QList<int> waits;
    std::function<void(int)> onWait;

private:
    vorsani::Seam<vorsani::Waiter>::Installed installed{*this};
};

} // namespace fakes

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Seam.h"

namespace vorsani {

// How the memory game pauses. Production waits on the clock; tests put a fake in its place.
class Waiter {
public:
    virtual ~Waiter() = default;
    virtual void wait(int milliseconds) = 0;
};

template <>
Waiter &Seam<Waiter>::production();

inline Waiter &waiter()
{
    return Seam<Waiter>::get();
}

// Pauses for `seconds` through the installed waiter.
void Wacht(int seconds);

// Waits on a monotonic clock, so a change of the wall clock (midnight, summer time) cannot cut the
// pause short or stretch it. The windows repaint and timers tick meanwhile, but the pupil's clicks
// and keys wait and are handled afterwards, in order.
class ClockWaiter final : public Waiter {
public:
    void wait(int milliseconds) override;
};

} // namespace vorsani

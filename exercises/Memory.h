#pragma once

#include <QtGlobal>
#include <span>

// The memory game's two helpers: shuffling the cards and the pause after a turn.
namespace vorsani {

// Entries 1 to n of `a` become a random order of 1 to n (entry 0 is left alone).
// Draws from the exercises' random generator without reseeding it. `a` must hold n + 1 entries.
void Schud(int n, std::span<qint16> a);

// How the game pauses. Production waits on the clock; tests put a fake in its place.
class Waiter {
public:
    virtual ~Waiter() = default;
    virtual void wait(int milliseconds) = 0;
};

Waiter &waiter();
void setWaiter(Waiter *fake); // nullptr: the clock again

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

#include "Memory.h"

#include "DataFile.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vorsani {

namespace {

Waiter *&fakeWaiter()
{
    static Waiter *fake = nullptr;
    return fake;
}

} // namespace

void Schud(int n, std::span<qint16> a)
{
    Q_ASSERT(n >= 0 && std::size_t(n) < a.size());
    for (int i = 1; i <= n; ++i)
        a[i] = qint16(i);
    for (int k = n; k >= 2; --k) {
        // Int(Rnd * k) + 1; clamped so a generator that ever gave 1.0 cannot reach past k.
        const int j = std::min(int(std::floor(Rnd() * k)) + 1, k);
        std::swap(a[k], a[j]);
    }
}

Waiter &waiter()
{
    static ClockWaiter real;
    return fakeWaiter() ? *fakeWaiter() : real;
}

void setWaiter(Waiter *fake)
{
    fakeWaiter() = fake;
}

void Wacht(int seconds)
{
    waiter().wait(seconds * 1000);
}

void ClockWaiter::wait(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A timer may fire a little early; wait out whatever the clock says is left.
    for (qint64 left = milliseconds; left > 0; left = milliseconds - clock.elapsed()) {
        timer.start(std::chrono::milliseconds(left));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace vorsani

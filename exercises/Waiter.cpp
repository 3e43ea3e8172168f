// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Waiter.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace vorsani {

template <>
Waiter &Seam<Waiter>::production()
{
    static ClockWaiter real;
    return real;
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

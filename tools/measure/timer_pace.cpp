// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// How early or late the timers of the screens fire: the splash's start-up step (3000 ms), the
// farewell's end (3500 ms), the scrolling title (600 ms), the picture cycle of exercise 2 (6000 ms)
// and the help window's scroll (100 ms). Every screen is opened at once in one event loop, with the
// fakes of the tests standing in for the music, the roads, the boxes and the end of the program, and
// each timer is watched from the moment its window opens: the first firing and every interval after.
// Run: build/tools/measure/timer_pace [seconds, default 13] on any platform (offscreen will do).
#include "Folders.h"
#include "HelpWindow.h"
#include "Installed.h"
#include "Vorsani2Model.h"
#include "WorkingFolder.h"
#include "frmEinde.h"
#include "frmIntro.h"
#include "frmMenu.h"
#include "frmVorsani2.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace vorsani;

namespace {

// Counts when a timer's events arrive, without taking them from the screen.
class Watch final : public QObject {
public:
    // `opened` started as the window was made (a timer that runs from then) or shown.
    Watch(const char *what, QTimer *timer, int interval, const QElapsedTimer &opened)
        : m_what(what), m_interval(interval), m_clock(opened)
    {
        timer->installEventFilter(this);
    }

    // The n-th firing is due n intervals after the opening; the report gives the first firing and
    // how far the firings ran ahead of (or behind) that schedule at most.
    void report() const
    {
        if (m_fired.empty()) {
            std::printf("%-28s %5d ms  never fired\n", m_what, m_interval);
            return;
        }
        double ahead = -1e9, behind = -1e9;
        for (size_t i = 0; i < m_fired.size(); ++i) {
            const double due = (i + 1) * double(m_interval) - m_fired[i] / 1000.0; // ms
            ahead = std::max(ahead, due);
            behind = std::max(behind, -due);
        }
        // A precise timer keeps to the millisecond; a coarse one may come 5 % early.
        std::printf("%-28s %5d ms  first %8.1f ms, %3zu times, at most %6.1f ms early, %6.1f ms late%s\n", m_what,
                    m_interval, m_fired.front() / 1000.0, m_fired.size(), std::max(0.0, ahead),
                    std::max(0.0, behind), ahead > 1.0 ? "  EARLY" : "");
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            m_fired.push_back(m_clock.nsecsElapsed() / 1000); // microseconds since the window opened
        return QObject::eventFilter(watched, event);
    }

private:
    const char *m_what;
    int m_interval;
    QElapsedTimer m_clock;
    std::vector<qint64> m_fired;
};

QTimer *timerOf(QObject *window, const char *name)
{
    auto *timer = window->findChild<QTimer *>(QLatin1String(name));
    if (!timer)
        std::fprintf(stderr, "no timer %s on %s\n", name, qPrintable(window->objectName()));
    return timer;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(7, atoi(argv[1])) : 13;
    setProgramFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/../../program"));
    fakes::Installed fakes;
    const QString data = programFolder() + QStringLiteral("/Data");
    fakes::WorkingFolder folder(data, QDir(data).entryList(QDir::Files));
    fakes.random.pick(1, 71);

    std::vector<std::unique_ptr<Watch>> watches;
    QElapsedTimer opened;
    const auto watch = [&](const char *what, QObject *window, const char *timer, int interval) {
        if (QTimer *t = timerOf(window, timer))
            watches.push_back(std::make_unique<Watch>(what, t, interval, opened));
    };

    // Every window deletes itself when it is closed, as in the program; what is still open at the
    // end goes with the program.
    opened.start();
    auto *menu = new frmMenu; // the start-up step opens it, and the name prompt is answered at once
    fakes.navigator.menu = menu;
    watch("menu: scrolling title", menu, "tmrTitel", 600);
    menu->show();
    auto *splash = new frmIntro;
    opened.start();
    watch("splash: start-up step", splash, "Timer1", 3000); // from its showing
    splash->show();
    Vorsani2Model model;
    opened.start();
    if (auto *exercise = openExercise<frmVorsani2>(model)) {
        watch("exercise 2: picture cycle", exercise, "Timer1", 6000);
        exercise->show();
    }
    opened.start();
    auto *help = new HelpWindow(HelpMenu);
    watch("help window: scroll", help, "tmrVeld", 100);
    help->show();
    opened.start();
    auto *farewell = new frmEinde;
    watch("farewell: end of the program", farewell, "Timer1", 3500);
    farewell->show();

    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    std::printf("timer                        interval  (from the opening of its window)\n");
    for (const auto &w : watches)
        w->report();
    std::fflush(stdout);
    std::_Exit(0); // as the farewell ends the program: no window's closing steps
}

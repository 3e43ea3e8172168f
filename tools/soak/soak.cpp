// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// Runs one part of the program for a long time and prints the heap in use along the way:
//   soak help     18,000 ticks of a help window (30 minutes of its 100 ms scroll)
//   soak 1|2|3|4  1,000 rounds of exercise n's model
//   soak screens  30 cycles through the real screens, offscreen: a help window scrolling for a
//                 minute, the four exercises played a while, the converter at work; resident memory
//                 and heap after every cycle, to see where they level off
// A second argument scales the rounds (soak 2 10 runs 10,000 rounds; soak screens 2 runs 60 cycles).
// A third narrows the screens to soak: any of h (help), 1 to 4 (the exercises), i (the converter).
// Dialogs, sound and the memory game's pause are the tests' fakes, emptied after every round, so
// whatever grows belongs to the program. Run from anywhere: it works in the program folder beside
// the build.
#include "DataFile.h"
#include "Dialogs.h"
#include "Folders.h"
#include "SoundPlayer.h"
#include "HelpWindow.h"
#include "Waiter.h"
#include "MusicControl.h"
#include "Navigator.h"
#include "frmInfo.h"
#include "frmVorsani1.h"
#include "frmVorsani2.h"
#include "frmVorsani3.h"
#include "frmVorsani4.h"
#include "FakeDialogs.h"
#include "FakeMusic.h"
#include "FakeNavigator.h"
#include "FakeSound.h"
#include "FakeWaiter.h"
#include "Vorsani1Model.h"
#include "Vorsani2Model.h"
#include "Vorsani3Model.h"
#include "Vorsani4Model.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

using namespace vorsani;

namespace {

int scale = 1;

// The tests' fakes stand in for dialogs, sound, the memory game's pause and the roads between
// screens. They remember what they were asked; forget() empties them after every round, so that
// what grows belongs to the program.
struct StandIns {
    fakes::Dialogs dialogs;
    fakes::SoundPlayer sound;
    fakes::Waiter waiter; // installs itself
    fakes::Navigator navigator;
    fakes::Music music;

    void forget()
    {
        dialogs.boxes = {};
        dialogs.prompts = {};
        sound.played = {};
        waiter.waits = {};
        navigator.roads = {};
        music.calls = {};
    }
};
double residentMegabytes()
{
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Shows a screen, lets `play` work it with the events flowing, and closes it as its close icon does.
void onScreen(QWidget *window, const std::function<void()> &play)
{
    if (!window) {
        std::fprintf(stderr, "a screen refused to open\n");
        std::exit(2);
    }
    window->show();
    QCoreApplication::processEvents();
    play();
    QCoreApplication::processEvents();
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// Runs `round` n times, the stand-ins emptied after each, and prints the heap after the first tenth
// and at the end.
int soak(StandIns &stand, const char *what, int n, const std::function<void(int)> &round)
{
    n *= scale;
    const int warmUp = n / 10;
    std::size_t after = 0;
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) {
        round(i);
        stand.forget();
        if (i + 1 == warmUp) {
            QCoreApplication::processEvents();
            start = heapInUse();
        }
    }
    QCoreApplication::processEvents();
    after = heapInUse();
    std::printf("%-10s %6d rounds: heap after %d rounds %zu bytes, after %d rounds %zu bytes, growth %+lld bytes\n",
                what, n, warmUp, start, n, after, static_cast<long long>(after) - static_cast<long long>(start));
    return 0;
}

void answerSeries(SeriesModel &model, const QString &answer)
{
    model.setAntwoord(answer);
    model.judge();
    model.next();
    if (model.state() == SeriesModel::State::SeriesDone) {
        model.closeEndMessage();
        model.restart();
    }
}

// Every answer of exercise 2 into the first gap that takes it, as a pupil fills the rows.
void placeEveryRow(Vorsani2Model &model)
{
    for (int i = 0; i < Vorsani2Model::Rows; ++i)
        for (int k = 0; k < Vorsani2Model::Rows; ++k)
            if (model.pickUp(k) && model.place(i))
                break;
}

// Two cards still on the board for one turn: a pair when `pair`, else a miss; -1 where none is left.
std::pair<int, int> nextTurn(const Vorsani3Model &model, bool pair)
{
    const auto &paar = model.KaartPaar();
    int a = -1;
    for (int c = 0; c < Vorsani3Model::Kaarten; ++c) {
        if (paar[c] < 0)
            continue;
        if (a < 0)
            a = c;
        else if ((paar[c] == paar[a]) == pair)
            return {a, c};
    }
    return {a, -1};
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc > 2)
        scale = std::max(1, std::atoi(argv[2]));
    const QString programDir = qEnvironmentVariable("VORSANI_PROGRAM_DIR", QStringLiteral(VORSANI_PROGRAM_DIR));
    setProgramFolder(programDir);
    QDir::setCurrent(programDir);

    StandIns stand;
    stand.dialogs.answer = QString(); // a prompt is answered, with nothing
    const Seam<Dialogs>::Installed dialogsInstalled(stand.dialogs);
    const Seam<SoundPlayer>::Installed soundInstalled(stand.sound);

    if (what == QLatin1String("help")) {
        HelpWindow window(HelpOefening1);
        window.show();
        return soak(stand, "help", 18000, [&](int) { window.tmrVeld_Timer(); });
    }
    if (what == QLatin1String("1")) {
        Vorsani1Model model;
        if (!model.open(Richting::NaarRomeins))
            return 2;
        return soak(stand, "exercise1", 1000, [&](int i) { answerSeries(model, i % 2 ? QStringLiteral("XII") : QString()); });
    }
    if (what == QLatin1String("4")) {
        Vorsani4Model model;
        if (!model.open(Richting::NaarRomeins))
            return 2;
        return soak(stand, "exercise4", 1000, [&](int i) {
            model.pick(i % 5);
            model.nextPicture();
            answerSeries(model, model.txtAntwoord());
        });
    }
    if (what == QLatin1String("2")) {
        Vorsani2Model model;
        if (!model.open(Richting::NaarRomeins))
            return 2;
        return soak(stand, "exercise2", 1000, [&](int) {
            placeEveryRow(model);
            model.nextPicture();
            model.check();
            model.closeSolutions();
            model.again();
        });
    }
    if (what == QLatin1String("3")) {
        Vorsani3Model model;
        if (!model.open(Richting::NaarRomeins))
            return 2;
        // The end message is read at once.
        QObject::connect(&model, &Vorsani3Model::boardDone, &model, &Vorsani3Model::closeEndMessage);
        // A round is one turn: a found pair every other turn, a miss between; a board ends after
        // six pairs and the next one is dealt.
        return soak(stand, "exercise3", 1000, [&](int i) {
            const auto [a, b] = nextTurn(model, i % 2 == 0);
            if (a < 0 || b < 0) {
                model.closeSettings();
                return;
            }
            model.turn(a);
            model.turn(b);
        });
    }
    if (what == QLatin1String("screens")) {
        // Goes nowhere: every screen of a cycle is opened and closed by the soak itself.
        const Seam<Navigator>::Installed navigatorInstalled(stand.navigator);
        const Seam<MusicControl>::Installed musicInstalled(stand.music);
        // As in the program, one model per exercise for the whole run; only the windows are made anew.
        Vorsani1Model m1;
        Vorsani2Model m2;
        Vorsani3Model m3;
        Vorsani4Model m4;
        QObject::connect(&m3, &Vorsani3Model::boardDone, &m3, &Vorsani3Model::closeEndMessage);
        const QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("h1234i");
        const auto runs = [&](char screen) { return only.contains(QLatin1Char(screen)); };
        const int cycles = 30 * scale;
        std::printf("cycle  resident MB  heap MB\n");
        for (int cycle = 1; cycle <= cycles; ++cycle) {
            if (runs('h')) {
                HelpWindow help(HelpKind((cycle % 6)));
                help.show();
                for (int tick = 0; tick < 600; ++tick) // a minute of scrolling
                    help.tmrVeld_Timer();
                QCoreApplication::processEvents();
            }
            if (runs('1'))
                onScreen(openExercise<frmVorsani1>(m1), [&] {
                for (int i = 0; i < 30; ++i) {
                    answerSeries(m1, i % 2 ? QStringLiteral("XII") : QString());
                    QCoreApplication::processEvents();
                }
            });
            if (runs('2'))
                onScreen(openExercise<frmVorsani2>(m2), [&] {
                for (int round = 0; round < 5; ++round) {
                    placeEveryRow(m2);
                    m2.nextPicture();
                    m2.check();
                    m2.closeSolutions();
                    QCoreApplication::processEvents();
                    m2.again();
                }
            });
            if (runs('3'))
                onScreen(openExercise<frmVorsani3>(m3), [&] {
                for (int turn = 0; turn < 30; ++turn) {
                    const auto [a, b] = nextTurn(m3, turn % 2 == 0);
                    if (a >= 0 && b >= 0) {
                        m3.turn(a);
                        m3.turn(b);
                    }
                    QCoreApplication::processEvents();
                }
            });
            if (runs('4'))
                onScreen(openExercise<frmVorsani4>(m4), [&] {
                for (int i = 0; i < 30; ++i) {
                    m4.pick(i % 4);
                    m4.nextPicture();
                    answerSeries(m4, m4.txtAntwoord());
                    QCoreApplication::processEvents();
                }
            });
            if (runs('i')) {
                auto *info = new frmInfo;
                onScreen(info, [&] {
                auto *input = info->findChild<QLineEdit *>(QStringLiteral("txtInput"));
                auto *convert = info->findChild<QPushButton *>(QStringLiteral("cmdConverteren"));
                if (!input || !convert)
                    return;
                for (int n = 1; n <= 40; ++n) {
                    input->setText(QString::number(cycle * 40 + n));
                    convert->click();
                    QCoreApplication::processEvents();
                }
            });
            }
            stand.forget();
            std::printf("%5d  %11.1f  %7.1f\n", cycle, residentMegabytes(), double(heapInUse()) / (1024.0 * 1024.0));
            std::fflush(stdout);
        }
        return 0;
    }
    std::fprintf(stderr, "usage: soak help|1|2|3|4|screens\n");
    return 1;
}

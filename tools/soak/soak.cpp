// Runs one part of the program for a long time and prints the heap in use along the way:
//   soak help     18,000 ticks of a help window (30 minutes of its 100 ms scroll)
//   soak 1|2|3|4  1,000 rounds of exercise n's model
// A second argument scales the rounds (soak 2 10 runs 10,000 rounds).
// Dialogs, sound and the memory game's pause are stand-ins that keep nothing, so whatever grows
// belongs to the program. Run from anywhere: it works in the program folder beside the build.
#include "DataFile.h"
#include "Dialogs.h"
#include "Folders.h"
#include "SoundPlayer.h"
#include "HelpWindow.h"
#include "Waiter.h"
#include "Navigator.h"
#include "Vorsani1Model.h"
#include "Vorsani2Model.h"
#include "Vorsani3Model.h"
#include "Vorsani4Model.h"

#include <QApplication>
#include <QDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace vorsani;

namespace {

int scale = 1;

class QuietDialogs final : public Dialogs {
public:
    void message(QWidget *, const QString &, const QString &, Icon) override {}
    std::optional<QString> prompt(QWidget *, const QString &, const QString &) override { return QString(); }
};

class QuietSound final : public SoundPlayer {
public:
    void play(const QByteArray &) override {}
};

class NoWait final : public Waiter {
public:
    void wait(int) override {}
};

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// Runs `round` n times and prints the heap after the first tenth and at the end.
int soak(const char *what, int n, const std::function<void(int)> &round)
{
    n *= scale;
    const int warmUp = n / 10;
    std::size_t after = 0;
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) {
        round(i);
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

    QuietDialogs dialogs;
    QuietSound sound;
    NoWait noWait;
    const Seam<Dialogs>::Installed dialogsInstalled(dialogs);
    const Seam<SoundPlayer>::Installed soundInstalled(sound);
    const Seam<Waiter>::Installed waiterInstalled(noWait);

    if (what == QLatin1String("help")) {
        HelpWindow window(HelpOefening1);
        window.show();
        return soak("help", 18000, [&](int) { window.tmrVeld_Timer(); });
    }
    if (what == QLatin1String("1")) {
        Vorsani1Model model;
        if (!model.open(Richting::NaarRomeins))
            return 2;
        return soak("exercise1", 1000, [&](int i) { answerSeries(model, i % 2 ? QStringLiteral("XII") : QString()); });
    }
    if (what == QLatin1String("4")) {
        Vorsani4Model model;
        if (!model.open(Richting::NaarRomeins))
            return 2;
        return soak("exercise4", 1000, [&](int i) {
            model.pick(i % 5);
            model.nextPicture();
            answerSeries(model, model.txtAntwoord());
        });
    }
    if (what == QLatin1String("2")) {
        Vorsani2Model model;
        if (!model.open(Richting::NaarRomeins))
            return 2;
        return soak("exercise2", 1000, [&](int) {
            for (int i = 0; i < Vorsani2Model::Rows; ++i)
                for (int k = 0; k < Vorsani2Model::Rows; ++k)
                    if (model.pickUp(k) && model.place(i))
                        break;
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
        return soak("exercise3", 1000, [&](int i) {
            const auto &paar = model.KaartPaar();
            int a = -1;
            int b = -1;
            for (int c = 0; c < Vorsani3Model::Kaarten && b < 0; ++c) {
                if (paar[c] < 0)
                    continue;
                if (a < 0)
                    a = c;
                else if ((paar[c] == paar[a]) == (i % 2 == 0))
                    b = c;
            }
            if (a < 0 || b < 0) {
                model.closeSettings();
                return;
            }
            model.turn(a);
            model.turn(b);
        });
    }
    std::fprintf(stderr, "usage: soak help|1|2|3|4\n");
    return 1;
}

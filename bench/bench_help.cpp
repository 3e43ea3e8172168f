// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Folders.h"
#include "HelpScroll.h"
#include "HelpWindow.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>

#include <benchmark/benchmark.h>

using namespace vorsani;

namespace {

QString longFile; // 3000 lines, written by main into a temporary folder

QString shippedText(const char *name)
{
    return qEnvironmentVariable("VORSANI_SOURCE_DIR", QStringLiteral(VORSANI_SOURCE_DIR)) + QStringLiteral("/assets/Data/")
        + QString::fromLatin1(name);
}

// Drawing the lines over the background and the block copy into the visible image,
// as a tick does, over a whole pass of the longest shipped text.
void helpTickDrawAndCopy(benchmark::State &state)
{
    HelpScroll scroll(shippedText("Help1.txt"), 277, HelpCanvas::linePitch());
    HelpCanvas canvas(QSize(557, 277));
    QImage visible = helpSurface(QSize(557, 277), Qt::black);
    for (auto _ : state) {
        canvas.compose(scroll);
        scroll.advance();
        blockCopy(visible, canvas.picBuffer());
        benchmark::DoNotOptimize(visible.constBits());
    }
}
BENCHMARK(helpTickDrawAndCopy)->Unit(benchmark::kMicrosecond);

// The same with a 3000-line file: only the lines inside the box cost anything.
void helpTickLongFile(benchmark::State &state)
{
    HelpScroll scroll(longFile, 277, HelpCanvas::linePitch());
    HelpCanvas canvas(QSize(557, 277));
    QImage visible = helpSurface(QSize(557, 277), Qt::black);
    for (int i = 0; i < 20000; ++i)
        scroll.advance(); // well into the text
    for (auto _ : state) {
        canvas.compose(scroll);
        scroll.advance();
        blockCopy(visible, canvas.picBuffer());
        benchmark::DoNotOptimize(visible.constBits());
    }
}
BENCHMARK(helpTickLongFile)->Unit(benchmark::kMicrosecond);

// The whole tick of the window, its box repainted at once (offscreen platform).
void helpTickWindow(benchmark::State &state)
{
    setProgramFolder(qEnvironmentVariable("VORSANI_SOURCE_DIR", QStringLiteral(VORSANI_SOURCE_DIR)) + QStringLiteral("/assets"));
    HelpWindow window(HelpOefening1);
    window.show();
    auto *box = window.findChild<QWidget *>(QStringLiteral("picEinde"));
    for (auto _ : state) {
        window.tmrVeld_Timer();
        box->repaint();
    }
    setProgramFolder(QString());
}
BENCHMARK(helpTickWindow)->Unit(benchmark::kMicrosecond);

// The once-per-pass gradient, for comparison.
void helpBackground(benchmark::State &state)
{
    HelpCanvas canvas(QSize(557, 277));
    for (auto _ : state)
        canvas.TekenAchtergrond();
}
BENCHMARK(helpBackground)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    longFile = folder.filePath(QStringLiteral("lang.txt"));
    QFile file(longFile);
    if (file.open(QIODevice::WriteOnly)) {
        for (int i = 1; i <= 3000; ++i)
            file.write("Dit is regel " + QByteArray::number(i) + " van een heel lange uitleg\r\n");
        file.close();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

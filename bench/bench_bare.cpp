// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// The yardstick for start-up, memory and idle CPU: an empty maximised Qt Widgets window and
// nothing else. bench.sh measures it beside the program in the same run.
//   bench_bare [--stall MS]
// With --stall it also proves the probe: 1, 2.5 and 4 s after its first show it holds its thread
// for MS milliseconds, and each stall ends by showing one more small window, as the program's
// start-up step ends by showing the menu. A probe that sees every answer of every window sees
// each stall whole.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bench_bare"));
    window.showMaximized();

    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--stall"));
    const int stallMs = at >= 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : 0;
    std::vector<std::unique_ptr<QWidget>> later;
    if (stallMs > 0) {
        for (int i = 0; i < 3; ++i) {
            QTimer::singleShot(1000 + 1500 * i, &window, [&later, stallMs, i] {
                QElapsedTimer held;
                held.start();
                while (held.elapsed() < stallMs) {
                }
                auto next = std::make_unique<QWidget>();
                next->setWindowTitle(QStringLiteral("bench_bare stall %1").arg(i + 1));
                next->resize(200, 100);
                next->show();
                later.push_back(std::move(next));
            });
        }
    }
    return app.exec();
}

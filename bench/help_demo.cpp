// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// Shows one help window as the pupil sees it. Used for screenshots and for measuring the
// CPU share of a scrolling window; not part of the program.
//   help_demo [kind 0-5] [--ticks N] [--shot file.png] [--quit-after seconds] [--screen]
// --ticks runs N scroll steps at once before the window shows; --shot saves the window
// half a second after it shows; --screen opens it the way a screen's help icon does, over
// a maximised stand-in screen.
#include "HelpWindow.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

using namespace vorsani;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    int kind = 0;
    int ticks = 0;
    double quitAfter = 0;
    QString shot;
    bool overScreen = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--ticks") && i + 1 < args.size())
            ticks = args.at(++i).toInt();
        else if (a == QLatin1String("--shot") && i + 1 < args.size())
            shot = args.at(++i);
        else if (a == QLatin1String("--quit-after") && i + 1 < args.size())
            quitAfter = args.at(++i).toDouble();
        else if (a == QLatin1String("--screen"))
            overScreen = true;
        else
            kind = a.toInt();
    }

    const auto helpKind = static_cast<HelpKind>(qBound(0, kind, 5));
    if (overScreen) {
        QWidget screen;
        screen.setObjectName(QStringLiteral("frmStandIn"));
        screen.setWindowTitle(QStringLiteral("scherm"));
        screen.showMaximized();
        QPointer<HelpWindow> help;
        QTimer::singleShot(700, &screen, [helpKind, &help] { help = openHelpWindow(helpKind); });
        if (quitAfter > 0)
            QTimer::singleShot(static_cast<int>(quitAfter * 1000), &app, &QApplication::quit);
        const int code = app.exec();
        delete help.data();
        return code;
    }

    QPointer<HelpWindow> window = new HelpWindow(helpKind);
    window->setAttribute(Qt::WA_DeleteOnClose);
    for (int i = 0; i < ticks; ++i)
        window->tmrVeld_Timer();
    window->show();
    QObject::connect(window, &QObject::destroyed, &app, &QApplication::quit);

    if (!shot.isEmpty()) {
        QTimer::singleShot(500, window, [window, shot] {
            window->grab().save(shot);
            QApplication::quit();
        });
    }
    if (quitAfter > 0)
        QTimer::singleShot(static_cast<int>(quitAfter * 1000), &app, &QApplication::quit);
    const int code = app.exec();
    delete window.data(); // still open when the demo was told to quit
    return code;
}

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "PupilMonitor.h"

#include "FitFactor.h"
#include "Look.h"
#include "Twips.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace vorsani {

namespace {

// Gone with the monitor when it is unplugged; the primary monitor stands in then.
QPointer<QScreen> g_monitor;

const QString &scaleByHand()
{
    static const QString setting = qEnvironmentVariable("VORSANI_SCALE");
    return setting;
}

} // namespace

QScreen *pupilMonitor()
{
    return g_monitor ? g_monitor.data() : QGuiApplication::primaryScreen();
}

double fitFactorOn(const QScreen *monitor)
{
    return chooseFitFactor(monitor ? monitor->availableGeometry().size() : QSize(), scaleByHand());
}

bool setPupilMonitor(QScreen *monitor)
{
    g_monitor = monitor;
    const double factor = fitFactorOn(pupilMonitor());
    if (factor == fitFactor())
        return false;
    setFitFactor(factor);
    // Boxes and texts without a font of their own take the application's.
    QApplication::setFont(Font::arial(9));
    return true;
}

void choosePupilMonitorAtStart()
{
    QScreen *underPointer = QGuiApplication::screenAt(QCursor::pos());
    setPupilMonitor(underPointer ? underPointer : QGuiApplication::primaryScreen());
    QApplication::setFont(Font::arial(9));
}

void placeOnPupilMonitor(QWidget *window, bool toBeMaximised)
{
    QScreen *monitor = pupilMonitor();
    if (!monitor)
        return;
    window->setScreen(monitor);
    const QRect area = monitor->availableGeometry();
    // A position of the program's own: window managers that place by the pointer keep it.
    window->move(toBeMaximised ? area.topLeft() : area.center() - window->rect().center());
}

} // namespace vorsani

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "AppNavigator.h"
#include "DrawingThreads.h"
#include "FitFactor.h"
#include "GraphicalSession.h"
#include "GrowingStyle.h"
#include "MediaSoundPlayer.h"
#include "Look.h"
#include "MemoryGiveBack.h"
#include "MuziekHost.h"
#include "Pictures.h"
#include "PupilMonitor.h"
#include "QtDutch.h"
#include "frmIntro.h"

#include <QApplication>
#include <QTimer>

#include <optional>

namespace {

// On a Wayland desktop the program runs through XWayland whenever that is there, so a school gets
// the same program whether or not some other package brought Qt's Wayland plugin: placed help
// windows, a play area in its place, boxes that keep the keyboard. Natively only without XWayland,
// or when the user asks for a platform (QT_QPA_PLATFORM). Returns whether it chose.
bool preferXWayland()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    qputenv("QT_QPA_PLATFORM", "xcb;wayland"); // Wayland still, if XWayland will not answer
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!vorsani::graphicalSessionThere() || !vorsani::startDrawingThreads()) // before any other thread
        return 1;
    const bool chosePlatform = preferXWayland();
    auto displayNeeded = std::make_optional<vorsani::DisplayNeeded>();
    QApplication app(argc, argv);
    displayNeeded.reset();
    if (chosePlatform) // the mail program and the browser the program starts choose their own
        qunsetenv("QT_QPA_PLATFORM");
    // Before any window: the window system takes the class of every window from the name, and a
    // desktop links the windows to the menu entry through the desktop file name.
    QApplication::setApplicationName(QStringLiteral("Vorsani"));
    QApplication::setApplicationVersion(QStringLiteral(VORSANI_VERSION));
    QApplication::setOrganizationDomain(QStringLiteral("talmiq.be"));
    QGuiApplication::setDesktopFileName(QStringLiteral("be.talmiq.vorsani"));
    vorsani::installQtDutch();
    // Before any font or window: every size follows from the factor of the monitor the program
    // starts on.
    vorsani::choosePupilMonitorAtStart();
    vorsani::installGrowingStyle();

    // The music host outlives every window; the roads go before it, with the windows they own.
    vorsani::MusicOnDemand music;
    const vorsani::Seam<vorsani::MusicControl>::Installed musicInstalled(music);
    vorsani::AppNavigator roads;
    const vorsani::Seam<vorsani::Navigator>::Installed roadsInstalled(roads);
    const vorsani::MemoryGiveBack memoryGiveBack;
    vorsani::MediaSoundPlayer sound;
    const vorsani::Seam<vorsani::SoundPlayer>::Installed soundInstalled(sound);

    auto *intro = new vorsani::frmIntro;
    vorsani::placeOnPupilMonitor(intro, false); // where the menu will come
    intro->show();
    // The windows' icon after the splash is on its way: a splash has none in the task bar.
    QTimer::singleShot(0, &app, [] {
        QApplication::setWindowIcon(QIcon(vorsani::storedPicture(QStringLiteral("icon.png"))));
    });
    return app.exec();
}

#include "AppNavigator.h"
#include "Geluid.h"
#include "Look.h"
#include "MemoryGiveBack.h"
#include "MuziekHost.h"
#include "Pictures.h"
#include "PupilMonitor.h"
#include "QtDutch.h"
#include "frmIntro.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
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

    // The music host outlives every window; the roads go before it, with the windows they own.
    vorsani::MusicOnDemand music;
    const vorsani::Seam<vorsani::MusicControl>::Installed musicInstalled(music);
    vorsani::AppNavigator roads;
    const vorsani::Seam<vorsani::Navigator>::Installed roadsInstalled(roads);
    const vorsani::MemoryGiveBack memoryGiveBack;
    vorsani::EffectPlayer sound;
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

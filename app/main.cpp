#include "AppNavigator.h"
#include "FitFactor.h"
#include "Geluid.h"
#include "Look.h"
#include "Pictures.h"
#include "frmIntro.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Before any font or window: every size follows from the factor.
    const QScreen *screen = QGuiApplication::primaryScreen();
    vorsani::setFitFactor(vorsani::chooseFitFactor(screen ? screen->availableGeometry().size() : QSize(),
                                                   qEnvironmentVariable("VORSANI_SCALE")));
    QApplication::setFont(vorsani::Font::arial(9));
    QApplication::setWindowIcon(QIcon(vorsani::storedPicture(QStringLiteral("icon.png"))));

    vorsani::AppNavigator roads;
    const vorsani::Seam<vorsani::Navigator>::Installed roadsInstalled(roads);
    vorsani::AudioSoundPlayer sound;
    const vorsani::Seam<vorsani::SoundPlayer>::Installed soundInstalled(sound);

    auto *intro = new vorsani::frmIntro;
    intro->show();
    return app.exec();
}

#include "AppNavigator.h"
#include "FitFactor.h"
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
    vorsani::setNavigator(&roads);

    auto *intro = new vorsani::frmIntro;
    intro->show();
    const int result = app.exec();
    vorsani::setNavigator(nullptr);
    return result;
}

#include "AppNavigator.h"
#include "Look.h"
#include "Pictures.h"
#include "frmIntro.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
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

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Vorsani"));
    window.setObjectName(QStringLiteral("frmIntro"));
    window.resize(475, 359);
    window.show();
    return app.exec();
}

// The yardstick for start-up, memory and idle CPU: an empty maximised Qt Widgets window and
// nothing else. bench.sh measures it beside the program in the same run.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bench_bare"));
    window.showMaximized();
    return app.exec();
}

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// When no thread can start any more (the address space used up, as under ulimit -v on a thin
// client): Qt's drawing, scaling and converting, which hand their pieces to Qt's pool and wait for
// them, go on with the threads kept from the start, and the program's own workers do without. The
// cases run in a child process of this test, in which threads are refused (fakes::refuseThreads):
// there is no way back from that. The real program without a single thread: tst_cannotstart.
#include "DrawingThreads.h"
#include "Folders.h"
#include "MediaSoundPlayer.h"
#include "Pictures.h"
#include "SoundPlayer.h"
#include "ThreadsRefused.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QThreadPool>
#include <QtTest>

#include <pthread.h>

using namespace vorsani;

namespace {

constexpr char ChildCase[] = "VORSANI_THREADS_CHILD";
constexpr int Skipped = 77;
constexpr qsizetype Stack = 512 * 1024;

bool threadStarts()
{
    pthread_t thread;
    if (pthread_create(&thread, nullptr, [](void *) -> void * { return nullptr; }, nullptr) != 0)
        return false;
    pthread_join(thread, nullptr);
    return true;
}

// What the screens do with pictures once no thread can start; each step would wait for ever on a
// piece of work handed to a thread that never ran. The status says which step came out wrong.
int drawWithoutNewThreads()
{
    if (keepPoolThreads(*QThreadPool::globalInstance(), 4, Stack) != 4)
        return 2;
    if (!fakes::refuseThreads())
        return Skipped;
    if (threadStarts())
        return 3;
    // Qt's pieces on its pool: a smooth scale, a translucent fill, a conversion, each large enough
    // to be cut into pieces.
    QImage picture(2000, 2000, QImage::Format_ARGB32);
    picture.fill(QColor(200, 120, 40));
    const QImage scaled = picture.scaled(700, 500, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.size() != QSize(700, 500) || scaled.pixelColor(350, 250) != QColor(200, 120, 40))
        return 4;
    picture.fill(QColor(200, 120, 40, 128));
    QImage screen(2000, 2000, QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
        QPainter painter(&screen);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.fillRect(screen.rect(), QColor(0, 0, 255, 128));
        painter.drawImage(QRect(0, 0, 1500, 1500), picture);
    }
    if (screen.pixelColor(1900, 1900).blue() < 100 || screen.pixelColor(700, 700).red() < 100)
        return 5;
    if (picture.convertToFormat(QImage::Format_ARGB32_Premultiplied).isNull())
        return 6;
    // The program's own worker that decodes the menu's picture cannot start: the area decodes it.
    setProgramFolder(qEnvironmentVariable("VORSANI_PROGRAM_DIR"));
    preparePicture(QStringLiteral("rome2.jpg"), QSize(600, 400));
    QLabel area;
    area.resize(600, 400);
    loadPicture(&area, QStringLiteral("rome2.jpg"));
    if (area.pixmap().isNull())
        return 7;
    // The sound card's thread cannot start: silence, for the sound's length.
    MediaSoundPlayer player;
    player.play(LeesGeluid(QStringLiteral("blip.wav")));
    return 0;
}

// Without a thread at all the pool is given none, so it holds none that never began.
int keepWithoutThreads()
{
    if (!fakes::refuseThreads())
        return Skipped;
    QThreadPool pool;
    return keepPoolThreads(pool, 4, Stack) == 0 && pool.maxThreadCount() == 1 ? 0 : 2;
}

struct Child {
    int status = -1;
    QString errors;
};

// Runs this test as the child of `name`; a child that has not ended after a minute waits for ever.
Child runCase(const char *name)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(ChildCase), QLatin1String(name));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(60'000)) {
        child.kill();
        child.waitForFinished();
        return {-1, QStringLiteral("still running after a minute")};
    }
    return {child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1,
            QString::fromLocal8Bit(child.readAllStandardError())};
}

} // namespace

class TestDrawingThreads : public QObject {
    Q_OBJECT

private slots:
    // The threads stay for the whole run, and the pool never wants one more.
    void poolKeepsItsThreads()
    {
        QThreadPool pool;
        QCOMPARE(keepPoolThreads(pool, 3, Stack), 3);
        QCOMPARE(pool.maxThreadCount(), 3);
        QCOMPARE(pool.expiryTimeout(), -1);
        QCOMPARE(pool.stackSize(), uint(Stack));
    }

    void drawingGoesOnWhenThreadsCannotStart()
    {
        const Child child = runCase("draw");
        if (child.status == Skipped)
            QSKIP("this system does not let a process refuse itself threads (seccomp)");
        QVERIFY2(child.status == 0, qPrintable(QStringLiteral("status %1: %2").arg(child.status).arg(child.errors)));
    }

    void noThreadAtAllLeavesThePoolEmpty()
    {
        const Child child = runCase("none");
        if (child.status == Skipped)
            QSKIP("this system does not let a process refuse itself threads (seccomp)");
        QCOMPARE(child.status, 0);
    }
};

int main(int argc, char *argv[])
{
    const QByteArray childCase = qgetenv(ChildCase);
    if (childCase == "none")
        return keepWithoutThreads();
    if (childCase == "draw") {
        QApplication app(argc, argv);
        return drawWithoutNewThreads();
    }
    QApplication app(argc, argv);
    TestDrawingThreads test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_drawingthreads.moc"

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Folders.h"
#include "FullScreenWindow.h"
#include "HelpCover.h"
#include "HelpScroll.h"
#include "HelpText.h"
#include "HelpWindow.h"
#include "Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace vorsani;

namespace {

// Writes `bytes` as Data/<name> under `folder`; false when it could not, for the test to check.
[[nodiscard]] bool writeHelpFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder + QStringLiteral("/Data/") + name);
    return QDir(folder).mkpath(QStringLiteral("Data")) && file.open(QIODevice::WriteOnly)
           && file.write(bytes) == bytes.size();
}

QByteArray numberedLines(int count)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "regel " + QByteArray::number(i) + "\r\n";
    return bytes;
}

int nonBackgroundPixels(const QImage &image, const QImage &background)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != background.pixel(x, y);
    return count;
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        setProgramFolder(m_folder->path());
    }
    void cleanup()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows)
            if (auto *help = qobject_cast<HelpWindow *>(w))
                help->close(); // as the screen that opened it would
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setProgramFolder(QString());
        setFitFactor(1.0);
        m_folder.reset();
    }

    void colourByHeight_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("low in the box") << 260 << QColor(Qt::white);
        QTest::newRow("245") << 245 << QColor(Qt::white);
        QTest::newRow("235") << 235 << QColor(255, 255, 255);
        QTest::newRow("200") << 200 << QColor(217, 217, 255);
        QTest::newRow("31") << 31 << QColor(34, 34, 255);
        QTest::newRow("30") << 30 << QColor(Qt::black);
        QTest::newRow("above the box") << -40 << QColor(Qt::black);
    }
    void colourByHeight()
    {
        QFETCH(int, y);
        QFETCH(QColor, colour);
        QCOMPARE(HelpScroll::lineColour(y), colour);
    }

    void passOfTwentyLines()
    {
        QVERIFY(writeHelpFile(m_folder->path(), QStringLiteral("twintig.txt"), numberedLines(20)));
        HelpScroll scroll(helpDataPath(QStringLiteral("twintig.txt")), 277, 18);
        QCOMPARE(scroll.AantalRegels(), 20);
        QCOMPARE(scroll.passLength(), 664);
        QCOMPARE(scroll.lineTop(1), 277 + 18); // nothing shows on the first tick
        for (int tick = 1; tick < 664; ++tick) {
            QVERIFY2(!scroll.advance(), qPrintable(QString::number(tick)));
            QVERIFY(!scroll.closeVisible());
        }
        QVERIFY(scroll.advance());
        QVERIFY(scroll.closeVisible());
        QCOMPARE(scroll.Verschuiving(), 276); // started again from the bottom, then one step up
        for (int tick = 1; tick < 700; ++tick) {
            scroll.advance();
            QVERIFY(scroll.closeVisible());
        }
    }

    void readingFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        const QStringList none{noHelpLine()};
        QTest::newRow("empty") << QByteArray() << none;
        QTest::newRow("CR LF") << QByteArray("een\r\n\r\ndrie\r\n") << QStringList{"een", "", "drie"};
        QTest::newRow("LF") << QByteArray("een\ntwee\n") << QStringList{"een", "twee"};
        QTest::newRow("no break at the end") << QByteArray("een\r\ntwee") << QStringList{"een", "twee"};
        QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList{""};
    }
    void readingFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QVERIFY(writeHelpFile(m_folder->path(), QStringLiteral("Help.txt"), bytes));
        QCOMPARE(readHelpFile(helpDataPath(QStringLiteral("Help.txt"))), lines);
    }

    void missingFileGivesOneLine()
    {
        QCOMPARE(readHelpFile(helpDataPath(QStringLiteral("bestaat-niet.txt"))), QStringList{noHelpLine()});
    }

    void longFileKeepsItsStart()
    {
        QVERIFY(writeHelpFile(m_folder->path(), QStringLiteral("Help.txt"), numberedLines(3001)));
        const QStringList lines = readHelpFile(helpDataPath(QStringLiteral("Help.txt")));
        QCOMPARE(lines.size(), 3000);
        QCOMPARE(lines.last(), QStringLiteral("regel 3000"));
    }

    void windows1252()
    {
        const QStringList lines = readHelpFile(QStringLiteral(VORSANI_TEST_DATA "/accenten-1252.txt"));
        QCOMPARE(lines, (QStringList{QStringLiteral("Twee\u00EBn op \u00E9\u00E9n regel"), QStringLiteral("zonder einde")}));
        QCOMPARE(decodeWindows1252("\x80\x93\x94"), QStringLiteral("\u20AC\u201C\u201D"));
        QCOMPARE(decodeWindows1252("a\x81z"), QStringLiteral("a\uFFFDz")); // a byte with no character
    }

    void windowPerKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("menu") << int(HelpMenu) << "frmHelp" << "   UITLEG  BIJ   VORSANI  -  HOOFDMENU";
        QTest::newRow("1") << int(HelpOefening1) << "frmHelp1" << "   UITLEG  BIJ   VORSANI  -  OEFENING  1";
        QTest::newRow("2") << int(HelpOefening2) << "frmHelp2" << "   UITLEG  BIJ   VORSANI  -  OEFENING  2";
        QTest::newRow("3") << int(HelpOefening3) << "frmHelp3" << "   UITLEG  BIJ   VORSANI  -  OEFENING  3";
        QTest::newRow("4") << int(HelpOefening4) << "frmHelp4" << "   UITLEG  BIJ   VORSANI  -  OEFENING  4";
        QTest::newRow("info") << int(HelpInfo) << "frmHelp5" << "   UITLEG  BIJ   VORSANI  -  INFORMATIE";
    }
    void windowPerKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        const QString file = kind == HelpMenu ? QStringLiteral("Help.txt") : QStringLiteral("Help%1.txt").arg(kind);
        QVERIFY(writeHelpFile(m_folder->path(), file, "alleen deze regel\r\n"));
        HelpWindow window(static_cast<HelpKind>(kind));
        QCOMPARE(window.objectName(), name);
        QCOMPARE(window.windowTitle(), caption);
        QCOMPARE(window.scroll().HelpRegels(), QStringList{"alleen deze regel"});
        QCOMPARE(window.size(), QSize(561, 328));
        QCOMPARE(window.pos(), QPoint(200, 160));
        QVERIFY(window.windowFlags().testFlag(Qt::Tool));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(window.findChild<QTimer *>("tmrVeld")->interval(), 100);
        QVERIFY(window.findChild<QTimer *>("tmrVeld")->isActive());
    }

    void closeButtonAfterFirstPass()
    {
        QVERIFY(writeHelpFile(m_folder->path(), QStringLiteral("Help2.txt"), numberedLines(20)));
        QPointer<HelpWindow> window = new HelpWindow(HelpOefening2);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        auto *sluiten = window->findChild<QPushButton *>("cmdEinde");
        QVERIFY(sluiten);
        QCOMPARE(sluiten->text(), QStringLiteral("Sluiten"));
        window->move(10, 10); // dragged away by the pupil
        for (int tick = 1; tick < 664; ++tick)
            window->tmrVeld_Timer();
        QVERIFY(sluiten->isHidden());
        QCOMPARE(window->pos(), QPoint(10, 10));
        window->tmrVeld_Timer();
        QVERIFY(!sluiten->isHidden());
        QCOMPARE(window->geometry().topLeft(), QPoint(200, 160)); // back in its place for the next pass
        window->tmrVeld_Timer();
        QVERIFY(!sluiten->isHidden());
        QTest::mouseClick(sluiten, Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
    }

    // The text keeps its designed pace whatever the fit factor: the first pass takes the designed
    // number of ticks, and the lines stand where the designed ones stand, enlarged.
    void firstPassKeepsItsTicks_data()
    {
        QTest::addColumn<double>("factor");
        QTest::newRow("designed size") << 1.0;
        QTest::newRow("1920x1080") << 1.6;
        QTest::newRow("3840x2160") << 3.3;
        QTest::newRow("smallest") << 0.75;
    }
    void firstPassKeepsItsTicks()
    {
        QFETCH(double, factor);
        setFitFactor(factor);
        QVERIFY(writeHelpFile(m_folder->path(), QStringLiteral("Help2.txt"), numberedLines(20)));
        QPointer<HelpWindow> window = new HelpWindow(HelpOefening2);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        auto *sluiten = window->findChild<QPushButton *>("cmdEinde");
        const HelpScroll &scroll = window->scroll();
        QCOMPARE(scroll.passLength(), 664);
        const int boxHeight = window->canvas().picBuffer().height();
        QVERIFY(scroll.lineTop(1) >= boxHeight); // nothing shows on the first tick
        int previous = scroll.lineTop(1);
        for (int tick = 1; tick < 664; ++tick) {
            window->tmrVeld_Timer();
            QVERIFY2(sluiten->isHidden(), qPrintable(QString::number(tick)));
            // Smooth: every tick moves the text by the factor, rounded, never in a jump.
            const int top = scroll.lineTop(1);
            QVERIFY2(std::abs(previous - top - factor) < 1.0, qPrintable(QString::number(tick)));
            QVERIFY(std::abs(top - (295 - tick) * factor) <= 0.5);
            previous = top;
        }
        window->tmrVeld_Timer();
        QVERIFY(!sluiten->isHidden());
        QTest::mouseClick(sluiten, Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
    }

    // A help window's inside stands 3000,2400 twips from the top left of the play area of its screen,
    // wherever a large window keeps that play area, and comes back there at every new pass.
    // The screen is made larger than designed, so it keeps its play area off its top left.
    void opensOnThePlayArea_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("screenSize");
        QTest::newRow("designed size") << 1.0 << QSize(800, 600);
        QTest::newRow("1920x1080") << 1.6 << QSize(1920, 1061);
        QTest::newRow("960x540") << 0.75 << QSize(960, 521);
    }
    void opensOnThePlayArea()
    {
        QFETCH(double, factor);
        QFETCH(QSize, screenSize);
        setFitFactor(factor);
        QVERIFY(writeHelpFile(m_folder->path(), QStringLiteral("Help1.txt"), numberedLines(3)));
        FullScreenWindow screen(QStringLiteral("frmTest"), QStringLiteral("TEST"));
        screen.setGeometry(QRect(QPoint(20, 30), screenSize));
        screen.show();
        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));

        openHelpWindow(HelpOefening1);
        HelpWindow *help = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            help = help ? help : qobject_cast<HelpWindow *>(w);
        QVERIFY(help);
        const QWidget *stage = screen.playArea();
        if (screenSize.width() > 800)
            QVERIFY(stage->pos() != QPoint(0, 0)); // else the test proves nothing about the place
        const QPoint place = stage->mapToGlobal(QPoint(0, 0)) + twPoint(3000, 2400);
        QCOMPARE(help->geometry().topLeft(), place); // its inside, whatever the frame round it
        help->move(5, 5); // dragged away by the pupil
        for (int tick = 0; tick < help->scroll().passLength(); ++tick)
            help->tmrVeld_Timer();
        QCOMPARE(help->geometry().topLeft(), place);
    }

    // Without "Sluiten" there is no way out during the first pass: the window manager's close
    // box and Alt+F4 are turned down too. Its own screen still closes it (through the navigator).
    void noClosingFromOutsideBeforeTheFirstPass()
    {
        QVERIFY(writeHelpFile(m_folder->path(), QStringLiteral("Help1.txt"), numberedLines(3)));
        const auto closeFromWindowManager = [](QWidget *window) {
            QCloseEvent request;
            QSpontaneKeyEvent::setSpontaneous(&request);
            qApp->notify(window, &request); // as delivered from the window system
            return request.isAccepted();
        };
        QPointer<HelpWindow> window = new HelpWindow(HelpOefening1);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        QVERIFY(!closeFromWindowManager(window));
        QVERIFY(window->isVisible());
        QVERIFY(window->findChild<QTimer *>("tmrVeld")->isActive());

        const int ticks = window->scroll().passLength();
        for (int tick = 1; tick < ticks; ++tick)
            window->tmrVeld_Timer();
        QVERIFY(!closeFromWindowManager(window)); // the last tick of the first pass still to come
        window->tmrVeld_Timer();
        QVERIFY(closeFromWindowManager(window)); // now "Sluiten" shows, and the close box works too
        window->close();
        QTRY_VERIFY(window.isNull());

        QPointer<HelpWindow> second = openHelpWindow(HelpOefening1);
        QVERIFY(second->isVisible());
        second->close(); // leaving the screen, before the first pass has ended
        QTRY_VERIFY(second.isNull());
    }

    // A help file with one enormous line: a tick draws only what the box can show of it, the
    // middle of the centred line, so a tick costs the same whatever the file holds.
    void veryLongLineIsCutToTheBox()
    {
        const QByteArray longLine = QByteArray(100000, 'A') + "MIDDEN" + QByteArray(100000, 'B');
        QVERIFY(writeHelpFile(m_folder->path(), QStringLiteral("Help2.txt"), "Romeinen\r\n" + longLine + "\r\nXIV\r\n"));
        HelpWindow window(HelpOefening2);
        const QStringList &lines = window.scroll().HelpRegels();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QStringLiteral("Romeinen")); // lines that fit stay whole
        QCOMPARE(lines.at(2), QStringLiteral("XIV"));
        const QString shown = lines.at(1);
        QVERIFY2(shown.size() < 1000, qPrintable(QString::number(shown.size())));
        QVERIFY(shown.contains(QStringLiteral("MIDDEN")));
        QVERIFY(shown.startsWith(QLatin1Char('A')) && shown.endsWith(QLatin1Char('B')));
        const int sideA = int(shown.indexOf(QStringLiteral("MIDDEN")));
        const int sideB = int(shown.size() - sideA - 6);
        QVERIFY2(qAbs(sideA - sideB) <= 4, qPrintable(QStringLiteral("%1 %2").arg(sideA).arg(sideB)));

        // What is left still runs past both edges of the box, as the whole line did.
        HelpScroll scroll(helpDataPath(QStringLiteral("Help2.txt")), 277, 18, 557);
        QCOMPARE(scroll.HelpRegels(), lines);
        HelpCanvas canvas(QSize(557, 277));
        while (scroll.lineTop(2) > 100)
            scroll.advance();
        canvas.compose(scroll);
        const QImage band = canvas.picBuffer().copy(0, 100, 557, 18);
        const QImage back = canvas.picBackBuffer().copy(0, 100, 557, 18);
        QVERIFY(nonBackgroundPixels(band.copy(0, 0, 12, 18), back.copy(0, 0, 12, 18)) > 0);
        QVERIFY(nonBackgroundPixels(band.copy(545, 0, 12, 18), back.copy(545, 0, 12, 18)) > 0);
    }

    void missingFileStillEnds()
    {
        HelpWindow window(HelpOefening4); // no Help4.txt in the folder
        QCOMPARE(window.scroll().HelpRegels(), QStringList{noHelpLine()});
        auto *sluiten = window.findChild<QPushButton *>("cmdEinde");
        const int ticks = window.scroll().passLength();
        for (int tick = 1; tick < ticks; ++tick)
            window.tmrVeld_Timer();
        QVERIFY(sluiten->isHidden());
        window.tmrVeld_Timer();
        QVERIFY(!sluiten->isHidden());
    }

    void linesDrawnOnlyInsideTheBox()
    {
        QVERIFY(writeHelpFile(m_folder->path(), QStringLiteral("Help.txt"), "Romeinen\r\n\r\nXIV\r\n"));
        HelpScroll scroll(helpDataPath(QStringLiteral("Help.txt")), 277, 18);
        HelpCanvas canvas(QSize(557, 277));
        canvas.compose(scroll);
        QCOMPARE(canvas.picBuffer(), canvas.picBackBuffer()); // first tick: every line still below the box
        while (scroll.lineTop(1) > 100)
            scroll.advance();
        canvas.compose(scroll);
        const QImage work = canvas.picBuffer();
        const QImage back = canvas.picBackBuffer();
        QVERIFY(nonBackgroundPixels(work.copy(0, 100, 557, 18), back.copy(0, 100, 557, 18)) > 50); // "Romeinen"
        QCOMPARE(work.copy(0, 118, 557, 18), back.copy(0, 118, 557, 18));                          // empty line
        QVERIFY(nonBackgroundPixels(work.copy(0, 136, 557, 18), back.copy(0, 136, 557, 18)) > 20);  // "XIV"
        QCOMPARE(work.copy(0, 0, 100, 277), back.copy(0, 0, 100, 277)); // short lines stay in the middle
    }

    // A window whose text is out of sight (wholly covered, or dragged off every screen) draws
    // nothing, yet its text keeps its pace: "Sluiten" comes after the same ticks, and once the
    // text is in sight again the box shows it where it stands then.
    void outOfSightKeepsItsPace_data()
    {
        QTest::addColumn<bool>("offScreen");
        QTest::newRow("covered") << false;
        QTest::newRow("off the screen") << true;
    }
    void outOfSightKeepsItsPace()
    {
        QFETCH(bool, offScreen);
        QVERIFY(writeHelpFile(m_folder->path(), QStringLiteral("Help2.txt"), numberedLines(20)));
        QPointer<HelpWindow> window = new HelpWindow(HelpOefening2);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        auto *sluiten = window->findChild<QPushButton *>("cmdEinde");
        auto *box = window->findChild<HelpBox *>("picEinde");
        auto *cover = window->findChild<HelpCover *>();
        QVERIFY(cover);
        for (int tick = 1; tick <= 200; ++tick) // the first lines are in the box
            window->tmrVeld_Timer();
        QVERIFY(window->textSeen());
        const QPoint place = window->pos();
        const auto outOfSight = [&] {
            if (offScreen)
                window->move(-5000, -5000);
            else
                cover->setCovered(true);
        };
        const auto backInSight = [&] {
            if (offScreen)
                window->move(place);
            else
                cover->setCovered(false);
        };

        outOfSight();
        QVERIFY(!window->textSeen());
        const QImage frozen = box->image();
        for (int tick = 201; tick <= 400; ++tick)
            window->tmrVeld_Timer();
        QCOMPARE(box->image(), frozen); // nothing drawn meanwhile

        backInSight();
        QVERIFY(window->textSeen());
        HelpCanvas fresh(box->image().size());
        fresh.compose(window->scroll());
        QCOMPARE(box->image(), fresh.picBuffer()); // where the text stands now, at once
        QVERIFY(box->image() != frozen);

        for (int tick = 401; tick < 664; ++tick) {
            window->tmrVeld_Timer();
            QVERIFY2(sluiten->isHidden(), qPrintable(QString::number(tick)));
        }
        window->tmrVeld_Timer();
        QVERIFY(!sluiten->isHidden()); // the same tick as a window always in sight
        window->close();
        QTRY_VERIFY(window.isNull());
    }

    // Every window of one size shares one background and one work surface; each box keeps its own
    // finished image.
    void windowsShareWhatTheyDrawAlike()
    {
        QVERIFY(writeHelpFile(m_folder->path(), QStringLiteral("Help1.txt"), numberedLines(20)));
        HelpWindow first(HelpOefening1);
        HelpWindow second(HelpOefening1);
        first.show();
        second.show();
        QCOMPARE(first.canvas().picBackBuffer().constBits(), second.canvas().picBackBuffer().constBits());
        QCOMPARE(first.canvas().picBuffer().constBits(), second.canvas().picBuffer().constBits());
        for (int tick = 0; tick < 200; ++tick)
            first.tmrVeld_Timer();
        second.tmrVeld_Timer();
        const auto image = [](const HelpWindow &w) { return w.findChild<HelpBox *>("picEinde")->image(); };
        QVERIFY(image(first) != image(second)); // each shows its own place in the text
        HelpCanvas fresh(image(first).size());
        fresh.compose(first.scroll());
        first.tmrVeld_Timer();
        QCOMPARE(image(first), fresh.picBuffer());
    }

    void gradientFromBlueToBlack()
    {
        HelpCanvas canvas(QSize(557, 277));
        const QImage &back = canvas.picBackBuffer();
        QCOMPARE(qRed(back.pixel(0, 0)) + qGreen(back.pixel(0, 0)), 0);
        QVERIFY(qBlue(back.pixel(0, 0)) >= 250);
        QCOMPARE(back.pixel(556, 0), back.pixel(0, 0));
        QVERIFY(qBlue(back.pixel(0, 276)) <= 2);
        for (int y = 1; y < 277; ++y)
            QVERIFY(qBlue(back.pixel(10, y)) <= qBlue(back.pixel(10, y - 1)));
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder; // a fresh program folder for every test
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"

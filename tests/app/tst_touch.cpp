// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Drops.h"
#include "Finders.h"
#include "Folders.h"
#include "InfoModel.h"
#include "Installed.h"
#include "ProgramFolder.h"
#include "PupilState.h"
#include "Vorsani2Model.h"
#include "WorkingFolder.h"
#include "frmGebruik.h"
#include "frmInfo.h"
#include "frmMenu.h"
#include "frmVorsani2.h"

#include <QDir>
#include <QDrag>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPointingDevice>
#include <QPushButton>
#include <QScrollBar>
#include <QScopeGuard>
#include <QScroller>
#include <QTest>

#include <functional>
#include <memory>

using namespace vorsani;
using fakes::child;

namespace {

// The finger: a touch screen registered with the window system, as the platform registers one.
// A touch event from a device it does not know never reaches a window.
QPointingDevice *touchScreen()
{
    static QPointingDevice *device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// A finger put down on `w` at the first point, moved through the others and lifted at the last
// (points in `w`'s coordinates), each touch delivered through the window as the window system
// delivers it. `between` runs after each move, while the finger is down.
void slide(QWidget *w, const QList<QPoint> &path, const std::function<void(int)> &between = {})
{
    QTest::touchEvent(w, touchScreen()).press(0, path.first(), w);
    for (qsizetype i = 1; i < path.size(); ++i) {
        QTest::touchEvent(w, touchScreen()).move(0, path[i], w);
        if (between)
            between(int(i));
    }
    QTest::touchEvent(w, touchScreen()).release(0, path.last(), w);
}

void tap(QWidget *w) { slide(w, {w->rect().center()}); }

// From `from` to `to` in steps of a few pixels, as a finger moves.
QList<QPoint> line(QPoint from, QPoint to, int steps)
{
    QList<QPoint> points;
    for (int i = 0; i <= steps; ++i)
        points << from + (to - from) * i / steps;
    return points;
}

} // namespace

// A finger on the real screens: a tap presses, exercise 2's answers go onto their gaps, a swipe
// scrolls a text rather than selecting it, and a finger sliding over the information buttons
// shows each one's content as it passes.
class TestTouch : public QObject {
    Q_OBJECT
    fakes::ProgramFolder m_program;
private slots:
    void init() { pupil() = PupilState(); }

    void tapPresses_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("road");
        QTest::newRow("exercise button") << "cmdOefening1" << "keuze";
        QTest::newRow("De regels") << "cmdInfo" << "info";
        QTest::newRow("toolbar icon") << "imgInfo" << "gebruik";
    }
    void tapPresses()
    {
        QFETCH(QString, control);
        QFETCH(QString, road);
        fakes::Installed fakes;
        // The menu closes itself on its way out, and goes.
        const QPointer<frmMenu> menu = new frmMenu;
        const auto gone = qScopeGuard([&] { delete menu.data(); });
        menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QWidget *target = child(menu, control);
        QVERIFY(target);
        tap(target);
        // One press, one road (leaving the menu also closes its help windows: "sluithelp0").
        QTRY_COMPARE(fakes.navigator.roads.value(0), road);
        QCOMPARE(fakes.navigator.roads.count(road), 1);
    }

    void answersGoOntoGaps_data()
    {
        QTest::addColumn<bool>("dragged"); // else tapped: the answer, then the gap
        QTest::newRow("dragged by a finger") << true;
        QTest::newRow("tapped, then its gap tapped") << false;
    }
    void answersGoOntoGaps()
    {
        QFETCH(bool, dragged);
        fakes::Installed fakes;
        const QString shipped = fakes::ProgramFolder::built() + QStringLiteral("/Data");
        fakes::WorkingFolder folder(shipped, QDir(shipped).entryList(QDir::Files));
        QVERIFY(folder.ready());
        fakes.random.pick(1, 71);
        fakes.random.pick(1, 5);
        pupil().Richting = Richting(1);
        Vorsani2Model model;
        std::unique_ptr<QWidget> screen(openExercise<frmVorsani2>(model));
        QVERIFY(screen);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        auto *answer = child<QLabel>(screen.get(), QStringLiteral("lblAntwoord0"));
        auto *gap = child<QLabel>(screen.get(), QStringLiteral("lblZin23"));
        QVERIFY(answer && gap);
        const QString text = answer->text();

        if (dragged) { // from the answer onto the gap, lifted there
            fakes::DragCatcher drag(answer);
            slide(answer, line(answer->rect().center(), answer->mapFromGlobal(gap->mapToGlobal(gap->rect().center())), 12));
            QTRY_VERIFY2(drag.caught(), "the finger started no drag");
            fakes::carryDrop(drag.mimeData(), drag.actions(), gap);
        } else {
            tap(answer);
            tap(gap);
        }
        QTRY_COMPARE(gap->text(), text);
        QCOMPARE(model.zin(3).Tag, 1);
        QVERIFY(!answer->isEnabled());
    }

    void swipeScrollsText_data()
    {
        QTest::addColumn<std::function<QWidget *()>>("open");
        QTest::addColumn<QString>("box");
        QTest::newRow("Informatie 1") << std::function<QWidget *()>([] {
            auto *info = new frmInfo;
            info->cmdInfo_MouseMove(1); // Informatie 1: the long text
            return info;
        }) << "txtInfo";
        QTest::newRow("agreement") << std::function<QWidget *()>([] { return new frmGebruik; }) << "Text2";
    }
    void swipeScrollsText()
    {
        QFETCH(std::function<QWidget *()>, open);
        QFETCH(QString, box);
        fakes::Installed fakes;
        std::unique_ptr<QWidget> screen(open());
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        auto *text = child<QPlainTextEdit>(screen.get(), box);
        QVERIFY(text && text->isVisible());
        QScrollBar *bar = text->verticalScrollBar();
        QVERIFY(bar->maximum() > 0); // else there is nothing to scroll
        QCOMPARE(bar->value(), 0);

        // Upwards over the text, as a finger pushes it up.
        QWidget *viewport = text->viewport();
        const QPoint low(viewport->width() / 2, viewport->height() * 3 / 4);
        slide(viewport, line(low, low - QPoint(0, viewport->height() / 2), 12));
        QTRY_COMPARE(QScroller::scroller(viewport)->state(), QScroller::Inactive);
        QVERIFY2(bar->value() > 0, "the text did not scroll");
        QVERIFY2(!text->textCursor().hasSelection(),
                 qPrintable(QStringLiteral("selected \"%1\"").arg(text->textCursor().selectedText().left(40))));
    }

    void slideShowsEachButtonItPasses()
    {
        fakes::Installed fakes;
        frmInfo info;
        info.show();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        QWidget *first = child(&info, QStringLiteral("cmdInfo1"));
        QWidget *third = child(&info, QStringLiteral("cmdInfo3"));
        QVERIFY(first && third);
        // Down the column of buttons, from "Informatie 1" to "De regels", lifted there.
        const QPoint from = first->rect().center();
        const QPoint to = first->mapFromGlobal(third->mapToGlobal(third->rect().center()));
        QStringList shown;
        slide(first, line(from, to, 16), [&](int) {
            if (shown.isEmpty() || shown.last() != info.model().heading())
                shown << info.model().heading();
        });
        QStringList expected;
        for (int button = 1; button <= 3; ++button) {
            InfoModel passing;
            passing.hover(button);
            expected << passing.heading();
        }
        QCOMPARE(shown, expected);
    }
};

QTEST_MAIN(TestTouch)
#include "tst_touch.moc"

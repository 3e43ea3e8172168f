// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Dialogs.h"
#include "GrowingStyle.h"
#include "Look.h"
#include "Finders.h"
#include "Twips.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

#ifdef VORSANI_HAVE_PLATFORM_INPUT
#include <qpa/qwindowsysteminterface.h>
#endif

#include <cmath>
#include <functional>
#include <memory>

using namespace vorsani;
using fakes::whenWaiting;

namespace {

// A screen with one button, as a pupil sees it behind a box.
struct Behind {
    Behind()
    {
        window->setObjectName(QStringLiteral("achter"));
        window->resize(640, 480);
        button->setGeometry(20, 20, 200, 60);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window->show();
    }
    ~Behind() { delete window.data(); }

    // Clicks the button through the window system, as the pupil's mouse does.
    void clickButton() const
    {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    }

    QPointer<QWidget> window = new QWidget;
    QPushButton *button = new QPushButton(QStringLiteral("&Akkoord"), window);
    int clicks = 0;
};

} // namespace

// The real boxes of the program: while one waits no screen takes input, and it stays over the
// middle of its window.
class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void init() { Seam<Dialogs>::install(nullptr); } // the real boxes

    void messageBoxBlocksTheScreenBehindIt()
    {
        Behind behind;
        behind.clickButton();
        QCOMPARE(behind.clicks, 1); // the click reaches the screen while no box waits

        int clicksWhileWaiting = -1;
        Qt::WindowModality modality = Qt::NonModal;
        QPoint offCentre;
        whenWaiting(QStringLiteral("messageBox"), [&](QDialog *box) {
            modality = box->windowModality();
            offCentre = box->geometry().center() - behind.window->geometry().center();
            behind.clickButton();
            QTest::keyClick(behind.window->windowHandle(), Qt::Key_A, Qt::AltModifier);
            clicksWhileWaiting = behind.clicks;
            QTest::mouseClick(static_cast<QMessageBox *>(box)->button(QMessageBox::Ok), Qt::LeftButton);
        });
        dialogs().message(behind.button, QStringLiteral("LET OP"), QStringLiteral("Een bericht"),
                          Dialogs::Icon::Exclamation);
        QCOMPARE(modality, Qt::ApplicationModal);
        QCOMPARE(clicksWhileWaiting, 1);
        QVERIFY2(offCentre.manhattanLength() <= 3, qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
        QTRY_VERIFY(!fakes::window<QDialog>(QStringLiteral("messageBox"))); // freed once closed
        behind.clickButton();
        QCOMPARE(behind.clicks, 2);
    }

    // The icon of a message box grows with its text from the style's 32 pixels, drawn at its new
    // size; at the designed size it is the style's own.
    void messageIconGrowsWithTheText_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("warning");
        QTest::newRow("designed size, warning") << 1.0 << true;
        QTest::newRow("1920x1080, warning") << 1.6 << true;
        QTest::newRow("3840x2160, information") << 3.3 << false;
    }
    void messageIconGrowsWithTheText()
    {
        QFETCH(double, factor);
        QFETCH(bool, warning);
        setFitFactor(factor);
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QSize iconSize;
        whenWaiting(QStringLiteral("messageBox"), [&](QDialog *dialog) {
            auto *box = static_cast<QMessageBox *>(dialog);
            icon = box->icon();
            iconSize = box->iconPixmap().deviceIndependentSize().toSize();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        dialogs().message(nullptr, QStringLiteral("LET OP"), QStringLiteral("Een bericht"),
                          warning ? Dialogs::Icon::Exclamation : Dialogs::Icon::Information);
        setFitFactor(1.0);
        const int side = static_cast<int>(std::lround(32 * factor));
        QCOMPARE(iconSize, QSize(side, side));
        if (factor == 1.0)
            QCOMPARE(icon, warning ? QMessageBox::Warning : QMessageBox::Information);
    }

    void promptBlocksTheScreenBehindIt_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Annuleren") << false;
    }
    void promptBlocksTheScreenBehindIt()
    {
        QFETCH(bool, ok);
        Behind behind;
        int clicksWhileWaiting = -1;
        Qt::WindowModality modality = Qt::NonModal;
        QPoint offCentre;
        whenWaiting(QStringLiteral("inputBox"), [&](QDialog *box) {
            modality = box->windowModality();
            offCentre = box->geometry().center() - behind.window->geometry().center();
            behind.clickButton();
            QTest::keyClick(behind.window->windowHandle(), Qt::Key_A, Qt::AltModifier);
            clicksWhileWaiting = behind.clicks;
            static_cast<QInputDialog *>(box)->setTextValue(QStringLiteral("Noor"));
            ok ? box->accept() : box->reject();
        });
        const std::optional<QString> answer = dialogs().prompt(behind.window, QStringLiteral("JE NAAM IS ..."),
                                                                QStringLiteral("Vul even je naam in."));
        QCOMPARE(modality, Qt::ApplicationModal);
        QCOMPARE(clicksWhileWaiting, 0);
        QVERIFY2(offCentre.manhattanLength() <= 3, qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
        QCOMPARE(answer, ok ? std::optional<QString>(QStringLiteral("Noor")) : std::nullopt);
        QTRY_VERIFY(!fakes::window<QDialog>(QStringLiteral("inputBox")));
    }

    // A window destroyed while its box waits (by a timer, never by the pupil) takes the box with
    // it; the caller goes on as after Annuleren, and nothing is freed twice.
    void windowDestroyedUnderAWaitingBox_data()
    {
        QTest::addColumn<bool>("prompt");
        QTest::newRow("message") << false;
        QTest::newRow("prompt") << true;
    }
    void windowDestroyedUnderAWaitingBox()
    {
        QFETCH(bool, prompt);
        Behind behind;
        const QString name = prompt ? QStringLiteral("inputBox") : QStringLiteral("messageBox");
        whenWaiting(name, [&](QDialog *) { delete behind.window.data(); });
        if (prompt) {
            QCOMPARE(dialogs().prompt(behind.button, QStringLiteral("JE NAAM IS ..."), QStringLiteral("Naam")),
                     std::nullopt);
        } else {
            dialogs().message(behind.button, QStringLiteral("LET OP"), QStringLiteral("Een bericht"),
                              Dialogs::Icon::Information);
        }
        QVERIFY(behind.window.isNull());
        QVERIFY(!fakes::window<QDialog>(name));
    }

    // A waiting box blocks every window; minimised, it would leave the pupil nothing to click
    // and, without a task bar, no way to find it. It comes straight back.
    void minimisedBoxComesBack_data()
    {
        QTest::addColumn<bool>("prompt");
        QTest::newRow("message") << false;
        QTest::newRow("prompt") << true;
    }
    void minimisedBoxComesBack()
    {
        QFETCH(bool, prompt);
        Behind behind;
        bool cameBack = false;
        whenWaiting(prompt ? QStringLiteral("inputBox") : QStringLiteral("messageBox"), [&](QDialog *box) {
            box->setWindowState(Qt::WindowMinimized); // as the window manager's button does it
            // Looks again on each pass of the box's loop; a box that stays away is closed after
            // a few hundred passes, so the test fails instead of waiting for ever.
            auto *check = new QTimer(box);
            QObject::connect(check, &QTimer::timeout, box, [&cameBack, box, passes = 0]() mutable {
                if ((box->windowState() & Qt::WindowMinimized) && ++passes < 500)
                    return;
                cameBack = !(box->windowState() & Qt::WindowMinimized) && box->isVisible();
                box->accept();
            });
            check->start(0);
        });
        if (prompt)
            dialogs().prompt(behind.window, QStringLiteral("JE NAAM IS ..."), QStringLiteral("Naam"));
        else
            dialogs().message(behind.window, QStringLiteral("LET OP"), QStringLiteral("Een bericht"),
                              Dialogs::Icon::Information);
        QVERIFY(cameBack);
    }

    // The name prompt over a menu that the window manager maximises meanwhile: the box stays over
    // the window's middle as it grows and moves, also when the window manager's first placement
    // comes late, of a place asked before the window grew; once the pupil has moved the box it
    // stays where the pupil put it.
    void boxStaysOverItsGrowingWindow()
    {
        Behind behind;
        behind.window->setGeometry(100, 80, 640, 480);
        const auto offCentre = [&](QDialog *box) {
            return (box->geometry().center() - behind.window->geometry().center()).manhattanLength();
        };
        // What the window system reports of the box, as it reports it.
        const auto reported = [](QDialog *box, QPoint at) {
            const QPoint before = box->pos();
            box->move(at);
            QMoveEvent moved(at, before);
            QSpontaneKeyEvent::setSpontaneous(&moved);
            qApp->notify(box, &moved);
        };
        int first = -1, lateFirstPlacement = -1, grown = -1, afterThePupil = -1;
        QPoint putByThePupil(-1, -1), whereItStays;
        whenWaiting(QStringLiteral("inputBox"), [&](QDialog *box) {
            first = offCentre(box);
            behind.window->setGeometry(0, 20, 1366, 748); // maximised
            reported(box, QPoint(290, 200)); // the first placement, of a place asked before
            lateFirstPlacement = offCentre(box);
            behind.window->setGeometry(0, 40, 1366, 728);
            grown = offCentre(box);
            putByThePupil = QPoint(10, 10);
            reported(box, putByThePupil);
            behind.window->setGeometry(0, 0, 1366, 768);
            whereItStays = box->pos();
            box->reject();
        });
        dialogs().prompt(behind.window, QStringLiteral("JE NAAM IS ..."), QStringLiteral("Naam"));
        QVERIFY2(first >= 0 && first <= 3, qPrintable(QString::number(first)));
        QVERIFY2(lateFirstPlacement <= 3, qPrintable(QString::number(lateFirstPlacement)));
        QVERIFY2(grown <= 3, qPrintable(QString::number(grown)));
        QCOMPARE(whereItStays, putByThePupil);
    }

    // Under load openbox can report the box's first size (before its layout) with a late placement:
    // a place reckoned from it is off the middle, until the true size comes back.
    void boxPlacedAgainWhenItsTrueSizeComes()
    {
        Behind behind;
        behind.window->setGeometry(0, 20, 1024, 580);
        int offCentre = -1;
        whenWaiting(QStringLiteral("inputBox"), [&](QDialog *box) {
            const QSize real = box->size();
            box->setMinimumSize(0, 0); // the window system's report knows no minimum
            box->resize(100, 30);      // as the stale report says
            const QPoint before = box->pos();
            QMoveEvent moved(QPoint(200, 150), before); // the window manager's late first placement
            QSpontaneKeyEvent::setSpontaneous(&moved);
            box->move(200, 150);
            qApp->notify(box, &moved);
            box->resize(real); // the true size, reported next
            offCentre = (box->geometry().center() - behind.window->geometry().center()).manhattanLength();
            box->reject();
        });
        dialogs().prompt(behind.window, QStringLiteral("JE NAAM IS ..."), QStringLiteral("Naam"));
        QVERIFY2(offCentre >= 0 && offCentre <= 3, qPrintable(QString::number(offCentre)));
    }

    // A window system that gives the keyboard to the window clicked beside a waiting box (sway):
    // the box takes it back, and what the pupil types next lands in the box.
    void keyboardComesBackToTheBox()
    {
#ifndef VORSANI_HAVE_PLATFORM_INPUT
        QSKIP("needs Qt's platform headers (qt6-base-private-dev)");
#else
        Behind behind;
        bool cameBack = false;
        QString typed;
        whenWaiting(QStringLiteral("inputBox"), [&](QDialog *box) {
            box->activateWindow();
            if (QTest::qWaitForWindowActive(box)) {
                // As the window system says it: the window clicked has the keyboard now.
                QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
                    behind.window->windowHandle());
                cameBack = QTest::qWaitFor([box] { return QGuiApplication::focusWindow() == box->windowHandle(); }, 2000);
                for (char c : {'N', 'o', 'o', 'r'}) // through the window that has the keyboard
                    QTest::keyClick(QGuiApplication::focusWindow(), c);
                typed = static_cast<QInputDialog *>(box)->textValue();
            }
            box->reject();
        });
        dialogs().prompt(behind.window, QStringLiteral("JE NAAM IS ..."), QStringLiteral("Naam"));
        QVERIFY(cameBack);
        QCOMPARE(typed, QStringLiteral("Noor"));
#endif
    }

    // On a 4K screen (factor 3.3) the buttons of the boxes have room round their text, and room
    // between them and the box's edge, as at the designed size ("OK" filled its button and touched
    // the box's edge before the style grew with the factor).
    void buttonsHaveRoomAtALargeFactor_data()
    {
        QTest::addColumn<bool>("prompt");
        QTest::newRow("message box") << false;
        QTest::newRow("name prompt") << true;
    }
    void buttonsHaveRoomAtALargeFactor()
    {
        QFETCH(bool, prompt);
        const QString before = QApplication::style()->name();
        const auto restore = qScopeGuard([&] {
            QApplication::setStyle(before);
            setFitFactor(1.0);
            QApplication::setFont(QFont());
        });
        installGrowingStyle();
        setFitFactor(3.3);
        QApplication::setFont(Font::arial(9)); // as the program sets it at its factor
        const int buttonMargin = QApplication::style()->pixelMetric(QStyle::PM_ButtonMargin);
        const int boxMargin = QApplication::style()->pixelMetric(QStyle::PM_LayoutRightMargin);
        QStringList crowded;
        whenWaiting(prompt ? QStringLiteral("inputBox") : QStringLiteral("messageBox"), [&](QDialog *box) {
            for (QPushButton *button : box->findChildren<QPushButton *>()) {
                const int text = button->fontMetrics().horizontalAdvance(button->text().remove(QLatin1Char('&')));
                const QRect inBox(button->mapTo(box, QPoint(0, 0)), button->size());
                if (button->width() - text < 2 * buttonMargin)
                    crowded << button->text() + QStringLiteral(": no room round the text");
                if (box->width() - inBox.right() - 1 < boxMargin || box->height() - inBox.bottom() - 1 < boxMargin)
                    crowded << button->text() + QStringLiteral(": at the box's edge");
            }
            box->reject();
        });
        if (prompt)
            dialogs().prompt(nullptr, QStringLiteral("JE NAAM IS ..."), QStringLiteral("Vul even je naam in."));
        else
            dialogs().message(nullptr, QStringLiteral("OEPS ! EEN FOUTJE !"), QStringLiteral("Een bericht"),
                              Dialogs::Icon::Exclamation);
        QVERIFY2(buttonMargin > 10 && boxMargin > 20, "the style did not grow"); // else this proves nothing
        QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join(QStringLiteral("; "))));
    }

    // Without a window the box waits over the middle of the screen.
    void boxWithoutWindowIsCentredOnTheScreen()
    {
        QPoint offCentre;
        whenWaiting(QStringLiteral("messageBox"), [&](QDialog *box) {
            offCentre = box->geometry().center() - box->screen()->availableGeometry().center();
            box->accept();
        });
        dialogs().message(nullptr, QStringLiteral("LET OP"), QStringLiteral("Een bericht"), Dialogs::Icon::Information);
        QVERIFY2(offCentre.manhattanLength() <= 3, qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"

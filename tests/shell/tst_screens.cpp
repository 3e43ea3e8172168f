// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Announcer.h"
#include "ClickLabel.h"
#include "Installed.h"
#include "PupilState.h"
#include "Twips.h"
#include "frmEinde.h"
#include "frmGebruik.h"
#include "frmKeuze.h"
#include "frmMenu.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

using namespace vorsani;

// Opens the menu, the direction dialog, the farewell and the agreement as real windows, clicks or
// types in them and checks where they lead. The fakes record this: the navigator keeps the roads
// in the order they were asked for, the links keep the addresses opened, and the program end
// counts its calls. The screens also share pupil(), which holds the exercise, the direction and
// the name and outlives the windows. It is therefore reset together with the fakes before each
// test, and a test fills in what it needs before it builds a window.
class TestScreens : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_fakes.emplace();
        pupil() = PupilState();
    }
    void cleanup()
    {
        m_fakes.reset();
    }

    // Main menu

    void menuButtons()
    {
        frmMenu menu;
        QCOMPARE(menu.findChild<QLabel *>("Label3")->text(), QStringLiteral("Maak een keuze :"));
        const QStringList names{"cmdOefening1", "cmdOefening2", "cmdOefening3", "cmdOefening4", "cmdInfo"};
        const QStringList captions{"Oefening 1", "Oefening 2", "Oefening 3", "Oefening 4", "De regels"};
        for (int i = 0; i < names.size(); ++i) {
            auto *button = menu.findChild<QPushButton *>(names[i]);
            QCOMPARE(button->text(), captions[i]);
            // The buttons stand 720 apart from 240 down: 240, 960, 1680, 2400 and 3120.
            QCOMPARE(button->geometry().top(), tw(240 + 720 * i));
            // Qt reports this shape for a cursor made from a picture. The check shows that the
            // button has one, not which picture it is.
            QCOMPARE(button->cursor().shape(), Qt::BitmapCursor);
        }
    }

    // The order of the roads is part of the test: the next screen is asked for before the menu's
    // help is closed. The rows for the rules, for TALMIQ and for closing expect exercise 3, the
    // value set before the click, because those controls must leave it alone.
    void menuRoads_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("roads");
        QTest::addColumn<int>("oefening");
        QTest::addColumn<bool>("menuGone");
        QTest::newRow("Oefening 1") << "cmdOefening1" << QStringList{"keuze", "sluithelp0"} << 1 << true;
        QTest::newRow("Oefening 2") << "cmdOefening2" << QStringList{"keuze", "sluithelp0"} << 2 << true;
        QTest::newRow("Oefening 3") << "cmdOefening3" << QStringList{"keuze", "sluithelp0"} << 3 << true;
        QTest::newRow("Oefening 4") << "cmdOefening4" << QStringList{"keuze", "sluithelp0"} << 4 << true;
        QTest::newRow("De regels") << "cmdInfo" << QStringList{"info", "sluithelp0"} << 3 << true;
        QTest::newRow("Over TALMIQ") << "imgInfo" << QStringList{"gebruik"} << 3 << false;
        QTest::newRow("Afsluiten") << "imgSluiten" << QStringList{"einde"} << 3 << true;
    }
    void menuRoads()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, roads);
        QFETCH(int, oefening);
        QFETCH(bool, menuGone);
        pupil().Oefening = 3;
        // Made with new because the menu deletes itself on most of these roads; the QPointer shows
        // whether it did.
        QPointer<frmMenu> menu = new frmMenu;
        menu->show();
        // Looked up as a plain QWidget, since the table names push buttons as well as icon labels.
        QTest::mouseClick(menu->findChild<QWidget *>(control), Qt::LeftButton);
        QCOMPARE(m_fakes->navigator.roads, roads);
        QCOMPARE(pupil().Oefening, oefening);
        QVERIFY(!menu->isVisible());
        if (menuGone) {
            QTRY_VERIFY(menu.isNull());
        } else {
            // Lets the event loop run once, so that a deletion already waiting would be carried
            // out before the menu is found alive.
            QTest::qWait(0);
            QVERIFY(!menu.isNull()); // hidden, not closed
            // A menu that is only hidden has no other owner here.
            delete menu;
        }
    }

    // Direction dialog

    void directionDialog_data()
    {
        // An empty option means closing the dialog at once, with the direction it starts with. The
        // numbers are those of the Richting values: 1 to Roman, 2 to decimal, 3 mixed. Mixed is
        // offered for exercise 1 only.
        QTest::addColumn<int>("oefening");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("richting");
        QTest::addColumn<bool>("mixedOffered");
        QTest::newRow("1 at once") << 1 << QString() << 1 << true;
        QTest::newRow("1 Roman to decimal") << 1 << "opt2" << 2 << true;
        QTest::newRow("1 mixed") << 1 << "opt3" << 3 << true;
        QTest::newRow("2 Roman to decimal") << 2 << "opt2" << 2 << false;
        QTest::newRow("3 back to first") << 3 << "opt1" << 1 << false;
        QTest::newRow("4 at once") << 4 << QString() << 1 << false;
    }
    void directionDialog()
    {
        QFETCH(int, oefening);
        QFETCH(QString, option);
        QFETCH(int, richting);
        QFETCH(bool, mixedOffered);
        pupil().Oefening = oefening;
        pupil().Richting = Richting::Gemengd; // a choice from an earlier exercise is forgotten
        QPointer<frmKeuze> keuze = new frmKeuze;
        keuze->show();
        QCOMPARE(keuze->windowTitle(), QStringLiteral("  VORSANI  ----   KIES WELKE OEFENINGEN JE WIL :"));
        // The dialog has already overwritten the mixed direction set above, before a click was
        // made. Without that, exercise 2 could start in a direction it does not offer.
        QCOMPARE(pupil().Richting, Richting::NaarRomeins);
        QVERIFY(keuze->findChild<QRadioButton *>("opt1")->isChecked());
        auto *opt3 = keuze->findChild<QRadioButton *>("opt3");
        // The option must be disabled as well as hidden, so both are checked.
        QCOMPARE(opt3->isVisible(), mixedOffered);
        QCOMPARE(opt3->isEnabled(), mixedOffered);

        if (!option.isEmpty())
            QTest::mouseClick(keuze->findChild<QRadioButton *>(option), Qt::LeftButton);
        QCOMPARE(pupil().Richting, Richting(richting));
        QTest::mouseClick(keuze->findChild<QPushButton *>("cmdSluiten"), Qt::LeftButton);
        // The road carries the number of the exercise: exercise 2 leads to "oefening2". The
        // direction is not in it and travels through pupil().
        QCOMPARE(m_fakes->navigator.roads, QStringList{QStringLiteral("oefening%1").arg(oefening)});
        QTRY_VERIFY(keuze.isNull());
    }

    // Farewell

    void farewellName_data()
    {
        // Only an empty name is replaced by "vriendje"; three spaces count as a name and are shown
        // as they are. The last two rows test the room: wide capitals, and a name of some forty
        // characters.
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("shown");
        QTest::newRow("name") << "Jan" << "Jan";
        QTest::newRow("spaces") << "   " << "   ";
        QTest::newRow("none") << QString() << "vriendje";
        QTest::newRow("twenty capitals") << "MAXIMILIAAN WOUTERSE" << "MAXIMILIAAN WOUTERSE";
        QTest::newRow("long") << "Jan-Willem Alexander Frederik van Oranje" << "Jan-Willem Alexander Frederik van Oranje";
    }
    // The whole name is readable beside "Bedankt,": within the screen's play area, above the thanks
    // below it, never smaller than they are.
    void farewellName()
    {
        QFETCH(QString, naam);
        QFETCH(QString, shown);
        // Set before the window is built, because the label is read directly afterwards without
        // the event loop running.
        pupil().Naam = naam;
        frmEinde einde;
        auto *lblNaam = einde.findChild<QLabel *>("lblNaam");
        QCOMPARE(lblNaam->text(), shown);
        QCOMPARE(lblNaam->x(), tw(7560));
        QVERIFY2(lblNaam->geometry().right() < tw(kPlayAreaWidth), qPrintable(QString::number(lblNaam->geometry().right())));
        QVERIFY(lblNaam->geometry().bottom() < einde.findChild<QLabel *>("Label1")->y());
        QVERIFY(lblNaam->font().pointSizeF() >= einde.findChild<QLabel *>("Label1")->font().pointSizeF());
        // The measurement has to wrap when the label does; otherwise a long name on two lines
        // would be measured as one line and seem too wide.
        const int flags = lblNaam->wordWrap() ? Qt::TextWordWrap : 0;
        // The rectangle given here steers the layout but does not clip it: text that does not fit
        // yields a larger rectangle, which the next check then finds outside the label.
        const QRect needed = lblNaam->fontMetrics().boundingRect(lblNaam->contentsRect(), flags, shown);
        QVERIFY2(lblNaam->contentsRect().contains(needed), qPrintable(shown)); // nothing is cut off
    }

    void farewellEndsTheProgram()
    {
        // A reference, so that the checks below see the count as it rises; a copy would stay 0 and
        // the wait would run out.
        const int &ended = m_fakes->programEnd.ends;
        pupil().Naam = QStringLiteral("Sam");
        frmEinde einde;
        // Read out at once, before the program ends.
        QTRY_COMPARE(lastAnnounced(&einde), QStringLiteral("Bedankt, Sam. Vond je het de moeite waard ? Fijn zo ! "
                                                           "Bedankt voor je moeite en ... tot een volgende keer !"));
        auto *timer1 = einde.findChild<QTimer *>("Timer1");
        QCOMPARE(timer1->interval(), 3500);
        QVERIFY(timer1->isActive());
        // The announcement has arrived by now and the program has not ended yet, which proves the
        // order of the two.
        QCOMPARE(ended, 0);
        // The timer needs 3.5 seconds; 6 seconds leave room for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(ended, 1, 6000);
        // On the screen the sentences are set apart by runs of spaces. The announcement above has
        // the same words with single spaces.
        QCOMPARE(einde.findChild<QLabel *>("Label1")->text(),
                 QStringLiteral("Vond je het de moeite waard ?                  Fijn zo !                "
                                "Bedankt voor je moeite en ...          tot een volgende keer !"));
    }

    // Agreement

    void agreementLinks()
    {
        const QList<QUrl> &opened = m_fakes->links.opened;
        // The links report failure throughout this test, yet both clicks must still be passed on,
        // the window must stay open and no road may be taken.
        m_fakes->links.result = false; // a failing handler changes nothing
        frmGebruik gebruik;
        gebruik.show();
        auto *mail = gebruik.findChild<ClickLabel *>("lblMail");
        auto *url = gebruik.findChild<ClickLabel *>("lblURL");
        QCOMPARE(mail->text(), QStringLiteral(VORSANI_MAIL));
        QCOMPARE(url->text(), QStringLiteral(VORSANI_URL_SHOWN));
        QCOMPARE(mail->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(url->cursor().shape(), Qt::BitmapCursor);
        // The caption beside the address is not a link and keeps the ordinary arrow.
        QCOMPARE(gebruik.findChild<QLabel *>("lblEmail")->cursor().shape(), Qt::ArrowCursor);

        QTest::mouseClick(mail, Qt::LeftButton);
        QTest::mouseClick(url, Qt::LeftButton);
        QCOMPARE(opened.size(), 2);
        const QUrl m = opened[0];
        QCOMPARE(m.scheme(), QStringLiteral("mailto"));
        QCOMPARE(m.path(), QStringLiteral(VORSANI_MAIL));
        QCOMPARE(QUrlQuery(m).queryItemValue("subject", QUrl::FullyDecoded),
                 QStringLiteral("Een bedenking, een vraagje, ... voor TALMIQ."));
        // Compared in encoded form too, because the decoded subject would hide how its spaces are
        // written. They must be %20: in a mailto address a plus sign stands for itself and would
        // appear in the subject.
        QVERIFY(m.toString(QUrl::FullyEncoded)
                    .startsWith(QStringLiteral("mailto:" VORSANI_MAIL "?subject=Een%20bedenking,%20een%20vraagje")));
        // The address opened has its own macro, apart from the one for the text shown.
        QCOMPARE(opened[1], QUrl(QStringLiteral(VORSANI_URL_OPEN)));
        QVERIFY(gebruik.isVisible());
        QVERIFY(m_fakes->navigator.roads.isEmpty());
    }

    void agreementTextIsReadOnly()
    {
        frmGebruik gebruik;
        auto *text2 = gebruik.findChild<QPlainTextEdit *>("Text2");
        const QString text = text2->toPlainText();
        // A range instead of an exact length leaves room for small changes of wording, but notices
        // a text that is cut short or doubled. The length found is printed on failure.
        QVERIFY2(text.size() > 4800 && text.size() < 5600, qPrintable(QString::number(text.size())));
        QVERIFY(text.contains(QStringLiteral(VORSANI_MAIL)));
        QVERIFY(text.contains(QStringLiteral(VORSANI_URL_SHOWN)));
        // Also catches a marker such as %1 that was left in the text without being filled in.
        QVERIFY(!text.contains(QLatin1Char('%')));
        QVERIFY(text2->isReadOnly());
        gebruik.show();
        text2->setFocus();
        QTest::keyClicks(text2, "xyz");
        QCOMPARE(text2->toPlainText(), text);
    }

    void altAReturnsToTheMenu()
    {
        QPointer<frmGebruik> gebruik = new frmGebruik;
        gebruik->show();
        gebruik->activateWindow();
        // Qt matches an access key only in the active window, so the key press has to wait until
        // the window system has made it so.
        QVERIFY(QTest::qWaitForWindowActive(gebruik));
        QCOMPARE(gebruik->findChild<QPushButton *>("cmdSluit")->text(),
                 QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"));
        // The & in the button's text stands before the a of "akkoord", which makes Alt+A its
        // access key.
        QTest::keyClick(gebruik, Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(m_fakes->navigator.roads, QStringList{"menu"}); // an access key presses the button visibly first
        QTRY_VERIFY(gebruik.isNull());
    }

    // Full-screen windows have no minimise or restore button, and on a desktop without a task
    // bar a minimised one could never be brought back: whatever makes it smaller, it returns
    // maximised.
    void fullScreenWindowsStayMaximised_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<Qt::WindowStates>("madeInto");
        // Four screens times three changes of state make twelve rows. The second keeps the
        // maximised flag beside the minimised one, the third drops both.
        for (const char *screen : {"frmMenu", "frmKeuze", "frmGebruik", "frmEinde"}) {
            QTest::addRow("%s minimised", screen) << screen << Qt::WindowStates(Qt::WindowMinimized);
            QTest::addRow("%s minimised from maximised", screen)
                << screen << Qt::WindowStates(Qt::WindowMinimized | Qt::WindowMaximized);
            QTest::addRow("%s restored", screen) << screen << Qt::WindowStates(Qt::WindowNoState);
        }
    }
    void fullScreenWindowsStayMaximised()
    {
        QFETCH(QString, screen);
        QFETCH(Qt::WindowStates, madeInto);
        std::unique_ptr<QWidget> window;
        if (screen == "frmMenu")
            window = std::make_unique<frmMenu>();
        else if (screen == "frmKeuze")
            window = std::make_unique<frmKeuze>();
        else if (screen == "frmGebruik")
            window = std::make_unique<frmGebruik>();
        else
            window = std::make_unique<frmEinde>();
        // The unique_ptr owns the window here. If closing deleted it as well, it would be
        // destroyed twice.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->showMaximized();
        // Establishes the starting point, so that the same comparison below speaks of a return and
        // not of a window that was never maximised.
        QCOMPARE(window->windowState(), Qt::WindowStates(Qt::WindowMaximized));
        window->setWindowState(madeInto); // as the window manager's key or title bar does it
        // Tried repeatedly, since the window may come back only after the event loop has handled
        // the change.
        QTRY_COMPARE(window->windowState(), Qt::WindowStates(Qt::WindowMaximized));
        QVERIFY(window->isVisible());
    }

private:
    std::optional<fakes::Installed> m_fakes;
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"

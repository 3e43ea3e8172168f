// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Accessible.h"
#include "Announcer.h"
#include "ClickLabel.h"
#include "FakeWaiter.h"
#include "Finders.h"
#include "Folders.h"
#include "HelpWindow.h"
#include "Look.h"
#include "Cards.h"
#include "Installed.h"
#include "ProgramFolder.h"
#include "PupilState.h"
#include "Vorsani1Model.h"
#include "Vorsani2Model.h"
#include "Vorsani3Model.h"
#include "Vorsani4Model.h"
#include "frmEinde.h"
#include "frmGebruik.h"
#include "frmInfo.h"
#include "frmKeuze.h"
#include "frmMenu.h"
#include "frmVorsani1.h"
#include "frmVorsani2.h"
#include "frmVorsani3.h"
#include "frmVorsani4.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

using namespace vorsani;
using fakes::cardsOf;
using fakes::child;

namespace {

QAccessibleInterface *readerView(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Shows `window` and waits until it has the keyboard.
bool showActive(QWidget *window)
{
    window->show();
    return QTest::qWaitForWindowActive(window);
}


int focusedCard(QWidget *window)
{
    for (int c = 0; c < Vorsani3Model::Kaarten; ++c)
        if (QApplication::focusWidget() == child(window, QStringLiteral("lblKaart%1").arg(c)))
            return c;
    return -1;
}

// Presses arrows on the board until the keyboard is on card `target`; false when it never gets there.
bool walkTo(QWidget *window, int target)
{
    for (int i = 0; i < 2 * Vorsani3Model::Kaarten && focusedCard(window) != target; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    return focusedCard(window) == target;
}

} // namespace

// Every screen by keyboard alone, and every control it reaches named for a screen reader.
class TestKeyboard : public QObject {
    Q_OBJECT

    fakes::ProgramFolder m_program;
private slots:
    void initTestCase()
    {
        // The shipped data files beside the program.
        QVERIFY(QDir::setCurrent(fakes::ProgramFolder::built()));
    }
    void init()
    {
        m_fakes = std::make_unique<fakes::Installed>();
        m_waiter = std::make_unique<fakes::Waiter>();
        pupil() = PupilState();
        pupil().Oefening = 1;
        pupil().Richting = Richting::NaarRomeins;
        m_model1 = std::make_unique<Vorsani1Model>();
        m_model2 = std::make_unique<Vorsani2Model>();
        m_model3 = std::make_unique<Vorsani3Model>();
        m_model4 = std::make_unique<Vorsani4Model>();
    }
    void cleanup()
    {
        m_model1.reset();
        m_model2.reset();
        m_model3.reset();
        m_model4.reset();
        m_waiter.reset();
        m_fakes.reset();
    }

    // The walker itself: a box without a name is found, one with a name is not.
    void finderFindsANamelessControl()
    {
        QWidget window;
        auto *box = new QLineEdit(&window);
        box->setObjectName(QStringLiteral("txtZonderNaam"));
        new QLabel(QStringLiteral("geen knop"), &window);
        QCOMPARE(fakes::unnamedControls(&window), QStringList{QStringLiteral("txtZonderNaam")});
        box->setAccessibleName(QStringLiteral("Je antwoord"));
        QCOMPARE(fakes::unnamedControls(&window), QStringList());
    }

    void everyControlHasAName_data()
    {
        QTest::addColumn<std::function<QWidget *()>>("make");
        QTest::newRow("menu, music chooser open") << std::function<QWidget *()>([] {
            auto *menu = new frmMenu;
            menu->imgMuziek2_Click();
            return menu;
        });
        QTest::newRow("direction dialog") << std::function<QWidget *()>([] { return new frmKeuze; });
        QTest::newRow("exercise 1") << std::function<QWidget *()>([this] { return openExercise<frmVorsani1>(*m_model1); });
        QTest::newRow("exercise 2") << std::function<QWidget *()>([this] { return openExercise<frmVorsani2>(*m_model2); });
        QTest::newRow("exercise 3") << std::function<QWidget *()>([this] { return openExercise<frmVorsani3>(*m_model3); });
        QTest::newRow("exercise 4") << std::function<QWidget *()>([this] { return openExercise<frmVorsani4>(*m_model4); });
        QTest::newRow("information, converter shown") << std::function<QWidget *()>([] {
            auto *info = new frmInfo;
            for (int i = 1; i <= 5; ++i) // every button once, the converter among them
                info->cmdInfo_MouseMove(i);
            return info;
        });
        QTest::newRow("agreement") << std::function<QWidget *()>([] { return new frmGebruik; });
        QTest::newRow("farewell") << std::function<QWidget *()>([] { return new frmEinde; });
        QTest::newRow("help window") << std::function<QWidget *()>([] { return new HelpWindow(HelpMenu); });
    }
    void everyControlHasAName()
    {
        QFETCH(std::function<QWidget *()>, make);
        std::unique_ptr<QWidget> window(make());
        QVERIFY(window);
        QVERIFY(showActive(window.get()));
        QCOMPARE(fakes::unnamedControls(window.get()), QStringList());
        // An icon is read out by its tooltip.
        for (auto *icon : window->findChildren<ClickLabel *>())
            if (!icon->toolTip().isEmpty())
                QCOMPARE(icon->accessibleName(), icon->toolTip());
    }

    // Tab goes round the toolbar; a focused icon shows a frame and Enter or Space clicks it.
    void toolbarIconsByKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void toolbarIconsByKeyboard()
    {
        QFETCH(int, key);
        frmMenu menu;
        QVERIFY(showActive(&menu));
        QCOMPARE(QApplication::focusWidget(), child(&menu, "cmdOefening1"));
        auto *help = child<ClickLabel>(&menu, "imgHelp");
        QVERIFY(help);
        for (int i = 0; i < 20 && QApplication::focusWidget() != help; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), help);
        const QImage framed = help->grab().toImage();
        QTest::keyClick(help, Qt::Key(key));
        QCOMPARE(m_fakes->navigator.roads, QStringList{QStringLiteral("help%1").arg(int(HelpMenu))});

        // Without the focus the frame is gone from the icon.
        QTest::keyClick(help, Qt::Key_Tab);
        QVERIFY(!help->hasFocus());
        QVERIFY(help->grab().toImage() != framed);
    }

    // The music chooser: the icon opens it with the keyboard inside, arrows choose, Enter takes it.
    void musicChooserByKeyboard()
    {
        frmMenu menu;
        QVERIFY(showActive(&menu));
        auto *icon = child<ClickLabel>(&menu, "imgMuziek2");
        icon->setFocus(Qt::TabFocusReason);
        QTest::keyClick(icon, Qt::Key_Return);
        QVERIFY(child(&menu, "fraMuziek")->isVisible());
        QCOMPARE(QApplication::focusWidget(), child(&menu, "optMuziek0"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), child(&menu, "optMuziek2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(child<QRadioButton>(&menu, "optMuziek2")->isChecked());
        QVERIFY(!child(&menu, "fraMuziek")->isVisible());
        QCOMPARE(m_fakes->music.track, QStringLiteral("2"));
        QCOMPARE(QApplication::focusWidget(), icon);

        // Opened again, the keyboard starts on the track chosen, and arrows now change it.
        QTest::keyClick(icon, Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), child(&menu, "optMuziek2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(m_fakes->music.track, QStringLiteral("1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(m_fakes->music.calls.last(), QStringLiteral("KiesMuziek:1"));
    }

    // Menu: arrows go over the choices, Enter chooses; the direction dialog: arrows and Enter.
    void menuAndDirectionByKeyboard()
    {
        auto *menu = new frmMenu; // closes and deletes itself on a choice
        QVERIFY(showActive(menu));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), child(menu, "cmdOefening3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(pupil().Oefening, 2);
        QCOMPARE(m_fakes->navigator.roads.first(), QStringLiteral("keuze"));

        auto *keuze = new frmKeuze;
        QVERIFY(showActive(keuze));
        child(keuze, "opt1")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(pupil().Richting, Richting::NaarDecimaal);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(m_fakes->navigator.roads.last(), QStringLiteral("oefening2"));
    }

    // A pair of exercise 3 found with arrows and Enter, a miss with Space, and a key pressed during
    // the pause waits its turn as a click does.
    void memoryPairByKeyboard()
    {
        Vorsani3Model &model = *m_model3;
        std::unique_ptr<frmVorsani3> window(openExercise<frmVorsani3>(model));
        QVERIFY(window);
        QVERIFY(showActive(window.get()));
        QCOMPARE(focusedCard(window.get()), 0);
        // A card is named by its place as the arrows walk the board: row and column.
        QCOMPARE(fakes::spokenName(child(window.get(), "lblKaart0")), QStringLiteral("rij 1, kolom 1"));
        QCOMPARE(fakes::spokenName(child(window.get(), "lblKaart5")), QStringLiteral("rij 3, kolom 2"));

        // Right from the first card is the card of the next column, the same row.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(focusedCard(window.get()), 3);
        QCOMPARE(fakes::spokenName(QApplication::focusWidget()), QStringLiteral("rij 1, kolom 2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(focusedCard(window.get()), 0);

        const auto [a, b] = cardsOf(model, 0);
        QVERIFY(walkTo(window.get(), a));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(model.kant(a), Vorsani3Model::Kant::Open);
        QCOMPARE(fakes::spokenName(child(window.get(), QStringLiteral("lblKaart%1").arg(a))), spokenText(model.kaartTekst(a)));
        QVERIFY(walkTo(window.get(), b));
        int waits = 0;
        QString faceSaid;
        m_waiter->onWait = [&](int) {
            ++waits;
            faceSaid = child(window.get(), "imgControle")->accessibleName();
        };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(waits, 1);
        QCOMPARE(faceSaid, QStringLiteral("Juist!"));
        QCOMPARE(model.Score(), 1);
        QCOMPARE(model.kant(a), Vorsani3Model::Kant::Weg);
        QCOMPARE(model.kant(b), Vorsani3Model::Kant::Weg);
        QCOMPARE(child(window.get(), "lblScore")->accessibleName(), QStringLiteral("Je punten : 1"));
        // The keyboard stays on the board, on a card still there.
        const int on = focusedCard(window.get());
        QVERIFY(on >= 0 && on != a && on != b);

        // A miss by Space, with a third card pressed during the pause: it turns after the pause.
        const int p1 = cardsOf(model, 1).first;
        const int p2 = cardsOf(model, 2).first;
        const int p3 = cardsOf(model, 3).first;
        QVERIFY(walkTo(window.get(), p1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(walkTo(window.get(), p2));
        bool pressed = false;
        m_waiter->onWait = [&](int) {
            if (pressed)
                return;
            pressed = true;
            faceSaid = child(window.get(), "imgControle")->accessibleName();
            child(window.get(), QStringLiteral("lblKaart%1").arg(p3))->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QCOMPARE(model.kant(p3), Vorsani3Model::Kant::Rug); // not yet: it waits for the pause
        };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(faceSaid, QStringLiteral("Fout!"));
        QCOMPARE(model.kant(p1), Vorsani3Model::Kant::Rug);
        QCOMPARE(model.kant(p2), Vorsani3Model::Kant::Rug);
        QCOMPARE(model.kant(p3), Vorsani3Model::Kant::Open);
        QCOMPARE(model.Beurten(), 2);
    }

    // A whole board by keyboard: after the end message the keyboard is on the new board.
    void memoryBoardByKeyboard()
    {
        Vorsani3Model &model = *m_model3;
        std::unique_ptr<frmVorsani3> window(openExercise<frmVorsani3>(model));
        QVERIFY(window);
        QVERIFY(showActive(window.get()));
        for (int p = 0; p < Vorsani3Model::Kaarten / 2; ++p) {
            const auto [a, b] = cardsOf(model, p);
            QVERIFY(walkTo(window.get(), a));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(walkTo(window.get(), b));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(m_fakes->dialogs.boxes.size(), 1); // the end of the board
        QCOMPARE(model.Score(), Vorsani3Model::Kaarten / 2);
        QCOMPARE(focusedCard(window.get()), 0);
        QCOMPARE(model.kant(0), Vorsani3Model::Kant::Rug);
    }

    // The help window's "Sluiten" takes the keyboard when it appears; Enter closes the help.
    void helpClosesByKeyboard()
    {
        auto *help = new HelpWindow(HelpMenu);
        help->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<HelpWindow> alive(help);
        QVERIFY(showActive(help));
        auto *sluiten = child<QPushButton>(help, "cmdEinde");
        // One pass of the text, driven step by step rather than waited for.
        for (int tick = 0; tick < help->scroll().passLength() && sluiten->isHidden(); ++tick)
            help->tmrVeld_Timer();
        QVERIFY(sluiten->isVisible());
        QCOMPARE(QApplication::focusWidget(), sluiten);
        QTest::keyClick(sluiten, Qt::Key_Return);
        QTRY_VERIFY(!alive);
    }

    // The agreement: the links are reached by Tab and opened by Enter; Enter on the button agrees.
    void agreementByKeyboard()
    {
        const QList<QUrl> &opened = m_fakes->links.opened;
        auto *screen = new frmGebruik;
        QPointer<frmGebruik> alive(screen);
        QVERIFY(showActive(screen));
        QCOMPARE(QApplication::focusWidget(), child(screen, "cmdSluit"));
        for (const char *name : {"lblMail", "lblURL"}) {
            for (int i = 0; i < 10 && QApplication::focusWidget() != child(screen, name); ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), child(screen, name));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(opened, (QList<QUrl>{frmGebruik::mailUrl(), frmGebruik::webUrl()}));
        child(screen, "cmdSluit")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(m_fakes->navigator.roads, QStringList{QStringLiteral("menu")});
        QTRY_VERIFY(!alive);
    }

    // What switch access and a screen reader find: clickable pictures and texts are push buttons
    // or links with a Press action that clicks them; a screen is a window named by its caption.
    void pressableThroughAccessibility()
    {
        std::unique_ptr<frmGebruik> screen(new frmGebruik);
        QVERIFY(showActive(screen.get()));
        QAccessibleInterface *window = readerView(screen.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), screen->windowTitle().trimmed());
        QAccessibleInterface *link = readerView(child(screen.get(), "lblMail"));
        QCOMPARE(link->role(), QAccessible::Link);
        QVERIFY(link->actionInterface());
        QVERIFY(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(m_fakes->links.opened, QList<QUrl>{frmGebruik::mailUrl()});

        std::unique_ptr<frmVorsani3> cards(openExercise<frmVorsani3>(*m_model3));
        QVERIFY(showActive(cards.get()));
        for (const char *name : {"lblKaart4", "imgHelp"}) {
            QAccessibleInterface *control = readerView(child(cards.get(), name));
            QCOMPARE(control->role(), QAccessible::Button);
            control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QTRY_COMPARE(m_model3->kant(4), Vorsani3Model::Kant::Open);
        QCOMPARE(m_fakes->navigator.roads.last(), QStringLiteral("help%1").arg(int(HelpOefening3)));

        std::unique_ptr<frmVorsani2> rows(openExercise<frmVorsani2>(*m_model2));
        QVERIFY(showActive(rows.get()));
        QAccessibleInterface *answer = readerView(child(rows.get(), "lblAntwoord0"));
        QCOMPARE(answer->role(), QAccessible::Button);
        QCOMPARE(readerView(child(rows.get(), "lblZin20"))->role(), QAccessible::Button);
        QCOMPARE(m_model2->txtAntwoord(), -1);
        answer->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(m_model2->txtAntwoord(), 0); // picked up, as Enter would
    }

    // What changes away from the keyboard's place is said: a card's face with the judgement and
    // points, a placement in exercise 2, the question of exercise 1 and the score after a judgement.
    void changesAreAnnounced()
    {
        std::unique_ptr<frmVorsani3> cards(openExercise<frmVorsani3>(*m_model3));
        QVERIFY(showActive(cards.get()));
        const auto [a, b] = cardsOf(*m_model3, 0);
        m_model3->turn(a);
        QTRY_COMPARE(lastAnnounced(cards.get()), m_model3->kaartTekst(a));
        m_model3->turn(b);
        QTRY_VERIFY(lastAnnounced(cards.get()).endsWith(QStringLiteral("Juist! Je punten : 1. Je aantal beurten : 1.")));

        // Exercise 2 first tells its keys; then what a key picks up and where it goes.
        std::unique_ptr<frmVorsani2> rows(openExercise<frmVorsani2>(*m_model2));
        QVERIFY(showActive(rows.get()));
        QTRY_VERIFY(lastAnnounced(rows.get()).startsWith(QStringLiteral("Met Tab ga je langs de getallen")));
        child(rows.get(), "lblZin22")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_COMPARE(lastAnnounced(rows.get()), QStringLiteral("Pak eerst een getal op uit de kolom rechts."));
        child(rows.get(), "lblAntwoord0")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_COMPARE(lastAnnounced(rows.get()), m_model2->antwoord(0).text + QStringLiteral(" opgepakt"));
        QCOMPARE(child(rows.get(), "lblAntwoord0")->accessibleDescription(), QStringLiteral("opgepakt"));
        child(rows.get(), "lblZin22")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_COMPARE(lastAnnounced(rows.get()), m_model2->zin(2).lblZin2 + QStringLiteral(" in rij 3"));
        QCOMPARE(child(rows.get(), "lblZin22")->accessibleDescription(), QStringLiteral("ingevuld"));
        QCOMPARE(child(rows.get(), "lblZin22")->accessibleName(),
                 spokenText(m_model2->zin(2).lblZin1 + QLatin1Char(' ') + m_model2->zin(2).lblZin2));

        // Exercise 1 tells its keys and its first question, which the answer box keeps.
        std::unique_ptr<frmVorsani1> series(openExercise<frmVorsani1>(*m_model1));
        QVERIFY(showActive(series.get()));
        const QString question = m_model1->lblOpgave() + QLatin1Char(' ') + m_model1->lblVraag();
        QTRY_VERIFY(lastAnnounced(series.get()).startsWith(QStringLiteral("Tik je antwoord in en druk op Enter")));
        QVERIFY(lastAnnounced(series.get()).endsWith(spokenText(question)));
        QCOMPARE(child(series.get(), "txtAntwoord")->accessibleDescription(), spokenText(question));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("X"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(lastAnnounced(series.get()).startsWith(QStringLiteral("JE SCORE IS")));
    }

    // A help window takes the keyboard but gives it back with Escape or Tab while it scrolls on;
    // its whole text is there for a screen reader, whose description names the key.
    void helpWindowGivesKeyboardBack_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
    }
    void helpWindowGivesKeyboardBack()
    {
        QFETCH(int, key);
        frmMenu menu;
        QVERIFY(showActive(&menu));
        QPointer<HelpWindow> help = openHelpWindow(HelpMenu);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QWidget *text = child(help, "picEinde");
        QTRY_COMPARE(QApplication::focusWidget(), text);
        QAccessibleInterface *reader = readerView(text);
        QVERIFY(reader->textInterface());
        QCOMPARE(reader->textInterface()->text(0, reader->textInterface()->characterCount()),
                 help->scroll().HelpRegels().join(QLatin1Char('\n')));
        QVERIFY(reader->text(QAccessible::Description).contains(QStringLiteral("Escape")));

        QTest::keyClick(text, Qt::Key(key));
        QTRY_VERIFY(menu.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), child(&menu, "cmdOefening1"));
        QVERIFY(help && help->isVisible());
        QVERIFY(child<QTimer>(help, "tmrVeld")->isActive());
        help->close();
    }

    // A chooser used with the mouse gives the keyboard back to the answer box it was in.
    void chooserGivesKeyboardBack()
    {
        std::unique_ptr<frmVorsani1> series(openExercise<frmVorsani1>(*m_model1));
        QVERIFY(showActive(series.get()));
        auto *box = child(series.get(), "txtAntwoord");
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::mouseClick(child(series.get(), "imgMuziek2"), Qt::LeftButton);
        QVERIFY(child(series.get(), "fraMuziek")->isVisible());
        QTest::mouseClick(child(series.get(), "optMuziek3"), Qt::LeftButton);
        QTest::mouseClick(child(series.get(), "cmdMuziekKeuze"), Qt::LeftButton);
        QVERIFY(!child(series.get(), "fraMuziek")->isVisible());
        QCOMPARE(QApplication::focusWidget(), box);
    }

    // "Sluiten" in the settings of exercise 3 deals a new board; the keyboard goes to its first card.
    void settingsFrameGivesKeyboardToTheBoard()
    {
        std::unique_ptr<frmVorsani3> cards(openExercise<frmVorsani3>(*m_model3));
        QVERIFY(showActive(cards.get()));
        auto *instellen = child(cards.get(), "imgInstellen");
        instellen->setFocus(Qt::TabFocusReason);
        QTest::keyClick(instellen, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), child(cards.get(), "chkGeluid"));
        child(cards.get(), "cmdInstellen")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(!child(cards.get(), "fraInstellen4")->isVisible());
        QCOMPARE(focusedCard(cards.get()), 0);
    }

    // Tab goes to a screen's own controls before the toolbar: "Juist ?" right after the answer
    // box, and the converter's direction options after its buttons.
    void tabReachesTheScreenFirst()
    {
        std::unique_ptr<frmVorsani1> series(openExercise<frmVorsani1>(*m_model1));
        QVERIFY(showActive(series.get()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("X"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child(series.get(), "cmdJuist"));

        std::unique_ptr<frmInfo> info(new frmInfo);
        QVERIFY(showActive(info.get()));
        auto *converter = child(info.get(), "fraConverteren");
        info->cmdInfo_MouseMove(7); // "De Omzetter"
        QVERIFY(converter->isVisible());
        QCOMPARE(QApplication::focusWidget(), child(info.get(), "txtInput"));
        QStringList reached;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(reached.mid(0, 3), (QStringList{"cmdWissen", "cmdConverteren", "optDecimaalNaarRomeins"}));
    }

    // The answer box of exercise 1 lies out of sight: while it has the keyboard, the answer label
    // shows a caret; the focus mark shows only once the keyboard is used.
    void caretAndFocusMarkShowWhereTheKeyboardIs()
    {
        std::unique_ptr<frmVorsani1> series(openExercise<frmVorsani1>(*m_model1));
        QVERIFY(showActive(series.get()));
        auto *readBack = child(series.get(), "lblAntwoord");
        QCOMPARE(QApplication::focusWidget(), child(series.get(), "txtAntwoord"));
        const QImage withCaret = readBack->grab().toImage();
        child(series.get(), "imgHelp")->setFocus(Qt::TabFocusReason);
        QVERIFY(readBack->grab().toImage() != withCaret);

        std::unique_ptr<frmVorsani3> cards(openExercise<frmVorsani3>(*m_model3));
        QVERIFY(showActive(cards.get()));
        auto *card = child(cards.get(), "lblKaart0");
        QTest::mouseClick(child(cards.get(), "lblKaart5"), Qt::LeftButton); // a mouse pupil
        card->setFocus(Qt::TabFocusReason);
        const QImage byMouse = card->grab().toImage();
        QTest::keyClick(card, Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), card);
        QVERIFY(card->grab().toImage() != byMouse);
    }

    // The mark stands out at least 3 to 1 against every ground it is drawn on: the screens' grey and
    // yellow, the buttons' colours, the red and the gold of a memory card, the dark-blue answer frame.
    void focusMarkStandsOutOnEveryGround_data()
    {
        QTest::addColumn<QColor>("ground");
        const std::pair<const char *, QColor> grounds[] = {
            {"screen grey", Colour::LightGrey}, {"light yellow", Colour::LightYellow}, {"white", Colour::White},
            {"yellow button", Colour::Yellow},  {"green button", Colour::Green},       {"cyan button", Colour::Cyan},
            {"pink button", Colour::Pink},      {"pale blue button", Colour::PaleBlue}, {"menu grey", Colour::MenuGrey},
            {"card red", QColor(204, 51, 40)},  {"card gold", QColor(243, 210, 122)},  {"dark blue", Colour::DarkBlue},
            {"black", Colour::Black},
        };
        for (const auto &[name, colour] : grounds)
            QTest::newRow(name) << colour;
    }
    void focusMarkStandsOutOnEveryGround()
    {
        QFETCH(QColor, ground);
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(ground);
        {
            QPainter p(&image);
            drawFocusMark(p, image.rect());
        }
        const auto luminance = [](const QColor &c) {
            const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        double best = 1;
        for (int x = 0; x < image.width(); ++x) {
            const QColor drawn = image.pixelColor(x, 1); // along the top of the mark
            const double a = luminance(drawn), b = luminance(ground);
            best = std::max(best, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
        }
        QVERIFY2(best >= 3.0, qPrintable(QString::number(best)));
    }

private:
    std::unique_ptr<fakes::Installed> m_fakes;
    std::unique_ptr<fakes::Waiter> m_waiter;
    std::unique_ptr<Vorsani1Model> m_model1;
    std::unique_ptr<Vorsani2Model> m_model2;
    std::unique_ptr<Vorsani3Model> m_model3;
    std::unique_ptr<Vorsani4Model> m_model4;
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

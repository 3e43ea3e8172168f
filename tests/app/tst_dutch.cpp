// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// Every word a pupil can meet is Dutch, Qt's own included: the context menus of the text boxes, the
// buttons of the name prompt and the message boxes, on every screen.
#include "AppNavigator.h"
#include "Dialogs.h"
#include "Finders.h"
#include "HelpWindow.h"
#include "Installed.h"
#include "ProgramFolder.h"
#include "PupilState.h"
#include "QtDutch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace vorsani;

namespace {

// What Qt says by itself in English in the widgets this program uses, without accelerators.
const QStringList kQtEnglish{
    "Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All", "Cancel", "Close", "Yes", "No",
    "Apply", "Reset", "Help", "Save", "Discard", "Abort", "Retry", "Ignore", "Open", "Copy Link Location",
    "Yes to All", "No to All", "Restore Defaults", "Show Details...", "Hide Details...", "Insert Unicode control character",
};

// "&Undo\tCtrl+Z" as it reads: "Undo".
QString plain(QString text)
{
    // Everything from the first tab on is the shortcut; a text without a tab comes through whole.
    text = text.section(QLatin1Char('\t'), 0, 0);
    // Removes the mark wherever it stands, so "Yes to &All" also matches its entry in the list.
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

// Every text a window shows or hands to a screen reader, its text boxes' context menus included.
QStringList wordsOf(QWidget *window)
{
    QStringList words{window->windowTitle()};
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // findChildren() leaves out the window itself, whose tool tip and accessible texts count too.
    widgets << window;
    for (QWidget *w : widgets) {
        // Empty texts go in as well; they do no harm, since the English list has no empty entry.
        words << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            words << b->text();
        if (auto *l = qobject_cast<QLabel *>(w))
            words << l->text();
        if (auto *g = qobject_cast<QGroupBox *>(w))
            words << g->title();
        if (auto *c = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < c->count(); ++i)
                words << c->itemText(i);
        }
        // createStandardContextMenu() leaves the menu to its caller, so each one is deleted at the
        // end of its turn of the loop.
        std::unique_ptr<QMenu> menu;
        if (auto *e = qobject_cast<QLineEdit *>(w))
            menu.reset(e->createStandardContextMenu());
        if (auto *e = qobject_cast<QPlainTextEdit *>(w))
            menu.reset(e->createStandardContextMenu());
        if (menu) {
            for (QAction *a : menu->actions()) {
                words << a->text();
                // Goes one level down, which takes in the entries of a submenu such as the one for
                // Unicode control characters.
                if (a->menu()) {
                    for (QAction *sub : a->menu()->actions())
                        words << sub->text();
                }
            }
        }
    }
    return words;
}

// Compares whole texts, case included: "&Open" is found, "Openen" is not. The result keeps the
// texts as they were shown, so a failing comparison prints them with their accelerators.
QStringList englishIn(const QStringList &words)
{
    QStringList found;
    for (const QString &w : words) {
        if (kQtEnglish.contains(plain(w)))
            found << w;
    }
    return found;
}

} // namespace

// Opens each screen, help window and box in turn and searches its words for Qt's English. QTest
// calls init() and cleanup() around every data row, so each row gets fresh fakes, a fresh
// navigator and a fresh pupil.
class TestDutch : public QObject {
    Q_OBJECT

    fakes::ProgramFolder m_program;
    std::optional<fakes::Installed> m_fakes;
    std::unique_ptr<AppNavigator> m_roads;
    // Made from *m_roads, so it has to be dropped before the navigator is.
    std::optional<Seam<Navigator>::Installed> m_roadsInstalled;

    // Prefers a visible "frm" window over the menu, which may still be there behind it. The menu
    // is the answer only when no other screen shows.
    QWidget *shownScreen() const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName().startsWith(QLatin1String("frm")) && w != m_roads->menuWindow())
                return w;
        return m_roads->menuWindow();
    }

private slots:
    void initTestCase()
    {
        // A failure here stops the whole test: without the translations every later check would
        // report Qt's English.
        QVERIFY2(installQtDutch(), "Qt's Dutch translations are not installed (qt6-translations-l10n)");
        QVERIFY(QDir::setCurrent(fakes::ProgramFolder::built()));
    }
    void init()
    {
        m_fakes.emplace();
        m_roads = std::make_unique<AppNavigator>();
        m_roadsInstalled.emplace(*m_roads);
        // Otherwise the Oefening set by one direction dialog row would still be there in the next.
        pupil() = PupilState();
    }
    void cleanup()
    {
        // Undoes init() in reverse order, the fakes last.
        m_roadsInstalled.reset();
        m_roads.reset();
        m_fakes.reset();
    }

    void screens_data()
    {
        // The data of a row must have exactly the column's type, so every lambda below is wrapped
        // in this std::function by name.
        QTest::addColumn<std::function<void(AppNavigator &)>>("open");
        QTest::newRow("menu") << std::function<void(AppNavigator &)>([](AppNavigator &r) { r.openMenu(); });
        for (int n = 1; n <= 4; ++n) {
            // n is captured by value, because the row runs long after this loop has ended.
            QTest::addRow("direction dialog %d", n) << std::function<void(AppNavigator &)>([n](AppNavigator &r) {
                // Set before the dialog opens, since its constructor reads it: 1 keeps the mixed
                // option, 2 to 4 hide it.
                pupil().Oefening = n;
                r.openDirectionDialog();
            });
            QTest::addRow("exercise %d", n)
                << std::function<void(AppNavigator &)>([n](AppNavigator &r) { r.openExercise(n); });
        }
        QTest::newRow("information") << std::function<void(AppNavigator &)>([](AppNavigator &r) { r.openInfo(); });
        QTest::newRow("agreement") << std::function<void(AppNavigator &)>([](AppNavigator &r) { r.openAgreement(); });
        QTest::newRow("farewell") << std::function<void(AppNavigator &)>([](AppNavigator &r) { r.openFarewell(); });
    }
    void screens()
    {
        QFETCH(std::function<void(AppNavigator &)>, open);
        open(*m_roads);
        QWidget *screen = shownScreen();
        QVERIFY(screen);
        // A box raised while opening goes to the fakes, where wordsOf() would not see it.
        QVERIFY(m_fakes->dialogs.boxes.isEmpty());
        QStringList words = wordsOf(screen);
        // The converter lives on the information screen: its text box too.
        QCOMPARE(englishIn(words), QStringList());
    }

    void helpWindows()
    {
        for (HelpKind kind : {HelpMenu, HelpOefening1, HelpOefening2, HelpOefening3, HelpOefening4, HelpInfo}) {
            // The QPointer turns null if the window is deleted elsewhere, and deleting null does
            // nothing.
            QPointer<HelpWindow> help = openHelpWindow(kind);
            QVERIFY(help);
            QCOMPARE(englishIn(wordsOf(help)), QStringList());
            delete help.data();
        }
    }

    // The real boxes of the desktop, as the pupil meets them: the name prompt and a message box.
    void boxes()
    {
        // Takes the fake dialogs out, so that dialogs() below no longer answers with them.
        Seam<Dialogs>::install(nullptr);
        QStringList words;
        const auto read = [&](QDialog *box) {
            words << wordsOf(box);
            // prompt() and message() return only once their box is closed; rejecting it lets the
            // test go on.
            box->reject();
        };
        // Has to be arranged before the call, which blocks until the box is gone.
        fakes::whenWaiting(QStringLiteral("inputBox"), read);
        dialogs().prompt(nullptr, QStringLiteral("JE NAAM IS ..."), QStringLiteral("Vul even je naam in."));
        fakes::whenWaiting(QStringLiteral("messageBox"), read);
        dialogs().message(nullptr, QStringLiteral("OEPS ! EEN FOUTJE !"), QStringLiteral("Er is geen getal ingevuld."),
                          Dialogs::Icon::Exclamation);
        // Shows that a box was really read: with no words collected, the search for English would
        // pass on an empty list.
        QVERIFY(words.contains(QStringLiteral("Annuleren")));
        QCOMPARE(englishIn(words), QStringList());
    }
};

// Widgets need the full QApplication that this macro creates.
QTEST_MAIN(TestDutch)
#include "tst_dutch.moc"

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "ConverterModel.h"
#include "Finders.h"
#include "Installed.h"
#include "fraConverteren.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <optional>

using namespace vorsani;
using fakes::child;
using Mode = ConverterModel::Mode;

namespace {

// Drives the converter panel with simulated keys, clicks, a paste and a drop, and checks the texts
// it puts on the screen; the key filter is also called directly. Each test function, and each row
// of a table, runs on a panel of its own, which init builds and cleanup takes down. A conversion
// that works is read from lblOutput, while a refusal is read from the list of boxes that the
// installed fake has recorded. The constants here hold the titles and texts expected in those
// boxes.
const QString kOeps = QStringLiteral("OEPS ! EEN FOUTJE !");
const QString kOepsText = QStringLiteral("Er is geen of een ongeldig getal ingevuld.\r\nVul a.u.b. een getal tussen 1 en 3999 in.");
const QString kOngeldig = QStringLiteral("ONGELDIG Romeins getal !");
const QString kRegel2 = QStringLiteral("'M', 'C', 'X' of 'I' mogen niet meer dan 3 keer achter elkaar ingevuld worden.");

} // namespace

class TestConverter : public QObject {
    Q_OBJECT

private:
    // Declared before the panel, so that even without cleanup the panel would be destroyed first:
    // members go in reverse order.
    std::optional<fakes::Installed> fake;
    std::unique_ptr<fraConverteren> panel;

    // Looked up anew on each call, because init replaces the panel for each row and a stored
    // pointer would dangle.
    QLineEdit *input() const { return child<QLineEdit>(panel.get(), "txtInput"); }
    QLabel *output() const { return child<QLabel>(panel.get(), "lblOutput"); }

private slots:
    // Qt Test runs this before each test function and each table row. The fake has to be in place
    // before the panel is built, so that the panel works against it from the start. The wait
    // matters for the focus checks: hasFocus is false while the window is not active.
    void init()
    {
        fake.emplace();
        panel = std::make_unique<fraConverteren>();
        panel->show();
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
    }
    // Runs after a failed row too. The panel goes first, so its destruction still finds the fake
    // in place.
    void cleanup()
    {
        panel.reset();
        fake.reset();
    }

    // Each row gives one typed character and what the filter makes of it. A plain literal streams
    // into a QString column as a QString, so "" is an empty string there.
    void keyFilter_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<QString>("admitted"); // empty: swallowed

        // The mode travels as an int, the type of its column, and is cast back in keyFilter.
        const int dec = int(Mode::DecimaalNaarRomeins), rom = int(Mode::RomeinsNaarDecimaal);
        QTest::newRow("digit") << dec << QChar(u'7') << "7";
        QTest::newRow("letter in decimal") << dec << QChar(u'I') << "";
        QTest::newRow("blank") << dec << QChar(u' ') << "";
        QTest::newRow("comma") << dec << QChar(u',') << "";
        QTest::newRow("full stop") << dec << QChar(u'.') << "";
        // QChar::isDigit accepts this character too, so the row fails for a filter that relies on
        // isDigit instead of the range 0 to 9.
        QTest::newRow("arabic-indic one") << dec << QChar(0x0661) << "";
        // Control characters must come back unchanged in both modes; swallowing them would stop
        // editing and Enter from working in the box.
        QTest::newRow("backspace passes") << dec << QChar(8) << QString(QChar(8));
        QTest::newRow("enter passes") << rom << QChar(13) << QString(QChar(13));
        QTest::newRow("capital") << rom << QChar(u'M') << "M";
        QTest::newRow("small made capital") << rom << QChar(u'x') << "X";
        QTest::newRow("A swallowed") << rom << QChar(u'a') << "";
        QTest::newRow("Y swallowed") << rom << QChar(u'Y') << "";
        QTest::newRow("digit in roman") << rom << QChar(u'5') << "";
        // The capital of this sign is U+2160, not the letter I, so making it upper case does not
        // turn it into a value letter.
        QTest::newRow("roman numeral sign") << rom << QChar(0x2170) << ""; // small roman numeral one
        QTest::newRow("accented") << rom << QChar(0x00ED) << "";
    }
    void keyFilter()
    {
        QFETCH(int, mode);
        QFETCH(QChar, typed);
        QFETCH(QString, admitted);
        const auto got = ConverterModel::filterKey(Mode(mode), typed);
        // A swallowed key arrives as an empty optional and is compared as an empty string, which
        // is how the table writes it.
        QCOMPARE(got ? QString(*got) : QString(), admitted);
    }

    // Everything goes through the panel as a pupil would: typing, then the button or Enter (pasting has its own table).
    void convert_data()
    {
        QTest::addColumn<bool>("roman");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");  // what the box holds before converting
        QTest::addColumn<QString>("result"); // lblOutput afterwards, when no box
        QTest::addColumn<QString>("title");  // the box, when one is expected
        QTest::addColumn<QString>("text");

        // An empty box is an error in this mode and raises the same box as a number outside 1 to
        // 3999.
        QTest::newRow("dec empty") << false << "" << "" << "" << kOeps << kOepsText;
        QTest::newRow("dec 0") << false << "0" << "0" << "" << kOeps << kOepsText;
        QTest::newRow("dec 0000") << false << "0000" << "0000" << "" << kOeps << kOepsText;
        QTest::newRow("dec 4000") << false << "4000" << "4000" << "" << kOeps << kOepsText;
        QTest::newRow("dec 9999") << false << "9999" << "9999" << "" << kOeps << kOepsText;
        QTest::newRow("dec 3999") << false << "3999" << "3999" << "MMMCMXCIX" << "" << "";
        QTest::newRow("dec 0042") << false << "0042" << "0042" << "XLII" << "" << "";
        // The letter, the comma, the blank and the full stop are each swallowed as they are typed,
        // so 1 and 9 end up side by side as 19.
        QTest::newRow("dec junk swallowed") << false << "1a, .9" << "19" << "XIX" << "" << "";
        // The box holds four characters in this mode: the 5 is refused and 1234 is what gets
        // converted.
        QTest::newRow("dec fifth digit refused") << false << "12345" << "1234" << "MCCXXXIV" << "" << "";
        // Unlike the decimal mode, an empty Roman text is no error: it gives 0 and no box.
        QTest::newRow("rom empty") << true << "" << "" << "0" << "" << "";
        QTest::newRow("rom IIII") << true << "IIII" << "IIII" << "" << kOngeldig << kRegel2;
        QTest::newRow("rom 3999") << true << "MMMCMXCIX" << "MMMCMXCIX" << "3999" << "" << "";
        QTest::newRow("rom typed small") << true << "mcmxciv" << "MCMXCIV" << "1994" << "" << "";
        QTest::newRow("rom 17th letter refused") << true << "MMMDCCCLXXXVIIIII" << "MMMDCCCLXXXVIIII" << "" << kOngeldig << kRegel2;
        QTest::newRow("rom A B Y swallowed") << true << "AXBIYV" << "XIV" << "14" << "" << "";

    }
    // Follows one row through the panel: choose the mode, type, check what the box let in,
    // convert, then look for either a result or a message. An empty title in the row means that no
    // message may appear.
    void convert()
    {
        QFETCH(bool, roman);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, result);
        QFETCH(QString, title);
        QFETCH(QString, text);

        // A new panel starts in the decimal mode, so only the Roman rows have to switch.
        if (roman)
            QTest::mouseClick(child<QRadioButton>(panel.get(), "optRomeinsNaarDecimaal"), Qt::LeftButton);
        // Sent as separate key events, so each character meets the filter and the length limit;
        // setText would go round the filter.
        QTest::keyClicks(input(), typed);
        QCOMPARE(input()->text(), shown);

        QTest::mouseClick(child<QPushButton>(panel.get(), "cmdConverteren"), Qt::LeftButton);
        QCOMPARE(input()->text(), shown); // converting never changes the input
        if (title.isEmpty()) {
            QVERIFY(fake->dialogs.boxes.isEmpty());
            QCOMPARE(output()->text(), result);
        } else {
            // A failed QCOMPARE leaves the function, so the indexing below is reached only when
            // there is exactly one box.
            QCOMPARE(fake->dialogs.boxes.size(), 1);
            QCOMPARE(fake->dialogs.boxes[0].title, title);
            QCOMPARE(fake->dialogs.boxes[0].text, text);
            QVERIFY(fake->dialogs.boxes[0].icon == Dialogs::Icon::Exclamation);
            QCOMPARE(output()->text(), QString());
            // Tried repeatedly, because the focus may come back only after further events have
            // been handled.
            QTRY_VERIFY(input()->hasFocus());
        }
    }

    // Return in the box and Enter on a radio button must both convert. The second conversion works
    // on what Backspace left: 0042 becomes 004, which gives IV.
    void enterConverts()
    {
        QTest::keyClicks(input(), "0042");
        QTest::keyClick(input(), Qt::Key_Return);
        QCOMPARE(output()->text(), QStringLiteral("XLII"));
        // Any change of the input takes the result away.
        QTest::keyClick(input(), Qt::Key_Backspace);
        QCOMPARE(input()->text(), QStringLiteral("004"));
        QCOMPARE(output()->text(), QString());
        // Enter elsewhere in the panel acts on the default button too.
        auto *option = child<QRadioButton>(panel.get(), "optDecimaalNaarRomeins");
        // The focus leaves the input first, so that the key reaches the panel by another way than
        // the box's own handling.
        option->setFocus();
        QTest::keyClick(option, Qt::Key_Enter);
        QCOMPARE(output()->text(), QStringLiteral("IV"));
    }

    // Goes from decimal to Roman and back on one panel. Labels, length limit, contents and focus
    // have to change together; an old limit of 4 would cut MMMCMXCIX to MMMC, and an old result
    // would stand under the wrong label.
    void modeSwitchStartsOver()
    {
        auto *rom = child<QRadioButton>(panel.get(), "optRomeinsNaarDecimaal");
        auto *dec = child<QRadioButton>(panel.get(), "optDecimaalNaarRomeins");
        QCOMPARE(input()->maxLength(), 4);

        QTest::mouseClick(rom, Qt::LeftButton);
        QCOMPARE(input()->maxLength(), 16);
        QCOMPARE(child<QLabel>(panel.get(), "lblInput")->text(), QStringLiteral("Vul een Romeins getal in tussen I en MMMCMXCIX :"));
        QCOMPARE(child<QLabel>(panel.get(), "lblOutput2")->text(),
                 QStringLiteral("Dit getal komt overeen met het decimaal (Arabisch) getal :"));
        QTest::keyClicks(input(), "MMMCMXCIX");
        QTest::keyClick(input(), Qt::Key_Return);
        QCOMPARE(output()->text(), QStringLiteral("3999"));

        QTest::mouseClick(dec, Qt::LeftButton);
        QCOMPARE(input()->text(), QString());
        QCOMPARE(output()->text(), QString());
        QCOMPARE(input()->maxLength(), 4);
        QVERIFY(input()->hasFocus());
        QCOMPARE(child<QLabel>(panel.get(), "lblInput")->text(), QStringLiteral("Vul een decimaal (Arabisch) getal in tussen 1 en 3999 :"));
        QCOMPARE(child<QLabel>(panel.get(), "lblOutput2")->text(), QStringLiteral("Dit getal komt overeen met het Romeinse getal :"));
        QTest::keyClicks(input(), "12345");
        QCOMPARE(input()->text(), QStringLiteral("1234"));
        // The model has to hold the shortened text as well, since a difference between box and
        // model would convert something other than what is shown.
        QCOMPARE(panel->model().input(), QStringLiteral("1234"));
    }

    // Contrasts two ways of starting again: toonPaneel drops only the result and keeps 14 in the
    // box, while cmdWissen empties the box. Both must end with the focus in the input.
    void wissenAndShowing()
    {
        QTest::keyClicks(input(), "14");
        QTest::keyClick(input(), Qt::Key_Return);
        QCOMPARE(output()->text(), QStringLiteral("XIV"));

        // Shown again from the information screen: the result goes, the input stays and gets the focus.
        child<QPushButton>(panel.get(), "cmdWissen")->setFocus();
        panel->toonPaneel();
        QCOMPARE(output()->text(), QString());
        QCOMPARE(input()->text(), QStringLiteral("14"));
        QVERIFY(input()->hasFocus());
        QCOMPARE(input()->selectedText(), QStringLiteral("14")); // focus selects the whole number

        QTest::mouseClick(child<QPushButton>(panel.get(), "cmdWissen"), Qt::LeftButton);
        QCOMPARE(input()->text(), QString());
        QVERIFY(input()->hasFocus());
    }

    // Text can enter the box without a key press for each character, so the context menu and a
    // drop are tried through the events Qt would send.
    void otherRoutesAreChecked()
    {
        // The context menu's Paste.
        QGuiApplication::clipboard()->setText(QStringLiteral(" 1234\r\n"));
        // The event is built by hand; the line edit answers it by opening its menu as a popup,
        // which is then found as the application's active popup.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), input()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(input(), &menuEvent);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *paste = nullptr;
        // Compared by its beginning, because the action's text may go on with the shortcut. The
        // label is looked up in QLineEdit's own translation context, so it also fits a translated
        // menu.
        for (QAction *a : menu->actions())
            if (a->text().startsWith(QLineEdit::tr("&Paste")))
                paste = a;
        QVERIFY(paste);
        // Triggering the action does not close the menu as a click would, hence the explicit
        // close; an open popup would catch later input.
        paste->trigger();
        menu->close();
        QCOMPARE(input()->text(), QStringLiteral("1234"));

        // Text dropped from elsewhere: not a number, so the box stays as it was and says why.
        input()->clear();
        // Dropping the comma would leave 9876, a number that fits the limit of four, so a filter
        // working character by character would wrongly accept it.
        QMimeData dropped;
        dropped.setText(QStringLiteral("9,876"));
        QDropEvent drop(QPointF(input()->width() - 5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        // Without a real drag in progress the application does not deliver it; hand it to the box.
        static_cast<QObject *>(input())->event(&drop);
        QCOMPARE(input()->text(), QString());
        QCOMPARE(fake->dialogs.messages(),
                 QStringList{"OEPS ! EEN FOUTJE !|Er is geen of een ongeldig getal ingevuld.\r\nVul a.u.b. een getal tussen 1 en 3999 in."});
    }

    // A paste goes in whole, as typed, or not at all: taking its digits alone, or cutting it at the
    // limit, would convert a number the pupil never meant.
    void pastesWholeOrNotAtAll_data()
    {
        // An accepted row gives the new contents in "after"; an empty "after" stands for a
        // refusal, with the box left as "before" describes it.
        QTest::addColumn<bool>("roman");
        QTest::addColumn<QString>("before");   // in the box, with "|" for the selection's ends
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");    // empty with a refusal
        QTest::newRow("a number") << false << "" << "1999" << "1999";
        // The 23 between the bars is replaced: 1, 98 and 4 make 1984. The selection's two
        // characters must not count towards the limit, or four plus two would be refused.
        QTest::newRow("over a selection") << false << "1|23|4" << "98" << "1984";
        QTest::newRow("blanks and line end around it") << false << "" << "  42\n" << "42";
        QTest::newRow("a decimal point") << false << "" << "1.5" << "";
        QTest::newRow("a minus sign") << false << "" << "-5" << "";
        QTest::newRow("a blank inside") << false << "" << "19 99" << "";
        QTest::newRow("past the limit") << false << "" << "12345" << "";
        // The paste alone would fit, but 12 and 345 make five digits together.
        QTest::newRow("past the limit with what is there") << false << "12" << "345" << "";
        QTest::newRow("lower case numeral") << true << "" << "mcmxcix" << "MCMXCIX";
        QTest::newRow("a numeral with a digit") << true << "" << "XI1" << "";
        // Keeping only the value letters of this word would leave MXIC.
        QTest::newRow("a word") << true << "" << "Mexico" << "";
    }
    void pastesWholeOrNotAtAll()
    {
        QFETCH(bool, roman);
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        if (roman)
            QTest::mouseClick(child<QRadioButton>(panel.get(), "optRomeinsNaarDecimaal"), Qt::LeftButton);
        // The finder returns a QLineEdit; insertPasted belongs to the box's real class.
        auto *box = static_cast<ConverterInput *>(input());
        // "1|23|4" splits into 1, 23 and 4: the text is 1234 and the selection starts at 1 with
        // length 2. Without bars there is one part, and the cursor goes to the end so that the
        // paste is added there.
        const QStringList parts = before.split('|');
        box->setText(parts.join(QString()));
        if (parts.size() == 3)
            box->setSelection(int(parts[0].size()), int(parts[1].size()));
        else
            box->end(false);

        // Called directly, so the rows do not depend on the clipboard, which other programs share.
        box->insertPasted(pasted);

        if (!after.isEmpty()) {
            QCOMPARE(box->text(), after);
            QVERIFY(fake->dialogs.boxes.isEmpty());
            return;
        }
        // Compared with the text before the paste, so a half-done insertion or a removed selection
        // shows up as well.
        QCOMPARE(box->text(), parts.join(QString())); // as it was
        QCOMPARE(fake->dialogs.boxes.size(), 1);
        QCOMPARE(fake->dialogs.boxes.first().title,
                 roman ? QStringLiteral("ONGELDIG Romeins getal !") : QStringLiteral("OEPS ! EEN FOUTJE !"));
        QVERIFY(box->hasFocus());
    }
};

// Widgets need a full QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestConverter)
#include "tst_converter.moc"

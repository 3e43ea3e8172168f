// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Finders.h"
#include "Folders.h"
#include "InfoModel.h"
#include "frmInfo.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

#include <memory>

using namespace vorsani;
using fakes::child;
using Element = InfoModel::Element;

// Lets the hoverRules table hold an Element column: QTest stores a cell by its type and QFETCH
// reads it back by that same type. It stands at global scope, where the macro has to be.
Q_DECLARE_METATYPE(Element)

class TestInfo : public QObject {
    Q_OBJECT

private:
    // The screen under test. This pointer is its sole owner: init fills it before each test row,
    // reopen swaps it and cleanup empties it, so widget pointers taken from it go stale after a
    // reopen.
    std::unique_ptr<frmInfo> screen;

    // A new screen, as the road opens it, in place of the one the test began with; false when it
    // did not come up.
    [[nodiscard]] bool reopen()
    {
        // The new screen is built before the old one is destroyed, so for a moment both exist.
        screen = std::make_unique<frmInfo>();
        // The unique_ptr deletes the screen. If closing deleted it too, it would be freed twice.
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->show();
        // Key presses and focus checks count on an active window, so being shown is not enough.
        return QTest::qWaitForWindowActive(screen.get());
    }

    // Buttons are found by object name, so n runs from 1 to 7: button(4) looks up "cmdInfo4".
    QPushButton *button(int n) const { return child<QPushButton>(screen.get(), QStringLiteral("cmdInfo%1").arg(n)); }
    // The mouse over the middle of a button, then a little further within it.
    void hover(int n, int dx = 0)
    {
        // With another dx a repeated hover ends on a different spot of the same button, so it is a
        // real move and not a rest in place.
        QTest::mouseMove(button(n), button(n)->rect().center() + QPoint(dx, 0));
    }
    static QString shown(const QString &source) // a box gives its text back with plain line breaks
    {
        // replace() changes the string it is called on, so it works on a copy of the const source.
        QString t = source;
        return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }

private slots:
    // Runs before every test function and every data row, so no row sees the texts, mode or focus
    // an earlier one left behind. When the check at the end fails, QTest skips that row's test.
    void init()
    {
        // Set before the screen is built, so that the folder is already in place for whatever the
        // constructor does. Without the environment variable this passes an empty path.
        setProgramFolder(qEnvironmentVariable("VORSANI_PROGRAM_DIR"));
        screen = std::make_unique<frmInfo>();
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->show();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    }
    void cleanup()
    {
        // Park the mouse on an empty spot so the next screen opens untouched.
        QTest::mouseMove(screen.get(), QPoint(2, 2));
        // Comes after the mouse move, which needs a living window to aim at.
        screen.reset();
    }

    // Per text, the number of lines and the exact first and last line. Counting lines catches a
    // dropped or doubled one in the middle, which the two quoted lines would not show.
    void texts_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");

        QTest::newRow("txtInfo1") << 1 << 14
            << "Het Romeins getallenstelsel is waarschijnlijk ontstaan als een telsysteem voor herders, die op een kerfstok bijhielden of ze wel met al hun schapen terug thuis waren gekomen."
            << "Tegenwoordig vinden we Romeinse getallen enkel terug bij het nummeren van de pagina's van een boek of voor de notering van een datum, bijvoorbeeld op gebouwen.";
        QTest::newRow("txtInfo2") << 2 << 13 << "Ons moderne getallenstelsel danken we aan de Arabieren."
            << "Een ander voorbeeld : met de cijfers 3 en 7, kun je verschillende getallen schrijven, namelijk 73 en 37. De 7 in 73 staat voor 7 tientallen (dus voor 7 maal 10), maar de 7 in 37 staat voor 7 eenheden (dus 7 maal 1).";
        QTest::newRow("txtInfo3") << 3 << 6
            << "Om Romeinse cijfers om te zetten naar Arabische cijfers, moet je het gegeven getal opsplitsen in verschillende stukken (van gelijkaardige letters), die je afzonderlijk noteert."
            << "Je moet daarbij echter rekening houden met een aantal afspraken.";
        // The space before the closing quote is part of the expected line, since the strings are
        // compared exactly. The first line of txtInfo6 ends in one too.
        QTest::newRow("txtInfo4") << 4 << 14
            << "1. We gebruiken altijd hoofdletters. Alleen de volgende letters hebben een cijferwaarde : "
            << "Bijvoorbeeld : VI = 5 + 1 = 6   ---   CX = 100 + 10 = 110";
        QTest::newRow("txtInfo5") << 5 << 17
            << "5. Als er een kleinere waarde voor een grotere waarde staat, dan trekken we de kleinere waarde van de grotere af. De resultaten worden dan uiteindelijk bij elkaar opgeteld."
            << "10. Als er boven een aantal letters een streepje staat, dan moeten we de gegeven waarde van de symbolen vermenigvuldigen met 1000.";
        QTest::newRow("txtInfo6") << 6 << 10 << "Een hulpmiddel om de volgorde van de letters (van laag naar hoog) "
            << "( M ) Mandarijnen";
    }
    void texts()
    {
        QFETCH(int, which);
        QFETCH(int, lines);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const InfoModel m;
        // The order must follow the numbers in the names, since which - 1 is the index: which = 5
        // takes texts[4], txtInfo5.
        const QString texts[] = {m.txtInfo1, m.txtInfo2, m.txtInfo3, m.txtInfo4, m.txtInfo5, m.txtInfo6};
        const QString &t = texts[which - 1];
        // Every line, the last one included, ends with CR LF; there are no other breaks.
        QVERIFY(t.endsWith(QStringLiteral("\r\n")));
        // The three equal counts together prove that line breaks come only as CR LF. In a text of
        // 14 lines one loose LF would make the first count 15, and one loose CR would do the same
        // to the third.
        QCOMPARE(t.count(QLatin1Char('\n')), lines);
        QCOMPARE(t.count(QStringLiteral("\r\n")), lines);
        QCOMPARE(t.count(QLatin1Char('\r')), lines);
        // The closing CR LF leaves an empty piece at the end of the split: 14 lines give 15
        // pieces, so the last real line is at index 13, lines - 1, and not in split.last().
        const QStringList split = t.split(QStringLiteral("\r\n"));
        QCOMPARE(split.first(), first);
        QCOMPARE(split.at(lines - 1), last);
    }

    void textDetails()
    {
        const InfoModel m;
        // Empty lines and the accented letters are part of the texts.
        QCOMPARE(m.txtInfo1.split(QStringLiteral("\r\n")).at(1), QString());
        QCOMPARE(m.txtInfo5.count(QStringLiteral("één")), 2);
        // The space between the full stop and the CR LF belongs to the text, so an editor that
        // trims line ends would break this check.
        QVERIFY(m.txtInfo5.contains(QStringLiteral("afgetrokken én opgeteld (*3). \r\n")));
        QVERIFY(m.txtInfo4.contains(QStringLiteral("Sommige mag je slechts één keer schrijven : V, L en D.")));
        // Pins the empty line before the list and the double space that sets "Ik" under "Verving".
        QVERIFY(m.txtInfo6.contains(QStringLiteral("\r\n\r\n( I )  Ik\r\n( V ) Verving\r\n")));
    }

    // A copy shows its own texts, also once the model it was copied from has changed or gone.
    void copyAnswersForItself()
    {
        // On the heap, so that it can be destroyed halfway while the copy lives on.
        auto original = std::make_unique<InfoModel>();
        // Makes txtInfo1 the text in view before copying. Without a text chosen, text() would have
        // nothing to tell the two models apart by.
        QVERIFY(original->hover(1));
        InfoModel copy = *original;
        // If the copy still looked into the original, text() would now give "anders".
        original->txtInfo1 = QStringLiteral("anders");
        QCOMPARE(copy.text(), copy.txtInfo1);
        original.reset();
        // Changing the copy's own field after the original is gone shows that text() reads that
        // field at each call, and does not hand out a string kept since the hover.
        copy.txtInfo1 = QStringLiteral("eigen");
        QCOMPARE(copy.text(), QStringLiteral("eigen"));
    }

    void openingState()
    {
        // Compared to the letter, the double space in "Informatie  2" included. The list starts at
        // 0 and the buttons at 1, hence captions[n - 1].
        const QStringList captions{"Informatie 1", "Informatie  2", "De regels", "Afspraken 1",
                                   "Afspraken 2", "Hulpmiddel", "De Omzetter"};
        for (int n = 1; n <= 7; ++n)
            QCOMPARE(button(n)->text(), captions[n - 1]);
        QCOMPARE(screen->windowTitle(), QStringLiteral(" VORSANI  -  DE  REGELS  EN  ANDERE  INFORMATIE"));
        QVERIFY(child<QLabel>(screen.get(), "img01")->isVisible());
        for (const char *hidden : {"lblInfo", "txtInfo", "txtInfoB", "fraConverteren"})
            QVERIFY2(!child<QWidget>(screen.get(), QLatin1String(hidden))->isVisible(), hidden);
        // Hiding a widget in Qt does not disable it, so both states are checked.
        for (int n : {4, 5})
            QVERIFY(!button(n)->isVisible() && !button(n)->isEnabled());
        // Touching buttons leaves the caption still.
        hover(1);
        QCOMPARE(screen->windowTitle(), QStringLiteral(" VORSANI  -  DE  REGELS  EN  ANDERE  INFORMATIE"));
    }

    // Each row gives the buttons touched in order and the state after the last one. Order matters:
    // {3, 4} shows text 4, while 4 alone is ignored because its button has not been offered yet.
    void hoverRules_data()
    {
        QTest::addColumn<QList<int>>("touched");
        QTest::addColumn<Element>("element");
        QTest::addColumn<int>("source"); // 1..6 txtInfoN, 0 none
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("afspraken");

        const QString regels = QStringLiteral("de regels : van Romeinse naar Arabische getallen :");
        QTest::newRow("start") << QList<int>{} << Element::Picture << 0 << QString() << false;
        QTest::newRow("hidden Afspraken 1 does nothing") << QList<int>{4} << Element::Picture << 0 << QString() << false;
        // Only 3 offers buttons 4 and 5. After 1 they are still hidden, so touching 5 leaves text
        // 1 and its heading standing.
        QTest::newRow("hidden Afspraken 2 does nothing") << QList<int>{1, 5} << Element::LongText << 1
            << "informatie 1 : over het Romeinse getallenstelsel :" << false;
        QTest::newRow("De regels offers them") << QList<int>{3} << Element::ShortText << 3 << regels << true;
        QTest::newRow("Informatie 1 keeps them") << QList<int>{3, 1} << Element::LongText << 1
            << "informatie 1 : over het Romeinse getallenstelsel :" << true;
        QTest::newRow("Informatie 2 takes them") << QList<int>{3, 2} << Element::LongText << 2
            << "informatie 2 : over het Arabische getallenstelsel :" << false;
        QTest::newRow("Afspraken 1") << QList<int>{3, 4} << Element::LongText << 4 << "afspraken 1 :" << true;
        QTest::newRow("Afspraken 2") << QList<int>{3, 4, 5} << Element::LongText << 5 << "afspraken 2 :" << true;
        QTest::newRow("Hulpmiddel takes them") << QList<int>{3, 6} << Element::ShortText << 6
            << "hoe kan ik de Romeinse getallen beter onthouden ?" << false;
        QTest::newRow("Omzetter takes them") << QList<int>{3, 7} << Element::Converter << 0
            << "de Omzetter : laat de pc getallen omzetten :" << false;
        // 3 offers the Afspraken buttons, 2 takes them away, and so the touch on 4 is ignored and
        // text 2 stays.
        QTest::newRow("gone again after Informatie 2") << QList<int>{3, 2, 4} << Element::LongText << 2
            << "informatie 2 : over het Arabische getallenstelsel :" << false;
    }
    // Checks every row twice: first on a bare model, then on the real screen under the mouse. A
    // failure in the first half points at the rules, one in the second at how the screen follows
    // them.
    void hoverRules()
    {
        QFETCH(QList<int>, touched);
        QFETCH(Element, element);
        QFETCH(int, source);
        QFETCH(QString, heading);
        QFETCH(bool, afspraken);

        InfoModel m;
        for (int b : touched)
            m.hover(b);
        QCOMPARE(m.element(), element);
        QCOMPARE(m.headingVisible(), element != Element::Picture);
        QCOMPARE(m.heading(), heading);
        QCOMPARE(m.afsprakenVisible(), afspraken);
        // Index 0 is the empty string, for the picture and the converter, which have no text of
        // their own; the other indexes match the numbers in the names.
        const QString sources[] = {QString(), m.txtInfo1, m.txtInfo2, m.txtInfo3, m.txtInfo4, m.txtInfo5, m.txtInfo6};
        QCOMPARE(m.text(), sources[source]);

        // The screen follows the same steps under the mouse.
        for (int b : touched)
            hover(b);
        // The element decides which one of img01, txtInfo, txtInfoB and fraConverteren may be
        // seen. Checking all four also catches an old one that was not hidden.
        QCOMPARE(child<QLabel>(screen.get(), "img01")->isVisible(), element == Element::Picture);
        QCOMPARE(child<QLabel>(screen.get(), "lblInfo")->isVisible(), element != Element::Picture);
        QCOMPARE(child<QLabel>(screen.get(), "lblInfo")->text(), heading);
        QCOMPARE(child<QPlainTextEdit>(screen.get(), "txtInfo")->isVisible(), element == Element::LongText);
        QCOMPARE(child<QPlainTextEdit>(screen.get(), "txtInfoB")->isVisible(), element == Element::ShortText);
        QCOMPARE(child<QWidget>(screen.get(), "fraConverteren")->isVisible(), element == Element::Converter);
        for (int n : {4, 5}) {
            QCOMPARE(button(n)->isVisible(), afspraken);
            QCOMPARE(button(n)->isEnabled(), afspraken);
        }
        // Only the box in view is compared, as nothing here settles what a hidden box still holds.
        if (element == Element::LongText)
            QCOMPARE(child<QPlainTextEdit>(screen.get(), "txtInfo")->toPlainText(), shown(sources[source]));
        if (element == Element::ShortText)
            QCOMPARE(child<QPlainTextEdit>(screen.get(), "txtInfoB")->toPlainText(), shown(sources[source]));
    }

    // The box can be typed in, but what a pupil scribbles stays in the box: the model keeps its
    // text, and the next mouse move over the button puts that text back.
    void freshCopyOnEveryHover()
    {
        hover(1);
        auto *box = child<QPlainTextEdit>(screen.get(), "txtInfo");
        box->setFocus();
        QTest::keyClicks(box, "krabbel");
        // Proves that the typing really changed the box, else the last check would pass without
        // any refresh.
        QVERIFY(box->toPlainText() != shown(screen->model().txtInfo1));
        hover(1, 5);
        QCOMPARE(box->toPlainText(), shown(screen->model().txtInfo1));
    }

    void omzetterEmptiesResultOnEveryHover()
    {
        hover(7);
        auto *input = child<QLineEdit>(screen.get(), "txtInput");
        QVERIFY(input->hasFocus());
        // The zeros in front do not count in the result: 42 is XL (40) and II (2). They do stay in
        // the input, which is checked further on.
        QTest::keyClicks(input, "0042");
        QTest::keyClick(input, Qt::Key_Return);
        auto *output = child<QLabel>(screen.get(), "lblOutput");
        QCOMPARE(output->text(), QStringLiteral("XLII"));

        // Takes the focus off the input, so that finding it there again proves the hover brought
        // it back.
        child<QPushButton>(screen.get(), "cmdWissen")->setFocus();
        hover(7, 10); // the mouse moves on over the same button
        QCOMPARE(output->text(), QString());
        QCOMPARE(input->text(), QStringLiteral("0042"));
        QVERIFY(input->hasFocus());

        // Mode and input survive a visit elsewhere.
        QTest::keyClick(input, Qt::Key_Return);
        // The same answer without typing anything again shows that the hover emptied only the
        // result.
        QCOMPARE(output->text(), QStringLiteral("XLII"));
        hover(2);
        QVERIFY(!input->isVisible());
        hover(7);
        QCOMPARE(input->text(), QStringLiteral("0042"));
        QCOMPARE(output->text(), QString());
    }

    void shortTextsFitTheirBox()
    {
        // The short box has no scroll bar, so the last line of its texts must be in view.
        auto *box = child<QPlainTextEdit>(screen.get(), "txtInfoB");
        for (int n : {3, 6}) {
            hover(n);
            // End lands in the empty block behind the closing line break, so the cursor steps back
            // one block and then to the end of that line, the last one with words in it.
            QTextCursor end(box->document());
            end.movePosition(QTextCursor::End);
            end.movePosition(QTextCursor::PreviousBlock); // the block after the last CR LF is empty
            end.movePosition(QTextCursor::EndOfBlock);
            // A block's length counts its own line end, so an empty line has length 1. More than 1
            // means the cursor did reach a line with text.
            QVERIFY(end.block().length() > 1);
            // cursorRect is measured in the viewport, so a bottom edge at or past the viewport's
            // height would be out of view.
            QVERIFY2(box->cursorRect(end).bottom() < box->viewport()->height(),
                     qPrintable(QStringLiteral("text %1 runs out of its box").arg(n)));
        }
        // The headings are whole and stay left of the play area's edge.
        for (int n = 1; n <= 7; ++n) {
            // 4 and 5 react only once "De regels" has offered them.
            if (n == 4 || n == 5)
                hover(3);
            hover(n);
            auto *heading = child<QLabel>(screen.get(), "lblInfo");
            // A label narrower than its size hint would cut off the heading.
            QVERIFY(heading->width() >= heading->sizeHint().width());
            QVERIFY(heading->geometry().right() < 800);
        }
    }

    // A mouse pupil sees the start picture until a button is touched; the first Tab reaches
    // "Informatie 1" and its text.
    void mousePupilStartsOnThePicture()
    {
        QTest::mouseClick(screen.get(), Qt::LeftButton, {}, QPoint(2, 2)); // the mouse is in use
        QVERIFY(reopen());
        QVERIFY(child<QLabel>(screen.get(), "img01")->isVisible());
        // The cast gives null both when nothing has the focus and when something other than a
        // button has it; either is fine here.
        QVERIFY(!qobject_cast<QPushButton *>(QApplication::focusWidget()));
        // Sent to the window itself, since no button has the focus yet.
        QTest::keyClick(screen.get(), Qt::Key_Tab);
        QVERIFY(button(1)->hasFocus());
        // Reaching the button by keyboard shows its text just as touching it with the mouse does.
        QCOMPARE(screen->model().text(), screen->model().txtInfo1);
    }

    void keyboardReachesEveryContent()
    {
        // A pupil without a mouse comes in by the keyboard: the screen opens on "Informatie 1" with
        // its text beside it; Tab reaches the text, so it can be scrolled, then each button in turn
        // with the text it shows next.
        QTest::keyClick(screen.get(), Qt::Key_Shift); // the keyboard is in use
        QVERIFY(reopen());
        QVERIFY(button(1)->hasFocus());
        QCOMPARE(screen->model().text(), screen->model().txtInfo1);
        QVERIFY(!child<QLabel>(screen.get(), "img01")->isVisible());
        QCOMPARE(button(1)->accessibleDescription(), QStringLiteral("Met Tab lees je de tekst."));
        QTest::keyClick(button(1), Qt::Key_Tab);
        QVERIFY(child<QPlainTextEdit>(screen.get(), "txtInfo")->hasFocus());
        // A QPlainTextEdit would by default type the Tab as a character, so this also checks that
        // the box lets it through to the next button. From here on each button takes two Tabs:
        // into its text, then out of it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(button(2)->hasFocus());
        QCOMPARE(screen->model().text(), screen->model().txtInfo2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(button(3)->hasFocus());
        // Buttons 4 and 5 come next in the Tab order only because focus on 3 has offered them.
        QVERIFY(screen->model().afsprakenVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // into the short text
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(button(4)->hasFocus());
        QCOMPARE(screen->model().text(), screen->model().txtInfo4);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(button(5)->hasFocus());
        QCOMPARE(screen->model().text(), screen->model().txtInfo5);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(button(6)->hasFocus());
        QCOMPARE(screen->model().text(), screen->model().txtInfo6);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // "De Omzetter" hands the keyboard straight to the number box.
        QCOMPARE(screen->model().element(), Element::Converter);
        QVERIFY(child<QLineEdit>(screen.get(), "txtInput")->hasFocus());
        // As a Roman numeral this would be 1900, so an empty box shows that letters are refused in
        // decimal mode.
        QTest::keyClicks(QApplication::focusWidget(), "mcm"); // still decimal: nothing admitted
        QCOMPARE(child<QLineEdit>(screen.get(), "txtInput")->text(), QString());
    }

    void mouseAwayFromTextKeepsTouchedContent()
    {
        // The focus sits in a text that the next touch hides; it must not land on another button's content.
        hover(1);
        child<QPlainTextEdit>(screen.get(), "txtInfo")->setFocus();
        // Hides the focused box. Qt then passes the focus to another widget, and since a button
        // that gets the focus shows its own content, a wrong landing would replace text 6.
        hover(6);
        QCOMPARE(screen->model().element(), Element::ShortText);
        QCOMPARE(child<QPlainTextEdit>(screen.get(), "txtInfoB")->toPlainText(), shown(screen->model().txtInfo6));
        // The same trap from the converter: hovering 7 puts the focus in the number box, and
        // hovering 2 hides that box while it has it.
        hover(7);
        hover(2);
        QCOMPARE(screen->model().text(), screen->model().txtInfo2);
        QVERIFY(child<QPlainTextEdit>(screen.get(), "txtInfo")->isVisible());
    }
};

QTEST_MAIN(TestInfo)
#include "tst_info.moc"

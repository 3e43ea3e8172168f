// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// Text of every script pasted where a pupil types: the converter's box and the answer boxes of
// exercises 1 and 4. The converter takes a paste only when it is a number its direction can hold,
// and says so otherwise; an answer box keeps what was pasted (up to its limit) and judges it as any
// wrong answer.
#include "ConverterModel.h"
#include "Finders.h"
#include "PupilState.h"
#include "SeriesScreenFixture.h"
#include "Vorsani1Model.h"
#include "Vorsani4Model.h"
#include "fraConverteren.h"
#include "frmVorsani1.h"
#include "frmVorsani4.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using namespace vorsani;
using fakes::child;

namespace {

// Feeds one table of texts through the real clipboard and the paste shortcut into three input
// boxes. The data functions cross the 17 samples with two directions of the converter and with two
// exercises, giving 34 rows for each test. Both tests show their window first, call paste() and
// then check the box, its model and the dialogs. The converter must answer with a message and an
// empty box, the exercises with a judged answer and no message.
struct Sample {
    const char *script;
    QString text;
};

QList<Sample> samples()
{
    // Several samples hold a proper number or numeral beside other text, such as XII after
    // Cyrillic, so a box that picked out just the usable part would be caught. The last repeats 13
    // characters 7700 times, 100,100 in all.
    return {
        {"Latin with accents", QStringLiteral("Zo\u00EB \u00E9\u00E9n \u00DF")},
        {"Greek", QStringLiteral("\u0394\u03B5\u03BA\u03B1\u03C4\u03C1\u03AF\u03B1")},
        {"Cyrillic", QStringLiteral("\u0414\u0432\u0435\u043D\u0430\u0434\u0446\u0430\u0442\u044C XII")},
        {"Arabic with Arabic-Indic digits", QStringLiteral("\u0627\u062B\u0646\u0627 \u0661\u0669\u0669\u0669")},
        {"Hebrew", QStringLiteral("\u05E9\u05E0\u05D9\u05DD \u05E2\u05E9\u05E8")},
        {"Devanagari digits", QStringLiteral("\u0967\u096F\u096F\u096F")},
        {"Thai", QStringLiteral("\u0E2A\u0E34\u0E1A\u0E2A\u0E2D\u0E07")},
        {"CJK", QStringLiteral("\u5341\u4E8C \u7F85\u99AC\u6578\u5B57")},
        {"Hangul", QStringLiteral("\uC5F4\uB458")},
        {"fullwidth digits and letters", QStringLiteral("\uFF11\uFF19\uFF19\uFF19 \uFF38\uFF29\uFF29")},
        {"Roman numeral signs", QStringLiteral("\u216B\u2170\u2171")},
        {"emoji", QStringLiteral("\U0001F600 12 \U0001F468\u200D\U0001F469\u200D\U0001F467")},
        {"combining marks", QStringLiteral("X\u0301I\u0308I\u0323")},
        {"Turkish dotted and dotless i", QStringLiteral("\u0131\u0130ii")},
        {"line breaks and tabs", QStringLiteral("19\r\n99\tMC")},
        {"a lone surrogate", QString(QChar(0xDC00)) + QStringLiteral("14")},
        {"100,000 characters", QStringLiteral("MCMXCIX 1999 ").repeated(7700)},
    };
}

// Goes by the keyboard shortcut and not setText(), so the box's own handling of pasted text, with
// its limits and checks, is what gets tested. The window must be on screen already, or the focus
// may not take.
void paste(QWidget *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keySequence(box, QKeySequence::Paste);
}

} // namespace

class TestPastedText : public QObject {
    Q_OBJECT

private slots:
    // The clipboard belongs to the whole desktop session, so no sample is left there for the next
    // row or for other programs.
    void cleanup() { QGuiApplication::clipboard()->clear(); }

    void converter_data()
    {
        QTest::addColumn<bool>("roman");
        QTest::addColumn<QString>("text");
        for (const bool roman : {false, true})
            for (const Sample &s : samples())
                QTest::addRow("%s, %s", roman ? "Roman to decimal" : "decimal to Roman", s.script) << roman << s.text;
    }
    void converter()
    {
        QFETCH(bool, roman);
        QFETCH(QString, text);
        // Installed before the panel exists, so that its messages land in the fake and no real
        // dialog holds up the test.
        fakes::Installed fake;
        fraConverteren panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The panel starts in the direction decimal to Roman, so only the other one needs a click.
        if (roman)
            QTest::mouseClick(child<QRadioButton>(&panel, "optRomeinsNaarDecimaal"), Qt::LeftButton);
        auto *input = child<QLineEdit>(&panel, "txtInput");

        paste(input, text);
        // None of these is a number in either direction: the box stays empty and says so, in Dutch.
        QCOMPARE(input->text(), QString());
        QCOMPARE(fake.dialogs.boxes.size(), 1);
        // Each direction has its own title, which also proves that the click on the radio button
        // took effect.
        QCOMPARE(fake.dialogs.boxes.first().title,
                 roman ? QStringLiteral("ONGELDIG Romeins getal !") : QStringLiteral("OEPS ! EEN FOUTJE !"));
        // After the message the pupil can go on typing without clicking the box again.
        QVERIFY(input->hasFocus());
    }

    void answerBoxes_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QString>("text");
        for (const int n : {1, 4})
            for (const Sample &s : samples())
                QTest::addRow("exercise %d, %s", n, s.script) << n << s.text;
    }
    void answerBoxes()
    {
        QFETCH(int, exercise);
        QFETCH(QString, text);
        SeriesScreenFixture f;
        pupil().Richting = Richting::NaarRomeins;
        // Both models are made for every row, but only the chosen one gets a window. They stand
        // before the window, so they outlive it.
        Vorsani1Model model1;
        Vorsani4Model model4;
        // The two branches have different pointer types; casting one to the shared base lets the
        // other convert to it.
        std::unique_ptr<SeriesScreen> window(exercise == 1 ? static_cast<SeriesScreen *>(openExercise<frmVorsani1>(model1))
                                                           : openExercise<frmVorsani4>(model4));
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        SeriesModel &model = exercise == 1 ? static_cast<SeriesModel &>(model1) : model4;
        auto *box = child<QLineEdit>(window.get(), "txtAntwoord");

        paste(box, text);
        // The long sample must be cut to 15 characters, and the model must then hold the cut text,
        // not the whole paste.
        QVERIFY(box->text().size() <= 15);
        QCOMPARE(model.txtAntwoord(), box->text());
        if (exercise == 1)
            QCOMPARE(child<QLabel>(window.get(), "lblAntwoord")->text(), model1.lblAntwoord());

        QTest::mouseClick(child<QPushButton>(window.get(), "cmdJuist"), Qt::LeftButton);
        // Judged at once and counted as one made answer: odd text is neither refused nor ignored.
        QCOMPARE(model.state(), SeriesModel::State::Judged);
        QCOMPARE(model.AantalGemaakt(), 1);
        QVERIFY(f.dialogs.boxes.isEmpty());
        // repaint() draws immediately, whereas update() would only queue it and the window could
        // be gone before the text was drawn.
        window->repaint(); // the echo and the solution paint with whatever was pasted
    }
};

// Makes the QApplication that the widgets and the clipboard need.
QTEST_MAIN(TestPastedText)
#include "tst_pastedtext.moc"

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// What a screen reader is given to say: a Roman numeral letter by letter, everything else as it is.
#include "Accessible.h"
#include "Announcer.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

using namespace vorsani;

// Tests spokenText() from three sides: with the numerals of the data files, with a table of
// sentences, and through the two functions that hand words to a screen reader, setSpoken() and
// announce(). The first checks the form of the result by rule, the second compares exact texts,
// and the third shows that the spelling reaches the accessible name while the written text stays
// unchanged.
class TestSpoken : public QObject {
    Q_OBJECT

private slots:
    // Every numeral the exercises can ask or show, from the shipped data files.
    void everyNumeralOfTheDataIsSpelled()
    {
        // The variable must name the source folder. Without it the path starts at /assets, and
        // unless the files happen to be there the test fails at opening them.
        const QString data = qEnvironmentVariable("VORSANI_SOURCE_DIR") + QStringLiteral("/assets/Data/");
        static const QRegularExpression roman(QStringLiteral("^[IVXLCDM]+$"));
        int numerals = 0;
        for (const char *name : {"vorsani.txt", "vorsani2.txt"}) {
            QFile file(data + QLatin1String(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            for (const QByteArray &line : file.readAll().split('\n')) {
                // Trimming removes the carriage return of a Windows line ending, which would
                // otherwise stick to the last field and keep it from matching.
                for (const QString &field : QString::fromLatin1(line.trimmed()).split(QLatin1Char('|'))) {
                    const QString spoken = spokenText(field);
                    if (!roman.match(field).hasMatch()) {
                        QCOMPARE(spoken, field); // a number stays a number
                        continue;
                    }
                    ++numerals;
                    QCOMPARE(QString(spoken).remove(QLatin1Char(' ')), field);
                    // A numeral of n letters gets n - 1 spaces: XIV goes from 3 characters to 5,
                    // "X I V". With the letters unchanged and a space at each odd position, no
                    // other result is possible.
                    QCOMPARE(spoken.size(), 2 * field.size() - 1);
                    for (qsizetype i = 1; i < spoken.size(); i += 2)
                        QCOMPARE(spoken.at(i), QLatin1Char(' '));
                }
            }
        }
        // Guards against a test that passes because the files were empty or split wrongly and
        // hardly a numeral was compared.
        QVERIFY(numerals > 400);
    }

    // A word is spelled only if it consists wholly of capital numeral letters: MIDDEN begins with
    // four of them but stays whole. Whether the numeral is correct does not matter, so IIII is
    // spelled too. Spaces and line ends come through unchanged, and so does a text already
    // spelled, which may therefore pass twice.
    void sentences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("a question") << "Maak dit getal decimaal : XIV." << "Maak dit getal decimaal : X I V.";
        QTest::newRow("a placement") << "LXVI in rij 1" << "L X V I in rij 1";
        QTest::newRow("a rule") << "'X' mag niet volgen na 'IX'." << "'X' mag niet volgen na 'I X'.";
        QTest::newRow("the solutions") << "CCXII   =  212\r\n14   =  XIV" << "C C X I I   =  212\r\n14   =  X I V";
        QTest::newRow("one letter") << "X" << "X";
        QTest::newRow("numbers") << "JE SCORE IS 3 op 14" << "JE SCORE IS 3 op 14";
        QTest::newRow("words in capitals") << "VORSANI  -  OEFENING  1, MIDDEN" << "VORSANI  -  OEFENING  1, MIDDEN";
        QTest::newRow("a wrong numeral") << "IIII" << "I I I I";
        QTest::newRow("small letters") << "mix civil" << "mix civil";
        QTest::newRow("spelled already") << "X I V" << "X I V";
        QTest::newRow("empty") << "" << "";
    }
    void sentences()
    {
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        QCOMPARE(spokenText(text), spoken);
    }

    // The two ways words reach a screen reader both spell: a control's name and description, and
    // an announcement; what the screen shows stays as written.
    void namesAndAnnouncements()
    {
        QWidget window;
        QLabel label(QStringLiteral("XIV"), &window);
        setSpoken(&label, QStringLiteral("Maak dit getal decimaal : XIV"), QStringLiteral("MMXXVI"));
        QCOMPARE(label.text(), QStringLiteral("XIV"));
        QCOMPARE(label.accessibleName(), QStringLiteral("Maak dit getal decimaal : X I V"));
        QCOMPARE(label.accessibleDescription(), QStringLiteral("M M X X V I"));

        window.show();
        announce(&window, QStringLiteral("LXVI in rij 1"));
        QWidget *announcer = window.findChild<QWidget *>(QStringLiteral("announcer"));
        QVERIFY(announcer);
        // The spelled text may reach the announcer's name only after the event loop has run.
        // lastAnnounced() gives back the text as it was handed in, unspelled.
        QTRY_COMPARE(announcer->accessibleName(), QStringLiteral("L X V I in rij 1"));
        QCOMPARE(lastAnnounced(&window), QStringLiteral("LXVI in rij 1"));
    }
};

QTEST_MAIN(TestSpoken)
#include "tst_spoken.moc"

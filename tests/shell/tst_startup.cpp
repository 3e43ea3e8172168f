#include "Installed.h"
#include "PupilState.h"
#include "frmIntro.h"

#include <QPointer>
#include <QTest>

#include <optional>
#include <QTimer>

using namespace vorsani;

Q_DECLARE_METATYPE(std::optional<QString>)

class TestStartup : public QObject {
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

    void splashWaitsForItsTimer()
    {
        auto *intro = new frmIntro;
        QPointer<frmIntro> alive(intro);
        QCOMPARE(intro->size(), QSize(475, 359));
        QVERIFY(intro->windowFlags() & Qt::FramelessWindowHint);
        intro->show();
        auto *timer1 = intro->findChild<QTimer *>("Timer1");
        QVERIFY(timer1->isActive());
        QCOMPARE(timer1->interval(), 3000);
        QVERIFY(m_fakes->navigator.roads.isEmpty());
        QVERIFY(m_fakes->music.calls.isEmpty()); // no music before the step

        m_fakes->dialogs.answer = QStringLiteral("Lotte");
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 6000);
        QCOMPARE(m_fakes->navigator.roads, QStringList{"menu"});
        QCOMPARE(pupil().Naam, QStringLiteral("Lotte"));
    }

    void nameRules_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QString>("naam");
        QTest::newRow("Cancel") << std::optional<QString>() << "vriendje";
        QTest::newRow("empty") << std::optional<QString>(QString()) << "vriendje";
        QTest::newRow("only spaces") << std::optional<QString>("   ") << "   ";
        QTest::newRow("spaces around") << std::optional<QString>(" Ann ") << " Ann ";
        QTest::newRow("20 characters") << std::optional<QString>("Maximiliaan Vermeule") << "Maximiliaan Vermeule";
        QTest::newRow("case kept") << std::optional<QString>("jOrIs") << "jOrIs";
    }
    void nameRules()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(QString, naam);
        m_fakes->dialogs.answer = answer;
        QPointer<frmIntro> intro = new frmIntro;
        intro->show();
        intro->Timer1_Timer();

        QCOMPARE(pupil().Naam, naam);
        QCOMPARE(m_fakes->music.calls, (QStringList{"StartMuziek", "MuziekAanUit", "MuziekAanUit"}));
        QCOMPARE(m_fakes->navigator.roads, QStringList{"menu"});
        QCOMPARE(m_fakes->dialogs.prompts,
                 QStringList{"JE NAAM IS ...|Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                             "Gebruik in dit scherm even de knop 'HELP'\r\n"
                             "voor iets meer uitleg bij dit programma."});
        QTRY_VERIFY(intro.isNull());
    }

    void stepRunsOnceWhileThePromptStaysOpen()
    {
        QPointer<frmIntro> intro = new frmIntro;
        intro->show();
        auto *timer1 = intro->findChild<QTimer *>("Timer1");
        bool timerQuiet = false;
        m_fakes->dialogs.whilePrompting = [&] {
            // However long the pupil takes, the timer does not come back into the step.
            timerQuiet = !timer1->isActive();
            intro->Timer1_Timer();
            QCoreApplication::processEvents();
        };
        m_fakes->dialogs.answer = QStringLiteral("Bram");
        intro->Timer1_Timer();

        QVERIFY(timerQuiet);
        QCOMPARE(m_fakes->dialogs.prompts.size(), 1);
        QCOMPARE(m_fakes->navigator.roads, QStringList{"menu"});
        QCOMPARE(m_fakes->music.calls.count(QStringLiteral("StartMuziek")), 1);
        QCOMPARE(pupil().Naam, QStringLiteral("Bram"));
        QTRY_VERIFY(intro.isNull());
    }

private:
    std::optional<fakes::Installed> m_fakes;
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"

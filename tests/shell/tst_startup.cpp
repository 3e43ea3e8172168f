// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "FreedMemory.h"
#include "Installed.h"
#include "Look.h"
#include "Pictures.h"
#include "ProgramFolder.h"
#include "PupilState.h"
#include "frmIntro.h"
#include "frmMenu.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>
#include <QTimer>

using namespace vorsani;

// Lets a data table hold the dialog's answer, where no value at all means Cancel, as distinct from
// an answer without text.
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
        QWidget menu;
        menu.show();
        m_fakes->navigator.menu = &menu;
        bool timerQuiet = false;
        bool splashAway = false;
        m_fakes->dialogs.whilePrompting = [&] {
            // However long the pupil takes, the timer does not come back into the step.
            timerQuiet = !timer1->isActive();
            splashAway = !intro->isVisible(); // nothing of the splash over the menu
            intro->Timer1_Timer();
            QCoreApplication::processEvents();
        };
        m_fakes->dialogs.answer = QStringLiteral("Bram");
        intro->Timer1_Timer();

        QVERIFY(timerQuiet);
        QVERIFY(splashAway);
        QCOMPARE(m_fakes->dialogs.prompts.size(), 1);
        QCOMPARE(m_fakes->navigator.roads, QStringList{"menu"});
        QCOMPARE(m_fakes->music.calls.count(QStringLiteral("StartMuziek")), 1);
        QCOMPARE(pupil().Naam, QStringLiteral("Bram"));
        QTRY_VERIFY(intro.isNull());
    }

    // While the splash waits, the menu's background is decoded off the screen's thread; the menu
    // the step makes takes that picture instead of decoding it again, and shows it whole.
    void menuPreparedWhileTheSplashWaits()
    {
        const fakes::ProgramFolder folder;
        QPointer<frmIntro> intro = new frmIntro;
        QVERIFY(!frmMenu::prepared());
        intro->show();
        QTRY_VERIFY(frmMenu::prepared());
        QVERIFY(intro->findChild<QTimer *>("Timer1")->isActive()); // still waiting

        frmMenu menu; // as the step makes it
        QVERIFY(!frmMenu::prepared()); // taken, not kept beside the menu
        const auto *img01 = menu.findChild<QLabel *>("img01");
        const QImage shown = img01->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage decoded = readBeeldPicture(QStringLiteral("vorsani1.gif"), img01->contentsRect().size())
                                   .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!decoded.isNull());
        QCOMPARE(shown, decoded);
        delete intro.data();
    }

    // A prepared picture serves one area of the size it was made for, from the folder it was read
    // in; any other asks for its own.
    void preparedPictureServesItsOwnArea()
    {
        const fakes::ProgramFolder folder;
        const QString name = QStringLiteral("vorsani1.gif");
        const QSize size(100, 70);
        preparePicture(name, size);
        QVERIFY(picturePrepared(name, size));
        QVERIFY(!picturePrepared(name, QSize(101, 70)));
        QLabel other;
        other.resize(50, 40);
        loadPicture(&other, name);
        QCOMPARE(other.pixmap().size(), QSize(50, 40));
        QVERIFY(picturePrepared(name, size)); // still there for its own area
        setProgramFolder(QDir::tempPath());
        QVERIFY(!picturePrepared(name, size));
        setProgramFolder(fakes::ProgramFolder::built());
        QLabel own;
        own.resize(size);
        loadPicture(&own, name);
        QCOMPARE(own.pixmap().size(), size);
        QVERIFY(!picturePrepared(name, size));
    }

    // Where a picture area shows its picture, worked out without making one.
    void pictureAreaInside_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("border");
        QTest::newRow("designed, border") << 1.0 << true;
        QTest::newRow("designed, none") << 1.0 << false;
        QTest::newRow("1.6, border") << 1.6 << true;
        QTest::newRow("0.75, border") << 0.75 << true;
    }
    void pictureAreaInside()
    {
        QFETCH(double, factor);
        QFETCH(bool, border);
        setFitFactor(factor);
        QWidget parent;
        const TwRect where{0, 0, 12015, 8415};
        QLabel *area = pictureArea(&parent, "img", where, QString(), border);
        QCOMPARE(vorsani::pictureAreaInside(where, border), area->contentsRect().size());
        setFitFactor(1.0);
    }

    // What a closed screen freed goes back to the system: many small blocks freed in the middle of
    // the heap, where the C library would keep them.
    void freedMemoryGoesBack()
    {
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int i = 0; i < 20000; ++i)
            blocks.push_back(std::make_unique<char[]>(1000));
        for (auto &block : blocks)
            std::fill_n(block.get(), 1000, 'x');
        const auto last = std::move(blocks.back()); // holds the heap's top
        blocks.clear();
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer keeps the heap itself");
#elif defined(__GLIBC__)
        QVERIFY(giveBackFreedMemory());
#else
        QSKIP("only the GNU C library keeps freed memory this way");
#endif
    }

private:
    std::optional<fakes::Installed> m_fakes;
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"

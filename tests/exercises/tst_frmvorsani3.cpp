// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Cards.h"
#include "ClickLabel.h"
#include "FakeWaiter.h"
#include "Folders.h"
#include "Finders.h"
#include "Installed.h"
#include "MediaSoundPlayer.h"
#include "Numerals.h"
#include "Pictures.h"
#include "ProgramFolder.h"
#include "PupilState.h"
#include "SoundServer.h"
#include "Twips.h"
#include "Vorsani3Model.h"
#include "Waiter.h"
#include "WorkingFolder.h"
#include "frmVorsani3.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <optional>

#ifdef VORSANI_HAVE_PLATFORM_INPUT
#include <qpa/qwindowsysteminterface.h>
#endif

using namespace vorsani;
using fakes::cardsOf;
using fakes::child;

namespace {

QByteArray dataFile()
{
    // Row r pairs r with its numeral and 1000 + r with its numeral: r = 4 gives 4|IV|MIV|1004. No
    // number or numeral occurs twice in the 80 lines, so whichever lines are dealt, a card matches
    // just one other.
    QByteArray text;
    for (int r = 1; r <= 80; ++r)
        text += QByteArray::number(r) + "|" + ZetOmNaarLetters(QString::number(r)).toLatin1() + "|"
                + ZetOmNaarLetters(QString::number(1000 + r)).toLatin1() + "|" + QByteArray::number(1000 + r) + "\n";
    return text;
}

// Converts to one fixed format because QImage equality also compares formats. A picture that
// cannot be read comes back as a null image, so callers check isNull() before comparing with it.
QImage beeld(const char *name)
{
    QImageReader reader(beeldPath(QLatin1String(name)));
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What a picture area shows, in the same pixel format as beeld() gives.
QImage shown(const QLabel *area)
{
    return area->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The object name of a card's clickable strip: kaart(4) is "lblKaart4". The picture beneath it is
// the separate label imgKaart4.
QString kaart(int c)
{
    return QStringLiteral("lblKaart%1").arg(c);
}

} // namespace

// The fakes, Data/vorsani.txt in a working folder, the model and its window; with `sound`, that
// player instead of the fake one.
struct Screen {
    explicit Screen(SoundPlayer *sound = nullptr)
    {
        // Must come before the window opens, so that the given player is already in place then.
        if (sound)
            soundInstalled.emplace(*sound);
        // A folder or file that fails leaves the window null, as does openExercise() when it gives
        // none; ok() then reports it to the test.
        if (folder.ready() && folder.write(QStringLiteral("vorsani.txt"), dataFile()))
            window.reset(openExercise<frmVorsani3>(model));
    }
    // Whether the window is there to test; every test checks it first.
    bool ok() const { return window != nullptr; }
    ClickLabel *strip(int c) const { return child<ClickLabel>(window.get(), kaart(c)); }
    QLabel *card(int c) const { return child<QLabel>(window.get(), QStringLiteral("imgKaart%1").arg(c)); }
    QLabel *label(const QString &name) const { return child<QLabel>(window.get(), name); }
    // Sends the click to the strip itself, whatever may lie above it. A test of what the pointer
    // would really hit has to look up the widget first, as onlyTheMiddleStripTurnsACard does.
    void click(int c) const { QTest::mouseClick(strip(c), Qt::LeftButton); }
    bool shows(const QString &name) const
    {
        QWidget *w = child(window.get(), name);
        // isVisibleTo() answers for the widget relative to the window, so it works in tests that
        // never show the window. A name that finds no widget counts as not shown.
        return w && w->isVisibleTo(window.get());
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // window goes while its model, the folder and the installed fakes still exist.
    fakes::Installed fake;
    // Filled only when a player is passed in. It stands after the fakes, so it is set after them
    // and taken away before them.
    std::optional<Seam<SoundPlayer>::Installed> soundInstalled;
    fakes::Waiter waiter;
    fakes::WorkingFolder folder;
    Vorsani3Model model;
    std::unique_ptr<frmVorsani3> window;
};

class TestFrmVorsani3 : public QObject {
    Q_OBJECT

    fakes::ProgramFolder m_program;

private slots:
    // When this fails, Qt Test runs none of the tests below, which need the built program folder
    // for their pictures.
    void initTestCase()
    {
        const QString program = fakes::ProgramFolder::built();
        QVERIFY(!program.isEmpty());
    }
    // The pupil's direction is shared by all tests and outlives a Screen, so it is set again
    // before each one.
    void init() { pupil().Richting = Richting::NaarRomeins; }

    void controlsAtTheirPlaces_data()
    {
        // Rows of two kinds share these columns: those with a full rectangle in twips, and labels
        // of which only the place is given.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        const QList<std::pair<const char *, QRect>> rows = {
            {"img01", {120, 960, 8175, 6495}},        {"imgKaart0", {120, 960, 2055, 2175}},
            {"imgKaart2", {120, 5280, 2055, 2175}},   {"imgKaart4", {2160, 3120, 2055, 2175}},
            {"imgKaart11", {6240, 5280, 2055, 2175}}, {"lblKaart0", {120, 1800, 2055, 615}},
            {"lblKaart5", {2160, 6120, 2055, 615}},   {"lblKaart9", {6240, 1800, 2055, 615}},
            {"img02", {8280, 120, 3615, 7605}},       {"imgControle", {10920, 6480, 855, 855}},
            {"fraInstellen4", {480, 5880, 3375, 1455}},
        };
        for (const auto &[name, where] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << where;
        const QList<std::pair<const char *, QPoint>> places = {
            {"Label3", {240, 120}},   {"Label4", {240, 480}},      {"Label1", {4920, 7800}},
            {"lbl1", {9120, 7800}},   {"lblBeurten", {7800, 7560}}, {"lblScore", {10920, 7560}},
        };
        // A default QSize is -1 by -1, which counts as empty. That marks the row as place only,
        // while its x and y stay usable.
        for (const auto &[name, at] : places)
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(at, QSize());
    }
    void controlsAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        Screen s;
        QVERIFY(s.ok());
        QVERIFY(s.window);
        QWidget *w = child(s.window.get(), name);
        QVERIFY(w);
        // Label3 arrives with an empty size, so only its position is compared, with twPoint(240,
        // 120). img01 has a size, so all four of its numbers are checked.
        if (twips.size().isEmpty())
            QCOMPARE(w->pos(), twPoint(twips.x(), twips.y()));
        else
            QCOMPARE(w->geometry(), twRect(twips.x(), twips.y(), twips.width(), twips.height()));
    }

    void texts()
    {
        Screen s;
        QVERIFY(s.ok());
        QCOMPARE(s.window->objectName(), QStringLiteral("frmVorsani3"));
        QCOMPARE(s.label("Label3")->text(), QStringLiteral("Zoek de kaartjes die bij elkaar horen."));
        QVERIFY(s.label("Label3")->font().underline());
        QCOMPARE(s.label("Label4")->text(), QStringLiteral("Klik op het MIDDEN van de kaartjes."));
        QCOMPARE(s.label("Label1")->text(), QStringLiteral("Je aantal beurten :"));
        QCOMPARE(s.label("lbl1")->text(), QStringLiteral("Je punten :"));
        QCOMPARE(child<QGroupBox>(s.window.get(), "fraInstellen4")->title(), QStringLiteral("geluiden ?"));
        QCOMPARE(child<QCheckBox>(s.window.get(), "chkGeluid")->text(), QStringLiteral("aan / uit"));
        QCOMPARE(child<QPushButton>(s.window.get(), "cmdInstellen")->text(), QStringLiteral("Sluiten"));
        QVERIFY(!s.label("img02")->pixmap().isNull());
        QVERIFY(!s.label("img01")->pixmap().isNull());
        // Checked for all the cards, since a strip that was missed while the controls are set up
        // would otherwise go unnoticed.
        for (int c = 0; c < Vorsani3Model::Kaarten; ++c) {
            QCOMPARE(s.strip(c)->font().bold(), true);
            QCOMPARE(s.strip(c)->cursor().shape(), handCursor().shape());
        }
    }

    void aBoardAsThePupilSeesIt()
    {
        Screen s;
        QVERIFY(s.ok());
        const QImage back = beeld("soldaat2.gif");
        const QImage face = beeld("kaart2.gif");
        // If a picture failed to load, or both were the same, the comparisons below could pass
        // without showing that a card had turned.
        QVERIFY(!back.isNull() && !face.isNull() && back != face);
        // The deal decides where the cards lie, so the positions are asked of the model and never
        // written as fixed numbers.
        const auto [a, b] = cardsOf(s.model, 0);
        const int other = cardsOf(s.model, 1).first;
        for (int c = 0; c < Vorsani3Model::Kaarten; ++c)
            QCOMPARE(shown(s.card(c)), back);

        s.click(a);
        QCOMPARE(s.strip(a)->text(), s.model.lblKeuze(0));
        QCOMPARE(shown(s.card(a)), face);

        // During the pause both faces and the smiling face are seen.
        bool seen = false;
        // The model pauses inside the second click, and the fake waiter calls this at that moment.
        // It is the only chance to see the open pair, because the cards are gone when click(b)
        // returns. Should no pause come, seen stays false and the test fails.
        s.waiter.onWait = [&](int) {
            seen = s.strip(b)->text() == s.model.lblKeuze2(0) && shown(s.card(b)) == face
                   && s.shows("imgControle") && s.label("lblScore")->text() == QLatin1String("1")
                   && s.label("lblBeurten")->text() == QLatin1String("1");
        };
        s.click(b);
        QVERIFY(seen);
        // Both the picture and the strip of a found card must go; a strip left behind would still
        // take clicks.
        QVERIFY(!s.shows(QStringLiteral("imgKaart%1").arg(a)) && !s.shows(kaart(a)));
        QVERIFY(!s.shows(QStringLiteral("imgKaart%1").arg(b)) && !s.shows(kaart(b)));
        QCOMPARE(s.label("imgControle")->pixmap().toImage(), storedPicture("goed.png").toImage());

        // A miss shows the sad face and turns both back.
        s.waiter.onWait = nullptr;
        s.click(other);
        QVERIFY(!s.shows("imgControle")); // gone at the next click on a card
        // The first cards of pairs 1 and 2 never match, so this turn is certain to be a miss.
        s.click(cardsOf(s.model, 2).first);
        QVERIFY(s.shows("imgControle"));
        QCOMPARE(s.label("imgControle")->pixmap().toImage(), storedPicture("fout.png").toImage());
        QCOMPARE(shown(s.card(other)), back);
        QVERIFY(s.strip(other)->text().isEmpty());
        // A hit and a miss each count as one turn, so the total is 2, although only the first gave
        // a point.
        QCOMPARE(s.label("lblBeurten")->text(), QStringLiteral("2"));
    }

    // Only the middle strip of a card reacts; its upper and lower parts do nothing.
    void onlyTheMiddleStripTurnsACard()
    {
        Screen s;
        QVERIFY(s.ok());
        // childAt() passes over hidden widgets, so the window has to be shown before points are
        // looked up in it.
        s.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        QLabel *card = s.card(4);
        // As the window system does: the click goes to whatever lies under the pointer.
        const auto clickAt = [&](QPoint at) {
            QWidget *under = s.window->childAt(at);
            QVERIFY(under);
            // The point is in window coordinates, while mouseClick() expects those of the widget
            // it is given.
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(s.window.get(), at));
        };
        // Five pixels inside the upper and lower edge, clear of the strip. In the twips of card 0
        // the strip runs from 840 to 1455 below the top of a picture 2175 high, so these points
        // miss it and the centre, at about 1087, falls within it.
        for (int y : {5, card->height() - 5})
            clickAt(card->geometry().topLeft() + QPoint(20, y));
        QCOMPARE(s.model.kant(4), Vorsani3Model::Kant::Rug);
        // Silence shows that the clicks were not taken at all, which an unturned card alone would
        // not prove.
        QVERIFY(s.fake.sound.played.isEmpty());
        clickAt(card->geometry().center());
        QCOMPARE(s.model.kant(4), Vorsani3Model::Kant::Open);
    }

    // A child's double click on a card turns it once; the second click finds it open already.
    void aDoubleClickTurnsACardOnce()
    {
        Screen s;
        QVERIFY(s.ok());
        s.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        const int c = cardsOf(s.model, 0).first;
        // Through the window, so the strip gets press, release, press, double click, release.
        QTest::mouseDClick(s.window->windowHandle(), Qt::LeftButton, {},
                           s.strip(c)->mapTo(s.window.get(), s.strip(c)->rect().center()));
        QCOMPARE(s.model.kant(c), Vorsani3Model::Kant::Open);
        // Still one card open and no turn counted: the second click must not pass for the choice
        // of a second card, which would match the card with itself.
        QCOMPARE(s.model.Toestand(), int(Vorsani3Model::EenKaartOpen));
        QCOMPARE(s.model.Beurten(), 0);
        // Two sounds go with the two clicks, though just one card was turned.
        QCOMPARE(s.fake.sound.played.size(), 2);
    }

    // A sound server that hangs (stopped, as a hung server is), with the real player: the game
    // opens and its cards turn, silent, each effect holding the screen no longer than its own
    // length (the longest, goed.wav, is about a second), and the screen's timers tick meanwhile.
    // Bounds that only a wait for the server could break: it would last until libpulse gives up,
    // half a minute later.
    void aStoppedSoundServerHoldsUpNoCard()
    {
        SoundServer own;
        if (!own.start())
            QSKIP("no pulseaudio to start");
        const auto selected = own.selected();
        own.freeze();
        // Thaws the server even when a QVERIFY returns early. Locals go in reverse order, so the
        // screen and the player are destroyed while the server is still frozen, and the thaw comes
        // before the server object itself goes.
        const auto thawed = qScopeGuard([&own] { own.thaw(); });
        // Opening may take up to 1000 ms and one card up to 1100 + 1000 = 2100 ms, both far below
        // the half minute of a wait for the server.
        constexpr qint64 longestEffectMs = 1100, slackMs = 1000;
        MediaSoundPlayer player;
        QElapsedTimer clock;
        clock.start();
        // The screen keeps using the player by reference, so the player is declared first and
        // outlives it.
        Screen s(&player);
        QVERIFY(s.ok());
        s.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        QVERIFY2(clock.elapsed() < slackMs, qPrintable(QStringLiteral("the game took %1 ms to open").arg(clock.elapsed())));

        // The ticks can only rise while events are being handled, so a count above zero at the end
        // shows that the clicks did not block the screen's timers.
        int ticks = 0;
        QTimer ticker;
        ticker.setInterval(20);
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start();
        const auto [a, b] = cardsOf(s.model, 0);
        // The first two cards form a pair and the last two do not, so the four clicks make one hit
        // and one miss: 2 turns and 1 point.
        for (int c : {a, b, cardsOf(s.model, 1).first, cardsOf(s.model, 2).first}) {
            clock.restart();
            s.click(c);
            QVERIFY2(clock.elapsed() < longestEffectMs + slackMs,
                     qPrintable(QStringLiteral("turning card %1 took %2 ms").arg(c).arg(clock.elapsed())));
        }
        QCOMPARE(s.model.Beurten(), 2);
        QCOMPARE(s.model.Score(), 1);
        QVERIFY(ticks > 0);
    }

    void theEndOfABoard()
    {
        Screen s;
        QVERIFY(s.ok());
        QStringList atMessage;
        // Reads the labels while the message is up, because the turns are back at 0 once the last
        // click returns.
        s.fake.dialogs.onMessage = [&] { atMessage << s.label("lblScore")->text() << s.label("lblBeurten")->text(); };
        // Opening pair after pair without a miss gives as many turns as points, so both labels
        // read 6 at the message.
        for (int p = 0; p < Vorsani3Model::Paren; ++p) {
            const auto [a, b] = cardsOf(s.model, p);
            s.click(a);
            s.click(b);
        }
        QCOMPARE(atMessage, (QStringList{"6", "6"}));
        QCOMPARE(s.fake.dialogs.boxes.size(), 1);
        QCOMPARE(s.fake.dialogs.boxes[0].title, QStringLiteral("Resultaat"));
        // The new board starts with its turns at 0 but keeps the points, unlike closing the
        // settings frame, which clears the points too.
        QCOMPARE(s.label("lblScore")->text(), QStringLiteral("6"));
        QCOMPARE(s.label("lblBeurten")->text(), QStringLiteral("0"));
        for (int c = 0; c < Vorsani3Model::Kaarten; ++c)
            QVERIFY(s.shows(kaart(c)) && s.shows(QStringLiteral("imgKaart%1").arg(c)));
    }

    void settingsFrame()
    {
        Screen s;
        QVERIFY(s.ok());
        // A found pair gives a point and takes two cards away, so that the reset on closing the
        // frame has something to undo.
        const auto [a, b] = cardsOf(s.model, 0);
        s.click(a);
        s.click(b);
        QVERIFY(!s.shows("fraInstellen4"));
        // Emits the window's signal directly, so the test does not depend on the control that
        // normally raises it.
        emit s.window->instellenClicked();
        QVERIFY(s.shows("fraInstellen4"));
        auto *chk = child<QCheckBox>(s.window.get(), "chkGeluid");
        QVERIFY(chk->isChecked());
        // click() acts as a user's click does, emitting the signals that setChecked() would leave
        // out.
        chk->click();
        QVERIFY(!s.model.soundsOn());
        // The list already holds the sounds of the pair above, so the test compares its length
        // before and after the click, not with zero.
        const qsizetype sounds = s.fake.sound.played.size();
        s.click(cardsOf(s.model, 1).first);
        QCOMPARE(s.fake.sound.played.size(), sounds);

        QTest::mouseClick(child<QPushButton>(s.window.get(), "cmdInstellen"), Qt::LeftButton);
        QVERIFY(!s.shows("fraInstellen4"));
        // Closing the frame starts afresh: no points, and all cards back with their faces down.
        QCOMPARE(s.label("lblScore")->text(), QStringLiteral("0"));
        for (int c = 0; c < Vorsani3Model::Kaarten; ++c)
            QVERIFY(s.shows(kaart(c)) && s.strip(c)->text().isEmpty());
        // The choice of sounds is not part of that fresh start and stays off.
        QVERIFY(!chk->isChecked());
    }

    // Without Beeld and Geluid the game still plays: empty picture areas, silent sounds.
    // The game does without the picture beside it and without its sounds; not without the cards'
    // pictures or the pictures under them (tst_baddatafiles::pictureMissing).
    void missingDecorationAndSoundsStayQuiet()
    {
        QTemporaryDir bare;
        QVERIFY(QDir(bare.path()).mkdir(QStringLiteral("Beeld")));
        // Only the back, the face and the six pictures under the cards are linked in, eight files
        // in all. The picture for img02 and the sounds are left out.
        QStringList needed{QStringLiteral("soldaat2.gif"), QStringLiteral("kaart2.gif")};
        for (int n = 1; n <= 6; ++n)
            needed << QStringLiteral("vorsani%1.jpg").arg(n);
        for (const QString &name : needed)
            QVERIFY(QFile::link(fakes::ProgramFolder::built() + QStringLiteral("/Beeld/") + name,
                                bare.filePath(QStringLiteral("Beeld/") + name)));
        // Has to be set before the Screen is built, since the pictures are looked up while the
        // window opens.
        setProgramFolder(bare.path());
        Screen s;
        QVERIFY(s.ok());
        // Put back before the first click, so the empty sounds expected at the end are those
        // fetched while the bare folder was set.
        setProgramFolder(fakes::ProgramFolder::built());
        QVERIFY(s.window);
        QVERIFY(!s.label("img01")->pixmap().isNull());
        QVERIFY(s.label("img02")->pixmap().isNull());
        const auto [a, b] = cardsOf(s.model, 0);
        s.click(a);
        QCOMPARE(s.strip(a)->text(), s.model.lblKeuze(0));
        s.click(b);
        QCOMPARE(s.model.Score(), 1);
        // A hit asks for three sounds over its two clicks. The player is still called for each of
        // them, with empty data.
        QCOMPARE(s.fake.sound.played, (QByteArrayList{{}, {}, {}}));
    }

    void noDataNoWindow()
    {
        // Built without Screen, which would write the data file; here the working folder stays
        // empty.
        fakes::Installed fake;
        fakes::WorkingFolder folder;
        QVERIFY(folder.ready());
        Vorsani3Model model;
        // openExercise() returns null when the data cannot be read, so there is no window to own
        // or delete.
        QVERIFY(!openExercise<frmVorsani3>(model));
        QCOMPARE(fake.navigator.roads, QStringList{"menu"});
        QCOMPARE(fake.dialogs.boxes.size(), 1);
        QCOMPARE(fake.dialogs.boxes[0].icon, Dialogs::Icon::Exclamation);
        QVERIFY(fake.dialogs.boxes[0].text.contains(QLatin1String("vorsani.txt")));
    }

    void dataGoneDuringTheGameLeadsToTheMenu()
    {
        Screen s;
        QVERIFY(s.ok());
        // The unique_ptr owns the window. If closing deleted it too, it would be deleted twice,
        // and the isVisible() check at the end would read freed memory.
        s.window->setAttribute(Qt::WA_DeleteOnClose, false);
        s.window->show();
        // The game opened with good data; only the new board, dealt when the frame closes, needs
        // the file again and finds it gone.
        QVERIFY(s.folder.remove(QStringLiteral("vorsani.txt")));
        emit s.window->instellenClicked();
        QTest::mouseClick(child<QPushButton>(s.window.get(), "cmdInstellen"), Qt::LeftButton);
        QCOMPARE(s.fake.dialogs.boxes.size(), 1);
        QVERIFY(s.fake.dialogs.boxes[0].text.contains(QLatin1String("hoofdmenu")));
        QCOMPARE(s.fake.navigator.roads, (QStringList{"menu", "sluithelp3"}));
        QVERIFY(!s.window->isVisible());
    }

    // The real pause: timers tick, the clock has moved on by at least the time asked for.
    void clockWaiterWaitsAndLetsTimersTick()
    {
        bool ticked = false;
        // A zero timer fires only once events are handled, so ticked turns true only if wait()
        // keeps handling them.
        QTimer::singleShot(0, this, [&] { ticked = true; });
        QElapsedTimer clock;
        clock.start();
        ClockWaiter().wait(120);
        QVERIFY(clock.elapsed() >= 120);
        QVERIFY(ticked);
    }

    // A real click made during the one-second pause waits in the window system's queue and turns its
    // card only after the turn has ended.
    void aClickDuringThePauseComesAfterIt()
    {
#ifndef VORSANI_HAVE_PLATFORM_INPUT
        QSKIP("built without Qt's platform headers: no way to queue window-system input");
#else
        // Set up by hand, not through Screen, whose fake waiter would take the place of the real
        // pause needed here.
        fakes::Installed fake;
        fakes::WorkingFolder folder;
        QVERIFY(folder.ready());
        QVERIFY(folder.write(QStringLiteral("vorsani.txt"), dataFile()));
        Vorsani3Model model;
        std::unique_ptr<frmVorsani3> window(openExercise<frmVorsani3>(model));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        // The real pause, noted in the log; the click is queued as soon as it has begun.
        struct LoggingWaiter final : Waiter {
            QStringList *log = nullptr;
            void wait(int ms) override
            {
                *log << QStringLiteral("wait");
                // The real wait sits between the two notes, so anything logged between "wait" and
                // "waited" happened during the pause.
                ClockWaiter().wait(ms);
                *log << QStringLiteral("waited");
            }
        } pause;
        QStringList log;
        pause.log = &log;
        // Declared after pause, so the seam lets go of the waiter before the waiter is destroyed.
        const Seam<Waiter>::Installed pauseInstalled(pause);
        connect(&model, &Vorsani3Model::cardTurned, this, [&](int c) { log << QStringLiteral("turn %1").arg(c); });

        const auto [a, b] = cardsOf(model, 0);
        const int c = cardsOf(model, 1).first;
        QWidget *strip = child(window.get(), kaart(c));
        // The press itself must wait for the pause, not only the turn it starts.
        struct PressLog final : QObject {
            QStringList *log = nullptr;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::MouseButtonPress)
                    *log << QStringLiteral("press");
                // Returning false passes the press on to the strip; returning true would swallow
                // it and the card would never turn.
                return false;
            }
        } presses;
        presses.log = &log;
        strip->installEventFilter(&presses);
        // The clicks below are delivered directly, so this timer first gets its chance when the
        // pause handles events, and the input is queued just after the pause begins.
        QTimer::singleShot(0, this, [&] {
            using Queued = QWindowSystemInterface::AsynchronousDelivery;
            QWindow *handle = window->windowHandle();
            const QPointF at = strip->mapTo(window.get(), QPointF(strip->rect().center()));
            // Asynchronous delivery only places the event in the window system's queue.
            // Synchronous delivery would handle it on the spot, within the pause.
            QWindowSystemInterface::handleMouseEvent<Queued>(handle, at, window->mapToGlobal(at), Qt::LeftButton,
                                                             Qt::LeftButton, QEvent::MouseButtonPress);
            QWindowSystemInterface::handleMouseEvent<Queued>(handle, at, window->mapToGlobal(at), Qt::NoButton,
                                                             Qt::LeftButton, QEvent::MouseButtonRelease);
        });
        QTest::mouseClick(child(window.get(), kaart(a)), Qt::LeftButton);
        QTest::mouseClick(child(window.get(), kaart(b)), Qt::LeftButton);
        // The queued press is handled only when events run again after the second click, so the
        // macro keeps handling them until the log matches or its time runs out. The whole list is
        // compared, so a press or turn before "waited" fails the test.
        QTRY_COMPARE(log, (QStringList{"turn " + QString::number(a), "turn " + QString::number(b), "wait", "waited",
                                       "press", "turn " + QString::number(c)}));
#endif
    }
};

QTEST_MAIN(TestFrmVorsani3)
#include "tst_frmvorsani3.moc"

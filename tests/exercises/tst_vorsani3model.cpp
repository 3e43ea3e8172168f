// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Cards.h"
#include "FakeWaiter.h"
#include "Folders.h"
#include "LogicInstalled.h"
#include "Memory.h"
#include "SoundPlayer.h"
#include "Numerals.h"
#include "ProgramFolder.h"
#include "Vorsani3Model.h"
#include "WorkingFolder.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <random>

using namespace vorsani;
using fakes::cardsOf;

namespace {

using Kant = Vorsani3Model::Kant;

// The number goes through text because ZetOmNaarLetters takes a string; the numeral comes back as
// Latin-1 bytes, ready to be joined into the data file.
QByteArray roman(int n)
{
    return ZetOmNaarLetters(QString::number(n)).toLatin1();
}

// Line r: r | the numeral of r | the numeral of 1000 + r | 1000 + r: the first pair a number and its
// Roman form, the second pair another numeral and its value, so a test sees at once which fields a
// card shows.
QByteArray dataFile(int lines = 80)
{
    QByteArray text;
    for (int r = 1; r <= lines; ++r)
        text += QByteArray::number(r) + "|" + roman(r) + "|" + roman(1000 + r) + "|" + QByteArray::number(1000 + r)
                + "\r\n";
    return text;
}

// Any card of another pair than card `c`, still on the table.
int otherPairCard(const Vorsani3Model &model, int c)
{
    // An entry of KaartPaar is the card's pair number while the card is in play; the test for >= 0
    // leaves out negative entries. The lowest matching card wins, so the same deal gives the same
    // answer.
    for (int d = 0; d < Vorsani3Model::Kaarten; ++d)
        if (model.KaartPaar()[d] >= 0 && model.KaartPaar()[d] != model.KaartPaar()[c])
            return d;
    // Reached when no other pair is left, so a caller that wants a miss needs at least two pairs
    // on the table.
    return -1;
}

} // namespace

// Everything a board needs: the fakes, a working folder with Data/vorsani.txt and the model. The
// end message is read at once, as the screen's box would be closed; onEndMessage runs while it shows.
struct Game {
    // Without arguments the file has 80 full lines and the second faces are Roman. The first deal
    // waits for open(), which leaves a test room to queue its random draws after building the
    // game.
    explicit Game(const QByteArray &data = dataFile(), Richting direction = Richting::NaarRomeins)
        : richting(direction)
    {
        // The write is tried only in a folder that is ready. Both results end up in one flag,
        // since a constructor has no return value to tell the test with.
        ready = folder.ready() && folder.write(QStringLiteral("vorsani.txt"), data);
        QObject::connect(&model, &Vorsani3Model::boardDone, &model, [this] {
            ++endMessages;
            // The hook runs before closeEndMessage(), so it still reads the counters of the
            // finished board, and draws queued in it are in time for the next deal.
            if (onEndMessage)
                onEndMessage();
            model.closeEndMessage();
        });
    }
    // False also when the folder could not be laid out: every test opens its game first.
    bool open() { return ready && model.open(richting); }
    void turn(int a, int b)
    {
        model.turn(a);
        model.turn(b);
    }
    void findPair(int p)
    {
        // The cards are looked up at each call, because a new deal can put pair p on other cards.
        const auto [a, b] = cardsOf(model, p);
        turn(a, b);
    }
    QByteArrayList sounds() const { return fake.sound.played; }

    Richting richting;
    // The fakes and the folder are declared before the model: members are built in this order and
    // destroyed in reverse, so they exist for the model's whole life.
    fakes::LogicInstalled fake;
    fakes::Waiter waiter;
    fakes::WorkingFolder folder;
    Vorsani3Model model;
    int endMessages = 0;
    std::function<void()> onEndMessage;
    bool ready = false;
};

// Drives the model through turn(), the settings calls and the end message, and compares its public
// state, its signals and what the fakes recorded. Chance is steered by queueing draws before the
// call that uses them, and the pause is replaced by a fake waiter, so a whole turn has run when
// turn() returns, unless it was called during another turn. A slot ending in _data supplies the
// rows for the slot of the same name, which runs once per row with a new Game.
class TestVorsani3Model : public QObject {
    Q_OBJECT

    fakes::ProgramFolder m_program;

private slots:
    // Qt Test runs this once before the other slots and skips them all if it fails, so a missing
    // program folder shows up here and not as a string of sound failures.
    void initTestCase()
    {
        // The sounds are read from Geluid beside the test program's assets.
        QVERIFY(!fakes::ProgramFolder::built().isEmpty());
    }

    void schudGivesAPermutation_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<double>>("draws");
        // The fixed seed makes the mixed row repeat the same draws on each run.
        std::mt19937 engine(14);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        QList<double> mixed;
        for (int i = 0; i < 11; ++i)
            mixed << uniform(engine);
        // Twelve entries take 11 draws, one for each k from 12 down to 2. A draw of 0.0 gives j =
        // 1 each time, the lowest partner possible.
        QTest::newRow("lowest draws") << 12 << QList<double>(11, 0.0);
        // The other edge: Int(0.9999999 * 12) + 1 = 12, so j equals k and stays inside the range;
        // a j of k + 1 would reach past entry 12.
        QTest::newRow("highest draws") << 12 << QList<double>(11, 0.9999999);
        QTest::newRow("mixed draws") << 12 << mixed;
        QTest::newRow("two") << 2 << QList<double>{0.7};
        QTest::newRow("one") << 1 << QList<double>{};
    }
    void schudGivesAPermutation()
    {
        QFETCH(int, n);
        QFETCH(QList<double>, draws);
        fakes::LogicInstalled fake;
        for (double d : draws)
            fake.random.draws.enqueue(d);
        std::array<qint16, 13> a;
        // 77 lies outside 1 to 12, so an entry that Schud leaves unwritten, or a write to entry 0,
        // is noticed.
        a.fill(77);
        Schud(n, a);
        QCOMPARE(a[0], qint16(77)); // entry 0 only serves the fold of the deal
        // Sorting a copy of entries 1 to n must give 1, 2, ..., n; a number that is lost or
        // doubled breaks that run.
        QList<qint16> order(a.begin() + 1, a.begin() + n + 1);
        std::sort(order.begin(), order.end());
        for (int i = 0; i < n; ++i)
            QCOMPARE(order[i], qint16(i + 1));
        QVERIFY(fake.random.draws.isEmpty()); // one draw for every k from n down to 2
        QCOMPARE(fake.random.reseeds, 0);
    }

    // Each draw picks j = Int(Rnd * k) + 1 and swaps entries k and j, from k = n down to 2.
    void schudFollowsTheDraws()
    {
        fakes::LogicInstalled fake;
        std::array<qint16, 5> a{};
        // Traced from 1 2 3 4: the swap of entries 4 and 1 gives 4 2 3 1, k = 3 leaves it, and the
        // swap of entries 2 and 1 gives 2 4 3 1.
        for (double d : {0.0, 0.9, 0.0}) // k = 4: j = 1; k = 3: j = 3, no swap; k = 2: j = 1
            fake.random.draws.enqueue(d);
        Schud(4, a);
        QCOMPARE(QList<qint16>(a.begin() + 1, a.end()), (QList<qint16>{2, 4, 3, 1}));
    }

    void dealPutsEachPairOnTwoCards_data()
    {
        QTest::addColumn<int>("richting");
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("firstPair");
        QTest::addColumn<QStringList>("lastPair");
        QTest::newRow("decimal to Roman from line 1") << 1 << 1 << QStringList{"1", "I"} << QStringList{"6", "VI"};
        QTest::newRow("decimal to Roman from line 71") << 1 << 71 << QStringList{"71", "LXXI"}
                                                       << QStringList{"76", "LXXVI"};
        QTest::newRow("Roman to decimal from line 9") << 2 << 9 << QStringList{"MIX", "1009"}
                                                      << QStringList{"MXIV", "1014"};
    }
    void dealPutsEachPairOnTwoCards()
    {
        QFETCH(int, richting);
        QFETCH(int, start);
        QFETCH(QStringList, firstPair);
        QFETCH(QStringList, lastPair);
        Game game(dataFile(), Richting(richting));
        // The fake hands out draws in the order they were queued, so this order must match the
        // deal: first the picture, then 11 draws for the shuffle, then the start line.
        game.fake.random.pick(4, 6); // the picture
        for (double d : {0.3, 0.8, 0.1, 0.5, 0.9, 0.2, 0.6, 0.4, 0.7, 0.05, 0.95})
            game.fake.random.draws.enqueue(d);
        game.fake.random.pick(start, Vorsani3Model::LaatsteStartRegel);
        QVERIFY(game.open());

        QCOMPARE(game.model.img01Picture(), QStringLiteral("vorsani4.jpg"));
        QCOMPARE(game.model.startLine(), start);
        QCOMPARE((QStringList{game.model.lblKeuze(0), game.model.lblKeuze2(0)}), firstPair);
        QCOMPARE((QStringList{game.model.lblKeuze(5), game.model.lblKeuze2(5)}), lastPair);
        for (int p = 0; p < Vorsani3Model::Paren; ++p) {
            // A negative card number would mean that the pair was not found on two cards.
            const auto [a, b] = cardsOf(game.model, p);
            QVERIFY2(a >= 0 && b >= 0, qPrintable(QStringLiteral("pair %1").arg(p)));
        }
        // Only the 12 entries that belong to cards are counted.
        QCOMPARE(std::count(game.model.KaartPaar().begin(), game.model.KaartPaar().begin() + 12, qint16(-1)), 0);
        for (int c = 0; c < Vorsani3Model::Kaarten; ++c) {
            QCOMPARE(game.model.kant(c), Kant::Rug);
            QVERIFY(game.model.kaartTekst(c).isEmpty());
        }
        QCOMPARE(game.model.Toestand(), int(Vorsani3Model::GeenKaartOpen));
        QCOMPARE(game.model.Beurten(), 0);
        QCOMPARE(game.model.ParenOver(), 6);
        QCOMPARE(game.model.Score(), 0);
    }

    void equalSecondFacesDrawAgain()
    {
        QByteArray data = dataFile();
        data.replace("\n3|III|", "\n1|I|"); // lines 1 to 6 hold I twice; lines 4 to 9 do not
        Game game(data);
        game.fake.random.pick(1, 6);
        game.fake.random.draws.append(QList<double>(11, 0.0)); // the shuffle
        game.fake.random.pick(1, Vorsani3Model::LaatsteStartRegel);
        game.fake.random.pick(4, Vorsani3Model::LaatsteStartRegel);
        QVERIFY(game.open());
        QCOMPARE(game.model.startLine(), 4);
    }

    void noSixDifferentSecondFacesStops()
    {
        QByteArray data;
        // Field 2 is X on each line, so in this direction any six lines share one second face and
        // no start line can serve.
        for (int r = 1; r <= 80; ++r)
            data += "10|X|" + roman(r) + "|" + QByteArray::number(r) + "\n";
        Game game(data);
        // open() also returns false when the folder could not be laid out, so the set-up is
        // checked first; otherwise the next check could pass for the wrong reason.
        QVERIFY(game.ready);
        QVERIFY(!game.open());
        QCOMPARE(game.model.failure().kind, DataError::Kind::NoDistinctDeal);
        // The exact count also shows that neither the shuffle nor the final look at all start
        // lines reseeds.
        QCOMPARE(game.model.failure().file, game.folder.dataFile(QStringLiteral("vorsani.txt")));
        // One reseed for the picture, then one for each start line tried.
        QCOMPARE(game.fake.random.reseeds, 1 + Vorsani3Model::MaxTrekkingen);
    }

    // Only the deal from line 31 has six different second faces (line 30 or 37 would repeat one):
    // when chance misses it, every start line is looked at, and the game always deals.
    void oneUsableStartLineAlwaysDeals_data()
    {
        QTest::addColumn<bool>("realChance");
        QTest::newRow("every draw misses") << false;
        QTest::newRow("real chance") << true;
    }
    void oneUsableStartLineAlwaysDeals()
    {
        QFETCH(bool, realChance);
        QByteArray data;
        for (int r = 1; r <= 80; ++r) {
            const int n = r >= 31 && r <= 36 ? r - 30 : 3;
            data += QByteArray::number(n) + "|" + roman(n) + "|" + roman(n) + "|" + QByteArray::number(n) + "\n";
        }
        Game game(data);
        std::mt19937 chance(23);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        for (int i = 0; i < (realChance ? 200 : 1); ++i) {
            // Draws left from the previous opening are thrown away, so each round begins with its
            // own picture draw. In the row without real chance the queue stays empty.
            game.fake.random.draws.clear();
            while (realChance && game.fake.random.draws.size() < 300)
                game.fake.random.draws.enqueue(uniform(chance));
            QVERIFY(game.open());
            QCOMPARE(game.model.startLine(), 31);
        }
    }

    void perfectBoardTakesSixTurns()
    {
        Game game;
        QVERIFY(game.open());
        int beurtenAtMessage = -1, parenAtMessage = -1;
        // The model deals the next board as soon as the message is closed, which happens inside
        // the sixth findPair(). The old counters can therefore be read only here, and the draws
        // for the next board must be queued here, in the order of the deal.
        game.onEndMessage = [&] {
            beurtenAtMessage = game.model.Beurten();
            parenAtMessage = game.model.ParenOver();
            game.fake.random.pick(2, 6);                                   // next picture
            game.fake.random.draws.append(QList<double>(11, 0.9));          // next shuffle
            game.fake.random.pick(30, Vorsani3Model::LaatsteStartRegel);   // next pairs
        };
        // Created after open(), so the first deal is not counted and the expected count is 1.
        QSignalSpy dealt(&game.model, &Vorsani3Model::boardDealt);
        for (int p = 0; p < Vorsani3Model::Paren; ++p) {
            game.findPair(p);
            QCOMPARE(game.model.Score(), p + 1);
        }
        QCOMPARE(game.endMessages, 1);
        QCOMPARE(Vorsani3Model::endTitle(), QStringLiteral("Resultaat"));
        QCOMPARE(Vorsani3Model::endText(),
                 QStringLiteral("Prima zo ! Je hebt deze oefening beëindigd !\r\n"
                                "Je krijgt nu de volgende oefening. Veel succes."));
        QCOMPARE(beurtenAtMessage, 6);
        QCOMPARE(parenAtMessage, 0);
        QCOMPARE(dealt.count(), 1);

        // A new board: new picture and pairs, no turns yet, and the points go on.
        QCOMPARE(game.model.Score(), 6);
        QCOMPARE(game.model.Beurten(), 0);
        QCOMPARE(game.model.ParenOver(), 6);
        QCOMPARE(game.model.img01Picture(), QStringLiteral("vorsani2.jpg"));
        QCOMPARE(game.model.lblKeuze(0), QStringLiteral("30"));
        for (int c = 0; c < Vorsani3Model::Kaarten; ++c)
            QCOMPARE(game.model.kant(c), Kant::Rug);
        game.findPair(0);
        QCOMPARE(game.model.Score(), 7);
        QCOMPARE(game.model.Beurten(), 1);
    }

    void firstCardShowsTheNumberWhateverTheOrder_data()
    {
        QTest::addColumn<bool>("laterCardFirst");
        QTest::newRow("lower card first") << false;
        QTest::newRow("higher card first") << true;
    }
    void firstCardShowsTheNumberWhateverTheOrder()
    {
        QFETCH(bool, laterCardFirst);
        Game game;
        QVERIFY(game.open());
        auto [a, b] = cardsOf(game.model, 2);
        // Swapping the names makes the higher card the first click. The checks below stay the
        // same, which shows that the order of the clicks, not the place on the table, decides
        // which face a card gets.
        if (laterCardFirst)
            std::swap(a, b);
        QStringList seen;
        // The texts are taken during the pause, the only moment when both cards lie open; after
        // turn(b) returns they have left the table.
        game.waiter.onWait = [&](int) { seen << game.model.kaartTekst(a) << game.model.kaartTekst(b); };

        game.model.turn(a);
        QCOMPARE(game.model.kant(a), Kant::Open);
        QCOMPARE(game.model.kaartTekst(a), game.model.lblKeuze(2));
        QCOMPARE(game.model.Toestand(), int(Vorsani3Model::EenKaartOpen));
        QCOMPARE(game.model.EersteKaart(), a);
        game.model.turn(b);
        // Both faces are seen during the pause; then the pair leaves the table.
        QCOMPARE(seen, (QStringList{game.model.lblKeuze(2), game.model.lblKeuze2(2)}));
        QCOMPARE(game.model.kant(a), Kant::Weg);
        QCOMPARE(game.model.kant(b), Kant::Weg);
        QCOMPARE(game.model.KaartPaar()[a], qint16(Vorsani3Model::Gevonden));
        QCOMPARE(game.model.KaartPaar()[b], qint16(Vorsani3Model::Gevonden));
        QCOMPARE(game.model.ParenOver(), 5);
    }

    void aMissTurnsBothBack()
    {
        Game game;
        QVERIFY(game.open());
        const int a = cardsOf(game.model, 0).first;
        const int b = otherPairCard(game.model, a);
        bool sadFaceDuringPause = false;
        int beurtenDuringSound = -1;
        // Sounds are told apart by comparing their bytes with the loaded wav file. Reading
        // Beurten() inside the hook fixes the order: the turn is counted first, then the sound
        // plays.
        game.fake.sound.onPlay = [&](const QByteArray &wav) {
            if (wav == LeesGeluid(QStringLiteral("fout.wav")))
                beurtenDuringSound = game.model.Beurten();
        };
        game.waiter.onWait = [&](int) {
            // Four things must hold at once during the pause: the face is shown, it reports a
            // miss, and both cards are open.
            sadFaceDuringPause = game.model.controleShown() && !game.model.lastFound()
                                 && game.model.kant(a) == Kant::Open && game.model.kant(b) == Kant::Open;
        };
        game.turn(a, b);
        QVERIFY(sadFaceDuringPause);
        QCOMPARE(beurtenDuringSound, 1); // counted with the second card, before the sound
        // One pause of 1000 is asked for in the whole turn; turning the first card adds none.
        QCOMPARE(game.waiter.waits, QList<int>{1000});
        QCOMPARE(game.model.Beurten(), 1);
        QCOMPARE(game.model.Score(), 0);
        QCOMPARE(game.model.ParenOver(), 6);
        QCOMPARE(game.model.kant(a), Kant::Rug);
        QCOMPARE(game.model.kant(b), Kant::Rug);
        QVERIFY(game.model.kaartTekst(a).isEmpty() && game.model.kaartTekst(b).isEmpty());
        QCOMPARE(game.model.Toestand(), int(Vorsani3Model::GeenKaartOpen));
        // The face stays until the next click on a card.
        QVERIFY(game.model.controleShown());
        game.model.turn(a);
        QVERIFY(!game.model.controleShown());
    }

    void clicksThatChangeNothing_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("the open card again") << "open";
        QTest::newRow("a removed card") << "removed";
        QTest::newRow("a removed card with one card open") << "removed while open";
        QTest::newRow("a card number off the table") << "off";
    }
    void clicksThatChangeNothing()
    {
        QFETCH(QString, which);
        Game game;
        QVERIFY(game.open());
        const auto [r1, r2] = cardsOf(game.model, 0);
        game.findPair(0);
        const int open = cardsOf(game.model, 1).first;
        // Two rows need a card lying open before the click under test; in the other two, no card
        // is open.
        if (which == QLatin1String("open") || which == QLatin1String("removed while open"))
            game.model.turn(open);

        // The state is copied after the set-up and before the click, so the comparison covers this
        // one click only.
        const auto kaartPaar = game.model.KaartPaar();
        const int toestand = game.model.Toestand();
        const int eerste = game.model.EersteKaart();
        const int beurten = game.model.Beurten();
        const qsizetype soundsBefore = game.sounds().size();
        // Cards are numbered 0 to 11, so 12 is the first number off the table. Both rows about a
        // removed card click r2, which went with pair 0.
        const int clicked = which == QLatin1String("open") ? open : which == QLatin1String("off") ? 12 : r2;
        game.model.turn(clicked);

        QCOMPARE(game.model.KaartPaar(), kaartPaar);
        QCOMPARE(game.model.Toestand(), toestand);
        QCOMPARE(game.model.EersteKaart(), eerste);
        QCOMPARE(game.model.Beurten(), beurten);
        QCOMPARE(game.model.kant(r1), Kant::Weg);
        // A click on a card plays its click sound all the same; a click beside the cards does not.
        QCOMPARE(game.sounds().size(), soundsBefore + (which == QLatin1String("off") ? 0 : 1));
    }

    void soundsOfATurn_data()
    {
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("pair found") << true << QStringList{"blip.wav", "blip.wav", "goed.wav"};
        QTest::newRow("miss") << false << QStringList{"blip.wav", "blip.wav", "fout.wav"};
    }
    void soundsOfATurn()
    {
        QFETCH(bool, found);
        QFETCH(QStringList, expected);
        Game game;
        QVERIFY(game.open());
        QCOMPARE(game.fake.sound.prepared, 1); // got ready as the game read its sounds, not later
        const auto [a, b] = cardsOf(game.model, 3);
        // Card a is the first click in both rows; only the second click decides between goed.wav
        // and fout.wav.
        game.turn(a, found ? b : otherPairCard(game.model, a));
        // The counts are compared before the loop, so that indexing the played sounds stays within
        // the list.
        QCOMPARE(game.sounds().size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(game.sounds()[i], LeesGeluid(expected[i]));
        // Two empty byte arrays would compare equal above, so a failed load has to be caught
        // separately.
        QVERIFY(!game.sounds()[0].isEmpty()); // the shipped sounds were really loaded
    }

    void clearingTheTickSilencesTheNextSound()
    {
        Game game;
        QVERIFY(game.open());
        const auto [a, b] = cardsOf(game.model, 0);
        game.model.turn(a);
        QCOMPARE(game.sounds().size(), 1);
        game.model.setSoundsOn(false); // no "Sluiten" needed
        // This click completes a pair and would add blip.wav and goed.wav. The count stays at 1,
        // so the setting is looked at when a sound is due.
        game.model.turn(b);
        QCOMPARE(game.sounds().size(), 1);
        QCOMPARE(game.model.Score(), 1); // the game itself goes on
        game.model.setSoundsOn(true);
        game.model.turn(cardsOf(game.model, 1).first);
        QCOMPARE(game.sounds().size(), 2);
    }

    void sluitenStartsAfresh()
    {
        Game game;
        QVERIFY(game.open());
        game.findPair(0);
        game.findPair(1);
        // The restart is tried from a board in mid-game: two pairs gone, two points scored and a
        // third card open, so each value checked below has something to reset.
        game.model.turn(cardsOf(game.model, 2).first);
        game.model.setSoundsOn(false);
        game.model.openSettings();
        QVERIFY(game.model.settingsShown());
        // Queued before closeSettings(), because that call deals the new board at once.
        game.fake.random.pick(5, 6);
        game.fake.random.draws.append(QList<double>(11, 0.5));
        game.fake.random.pick(50, Vorsani3Model::LaatsteStartRegel);
        game.model.closeSettings();

        QVERIFY(!game.model.settingsShown());
        QCOMPARE(game.model.Score(), 0);
        QCOMPARE(game.model.Beurten(), 0);
        QCOMPARE(game.model.ParenOver(), 6);
        QCOMPARE(game.model.Toestand(), int(Vorsani3Model::GeenKaartOpen));
        QCOMPARE(game.model.img01Picture(), QStringLiteral("vorsani5.jpg"));
        QCOMPARE(game.model.startLine(), 50);
        for (int c = 0; c < Vorsani3Model::Kaarten; ++c)
            QCOMPARE(game.model.kant(c), Kant::Rug);
        QVERIFY(!game.model.soundsOn()); // the setting stays as the pupil left it
    }

    void aNewWindowStartsAsDesigned()
    {
        Game game;
        QVERIFY(game.open());
        game.findPair(0);
        game.model.setSoundsOn(false);
        game.model.openSettings();
        // The same model is opened again with its settings still showing. Unlike a restart through
        // closeSettings(), which keeps the sound setting, open() turns the sounds back on.
        QVERIFY(game.open());
        QCOMPARE(game.model.Score(), 0);
        QVERIFY(game.model.soundsOn());
        QVERIFY(!game.model.settingsShown());
        QVERIFY(!game.model.controleShown());
    }

    void dataFailsAtOpening_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<DataError::Kind>("kind");
        QTest::addColumn<int>("line");
        QTest::newRow("no file") << QByteArray() << DataError::Kind::FileMissing << 1;
        QTest::newRow("too short") << dataFile(5) << DataError::Kind::FileTooShort << 6;
        QByteArray shortLine = dataFile();
        shortLine.replace("3|III|MIII|1003", "3|III");
        QTest::newRow("a short line") << shortLine << DataError::Kind::TooFewFields << 3;
    }
    void dataFailsAtOpening()
    {
        QFETCH(QByteArray, data);
        QFETCH(DataError::Kind, kind);
        QFETCH(int, line);
        Game game(data);
        QVERIFY(game.ready);
        // The constructor has already written a file, even for empty data, so the row for a
        // missing file has to delete it first.
        if (data.isEmpty())
            QVERIFY(game.folder.remove(QStringLiteral("vorsani.txt")));
        QSignalSpy failed(&game.model, &Vorsani3Model::dataFailed);
        QVERIFY(!game.open());
        QVERIFY(failed.isEmpty()); // at the opening the opener tells, from what open() returned
        QCOMPARE(game.model.failure().kind, kind);
        QCOMPARE(game.model.failure().line, line);
        QCOMPARE(game.model.failure().file, game.folder.dataFile(QStringLiteral("vorsani.txt")));
    }

    void dataFailsForTheNextBoard_data()
    {
        QTest::addColumn<bool>("byRestart");
        QTest::newRow("after the sixth pair") << false;
        QTest::newRow("at Sluiten") << true;
    }
    void dataFailsForTheNextBoard()
    {
        QFETCH(bool, byRestart);
        Game game;
        QVERIFY(game.open());
        QSignalSpy failed(&game.model, &Vorsani3Model::dataFailed);
        QSignalSpy dealt(&game.model, &Vorsani3Model::boardDealt);
        // The board on the table plays on without the file; it is read again for the next deal,
        // and that is where the failure must come out.
        QVERIFY(game.folder.remove(QStringLiteral("vorsani.txt")));
        if (byRestart) {
            game.model.closeSettings();
        } else {
            for (int p = 0; p < Vorsani3Model::Paren; ++p)
                game.findPair(p);
        }
        QCOMPARE(failed.count(), 1);
        QCOMPARE(dealt.count(), 0);
        QCOMPARE(failed[0][0].value<DataError>().kind, DataError::Kind::FileMissing);
        QCOMPARE(game.model.failure().kind, DataError::Kind::FileMissing);
        // A failed deal must also leave the model idle, not stuck in the turn or restart that
        // asked for the board.
        QVERIFY(!game.model.busy());
    }

    // A turn is never interrupted: clicks that reach the model during its sounds or its pause (through
    // a nested event loop) are handled afterwards, in order.
    void clicksDuringATurnWaitForIt()
    {
        Game game;
        QVERIFY(game.open());
        const auto [a, b] = cardsOf(game.model, 0);
        const auto [c, d] = cardsOf(game.model, 1);
        QStringList log;
        connect(&game.model, &Vorsani3Model::cardTurned, this, [&](int card) { log << QStringLiteral("turn %1").arg(card); });
        connect(&game.model, &Vorsani3Model::turnEnded, this, [&](bool found) { log << (found ? "found" : "miss"); });
        // The hook runs in both pauses. In the first, c and d are queued and then played as the
        // second turn; in the second they are queued again, but by then they have been found and
        // add nothing to the log.
        game.waiter.onWait = [&](int) {
            log << QStringLiteral("wait");
            game.model.turn(c);
            game.model.turn(d);
        };
        bool inGoed = false;
        game.fake.sound.onPlay = [&](const QByteArray &wav) {
            // inGoed limits the extra click to the first goed.wav. That click on a waits until a
            // has left the table, so no third "turn" for it appears in the log.
            if (wav != LeesGeluid(QStringLiteral("goed.wav")) || inGoed)
                return;
            inGoed = true;
            log << QStringLiteral("goed");
            game.model.turn(a); // the card whose pair is being found
        };
        game.turn(a, b);
        QCOMPARE(log, (QStringList{"turn " + QString::number(a), "turn " + QString::number(b), "goed", "wait",
                                   "found", "turn " + QString::number(c), "turn " + QString::number(d), "wait",
                                   "found"}));
        QCOMPARE(game.model.Score(), 2);
        QCOMPARE(game.model.Beurten(), 2);
        QCOMPARE(game.model.Toestand(), int(Vorsani3Model::GeenKaartOpen));
    }

    void sluitenDuringAPauseComesAfterTheTurn()
    {
        Game game;
        QVERIFY(game.open());
        const auto [a, b] = cardsOf(game.model, 0);
        int scoreAtRestart = -1;
        game.waiter.onWait = [&](int) {
            game.waiter.onWait = nullptr;
            game.model.closeSettings();
            QCOMPARE(game.model.kant(a), Kant::Open); // still this turn's board
        };
        // turnEnded comes after the point is counted and before the postponed restart, so 1 is
        // read here, while Score() is 0 once turn() has returned.
        connect(&game.model, &Vorsani3Model::turnEnded, this, [&] { scoreAtRestart = game.model.Score(); });
        game.turn(a, b);
        QCOMPARE(scoreAtRestart, 1);
        QCOMPARE(game.model.Score(), 0);
        QCOMPARE(game.model.kant(a), Kant::Rug);
    }

    void clicksBehindTheEndMessageAreDropped()
    {
        Game game;
        QVERIFY(game.open());
        for (int p = 0; p < Vorsani3Model::Paren - 1; ++p)
            game.findPair(p);
        // Clicks made during a pause are kept for later, but these must not be. If they were,
        // cards 0 and 1 of the new board would be turned and Beurten() would be 1.
        game.onEndMessage = [&] {
            game.model.turn(0);
            game.model.turn(1);
        };
        game.findPair(5);
        QCOMPARE(game.endMessages, 1);
        QCOMPARE(game.model.Toestand(), int(Vorsani3Model::GeenKaartOpen));
        for (int c = 0; c < Vorsani3Model::Kaarten; ++c)
            QCOMPARE(game.model.kant(c), Kant::Rug);
        QCOMPARE(game.model.Beurten(), 0);
    }
};

// Supplies a main() with a QCoreApplication, so the tests run without a display. The .moc include
// after it is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestVorsani3Model)
#include "tst_vorsani3model.moc"

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Vorsani3Model.h"

#include "Memory.h"
#include "RandomSource.h"
#include "SoundPlayer.h"
#include "Waiter.h"

#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>

namespace vorsani {

Vorsani3Model::Vorsani3Model(QObject *parent)
    : ExerciseModel(QStringLiteral("vorsani.txt"), {}, parent)
{
    m_kaartPaar.fill(0);
    m_kant.fill(Kant::Rug);
}

QString Vorsani3Model::endTitle()
{
    return QStringLiteral("Resultaat");
}

QString Vorsani3Model::endText()
{
    return QStringLiteral("Prima zo ! Je hebt deze oefening beëindigd !\r\n"
                          "Je krijgt nu de volgende oefening. Veel succes.");
}

QStringList Vorsani3Model::neededPictures() const
{
    QStringList needed{QStringLiteral("soldaat2.gif"), QStringLiteral("kaart2.gif")};
    for (int n = 1; n <= 6; ++n)
        needed << QStringLiteral("vorsani%1.jpg").arg(n);
    return needed;
}

void Vorsani3Model::openWindow()
{
    // A new window starts as designed: the settings frame closed and the sounds on.
    m_settingsShown = false;
    m_soundsOn = true;
    m_endMessageOpen = false;
    m_pending.clear();
}

bool Vorsani3Model::start()
{
    if (!newBoard())
        return false;
    startGame();
    return true;
}

void Vorsani3Model::startGame()
{
    m_controleShown = false;
    m_score = 0;
    m_blip = LeesGeluid(QStringLiteral("blip.wav"));
    m_goed = LeesGeluid(QStringLiteral("goed.wav"));
    m_fout = LeesGeluid(QStringLiteral("fout.wav"));
    soundPlayer().prepare();
    emit changed();
}

// Which of vorsani1.jpg to vorsani6.jpg lies under the cards.
int Vorsani3Model::KiesPrent()
{
    return KiesRegel(6);
}

// Pair numbers 0 to 5 in entries 0 to 11, each on two cards: a shuffle of 1 to 12, folded.
std::array<qint16, Vorsani3Model::Kaarten + 1> Vorsani3Model::SchudKaarten()
{
    std::array<qint16, Kaarten + 1> kaartPaar{};
    Schud(Kaarten, kaartPaar);
    for (int i = 1; i <= Kaarten; ++i) {
        qint16 v = kaartPaar[i];
        if (v > Paren)
            v -= Paren;
        kaartPaar[i - 1] = qint16(v - 1);
    }
    return kaartPaar;
}

// The picture, the cards and the pairs change together: when the data fails, nothing of a
// half-dealt board is left to show.
bool Vorsani3Model::newBoard()
{
    const int prent = KiesPrent();
    const auto kaartPaar = SchudKaarten();
    QStringList eerste, tweede;
    if (!VerdeelParen(eerste, tweede))
        return false;

    m_kaartPaar = kaartPaar;
    m_kant.fill(Kant::Rug);
    for (QString &t : m_tekst)
        t.clear();
    m_lblKeuze = eerste;
    m_lblKeuze2 = tweede;
    m_beurten = 0;
    m_parenOver = Paren;
    m_toestand = GeenKaartOpen;
    m_eersteKaart = 0;
    setImg01(QStringLiteral("vorsani%1.jpg").arg(prent));
    emit changed();
    return true;
}

// The six pairs from start line `start` on; false when a line could not be read. Two equal second
// faces would make two cards match either first card: such a deal is not usable (usable false).
bool Vorsani3Model::dealFrom(int start, QStringList &eerste, QStringList &tweede, bool &usable)
{
    // Direction 2 deals the Roman numeral first and its value second, as exercises 1 and 2 ask it.
    const int veld = richting() == Richting::NaarDecimaal ? 2 : 0;
    eerste.clear();
    tweede.clear();
    usable = false;
    for (int i = 0; i < Paren; ++i) {
        const auto fields = readFields(start + i, 4);
        if (!fields)
            return false;
        eerste << fields->at(veld);
        tweede << fields->at(veld + 1);
    }
    usable = QSet<QString>(tweede.begin(), tweede.end()).size() == Paren;
    return true;
}

bool Vorsani3Model::VerdeelParen(QStringList &eerste, QStringList &tweede)
{
    bool usable = false;
    for (int poging = 0; poging < MaxTrekkingen; ++poging) {
        m_startLine = KiesRegel(LaatsteStartRegel);
        if (!dealFrom(m_startLine, eerste, tweede, usable))
            return false;
        if (usable)
            return true;
    }
    // Chance missed the usable start lines: look at every one and deal from one of them at random,
    // so a file with a single usable start line still always deals.
    QList<int> usableLines;
    for (int start = 1; start <= LaatsteStartRegel; ++start) {
        if (!dealFrom(start, eerste, tweede, usable))
            return false;
        if (usable)
            usableLines << start;
    }
    if (!usableLines.isEmpty()) {
        m_startLine = usableLines.at(std::min<qsizetype>(KiesRegel(int(usableLines.size())), usableLines.size()) - 1);
        return dealFrom(m_startLine, eerste, tweede, usable);
    }
    DataError none;
    none.kind = DataError::Kind::NoDistinctDeal;
    none.file = dataPath();
    setFailure(none);
    return false;
}

// No new board during the game: nothing waits any more, and the screen leaves.
void Vorsani3Model::failDuringGame()
{
    m_pending.clear();
    emit changed();
    failDuringExercise();
}

void Vorsani3Model::turn(int card)
{
    if (card < 0 || card >= Kaarten)
        return;
    // The end message closes the board it was aimed at; a click behind it has nothing to turn.
    if (m_endMessageOpen)
        return;
    run(card);
}

void Vorsani3Model::openSettings()
{
    m_settingsShown = true;
    emit changed();
}

void Vorsani3Model::setSoundsOn(bool on)
{
    m_soundsOn = on;
}

void Vorsani3Model::closeSettings()
{
    run(Restart);
}

void Vorsani3Model::run(int action)
{
    m_pending.enqueue(action);
    if (m_busy)
        return;
    const QScopedValueRollback guard(m_busy, true);
    while (!m_pending.isEmpty()) {
        const int next = m_pending.dequeue();
        if (next != Restart) {
            play(next);
            continue;
        }
        m_settingsShown = false;
        if (!newBoard()) {
            failDuringGame();
            return;
        }
        startGame();
    }
}

void Vorsani3Model::speel(const QByteArray &sound)
{
    if (m_soundsOn)
        SpeelGeluid(sound);
}

void Vorsani3Model::showCard(int card, const QString &text)
{
    m_tekst[card] = text;
    m_kant[card] = Kant::Open;
    emit changed();
    emit cardTurned(card);
}

void Vorsani3Model::play(int card)
{
    if (m_controleShown) {
        m_controleShown = false;
        emit changed();
    }
    speel(m_blip);
    if ((m_toestand == EenKaartOpen && card == m_eersteKaart) || m_kaartPaar[card] == Gevonden)
        return;

    const int pair = m_kaartPaar[card];
    if (m_toestand == GeenKaartOpen) {
        showCard(card, m_lblKeuze.value(pair));
        m_eersteKaart = card;
        m_toestand = EenKaartOpen;
        return;
    }

    // The count goes up with the second card, before the sound tells whether the pair was found.
    ++m_beurten;
    showCard(card, m_lblKeuze2.value(pair));
    const int first = m_eersteKaart;
    m_lastFound = m_kaartPaar[first] == pair;
    if (m_lastFound) {
        speel(m_goed);
        m_kaartPaar[first] = Gevonden;
        m_kaartPaar[card] = Gevonden;
        --m_parenOver;
        ++m_score;
    } else {
        speel(m_fout);
    }
    m_controleShown = true;
    emit changed();
    Wacht(1);

    for (int c : {first, card}) {
        m_kant[c] = m_lastFound ? Kant::Weg : Kant::Rug;
        m_tekst[c].clear();
    }
    m_toestand = GeenKaartOpen;
    emit changed();
    emit turnEnded(m_lastFound);
    if (m_parenOver == 0)
        endBoard();
}

void Vorsani3Model::endBoard()
{
    // Clicks that waited for this turn were aimed at the board that is done now.
    m_pending.removeIf([](int action) { return action != Restart; });
    // The screen shows the message now and calls closeEndMessage() once it is read; a "Sluiten"
    // meanwhile waits in the queue and runs after the new board.
    m_endMessageOpen = true;
    emit boardDone();
}

void Vorsani3Model::closeEndMessage()
{
    if (!m_endMessageOpen)
        return;
    m_endMessageOpen = false;
    if (!newBoard()) {
        failDuringGame();
        return;
    }
    emit boardDealt();
}

} // namespace vorsani

#include "Vorsani3Model.h"

#include "Dialogs.h"
#include "Folders.h"
#include "Geluid.h"
#include "Memory.h"
#include "PupilState.h"

#include <QScopedValueRollback>
#include <QSet>
#include <QWidget>

namespace vorsani {

namespace {

const QString kDataFile = QStringLiteral("vorsani.txt");

} // namespace

Vorsani3Model::Vorsani3Model(QObject *parent)
    : QObject(parent)
{
    m_kaartPaar.fill(0);
    m_kant.fill(Kant::Rug);
}

void Vorsani3Model::setBoxParent(QWidget *parent)
{
    m_boxParent = parent;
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

bool Vorsani3Model::Form_Load()
{
    // A new window starts as designed: the settings frame closed and the sounds on.
    m_settingsShown = false;
    m_chkGeluid = true;
    m_pending.clear();
    m_failureTitle.clear();
    m_failureText.clear();
    if (!newBoard(DataMoment::Opening))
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
bool Vorsani3Model::newBoard(DataMoment moment)
{
    const int prent = KiesPrent();
    const auto kaartPaar = SchudKaarten();
    QStringList eerste, tweede;
    if (!VerdeelParen(eerste, tweede, moment))
        return false;

    m_prent = prent;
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
    emit img01Changed(img01Picture());
    emit changed();
    return true;
}

bool Vorsani3Model::VerdeelParen(QStringList &eerste, QStringList &tweede, DataMoment moment)
{
    // Direction 2 deals the Roman numeral first and its value second, as exercises 1 and 2 ask it.
    const int veld = pupil().Richting == 2 ? 2 : 0;
    for (int poging = 0; poging < MaxTrekkingen; ++poging) {
        m_startLine = KiesRegel(LaatsteStartRegel);
        eerste.clear();
        tweede.clear();
        for (int i = 0; i < Paren; ++i) {
            const DataLine line = LeesRegel(exerciseDataPath(kDataFile), m_startLine + i, 4);
            if (!line.ok()) {
                fail(dataErrorTitle(line.error), dataErrorText(line, moment));
                return false;
            }
            eerste << line.fields.at(veld);
            tweede << line.fields.at(veld + 1);
        }
        // Two equal second faces would make two cards match either first card.
        if (QSet<QString>(tweede.begin(), tweede.end()).size() == Paren)
            return true;
    }
    // Drawing on would never end with this file.
    DataLine faulty;
    faulty.error = DataLine::Error::TooFewFields; // titled as every other fault inside the data
    faulty.message = QStringLiteral("In het bestand %1 zijn geen zes regels na elkaar te vinden met zes "
                                    "verschillende antwoorden.\nDe oefening kan niet beginnen.")
                         .arg(kDataFile);
    fail(dataErrorTitle(faulty.error), dataErrorText(faulty, moment));
    return false;
}

void Vorsani3Model::fail(const QString &title, const QString &text)
{
    m_failureTitle = title;
    m_failureText = text;
}

void Vorsani3Model::lblKaart_Click(int index)
{
    if (index < 0 || index >= Kaarten)
        return;
    // The end message closes the board it was aimed at; a click behind it has nothing to turn.
    if (m_endMessageOpen)
        return;
    run(index);
}

void Vorsani3Model::imgInstellen_Click()
{
    m_settingsShown = true;
    emit changed();
}

void Vorsani3Model::setChkGeluid(bool on)
{
    m_chkGeluid = on;
}

void Vorsani3Model::cmdInstellen_Click()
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
            turn(next);
            continue;
        }
        m_settingsShown = false;
        if (!newBoard(DataMoment::DuringExercise)) {
            m_pending.clear();
            emit changed();
            emit dataFailed(m_failureTitle, m_failureText);
            return;
        }
        startGame();
    }
}

void Vorsani3Model::speel(const QByteArray &sound)
{
    if (m_chkGeluid)
        SpeelGeluid(sound);
}

void Vorsani3Model::showCard(int card, const QString &text)
{
    m_tekst[card] = text;
    m_kant[card] = Kant::Open;
    emit changed();
    emit cardTurned(card);
}

void Vorsani3Model::turn(int card)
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
    m_endMessageOpen = true;
    dialogs().message(qobject_cast<QWidget *>(m_boxParent.data()), endTitle(), endText(),
                      Dialogs::Icon::Information);
    m_endMessageOpen = false;
    if (!newBoard(DataMoment::DuringExercise)) {
        m_pending.clear();
        emit changed();
        emit dataFailed(m_failureTitle, m_failureText);
        return;
    }
    emit boardDone();
}

} // namespace vorsani

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "ExerciseModel.h"

#include <QByteArray>
#include <QQueue>
#include <array>

namespace vorsani {

// Exercise 3, the memory game: twelve cards hide six pairs of a number and its other form. The
// pupil turns two cards a turn; a pair found is removed and uncovers part of the picture. When all
// six are found a new board follows and the score goes on counting. Its screen shows the end message.
class Vorsani3Model final : public ExerciseModel {
    Q_OBJECT
public:
    static constexpr int Kaarten = 12;
    static constexpr int Paren = 6;
    static constexpr int Gevonden = -1;          // KaartPaar of a card whose pair was found
    static constexpr int LaatsteStartRegel = 71; // the six lines of a deal start at 1 to 71
    static constexpr int MaxTrekkingen = 200;    // random start lines tried before every one is looked at

    enum Toestanden { GeenKaartOpen = 1, EenKaartOpen = 2 };
    enum class Kant { Rug, Open, Weg };          // how a card lies: face down, face up, removed

    explicit Vorsani3Model(QObject *parent = nullptr);

    // Opened NaarDecimaal, a board deals the Roman numeral first; opened any other way, the number.
    // Without its card back, its card face or the picture under the cards the game is pointless.
    QStringList neededPictures() const override;

    // The pupil turns a card. During a turn's sounds and pause it waits its turn, in order.
    void turn(int card);
    void openSettings();                // shows the settings frame
    void setSoundsOn(bool on);          // "aan / uit", read at every sound
    void closeSettings();               // "Sluiten": hides the settings frame and starts afresh
    void closeEndMessage();             // the pupil has read the end message: a new board lies

    const std::array<qint16, Kaarten + 1> &KaartPaar() const { return m_kaartPaar; }
    int Toestand() const { return m_toestand; }
    int EersteKaart() const { return m_eersteKaart; }
    int Beurten() const { return m_beurten; }
    int ParenOver() const { return m_parenOver; }
    int Score() const { return m_score; }
    QString lblKeuze(int pair) const { return m_lblKeuze.value(pair); }
    QString lblKeuze2(int pair) const { return m_lblKeuze2.value(pair); }
    int startLine() const { return m_startLine; }

    Kant kant(int card) const { return m_kant.at(card); }
    QString kaartTekst(int card) const { return m_tekst.at(card); }
    static QString img02Picture() { return QStringLiteral("vorsani3.gif"); }
    bool controleShown() const { return m_controleShown; }
    bool lastFound() const { return m_lastFound; }
    bool settingsShown() const { return m_settingsShown; }
    bool soundsOn() const { return m_soundsOn; }
    bool busy() const { return m_busy; }

    static QString endTitle();
    static QString endText();

signals:
    void cardTurned(int card);               // a card shows its face
    void turnEnded(bool found);              // both cards are removed or face down again
    void boardDone();                        // all six pairs are found: the end message is due
    void boardDealt();                       // the end message was closed and a new board lies

private:
    enum : int { Restart = -1 };             // a "Sluiten" waiting in the queue of actions

    void openWindow() override;
    bool start() override;
    void startGame();                        // after a deal at opening or restart: score 0, sounds loaded
    bool newBoard();                         // KiesPrent, SchudKaarten, VerdeelParen, all or nothing
    static int KiesPrent();
    static std::array<qint16, Kaarten + 1> SchudKaarten();
    bool VerdeelParen(QStringList &eerste, QStringList &tweede);
    bool dealFrom(int start, QStringList &eerste, QStringList &tweede, bool &usable);
    void run(int action);
    void play(int card);                     // one card of a turn, with its sounds and the pause
    void endBoard();
    void showCard(int card, const QString &text);
    void speel(const QByteArray &sound);
    void failDuringGame();

    std::array<qint16, Kaarten + 1> m_kaartPaar{};
    std::array<Kant, Kaarten> m_kant{};
    std::array<QString, Kaarten> m_tekst;
    QStringList m_lblKeuze;
    QStringList m_lblKeuze2;
    int m_toestand = GeenKaartOpen;
    int m_eersteKaart = 0;
    int m_beurten = 0;
    int m_parenOver = Paren;
    int m_score = 0;
    int m_startLine = 0;
    bool m_controleShown = false;
    bool m_lastFound = false;
    bool m_settingsShown = false;
    bool m_soundsOn = true;
    QByteArray m_blip, m_goed, m_fout;

    // A turn holds the thread through sounds and a pause; anything that reaches the model meanwhile
    // (through a nested event loop) waits here and runs afterwards, in order.
    QQueue<int> m_pending;
    bool m_busy = false;
    bool m_endMessageOpen = false;
};

} // namespace vorsani

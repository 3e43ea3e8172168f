// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "ExerciseModel.h"

namespace vorsani {

// What exercises 1 and 4 share: a series of 10, 30 or 50 questions, each taken from one line of
// a data file and judged by comparing texts exactly.
class SeriesModel : public ExerciseModel {
    Q_OBJECT
public:
    enum class State { Answering, Judged, SeriesDone };

    void judge();                       // "Juist ?"
    void next();                        // "Volgende"
    void restart();                     // "Nog eens ?"
    void closeEndMessage();             // the pupil has read the end message
    void openSettings();                // shows the settings frame
    void chooseLength(int option);      // opt1..opt3 as 1..3; counts only at "Sluiten"
    void closeSettings();               // "Sluiten": hides the settings frame and restarts
    void setAntwoord(const QString &text); // the answer box changed

    State state() const { return m_state; }
    int AantalOefeningen() const { return m_aantalOefeningen; }
    int AantalGemaakt() const { return m_aantalGemaakt; }
    int Score() const { return m_score; }
    int drawnLine() const { return m_line; }
    QString lblOpgave() const { return m_lblOpgave; }
    QString lblVraag() const { return m_lblVraag; }
    QString lblOplossing() const { return m_lblOplossing; }
    QString txtAntwoord() const { return m_txtAntwoord; }
    bool lastJudgedRight() const { return m_lastRight; }
    int chosenOption() const { return m_option; }
    bool settingsShown() const { return m_settingsShown; }
    static QString img02Picture() { return QStringLiteral("vorsani2.gif"); }

    // What the screen shows in the present state.
    bool juistShown() const { return m_state == State::Answering; }
    bool volgendeShown() const { return m_state == State::Judged; }
    bool nogEensShown() const { return m_state == State::SeriesDone && !m_endMessageOpen; }
    bool faceShown() const { return m_state == State::Judged; }
    bool solutionShown() const { return m_state != State::Answering; }
    bool answerEnabled() const { return m_state == State::Answering; }

    static QString endTitle();
    static QString endText();

signals:
    void questionShown();                 // a new question waits for an answer
    void judged(bool right);
    void seriesEnded();                   // the last question is done: the end message is due

protected:
    SeriesModel(const QString &dataFile, const PictureCycle &cycle, QObject *parent);

    // Sets the prompt and loads the question of drawnLine(); false when the data failed, and then
    // nothing the pupil sees has changed.
    virtual bool ToonVraag() = 0;
    // The text "Juist ?" compares with the expected answer.
    virtual QString judgedAnswer() const = 0;
    void WisAntwoord() { m_txtAntwoord.clear(); }
    virtual void clearList() {}
    virtual QString openingPicture() const = 0;

    // Line drawnLine() of the data file, with at least minFields fields; nullopt after a failure.
    std::optional<QStringList> readFields(int minFields) { return ExerciseModel::readFields(m_line, minFields); }
    void setOpgave(const QString &opgave) { m_lblOpgave = opgave; }
    void setVraag(const QString &vraag, const QString &oplossing);

    static QString opgaveRomeins();
    static QString opgaveDecimaal();

private:
    void openWindow() override;
    bool start() override { return startSeries(); }
    bool startSeries();  // restart steps 2 to 8
    bool NieuweVraag();

    State m_state = State::Answering;
    int m_aantalOefeningen = 10;
    int m_aantalGemaakt = 0;
    int m_score = 0;
    int m_line = 0;
    QString m_lblOpgave = QStringLiteral("Maak dit getal :");
    QString m_lblVraag = QStringLiteral("00");
    QString m_lblOplossing;
    QString m_txtAntwoord;
    bool m_lastRight = false;
    int m_option = 1;
    bool m_settingsShown = false;
    bool m_endMessageOpen = false;
};

} // namespace vorsani

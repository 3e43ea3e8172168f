#pragma once

#include "DataFile.h"
#include "Richting.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace vorsani {

// What exercises 1 and 4 share: a series of 10, 30 or 50 questions, each taken from one line of
// a data file and judged by comparing texts exactly. One object per exercise lives for the whole
// run; its screen is made anew at every opening and only shows what this object holds.
class SeriesModel : public QObject {
    Q_OBJECT
public:
    enum class State { Answering, Judged, SeriesDone };

    // The opening steps of a fresh window, asking the questions the `richting` way. False when no
    // question could be read: the screen must then not be shown, and failure() tells the pupil why.
    bool open(Richting richting);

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
    QString img01Picture() const { return m_img01; }
    static QString img02Picture() { return QStringLiteral("vorsani2.gif"); }
    // Why the data failed, for the box: at the opening, or at dataFailed.
    const DataFailure &failure() const { return m_failure; }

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
    void changed();                       // anything on the screen may read differently now
    void questionShown();                 // a new question waits for an answer
    void judged(bool right);
    void seriesEnded();                   // the last question is done: the end message is due
    void dataFailed(const DataFailure &failure); // a question could not be read during a series; nothing changed
    void img01Changed(const QString &beeldName);

protected:
    explicit SeriesModel(const QString &dataFile, QObject *parent);

    // Sets the prompt and loads the question of drawnLine(); false when the data failed, and then
    // nothing the pupil sees has changed.
    virtual bool ToonVraag() = 0;
    // The text "Juist ?" compares with the expected answer.
    virtual QString judgedAnswer() const = 0;
    virtual void storeAntwoord(const QString &text) { m_txtAntwoord = text; }
    void WisAntwoord();
    virtual void clearList() {}
    virtual QString openingPicture() const = 0;

    // Line drawnLine() of the data file, with at least minFields fields; nullopt after a failure.
    std::optional<QStringList> readFields(int minFields);
    void setOpgave(const QString &opgave) { m_lblOpgave = opgave; }
    void setVraag(const QString &vraag, const QString &oplossing);
    void setImg01(const QString &beeldName);

    Richting richting() const { return m_richting; }

    static QString opgaveRomeins();
    static QString opgaveDecimaal();

private:
    bool startSeries();  // restart steps 2 to 8
    bool NieuweVraag();
    void fail();

    QString m_dataFile;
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
    QString m_img01;
    Richting m_richting = Richting::NaarRomeins;
    DataLine m_failedLine;
    DataFailure m_failure;
};

} // namespace vorsani

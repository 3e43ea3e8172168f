// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "ExerciseModel.h"

#include <array>

namespace vorsani {

// Exercise 2: ten number sentences from ten consecutive lines of Data/vorsani.txt, each with a gap,
// and a column with their ten answers in one of five fixed orders. The pupil places answers in
// gaps; "Juist ?" marks every row. Its screen shows the box of solutions.
class Vorsani2Model final : public ExerciseModel {
    Q_OBJECT
public:
    static constexpr int Rows = 10;
    static constexpr int Leeg = 20;             // the Tag of a gap that holds no answer yet

    enum class Mark { None, Juist, Fout };

    // One sentence: the question with "   =  ", its gap and the answer that belongs there.
    struct Zin {
        QString lblZin1;
        QString lblZin2;
        int Tag = Leeg;     // the row whose answer was placed in the gap
        QString txtWoord;   // the right answer of this row
        Mark imgVinkje = Mark::None;

        bool markedWrong() const { return imgVinkje == Mark::Fout; } // the gap's text turns dark red
    };

    // One answer of the column: the right answer of row Tag.
    struct Antwoord {
        QString text;
        int Tag = 0;
        bool enabled = true;
    };

    explicit Vorsani2Model(QObject *parent = nullptr);

    static QString gap();                 // " - - - - - "
    static QString equals();              // "   =  "
    static QString checkTitle();
    // The rows of the five answer orders: order n shows at position k the answer of row
    // answerOrder(n)[k].
    static const std::array<int, Rows> &answerOrder(int n);

    // The sentences are asked the way open(...) was given: anything but NaarRomeins asks for the number.

    // The pupil picks up answer k to move it. A placed (disabled) answer cannot be picked up: false.
    bool pickUp(int k);
    // Whether gap i takes an answer now: placing is allowed and the gap is still empty.
    bool canPlace(int i) const;
    // Places the answer last picked up in gap i, if the gap takes it. True if placed.
    bool place(int i);
    void check();                         // "Juist ?": marks every row, then solutionsReady
    void closeSolutions();                // the pupil has read the solutions
    void again();                         // "Nog eens"

    const Zin &zin(int i) const { return m_zinnen.at(i); }
    const Antwoord &antwoord(int k) const { return m_antwoorden.at(k); }
    int Beginregel() const { return m_beginregel; }
    int order() const { return m_order; }
    bool MagPlaatsen() const { return m_magPlaatsen; }
    int Score() const { return m_score; }
    int txtAntwoord() const { return m_txtAntwoord; } // -1 before any answer was picked up

    // What the screen shows in the present state.
    bool controleerShown() const { return m_magPlaatsen; }
    bool scoreShown() const { return !m_magPlaatsen; }
    bool volgendeShown() const { return !m_magPlaatsen && !m_solutionsOpen; }

    // The right solutions, as the message box after "Juist ?" lists them.
    QString checkText() const;

signals:
    void sentencesShown();                  // ten new sentences wait for their answers
    void solutionsReady(const QString &text); // every row is marked: the box of solutions is due

private:
    bool start() override { return startSeries(); }
    bool startSeries(); // the opening's steps 2 to 13
    bool readSentences(int beginregel, std::array<Zin, Rows> &zinnen);
    void SchudAntwoorden();

    std::array<Zin, Rows> m_zinnen;
    std::array<Antwoord, Rows> m_antwoorden;
    int m_beginregel = 0;
    int m_order = 0;
    bool m_magPlaatsen = false;
    int m_score = 0;
    int m_txtAntwoord = -1;
    bool m_solutionsOpen = false;
};

} // namespace vorsani

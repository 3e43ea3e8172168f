// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Vorsani2Model.h"

#include "RandomSource.h"

namespace vorsani {

namespace {

// Every order is a permutation of the rows, so each right answer stands once in the column.
constexpr std::array<std::array<int, Vorsani2Model::Rows>, 5> kOrders{{
    {1, 7, 2, 5, 9, 4, 0, 3, 6, 8},
    {3, 8, 4, 1, 2, 5, 9, 6, 0, 7},
    {6, 3, 9, 7, 4, 1, 5, 0, 8, 2},
    {8, 4, 0, 6, 3, 7, 2, 1, 5, 9},
    {4, 1, 8, 0, 7, 2, 6, 9, 3, 5},
}};

// Line Beginregel + 9 must still be one of lines 1 to 80.
constexpr int kStartLines = 71;
constexpr int kFieldsNeeded = 4;

} // namespace

Vorsani2Model::Vorsani2Model(QObject *parent)
    : ExerciseModel(QStringLiteral("vorsani.txt"), {QStringLiteral("romeinen%1.gif"), 5}, parent)
{
}

QString Vorsani2Model::gap()
{
    return QStringLiteral(" - - - - - ");
}

QString Vorsani2Model::equals()
{
    return QStringLiteral("   =  ");
}

QString Vorsani2Model::checkTitle()
{
    return QStringLiteral("DE JUISTE OPLOSSINGEN.");
}

const std::array<int, Vorsani2Model::Rows> &Vorsani2Model::answerOrder(int n)
{
    return kOrders.at(static_cast<std::size_t>(n - 1));
}

bool Vorsani2Model::startSeries()
{
    // Read first and change nothing until all ten lines are there: a failed read leaves no
    // half-filled exercise behind.
    std::array<Zin, Rows> zinnen;
    const int beginregel = KiesRegel(kStartLines);
    if (!readSentences(beginregel, zinnen))
        return false;

    setImg01(cyclePicture(1));
    m_beginregel = beginregel;
    m_zinnen = zinnen;
    m_txtAntwoord = -1;
    m_magPlaatsen = true;
    m_score = 0;
    m_solutionsOpen = false;
    SchudAntwoorden();
    for (Antwoord &a : m_antwoorden)
        a.enabled = true;
    emit changed();
    emit sentencesShown();
    return true;
}

bool Vorsani2Model::readSentences(int beginregel, std::array<Zin, Rows> &zinnen)
{
    // No mixed direction here: everything but 1 asks for the decimal value.
    const bool naarLetters = richting() == Richting::NaarRomeins;
    for (int k = 0; k < Rows; ++k) {
        const auto fields = readFields(beginregel + k, kFieldsNeeded);
        if (!fields)
            return false;
        Zin &zin = zinnen[k];
        zin.lblZin1 = fields->at(naarLetters ? 0 : 2) + equals();
        zin.txtWoord = fields->at(naarLetters ? 1 : 3);
        zin.lblZin2 = gap();
        zin.Tag = Leeg;
        zin.imgVinkje = Mark::None;
    }
    return true;
}

void Vorsani2Model::SchudAntwoorden()
{
    m_order = KiesRegel(static_cast<int>(kOrders.size()));
    const auto &rows = answerOrder(m_order);
    for (int k = 0; k < Rows; ++k) {
        m_antwoorden[k].Tag = rows[k];
        m_antwoorden[k].text = m_zinnen[rows[k]].txtWoord;
    }
}

bool Vorsani2Model::pickUp(int k)
{
    if (k < 0 || k >= Rows || !m_antwoorden[k].enabled)
        return false;
    m_txtAntwoord = k;
    emit changed();
    return true;
}

bool Vorsani2Model::canPlace(int i) const
{
    return m_magPlaatsen && i >= 0 && i < Rows && m_zinnen[i].lblZin2 == gap();
}

bool Vorsani2Model::place(int i)
{
    const int k = m_txtAntwoord;
    if (!canPlace(i) || k < 0 || !m_antwoorden[k].enabled)
        return false;
    Zin &zin = m_zinnen[i];
    zin.lblZin2 = m_antwoorden[k].text;
    zin.Tag = m_antwoorden[k].Tag;
    m_antwoorden[k].enabled = false;
    emit changed();
    return true;
}

void Vorsani2Model::check()
{
    if (!m_magPlaatsen)
        return; // checked already: the button is gone
    m_magPlaatsen = false;
    m_score = 0;
    for (int i = 0; i < Rows; ++i) {
        Zin &zin = m_zinnen[i];
        // Right exactly when the answer placed here was read for this row, whatever its text.
        const bool right = zin.Tag == i;
        zin.imgVinkje = right ? Mark::Juist : Mark::Fout;
        if (right)
            ++m_score;
    }
    // "Nog eens" appears only once the pupil has read and closed the solutions.
    m_solutionsOpen = true;
    emit changed();
    emit solutionsReady(checkText());
}

void Vorsani2Model::closeSolutions()
{
    if (!m_solutionsOpen)
        return;
    m_solutionsOpen = false;
    emit changed();
}

QString Vorsani2Model::checkText() const
{
    QStringList lines;
    for (const Zin &zin : m_zinnen)
        lines << zin.lblZin1 + zin.txtWoord;
    return QStringLiteral("De juiste oplossingen zijn :\r\n\r\n") + lines.join(QStringLiteral("\r\n"));
}

void Vorsani2Model::again()
{
    if (m_magPlaatsen || m_solutionsOpen)
        return;
    if (!startSeries())
        failDuringExercise();
}

} // namespace vorsani

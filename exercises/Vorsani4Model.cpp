// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Vorsani4Model.h"

namespace vorsani {

Vorsani4Model::Vorsani4Model(QObject *parent)
    : SeriesModel(QStringLiteral("vorsani2.txt"), {QStringLiteral("romein%1.gif"), 3}, parent)
{
}

void Vorsani4Model::pick(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    setAntwoord(m_entries.at(index));
}

void Vorsani4Model::clearList()
{
    if (m_entries.isEmpty())
        return;
    m_entries.clear();
    emit entriesChanged();
}

bool Vorsani4Model::ToonVraag()
{
    // There is no mixed direction here: everything but 1 asks for the decimal form.
    // The prompt changes only with a question read in full.
    const bool toRoman = richting() == Richting::NaarRomeins;
    if (!(toRoman ? LaadNaarLetters() : LaadNaarGetal()))
        return false;
    setOpgave(toRoman ? opgaveRomeins() : opgaveDecimaal());
    return true;
}

bool Vorsani4Model::LaadNaarLetters()
{
    return load(0, 6);
}

bool Vorsani4Model::LaadNaarGetal()
{
    return load(6, 12);
}

// Question, expected answer and the four choices lie side by side from field `vraag` on.
bool Vorsani4Model::load(int vraag, int minFields)
{
    const auto fields = readFields(minFields);
    if (!fields)
        return false;
    setVraag(fields->at(vraag), fields->at(vraag + 1));
    m_entries = fields->mid(vraag + 2, 4);
    emit entriesChanged();
    return true;
}

} // namespace vorsani

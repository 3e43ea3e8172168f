// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Vorsani1Model.h"

#include "RandomSource.h"

namespace vorsani {

Vorsani1Model::Vorsani1Model(QObject *parent)
    : SeriesModel(QStringLiteral("vorsani.txt"), {}, parent)
{
}

void Vorsani1Model::clearAnswer()
{
    if (state() == State::Answering)
        setAntwoord(QString());
}

bool Vorsani1Model::ToonVraag()
{
    Richting asked = richting();
    if (asked == Richting::Gemengd) {
        // Mixed: the generator goes on from the line draw, without a new seed.
        const int k = static_cast<int>(Rnd() * 10) + 1;
        asked = k % 2 == 1 ? Richting::NaarRomeins : Richting::NaarDecimaal;
    }
    // The prompt changes only with a question read in full.
    const bool naarLetters = asked == Richting::NaarRomeins;
    if (!(naarLetters ? LaadNaarLetters() : LaadNaarGetal()))
        return false;
    setOpgave(naarLetters ? opgaveRomeins() : opgaveDecimaal());
    return true;
}

bool Vorsani1Model::LaadNaarLetters()
{
    const auto fields = readFields(2);
    if (!fields)
        return false;
    setVraag(fields->at(0), fields->at(1));
    return true;
}

bool Vorsani1Model::LaadNaarGetal()
{
    // Four fields are required because this direction's pair sits at 2 and 3.
    const auto fields = readFields(4);
    if (!fields)
        return false;
    setVraag(fields->at(2), fields->at(3));
    return true;
}

} // namespace vorsani

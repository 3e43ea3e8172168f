// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Vorsani3Model.h"

#include <utility>

namespace fakes {

// The two cards of the memory game that hold pair p; -1 for a card not found.
inline std::pair<int, int> cardsOf(const vorsani::Vorsani3Model &model, int p)
{
    std::pair<int, int> cards{-1, -1};
    for (int c = 0; c < vorsani::Vorsani3Model::Kaarten; ++c)
        if (model.KaartPaar()[c] == p)
            (cards.first < 0 ? cards.first : cards.second) = c;
    return cards;
}

} // namespace fakes

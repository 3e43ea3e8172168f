// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <cstdint>

namespace vorsani {

// Which way an exercise converts, as the direction dialog sets it in the pupil state; the exercise
// screens pass it on to their model's open(...).
enum class Richting : std::int16_t {
    NaarRomeins = 1,  // a number to its Roman numeral
    NaarDecimaal = 2, // a Roman numeral to its number
    Gemengd = 3,      // each question draws one of the two (exercise 1)
};

} // namespace vorsani

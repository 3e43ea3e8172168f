// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Seam.h"

namespace vorsani {

// The one random generator of the exercises. Production reseeds from the clock;
// tests install a fake that returns chosen values.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;   // from the clock in production
    virtual double next() = 0;   // uniform in [0, 1)
};

template <>
RandomSource &Seam<RandomSource>::production();

inline RandomSource &randomSource()
{
    return Seam<RandomSource>::get();
}

// Reseeds, then draws Int(Rnd * n) + 1, again while the draw is above n: a line number 1..n.
// n must lie between 1 and 32767.
int KiesRegel(int n);

// One more draw in [0, 1) from the generator as the last KiesRegel left it (no reseed).
double Rnd();

} // namespace vorsani

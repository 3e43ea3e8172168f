// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "RandomSource.h"

#include <QtGlobal>

#include <chrono>
#include <cmath>
#include <random>

namespace vorsani {

namespace {

// A uniform generator that reseeds from a fine clock, so two draws in the same
// millisecond still differ.
class ClockRandomSource final : public RandomSource {
public:
    ClockRandomSource() { reseed(); }

    void reseed() override
    {
        const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        std::seed_seq seq{static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32)};
        m_engine.seed(seq);
    }

    double next() override
    {
        // 53 random bits scaled by 2^-53: strictly below 1.
        return std::ldexp(static_cast<double>(m_engine() >> 11), -53);
    }

private:
    std::mt19937_64 m_engine;
};

} // namespace

template <>
RandomSource &Seam<RandomSource>::production()
{
    static ClockRandomSource source;
    return source;
}

int KiesRegel(int n)
{
    Q_ASSERT(n >= 1 && n <= 32767);
    if (n < 1)
        return 1;
    RandomSource &source = randomSource();
    for (;;) {
        source.reseed();
        // Widened before the bound check; the line number itself fits in 16 bits.
        const double drawn = std::floor(source.next() * n) + 1.0;
        if (drawn >= 1.0 && drawn <= n)
            return static_cast<qint16>(drawn);
    }
}

double Rnd()
{
    return randomSource().next();
}

} // namespace vorsani

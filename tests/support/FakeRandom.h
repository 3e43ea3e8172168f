// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "RandomSource.h"

#include <QQueue>

namespace fakes {

// Hands out queued draws; with nothing queued it gives 0, the lowest value of every draw.
class Random final : public vorsani::RandomSource {
public:
    void reseed() override { ++reseeds; }
    double next() override { return draws.isEmpty() ? 0.0 : draws.dequeue(); }

    // The draw that makes Int(Rnd * n) + 1 give `value`.
    void pick(int value, int n) { draws.enqueue((value - 0.5) / n); }
    // KiesRegel(80) gives `line`.
    void line(int line) { pick(line, 80); }
    // Int(Rnd * 10) + 1 gives k.
    void k(int k) { pick(k, 10); }

    QQueue<double> draws;
    int reseeds = 0;
};

} // namespace fakes

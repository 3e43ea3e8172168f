// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Memory.h"

#include "RandomSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vorsani {

void Schud(int n, std::span<qint16> a)
{
    Q_ASSERT(n >= 0 && std::size_t(n) < a.size());
    for (int i = 1; i <= n; ++i)
        a[i] = qint16(i);
    for (int k = n; k >= 2; --k) {
        // Int(Rnd * k) + 1; clamped so a generator that ever gave 1.0 cannot reach past k.
        const int j = std::min(int(std::floor(Rnd() * k)) + 1, k);
        std::swap(a[k], a[j]);
    }
}

} // namespace vorsani

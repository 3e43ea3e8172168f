// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "FitFactor.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace vorsani {

namespace {
// The play area at 15 twips a pixel, as high as the answer panel that exercises 1 and 4 keep below
// it: the pupil has to see where the answer is typed.
constexpr double kDesignedWidth = kPlayAreaWidth / 15.0;
constexpr double kDesignedHeight = kContentBottom / 15.0;
}

double fitFactorFor(QSize available)
{
    if (available.width() <= 0 || available.height() <= 0)
        return 1.0;
    const double fits = std::min(available.width() / kDesignedWidth,
                                 (available.height() - kFrameAllowance) / kDesignedHeight);
    // Tenth steps keep similar screens alike without giving away much of the screen.
    return std::max(kSmallestFitFactor, std::floor(fits * 10.0 + 1e-9) / 10.0);
}

std::optional<double> scaleSetting(const QString &value)
{
    bool ok = false;
    const double factor = QLocale::c().toDouble(value.trimmed(), &ok);
    if (!ok || !(factor >= 0.5 && factor <= 4.0))
        return std::nullopt;
    return factor;
}

double chooseFitFactor(QSize available, const QString &setting)
{
    if (const std::optional<double> byHand = scaleSetting(setting))
        return *byHand;
    return fitFactorFor(available);
}

} // namespace vorsani

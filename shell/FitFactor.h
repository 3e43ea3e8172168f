// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Twips.h"

#include <QSize>
#include <QString>

#include <optional>

namespace vorsani {

// The smallest factor a screen is given: texts at three quarters of their size still read well.
inline constexpr double kSmallestFitFactor = 0.75;

// The largest factor, in tenth steps, at which a full-screen window's designed content (the play
// area with its toolbar, and the answer panel below it) fits in `available` less the frame; on a
// screen too small for 0.8, kSmallestFitFactor, which fits where anything between does.
double fitFactorFor(QSize available);

// A factor set by hand (VORSANI_SCALE): a number from 0.5 to 4; anything else counts as not set.
std::optional<double> scaleSetting(const QString &value);

// The factor to use: the one set by hand if any, else the one that fits `available`.
double chooseFitFactor(QSize available, const QString &setting);

} // namespace vorsani

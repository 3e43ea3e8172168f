// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Twips.h"

#include <cmath>

namespace vorsani {

namespace {
// Converts designed twips and pixels to screen pixels through one shared factor, which tw and px
// read at each call.
double g_factor = 1.0;
}

double fitFactor()
{
    return g_factor;
}

void setFitFactor(double factor)
{
    // Zero, negative and NaN all fall back to 1.
    g_factor = factor > 0.0 ? factor : 1.0;
}

int tw(int twips)
{
    if (g_factor == 1.0)
        return twDesigned(twips);
    // At factor 1.5, 120 twips give 180 / 15 = 12 pixels.
    return static_cast<int>(std::lround(twips * g_factor / 15.0));
}

int px(int pixels)
{
    if (g_factor == 1.0 || pixels <= 0)
        return pixels;
    return std::max(1, static_cast<int>(std::lround(pixels * g_factor)));
}

} // namespace vorsani

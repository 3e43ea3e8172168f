// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Richting.h"

#include <QString>

namespace vorsani {

// What the program knows of the pupil; lives in memory for one run and is never saved.
struct PupilState {
    QString Naam;
    int Oefening = 0;                      // 1 to 4 once the pupil picked an exercise
    vorsani::Richting Richting = vorsani::Richting::NaarRomeins; // as the direction dialog opens
};

PupilState &pupil();

// The name the pupil is called by: `naam` as given, or "vriendje" when none was given.
QString naamOfVriendje(const QString &naam);

} // namespace vorsani

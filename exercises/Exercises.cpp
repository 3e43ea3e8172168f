// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Exercises.h"

#include "ExerciseScreen.h"
#include "frmVorsani1.h"
#include "frmVorsani2.h"
#include "frmVorsani3.h"
#include "frmVorsani4.h"

namespace vorsani {

// Pairs each exercise number with its model and screen class; openExercise opens the model before
// constructing the screen, so a failed open yields nullptr and leaves no half-built window behind.
QWidget *Exercises::open(int n)
{
    switch (n) {
    case 1: return openExercise<frmVorsani1>(m_oefening1);
    case 2: return openExercise<frmVorsani2>(m_oefening2);
    case 3: return openExercise<frmVorsani3>(m_oefening3);
    case 4: return openExercise<frmVorsani4>(m_oefening4);
    default: return nullptr;
    }
}

} // namespace vorsani

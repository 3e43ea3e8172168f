// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Seam.h"

class QWidget;

namespace vorsani {

// Help windows, one kind per main screen.
enum HelpKind { HelpMenu = 0, HelpOefening1 = 1, HelpOefening2 = 2, HelpOefening3 = 3, HelpOefening4 = 4, HelpInfo = 5 };

// The roads between screens. Screens live in different libraries and open each other;
// they go through this one seam, which the program wires up at start and tests replace.
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual QWidget *openMenu() = 0;             // a new frmMenu, shown maximised
    virtual void openDirectionDialog() = 0;      // a new frmKeuze for pupil().Oefening
    virtual void openExercise(int n) = 0;        // frmVorsani1..4: one object per run, window made anew
    virtual void openInfo() = 0;                 // a new frmInfo
    virtual void openAgreement() = 0;            // a new frmGebruik
    virtual void openFarewell() = 0;             // frmEinde; the program ends 3500 ms later
    virtual void openHelp(HelpKind kind) = 0;    // one more help window of that kind
    virtual void closeHelp(HelpKind kind) = 0;   // every open help window of that kind
};

// The program installs its roads once in main (Seam<Navigator>::Installed), tests their fake.
template <>
Navigator &Seam<Navigator>::production();

inline Navigator &navigator()
{
    return Seam<Navigator>::get();
}

} // namespace vorsani

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Vorsani1Model.h"
#include "Vorsani2Model.h"
#include "Vorsani3Model.h"
#include "Vorsani4Model.h"

class QWidget;

namespace vorsani {

// The four exercises of the run. Each is one object for the whole run; only its window is made anew.
class Exercises {
public:
    // The window of exercise n, opened in the direction the pupil chose and not shown yet. nullptr
    // for another n, or when it could not open: then the pupil has been told and the menu is open.
    QWidget *open(int n);

private:
    Vorsani1Model m_oefening1;
    Vorsani2Model m_oefening2;
    Vorsani3Model m_oefening3;
    Vorsani4Model m_oefening4;
};

} // namespace vorsani

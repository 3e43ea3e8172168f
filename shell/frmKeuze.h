// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "FullScreenWindow.h"

class QRadioButton;

namespace vorsani {

// Chooses the direction of the exercise picked in the menu, then opens that exercise.
class frmKeuze : public FullScreenWindow {
    Q_OBJECT
public:
    explicit frmKeuze(QWidget *parent = nullptr);

    void opt_Click(int richting);
    void cmdSluiten_Click();
};

} // namespace vorsani

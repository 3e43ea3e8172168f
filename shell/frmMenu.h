// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "ScreenFrame.h"

namespace vorsani {

// The main menu: four exercises, the rules, the maker's page, and the way out.
class frmMenu : public ScreenFrame {
    Q_OBJECT
public:
    explicit frmMenu(QWidget *parent = nullptr);

    // Readies what a menu shows, off the screen's thread where it can, so that making the first
    // menu only places and shows: its background picture decoded, its fonts loaded.
    static void prepare();
    // Whether a prepared background waits for the next menu.
    static bool prepared();

    void cmdOefening_Click(int n);
    void cmdInfo_Click();
    void imgInfo_Click();
};

} // namespace vorsani

#pragma once

#include "ScreenFrame.h"

namespace vorsani {

// The main menu: four exercises, the rules, the maker's page, and the way out.
class frmMenu : public ScreenFrame {
    Q_OBJECT
public:
    explicit frmMenu(QWidget *parent = nullptr);

    void cmdOefening_Click(int n);
    void cmdInfo_Click();
    void imgInfo_Click();
};

} // namespace vorsani

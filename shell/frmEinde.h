#pragma once

#include "FullScreenWindow.h"

#include <functional>

class QTimer;

namespace vorsani {

// The farewell: thanks the pupil by name, and 3.5 seconds later the program is gone.
class frmEinde : public FullScreenWindow {
    Q_OBJECT
public:
    explicit frmEinde(QWidget *parent = nullptr);

    // How the program ends; by default at once, without any window's closing steps. Tests put in their own.
    static void setProgramEnd(std::function<void()> end);

    void Timer1_Timer();

private:
    QTimer *m_timer1 = nullptr;
};

} // namespace vorsani

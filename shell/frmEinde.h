// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "FullScreenWindow.h"
#include "Seam.h"

class QTimer;

namespace vorsani {

// How the program ends; in production at once, without any window's closing steps. Tests install their own.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void end() = 0;
};

template <>
ProgramEnd &Seam<ProgramEnd>::production();

// The farewell: thanks the pupil by name, and 3.5 seconds later the program is gone.
class frmEinde : public FullScreenWindow {
    Q_OBJECT
public:
    explicit frmEinde(QWidget *parent = nullptr);

    void Timer1_Timer();

private:
    QTimer *m_timer1 = nullptr;
};

} // namespace vorsani

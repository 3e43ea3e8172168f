// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "SeriesScreen.h"

namespace vorsani {

class Vorsani1Model;

// Exercise 1 on screen: the pupil types the answer below the play area and reads it back in upper case.
class frmVorsani1 final : public SeriesScreen {
    Q_OBJECT
public:
    explicit frmVorsani1(Vorsani1Model &model, QWidget *parent = nullptr);

protected:
    void refresh() override;
    QString answeringKeys() const override;

private:
    void cmdWissen_Click();

    Vorsani1Model &model;
    QLabel *lblAntwoord = nullptr;
    QPushButton *cmdWissen = nullptr;
};

} // namespace vorsani

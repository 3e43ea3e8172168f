// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "SeriesScreen.h"

class QComboBox;

namespace vorsani {

class Vorsani4Model;

// Exercise 4 on screen: the pupil picks the answer from a list; the picture on the right changes.
class frmVorsani4 final : public SeriesScreen {
    Q_OBJECT
public:
    explicit frmVorsani4(Vorsani4Model &model, QWidget *parent = nullptr);

protected:
    QString answeringKeys() const override;

private:
    void cboOpgave_Click(int index);
    void fillList();

    Vorsani4Model &model;
    QComboBox *cboOpgave = nullptr;
};

} // namespace vorsani

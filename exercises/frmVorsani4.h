#pragma once

#include "SeriesScreen.h"

class QComboBox;
class QTimer;

namespace vorsani {

class Vorsani4Model;

// Exercise 4 on screen: the pupil picks the answer from a list; the picture on the right changes.
class frmVorsani4 final : public SeriesScreen {
    Q_OBJECT
public:
    // Runs the opening steps of `model` and makes the window (not shown yet). nullptr when the data
    // could not be read: the pupil has been told and the main menu is open again.
    static frmVorsani4 *open(Vorsani4Model &model, QWidget *parent = nullptr);

    explicit frmVorsani4(Vorsani4Model &model, QWidget *parent = nullptr);

private:
    void cboOpgave_Click(int index);
    void Timer1_Timer();
    void fillList();

    Vorsani4Model &model;
    QComboBox *cboOpgave = nullptr;
    QTimer *Timer1 = nullptr;
};

} // namespace vorsani

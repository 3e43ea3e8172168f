// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Exercises.h"
#include "HelpWindows.h"
#include "Navigator.h"

#include <QPointer>
#include <QWidget>

namespace vorsani {

// The program's roads: which window each step opens. It is the one owner of the windows it opens:
// it holds them weakly (each deletes itself when closed), answers which one is open, and deletes
// those still open when it goes.
class AppNavigator final : public Navigator {
public:

    QWidget *openMenu() override;
    void openDirectionDialog() override;
    void openExercise(int n) override;
    void openInfo() override;
    void openAgreement() override;
    void openFarewell() override;
    void openHelp(HelpKind kind) override { m_help.open(kind); }
    void closeHelp(HelpKind kind) override { m_help.close(kind); }

    // The menu shown now, or null.
    QWidget *menuWindow() const;
    // Help windows of this kind that are showing.
    int helpWindowCount(HelpKind kind) const { return m_help.count(kind); }

private:
    // A window held weakly, deleted with its holder when it is still open.
    struct Owned {
        QPointer<QWidget> window;
        ~Owned() { delete window.data(); }
    };

    void showFullScreen(QWidget *window, Owned &slot);

    // Gone in the reverse order: the help windows in front first, then the screen, the menu, and
    // last the exercises, whose models the screens show.
    Exercises m_exercises;
    Owned m_menu;
    // The one full-screen window beside the menu: direction dialog, exercise, information,
    // agreement or farewell. The menu stays hidden behind the agreement screen.
    Owned m_screen;
    HelpWindows m_help;
};

} // namespace vorsani

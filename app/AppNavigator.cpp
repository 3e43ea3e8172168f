// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "AppNavigator.h"

#include "frmEinde.h"
#include "frmGebruik.h"
#include "frmInfo.h"
#include "frmKeuze.h"
#include "frmMenu.h"
#include "PupilMonitor.h"

namespace vorsani {

// Every full-screen window is made anew, shown maximised on the pupil's monitor and deletes itself
// when closed.
void AppNavigator::showFullScreen(QWidget *window, Owned &slot)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    slot.window = window;
    placeOnPupilMonitor(window, true);
    window->showMaximized();
}

QWidget *AppNavigator::openMenu()
{
    // The menu that opened the agreement screen was only hidden and is never shown again; let it
    // go, or every visit would leave one more hidden menu ticking its title.
    QPointer<QWidget> earlier = m_menu.window;
    showFullScreen(new frmMenu, m_menu);
    if (earlier)
        earlier->close();
    return m_menu.window;
}

void AppNavigator::openDirectionDialog()
{
    showFullScreen(new frmKeuze, m_screen);
}

void AppNavigator::openExercise(int n)
{
    // A screen whose data cannot be read has told the pupil and gone back to the menu: no window.
    if (QWidget *window = m_exercises.open(n))
        showFullScreen(window, m_screen);
}

void AppNavigator::openInfo()
{
    showFullScreen(new frmInfo, m_screen);
}

void AppNavigator::openAgreement()
{
    showFullScreen(new frmGebruik, m_screen);
}

void AppNavigator::openFarewell()
{
    showFullScreen(new frmEinde, m_screen);
}

QWidget *AppNavigator::menuWindow() const
{
    QWidget *menu = m_menu.window;
    return menu && menu->isVisible() ? menu : nullptr;
}

} // namespace vorsani

#include "AppNavigator.h"

#include "HelpWindow.h"
#include "MuziekHost.h"
#include "ScreenFrame.h"
#include "frmEinde.h"
#include "frmGebruik.h"
#include "frmKeuze.h"
#include "frmInfo.h"
#include "frmMenu.h"
#include "frmVorsani1.h"
#include "frmVorsani2.h"
#include "frmVorsani3.h"
#include "frmVorsani4.h"

namespace vorsani {

namespace {

// Every full-screen window is made anew, shown maximised and deletes itself when closed.
void showFullScreen(QWidget *window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->showMaximized();
}

} // namespace

AppNavigator::AppNavigator(MusicFactory makeMusic)
    : m_makeMusic(makeMusic ? std::move(makeMusic) : MusicFactory([] { return createMusicHost(); }))
{
}

AppNavigator::~AppNavigator() = default;

void AppNavigator::openMenu()
{
    showFullScreen(new frmMenu);
}

void AppNavigator::openDirectionDialog()
{
    showFullScreen(new frmKeuze);
}

void AppNavigator::openExercise(int n)
{
    // A screen whose data cannot be read has told the pupil and gone back to the menu: no window.
    QWidget *window = nullptr;
    switch (n) {
    case 1: window = frmVorsani1::open(m_oefening1); break;
    case 2: window = frmVorsani2::open(m_oefening2); break;
    case 3: window = frmVorsani3::open(m_oefening3); break;
    case 4: window = frmVorsani4::open(m_oefening4); break;
    default: return;
    }
    if (window)
        showFullScreen(window);
}

void AppNavigator::openInfo()
{
    showFullScreen(new frmInfo);
}

void AppNavigator::openAgreement()
{
    showFullScreen(new frmGebruik);
}

void AppNavigator::openFarewell()
{
    showFullScreen(new frmEinde);
}

void AppNavigator::openHelp(HelpKind kind)
{
    openHelpWindow(kind);
}

void AppNavigator::closeHelp(HelpKind kind)
{
    closeHelpWindows(kind);
}

MusicControl &AppNavigator::music()
{
    if (!m_music)
        m_music = m_makeMusic();
    return *m_music;
}

} // namespace vorsani

#include "AppNavigator.h"

#include "HelpWindow.h"
#include "MuziekHost.h"
#include "ScreenFrame.h"
#include "frmEinde.h"
#include "frmGebruik.h"
#include "frmKeuze.h"
#include "frmMenu.h"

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
    static constexpr ScreenKind kinds[] = {ScreenKind::Vorsani1, ScreenKind::Vorsani2, ScreenKind::Vorsani3,
                                           ScreenKind::Vorsani4};
    if (n < 1 || n > 4)
        return;
    showFullScreen(new ScreenFrame(kinds[n - 1]));
}

void AppNavigator::openInfo()
{
    showFullScreen(new ScreenFrame(ScreenKind::Info));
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

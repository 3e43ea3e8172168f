#include "AppNavigator.h"

#include "FreedMemory.h"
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

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

namespace vorsani {

AppNavigator::AppNavigator(MusicFactory makeMusic)
    : m_makeMusic(makeMusic ? std::move(makeMusic) : MusicFactory([] { return createMusicHost(); }))
{
    m_settled.setSingleShot(true);
    m_settled.setInterval(1000);
    QObject::connect(&m_settled, &QTimer::timeout, [] { giveBackFreedMemory(); });
    // Every window that opens or closes (splash, prompt, screens, boxes) moves the keyboard.
    if (qGuiApp)
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &m_settled, qOverload<>(&QTimer::start));
}

AppNavigator::~AppNavigator()
{
    // Help windows first: they stand in front of the screens.
    for (const QPointer<HelpWindow> &help : std::as_const(m_help))
        delete help.data();
    delete m_screen.data();
    delete m_menu.data();
}

// Every full-screen window is made anew, shown maximised and deletes itself when closed.
void AppNavigator::showFullScreen(QWidget *window, QPointer<QWidget> &slot)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    slot = window;
    window->showMaximized();
}

void AppNavigator::openMenu()
{
    // The menu that opened the agreement screen was only hidden and is never shown again; let it
    // go, or every visit would leave one more hidden menu ticking its title.
    QPointer<QWidget> earlier = m_menu;
    showFullScreen(new frmMenu, m_menu);
    if (earlier)
        earlier->close();
}

void AppNavigator::openDirectionDialog()
{
    showFullScreen(new frmKeuze, m_screen);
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

void AppNavigator::openHelp(HelpKind kind)
{
    m_help.removeIf([](const QPointer<HelpWindow> &w) { return w.isNull(); }); // those the pupil closed
    m_help.append(openHelpWindow(kind));
}

void AppNavigator::closeHelp(HelpKind kind)
{
    const QList<QPointer<HelpWindow>> open = m_help;
    for (const QPointer<HelpWindow> &help : open)
        if (help && help->kind() == kind)
            help->close();
}

int AppNavigator::helpWindowCount(HelpKind kind) const
{
    return int(std::count_if(m_help.cbegin(), m_help.cend(),
                             [kind](const QPointer<HelpWindow> &w) { return w && w->isVisible() && w->kind() == kind; }));
}

MusicControl &AppNavigator::music()
{
    if (!m_music)
        m_music = m_makeMusic();
    return *m_music;
}

QWidget *AppNavigator::menuWindow()
{
    return m_menu && m_menu->isVisible() ? m_menu.data() : nullptr;
}

} // namespace vorsani

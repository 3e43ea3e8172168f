/*
 * Writes the _MOTIF_WM_HINTS property on a window's X11 handle; without XCB support or an X11
 * connection it does nothing.
 */
#include "HelpFrameHints.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef VORSANI_HAVE_XCB
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#endif

namespace vorsani {

void askForTitleOnly(QWidget *window)
{
#ifdef VORSANI_HAVE_XCB
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    static constexpr char name[] = "_MOTIF_WM_HINTS";
    // Asking for the atom waits for the server's answer; the reply is allocated by xcb and must be
    // freed here.
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return;
    // Motif hints: flags, functions, decorations, input mode, status.
    constexpr uint32_t hasFunctions = 1, hasDecorations = 2;
    constexpr uint32_t functionMove = 4;
    constexpr uint32_t decorBorder = 2, decorTitle = 8;
    // The flags come to 3, so both following fields count: functions 4 leaves only moving,
    // decorations 10 asks for border and title.
    const std::array<uint32_t, 5> hints{hasFunctions | hasDecorations, functionMove, decorBorder | decorTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atom->atom,
                        atom->atom, 32, static_cast<uint32_t>(hints.size()), hints.data());
    xcb_flush(connection);
    std::free(atom);
#else
    Q_UNUSED(window);
#endif
}

} // namespace vorsani

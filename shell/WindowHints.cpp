// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "WindowHints.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#ifdef VORSANI_HAVE_XCB
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#endif

namespace vorsani {

namespace {

void writeHints(QWidget *window, bool resizable)
{
#ifdef VORSANI_HAVE_XCB
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    static constexpr char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return;
    // Motif hints: flags, functions, decorations, input mode, status.
    constexpr uint32_t hasFunctions = 1, hasDecorations = 2;
    constexpr uint32_t functionResize = 2, functionMove = 4;
    constexpr uint32_t decorBorder = 2, decorResizeHandle = 4, decorTitle = 8;
    const uint32_t functions = functionMove | (resizable ? functionResize : 0);
    const uint32_t decorations = decorBorder | decorTitle | (resizable ? decorResizeHandle : 0);
    const std::array<uint32_t, 5> hints{hasFunctions | hasDecorations, functions, decorations, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atom->atom,
                        atom->atom, 32, static_cast<uint32_t>(hints.size()), hints.data());
    xcb_flush(connection);
    std::free(atom);
#else
    Q_UNUSED(window);
    Q_UNUSED(resizable);
#endif
}

} // namespace

void askForTitleOnly(QWidget *window, bool resizable)
{
    writeHints(window, resizable);
    // Qt writes its own hints once more as it maps a window (for a title bar alone it asks for
    // nothing but moving and sizing); ours go after them.
    QTimer::singleShot(0, window, [window, resizable] { writeHints(window, resizable); });
}

} // namespace vorsani

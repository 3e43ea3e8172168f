// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "HelpCover.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QWidget>

#ifdef VORSANI_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace vorsani {

namespace {

#ifdef VORSANI_HAVE_XCB
xcb_connection_t *x11Connection()
{
    // Null before the application exists and when Qt runs on a platform other than X11; watch()
    // then asks for nothing and the window counts as shown.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// One filter for the whole program: Qt hands it every X event before handling it itself, and it
// passes each visibility notice to the watcher of that window. Qt has no use for them.
class CoverNotices final : public QAbstractNativeEventFilter {
public:
    static CoverNotices &instance()
    {
        static CoverNotices notices;
        return notices;
    }
    void add(xcb_window_t window, HelpCover *cover)
    {
        if (!m_installed && QCoreApplication::instance()) {
            QCoreApplication::instance()->installNativeEventFilter(this);
            m_installed = true;
        }
        m_covers.insert(window, cover);
    }
    void remove(HelpCover *cover)
    {
        // Searched by cover, not by window id: a native window made anew has another id, and the
        // entry under the old one must go too.
        m_covers.removeIf([cover](const auto &entry) { return entry.value() == cover; });
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit only marks an event sent by another client, so it is masked off: 0x8f and
        // 0x0f both count as type 15, the visibility notice.
        if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY)
            return false;
        const auto *notice = static_cast<const xcb_visibility_notify_event_t *>(message);
        // Windows nobody watches give null here. A partly covered window counts as shown.
        if (HelpCover *cover = m_covers.value(notice->window))
            cover->setCovered(notice->state == XCB_VISIBILITY_FULLY_OBSCURED);
        return false;
    }

private:
    bool m_installed = false;
    QHash<xcb_window_t, HelpCover *> m_covers;
};
#endif

} // namespace

HelpCover::HelpCover(QWidget *window) : QObject(window), m_window(window)
{
}

HelpCover::~HelpCover()
{
#ifdef VORSANI_HAVE_XCB
    // The filter keeps bare pointers, so a later notice would otherwise reach a deleted cover.
    CoverNotices::instance().remove(this);
#endif
}

void HelpCover::watch()
{
#ifdef VORSANI_HAVE_XCB
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const auto window = static_cast<xcb_window_t>(m_window->winId());
    // Added to the events Qt asked for on this window, which stay as they are.
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    if (!attributes)
        return;
    // Setting the mask replaces all this connection had selected on the window; without the old
    // bits Qt would lose its own events.
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    std::free(attributes);
    CoverNotices::instance().remove(this);
    CoverNotices::instance().add(window, this);
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
    // Requests wait in xcb's buffer until flushed.
    xcb_flush(connection);
#endif
}

void HelpCover::setCovered(bool covered)
{
    if (covered == m_covered)
        return;
    // Stored before the signal: HelpWindow::showWhereItIs() reads isCovered() in answer to it and
    // would not redraw on the old value.
    m_covered = covered;
    emit coveredChanged(covered);
}

} // namespace vorsani

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QApplication>
#include <QChildEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace fakes {

// The end of a real drag, as the window system brings it: the offscreen platform has no drag loop
// (QDrag::exec returns at once), so what the drag carries is brought to `to` here: enter, move and
// drop events at its centre, given to `to` or the nearest widget above it that takes drops.
// Nothing happens where nothing takes drops, or where the target turns the drag down.
inline void carryDrop(const QMimeData *mime, Qt::DropActions actions, QWidget *to, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget *target = to;
    while (target && !target->acceptDrops())
        target = target->parentWidget();
    if (!target)
        return;
    const QPoint at = to->mapTo(target, to->rect().center());
    QDragEnterEvent enter(at, actions, mime, button, {});
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return;
    QDragMoveEvent move(at, actions, mime, button, {});
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return;
    QDropEvent drop(at, actions, mime, button, {});
    QApplication::sendEvent(target, &drop);
}

inline void carryDrop(QDrag *drag, QWidget *to, Qt::MouseButton button = Qt::LeftButton)
{
    carryDrop(drag->mimeData(), drag->supportedActions(), to, button);
}

// What a drag started by `source` carried, kept after the drag is gone: without a drag loop the
// platform deletes a drag at the next turn of the event loop, which a finger's touches run.
class DragCatcher final : public QObject {
public:
    explicit DragCatcher(QObject *source) : m_source(source) { source->installEventFilter(this); }

    bool caught() const { return m_caught; }
    const QMimeData *mimeData() const { return &m_mime; }
    Qt::DropActions actions() const { return m_actions; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_source && event->type() == QEvent::ChildAdded) {
            // Told while the child is still being made: whether it is a drag shows later.
            static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
        } else if (auto *drag = qobject_cast<QDrag *>(watched); drag && event->type() == QEvent::DeferredDelete) {
            if (const QMimeData *carried = drag->mimeData()) {
                for (const QString &format : carried->formats())
                    m_mime.setData(format, carried->data(format));
            }
            m_actions = drag->supportedActions();
            m_caught = true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QObject *m_source;
    QMimeData m_mime;
    Qt::DropActions m_actions;
    bool m_caught = false;
};

} // namespace fakes

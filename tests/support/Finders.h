// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace fakes {

// The child of `parent` with this objectName, or nullptr. Tests QVERIFY the result.
template <typename T = QWidget>
T *child(const QObject *parent, const QString &name)
{
    return parent ? parent->findChild<T *>(name) : nullptr;
}

// The one top-level widget with this objectName, or nullptr.
template <typename T = QWidget>
T *window(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            if (auto *t = qobject_cast<T *>(w))
                return t;
    return nullptr;
}

// Runs `step` with the real box named `name` ("messageBox", "inputBox") as soon as it waits, from
// inside the box's own loop, as a pupil answers it. The step must close the box; the test checks
// what it saw once the box has returned.
inline void whenWaiting(const QString &name, std::function<void(QDialog *)> step)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, name, step = std::move(step)] {
        auto *box = window<QDialog>(name);
        if (!box || !box->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        step(box);
    });
    poll->start(0);
}

// What a screen reader would call `widget`: its accessible name, else what Qt derives (a button's
// text, a label's text).
inline QString spokenName(QWidget *widget)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(widget);
    return a ? a->text(QAccessible::Name).trimmed() : QString();
}

// The controls of `window` the keyboard can reach (shown now or not) that a screen reader could not
// name, by objectName (class name when it has none). Parts that hand their focus to another control,
// and popups of their own, are left to that control.
inline QStringList unnamedControls(QWidget *window)
{
    QStringList unnamed;
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (w->window() != window || w->focusProxy() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (spokenName(w).isEmpty())
            unnamed << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    }
    return unnamed;
}

} // namespace fakes

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "ClickLabel.h"

#include "Accessible.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace vorsani {

ClickLabel::ClickLabel(QWidget *parent)
    : QLabel(parent)
{
    // Tab only: a click with the mouse must not pull the keyboard away from the box being typed in.
    setFocusPolicy(Qt::TabFocus);
    presentAsButton(this, "clicked");
    markFocus(this, MarkPlace::Edge);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Like a button: the click counts when the mouse is let go over the control.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click && isEnabled())
        emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) {
        QLabel::keyPressEvent(event); // arrows and the rest go on to the screen
        return;
    }
    event->accept();
    if (isEnabled() && (m_repeatsWhileHeld || !event->isAutoRepeat()))
        emit clicked();
}

} // namespace vorsani

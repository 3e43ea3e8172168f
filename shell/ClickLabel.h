// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QLabel>

namespace vorsani {

// A picture or text that reacts to a click, as the toolbar icons and the links do.
// A disabled one ignores clicks. The keyboard reaches it with Tab, and Enter or Space clicks it;
// while it has the focus a dotted frame shows where the keyboard is (markFocus).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);

    // A held Enter or Space clicks once, as on a button; with `repeats` every repeat of the key
    // clicks again.
    void setRepeatsWhileHeld(bool repeats) { m_repeatsWhileHeld = repeats; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_pressed = false;
    bool m_repeatsWhileHeld = false;
};

} // namespace vorsani

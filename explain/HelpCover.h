// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QObject>

class QWidget;

namespace vorsani {

// Tells a window when the window system has it wholly covered by other windows and when some of
// it shows again (X11 visibility notices, for windows that ask for them). A covered help window
// goes on scrolling without drawing. Where the window system says nothing (other platforms, or a
// compositing window manager, which never reports a window covered) the window counts as shown.
class HelpCover final : public QObject {
    Q_OBJECT
public:
    // Watches `window`; it asks for the notices once its native window is made (watch()).
    explicit HelpCover(QWidget *window);
    ~HelpCover() override;

    bool isCovered() const { return m_covered; }
    // What a notice says; public so that a platform without notices, and tests, can say it too.
    void setCovered(bool covered);

    // Asks for the notices of the window's native window, making it if need be: before it is
    // first shown, and again whenever it is made anew.
    void watch();

signals:
    void coveredChanged(bool covered);

private:
    QWidget *m_window;
    bool m_covered = false;
};

} // namespace vorsani

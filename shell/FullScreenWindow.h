// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QWidget>

class QScreen;

#include <functional>

namespace vorsani {

// A grey window without close, minimise or maximise buttons, as every full-screen screen is. It makes
// the play area first: a child of the designed size (the play area and the room below it) into which
// the screen builds all its controls at their designed places. The window keeps the play area in its
// middle when it is maximised or made larger than designed, however large the window is (tiled,
// or sized by a compositor). It is built at the fit factor of the pupil's monitor; moved or
// maximised onto another monitor it takes that monitor along as the pupil's and is laid out
// again at its factor (Rescale.h).
class FullScreenWindow : public QWidget {
    Q_OBJECT
public:
    FullScreenWindow(const QString &objectName, const QString &caption, QWidget *parent = nullptr);

    QWidget *playArea() const { return m_playArea; }
    // The fit factor the window is laid out at now.
    double factor() const { return m_factor; }

signals:
    // Laid out again at another factor, on another monitor (what lies over it follows).
    void laidOutAgain();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void centrePlayArea();
    void monitorChanged(QScreen *monitor);

    QWidget *m_playArea = nullptr;
    double m_factor = 1.0;
    bool m_followsMonitor = false;
};

// Turns down a close request from outside the program (the window manager's close box, Alt+F4)
// while `refusing` says so, or always without it: the pupil leaves a full-screen window only
// through its own controls, and some window managers (openbox among them) keep a close box
// whatever the window asks for. The program's own close() always goes through.
class CloseRefuser final : public QObject {
public:
    explicit CloseRefuser(QObject *window, std::function<bool()> refusing = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool()> m_refusing;
};

// Brings back a window that is minimised (a key or a button of the window manager): it has no
// button to bring it back, and on a desktop without a task bar the pupil would be left before a
// black screen, or, for a box that blocks every window, before a screen that takes nothing.
// With Back::Maximised (a full-screen window) it also comes back when it loses its maximised
// state (a double click on the title bar), and it always comes back maximised.
class KeepInSight final : public QObject {
public:
    enum class Back { AsItWas, Maximised };
    KeepInSight(QWidget *window, Back back);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Back m_back;
};

} // namespace vorsani

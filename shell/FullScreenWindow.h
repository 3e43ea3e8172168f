#pragma once

#include <QWidget>

namespace vorsani {

// A grey window without close, minimise or maximise buttons, as every full-screen screen is. It makes
// the play area first: a child of the designed size (the play area and the room below it) into which
// the screen builds all its controls at their designed places. The window keeps the play area in its
// middle when it is maximised or made larger than designed.
class FullScreenWindow : public QWidget {
    Q_OBJECT
public:
    FullScreenWindow(const QString &objectName, const QString &caption, QWidget *parent = nullptr);

    QWidget *playArea() const { return m_playArea; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void centrePlayArea();

    QWidget *m_playArea = nullptr;
};

// Turns down a close request from outside the program: the pupil leaves a full-screen window only
// through its own controls, and some window managers (openbox among them) keep a close box
// whatever the window asks for.
class CloseRefuser final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Brings a window that is minimised or loses its maximised state (a key of the window manager, a
// double click on the title bar) back to maximised: it has no button to bring it back, and on a
// desktop without a task bar a minimised screen would leave the pupil before a black screen.
class KeepMaximised final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace vorsani

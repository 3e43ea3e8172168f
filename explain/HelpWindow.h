// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "HelpScroll.h"
#include "Navigator.h"

#include <QFrame>
#include <QImage>
#include <QPointer>
#include <QWidget>

class QPushButton;
class QTimer;

namespace vorsani {

class HelpCover;
class HelpWindow;

// One more help window of this kind, not modal, in front of the screen the pupil is on.
// It deletes itself when closed; whoever opens it keeps it weakly.
HelpWindow *openHelpWindow(HelpKind kind);

// What tells the six help windows apart.
struct HelpRow {
    const char *objectName;
    const char *caption;
    const char *file;
};
const HelpRow &helpRow(HelpKind kind);

// The visible box: shows the last finished image whole, never a half-drawn one.
class HelpBox : public QFrame {
    Q_OBJECT
public:
    explicit HelpBox(QWidget *parent = nullptr);
    void present(const QImage &finished);
    const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};

// A small fixed window in which the help text of one screen scrolls up like film credits.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(HelpKind kind, QWidget *parent = nullptr);

    HelpKind kind() const { return m_kind; }
    const HelpScroll &scroll() const { return m_scroll; }
    const HelpCanvas &canvas() const { return m_canvas; }

    void tmrVeld_Timer();  // one scroll step; public so tests and demos can drive it
    void cmdEinde_Click();

    // Whether the pupil can see the text: shown, on a screen and not wholly covered. A tick of a
    // window whose text is out of sight moves the text on without drawing it.
    bool textSeen() const;

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Openen();
    void giveKeyboardBack();
    QPoint designedPlace() const;
    // Its inside at its designed place over the screen it belongs to.
    void placeOverScreen();
    // Draws the text where it stands now, when it comes back into sight after ticks not drawn.
    void showWhereItIs();
    // The screen it belongs to moved, or was laid out again on another monitor: the window goes
    // along to its place over that screen's play area, at that screen's factor.
    void followScreen();
    void refit();

    HelpKind m_kind;
    HelpBox *picEinde;
    QPushButton *cmdEinde;
    QTimer *tmrVeld;
    HelpScroll m_scroll;
    HelpCanvas m_canvas;
    HelpCover *m_cover;
    bool m_behind = false; // ticks went by that the box did not show
    double m_factor; // the fit factor it is laid out at
    QPointer<QWidget> m_followed; // the screen it belongs to, once it shows
};

} // namespace vorsani

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "FullScreenWindow.h"

#include "Accessible.h"
#include "Look.h"
#include "PupilMonitor.h"
#include "Rescale.h"
#include "Twips.h"
#include "WindowHints.h"

#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace vorsani {

FullScreenWindow::FullScreenWindow(const QString &objectName, const QString &caption, QWidget *parent)
    : QWidget(parent), m_factor(fitFactor())
{
    installEventFilter(new CloseRefuser(this));
    installEventFilter(new KeepInSight(this, KeepInSight::Back::Maximised));
    setObjectName(objectName);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    presentAsScreen(this, caption.trimmed()); // named by its caption while the title moves
    setFill(this, Colour::LightGrey);
    // Room for the play area and what lies just below it, when the window is not maximised yet.
    resize(designedWindowSize());

    m_playArea = new QWidget(this);
    m_playArea->setObjectName(QStringLiteral("playArea"));
    m_playArea->setFixedSize(designedWindowSize());
}

void FullScreenWindow::showEvent(QShowEvent *event)
{
    // Before the window is mapped: no minimise or maximise box that would do nothing (the pupil
    // leaves through the screen's own controls); maximised and sized by the window manager still.
    if (!event->spontaneous())
        askForTitleOnly(this, true);
    if (!m_followsMonitor && windowHandle()) {
        m_followsMonitor = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &FullScreenWindow::monitorChanged);
    }
    QWidget::showEvent(event);
}

// The window manager put the window on another monitor (the one under the pointer), or the pupil
// or teacher moved it there: that monitor is the pupil's now, and the window fits it.
void FullScreenWindow::monitorChanged(QScreen *monitor)
{
    if (!monitor || !isVisible())
        return;
    setPupilMonitor(monitor);
    if (fitFactor() == m_factor)
        return;
    rescaleWindow(this, m_factor, fitFactor());
    m_factor = fitFactor();
    centrePlayArea();
    emit laidOutAgain();
}

void FullScreenWindow::resizeEvent(QResizeEvent *event)
{
    centrePlayArea();
    QWidget::resizeEvent(event);
}

void FullScreenWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        centrePlayArea();
    QWidget::changeEvent(event);
}

void FullScreenWindow::centrePlayArea()
{
    if (!m_playArea)
        return; // a resize while the window is still being made
    // The play area stands in the middle of a maximised window (or of one made larger than
    // designed); what lies below it (the answer panel of exercises 1 and 4) stays below it.
    // Room of no more than the frame's allowance is left as it is, so on the designed screen
    // everything stays exactly in its place.
    // Each way on its own: a window that is tiled, or sized by a compositor as it likes, and is
    // wider (or higher) than designed has its play area in the middle that way too.
    const bool maximised = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    const QSize designed = designedWindowSize();
    const QSize spare = size() - twSize(kPlayAreaWidth, kPlayAreaHeight);
    const auto offset = [&](int room, bool larger) {
        return (maximised || larger) && room > px(kFrameAllowance) ? room / 2 : 0;
    };
    // The answer panel below the play area stays inside the window, even if the play area
    // then stands a little above the middle.
    const int belowRoom = std::max(0, height() - tw(kContentBottom));
    m_playArea->move(offset(spare.width(), width() > designed.width()),
                     std::min(offset(spare.height(), height() > designed.height()), belowRoom));
}

CloseRefuser::CloseRefuser(QObject *window, std::function<bool()> refusing)
    : QObject(window), m_refusing(std::move(refusing))
{
}

bool CloseRefuser::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close && event->spontaneous() && (!m_refusing || m_refusing())) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

KeepInSight::KeepInSight(QWidget *window, Back back) : QObject(window), m_back(back) {}

namespace {

void comeBack(QWidget *window, KeepInSight::Back back)
{
    if (!window->isVisible())
        return;
    if (back == KeepInSight::Back::Maximised) {
        if (window->windowState() == Qt::WindowMaximized)
            return;
        window->setWindowState(Qt::WindowMaximized);
    } else {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    window->raise();
    window->activateWindow();
}

} // namespace

bool KeepInSight::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::WindowStateChange)
        return QObject::eventFilter(watched, event);
    auto *window = static_cast<QWidget *>(watched);
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent *>(event)->oldState();
    const Qt::WindowStates now = window->windowState();
    const bool minimised = now & Qt::WindowMinimized;
    const bool madeSmaller = m_back == Back::Maximised && (before & Qt::WindowMaximized)
                             && !(now & (Qt::WindowMaximized | Qt::WindowFullScreen));
    if (minimised || madeSmaller) // once the window system has finished its own change
        QTimer::singleShot(0, window, [window, back = m_back] { comeBack(window, back); });
    return QObject::eventFilter(watched, event);
}

} // namespace vorsani

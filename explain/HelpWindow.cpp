// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "HelpWindow.h"

#include "Accessible.h"
#include "Folders.h"
#include "FullScreenWindow.h"
#include "HelpCover.h"
#include "Look.h"
#include "Rescale.h"
#include "Twips.h"
#include "WindowHints.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>

namespace vorsani {

namespace {

constexpr std::array<HelpRow, 6> kHelpRows{{
    {"frmHelp", "   UITLEG  BIJ   VORSANI  -  HOOFDMENU", "Help.txt"},
    {"frmHelp1", "   UITLEG  BIJ   VORSANI  -  OEFENING  1", "Help1.txt"},
    {"frmHelp2", "   UITLEG  BIJ   VORSANI  -  OEFENING  2", "Help2.txt"},
    {"frmHelp3", "   UITLEG  BIJ   VORSANI  -  OEFENING  3", "Help3.txt"},
    {"frmHelp4", "   UITLEG  BIJ   VORSANI  -  OEFENING  4", "Help4.txt"},
    {"frmHelp5", "   UITLEG  BIJ   VORSANI  -  INFORMATIE", "Help5.txt"},
}};

// The box, in twips, has a sunken border of 2 designed pixels all round; the lines scroll inside it.
constexpr int kBoxWidth = 8415;
constexpr int kBoxHeight = 4215;
constexpr int kBoxBorder = 2;

// Worked out when used, at the fit factor of that moment.
int boxBorder()
{
    return px(kBoxBorder);
}
QSize boxSize()
{
    return twSize(kBoxWidth, kBoxHeight);
}
QSize innerSize()
{
    return boxSize() - QSize(2 * boxBorder(), 2 * boxBorder());
}
QSize windowSize()
{
    return twSize(8415, 4920);
}
// The same inner height at the designed size: the scroll counts its ticks in these pixels.
constexpr int kDesignedInnerHeight = twDesigned(kBoxHeight) - 2 * kBoxBorder;

// Where the play area of a full-screen window stands on the screen; a window of another kind
// has it at the top left of its client area.
QRect playAreaOnScreen(const QWidget *window)
{
    const auto *screen = qobject_cast<const FullScreenWindow *>(window);
    const QWidget *area = screen ? screen->playArea() : window;
    return {area->mapToGlobal(QPoint(0, 0)), twSize(kPlayAreaWidth, kPlayAreaHeight)};
}

// The screen window a help window was opened from, if it is still there.
QWidget *screenBehind(const QWidget *help)
{
    const QWindow *handle = help->windowHandle();
    const QWindow *owner = handle ? handle->transientParent() : nullptr;
    if (!owner)
        return nullptr;
    return QWidget::find(owner->winId());
}

} // namespace

const HelpRow &helpRow(HelpKind kind)
{
    const auto index = static_cast<size_t>(kind);
    return kHelpRows.at(index < kHelpRows.size() ? index : 0);
}

HelpWindow *openHelpWindow(HelpKind kind)
{
    auto *window = new HelpWindow(kind);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Kept in front of the screen whose help icon was clicked: it has no task-bar entry,
    // so a help window that slid behind a full-screen window could not be found again.
    QWindow *owner = nullptr;
    if (QWidget *active = QApplication::activeWindow()) {
        owner = active->windowHandle();
        if (owner && qobject_cast<HelpWindow *>(active))
            owner = owner->transientParent(); // the screen behind that help window
    }
    if (owner) {
        window->winId();
        window->windowHandle()->setTransientParent(owner);
    }
    window->show();
    window->raise();
    // The pupil asked for it: the keyboard goes along, so "Sluiten" can be pressed once it shows.
    window->activateWindow();
    return window;
}

HelpBox::HelpBox(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(boxBorder());
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_image = helpSurface(innerSize(), Qt::black);
}

void HelpBox::present(const QImage &finished)
{
    blockCopy(m_image, finished);
    update(contentsRect());
}

void HelpBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), m_image);
}

HelpWindow::HelpWindow(HelpKind kind, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_kind(kind),
      picEinde(new HelpBox(this)),
      cmdEinde(button(this, "cmdEinde", QStringLiteral("Sluiten"), {3720, 4320, 1215, 495}, Font::arial(15.75),
                      Colour::Cyan, Colour::LightCyan, 0)),
      tmrVeld(new QTimer(this)),
      m_scroll(helpDataPath(QString::fromLatin1(helpRow(kind).file)), kDesignedInnerHeight, HelpCanvas::linePitch(),
               innerSize().width()),
      m_canvas(innerSize()),
      m_cover(new HelpCover(this)),
      m_factor(fitFactor())
{
    const HelpRow &row = helpRow(kind);
    setObjectName(QString::fromLatin1(row.objectName));
    setWindowTitle(QString::fromLatin1(row.caption));
    setFixedSize(windowSize());
    setFill(this, Colour::LightGrey);
    // Until the text has passed once there is no "Sluiten", and the window manager's close box or
    // Alt+F4 is turned down as well. The screen that opened it can still close it.
    installEventFilter(new CloseRefuser(this, [this] { return !m_scroll.closeVisible(); }));

    picEinde->setObjectName(QStringLiteral("picEinde"));
    picEinde->setGeometry(QRect(QPoint(0, 0), boxSize()));
    // The scroll is painted; a screen reader reads the whole text behind it from the start.
    presentAsScreen(this, QString::fromLatin1(row.caption).trimmed());
    presentAsText(picEinde, [](const QWidget *box) {
        const auto *help = static_cast<const HelpWindow *>(box->window());
        return spokenText(help->scroll().HelpRegels().join(QLatin1Char('\n')));
    });
    picEinde->setFocusPolicy(Qt::StrongFocus);
    markFocus(picEinde, MarkPlace::Edge);
    // The window already says the caption.
    setSpoken(picEinde, QStringLiteral("Uitleg"), QStringLiteral("Met Escape ga je terug naar het scherm achter dit venster."));
    picEinde->setFocus();

    connect(cmdEinde, &QPushButton::clicked, this, &HelpWindow::cmdEinde_Click);

    tmrVeld->setObjectName(QStringLiteral("tmrVeld"));
    tmrVeld->setTimerType(Qt::PreciseTimer); // the text keeps its pace: a coarse timer may come 5 % early
    connect(tmrVeld, &QTimer::timeout, this, &HelpWindow::tmrVeld_Timer);
    connect(m_cover, &HelpCover::coveredChanged, this, &HelpWindow::showWhereItIs);

    Openen();
}

QPoint HelpWindow::designedPlace() const
{
    // 3000,2400 twips from the top left of the play area of the screen it belongs to, wherever
    // that play area stands; without one, from the top left of the screen.
    if (const QWidget *owner = screenBehind(this))
        return playAreaOnScreen(owner).topLeft() + twPoint(3000, 2400);
    const QScreen *on = screen() ? screen() : QGuiApplication::primaryScreen();
    return (on ? on->geometry().topLeft() : QPoint()) + twPoint(3000, 2400);
}

void HelpWindow::placeOverScreen()
{
    // move() places the frame, known only once the window manager has framed the window (until
    // then the two are one): asked for the same place once the window is up, it would land one
    // title bar lower under openbox.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    move(designedPlace() - QPoint(frame.left(), frame.top()));
}

void HelpWindow::Openen()
{
    placeOverScreen();
    // The file was read and the lines put below the box by the scroll itself.
    m_canvas.TekenAchtergrond();
    tmrVeld->start(100);
    cmdEinde->hide();
}

void HelpWindow::tmrVeld_Timer()
{
    // The pace is the scroll's, seen or not: "Sluiten" comes after the same ticks either way.
    const bool seen = textSeen();
    if (seen)
        m_canvas.compose(m_scroll);
    if (m_scroll.advance()) {
        tmrVeld->stop();
        Openen();
        cmdEinde->show();
        cmdEinde->setFocus(Qt::TabFocusReason); // Enter or Space closes the help from the keyboard
    }
    if (seen)
        picEinde->present(m_canvas.picBuffer());
    m_behind = !seen;
}

bool HelpWindow::textSeen() const
{
    if (!isVisible() || isMinimized() || m_cover->isCovered())
        return false;
    const QRect box(picEinde->mapToGlobal(QPoint(0, 0)), picEinde->size());
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.cbegin(), screens.cend(),
                       [&box](const QScreen *s) { return s->geometry().intersects(box); });
}

void HelpWindow::showWhereItIs()
{
    if (!m_behind || !textSeen())
        return;
    m_canvas.compose(m_scroll);
    picEinde->present(m_canvas.picBuffer());
    m_behind = false;
}

void HelpWindow::cmdEinde_Click()
{
    tmrVeld->stop();
    close();
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    giveKeyboardBack();
}

bool HelpWindow::focusNextPrevChild(bool next)
{
    // Until "Sluiten" shows there is nothing here to Tab to: Tab leaves, as Escape does.
    if (cmdEinde->isHidden()) {
        giveKeyboardBack();
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

// The window goes on scrolling; the keyboard goes back to the screen behind it, as a click on
// that screen would.
void HelpWindow::giveKeyboardBack()
{
    if (QWidget *behind = screenBehind(this))
        behind->activateWindow();
}

void HelpWindow::showEvent(QShowEvent *event)
{
    askForTitleOnly(this); // before the window is mapped, so no box ever shows
    m_cover->watch();
    if (!event->spontaneous())
        placeOverScreen(); // the screen it belongs to is known by now
    if (auto *screen = qobject_cast<FullScreenWindow *>(screenBehind(this)); screen && !m_followed) {
        m_followed = screen;
        connect(screen, &FullScreenWindow::laidOutAgain, this, &HelpWindow::followScreen);
        screen->installEventFilter(this);
        screen->playArea()->installEventFilter(this);
    }
    QWidget::showEvent(event);
    showWhereItIs();
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move && m_followed
        && (watched == m_followed || watched == static_cast<FullScreenWindow *>(m_followed.data())->playArea()))
        followScreen();
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::followScreen()
{
    if (!isVisible())
        return;
    if (m_factor != fitFactor())
        refit();
    placeOverScreen();
}

// Laid out again at the factor of now, in place: the box, "Sluiten" and the text, which goes on
// from where it stood.
void HelpWindow::refit()
{
    rescaleWindow(this, m_factor, fitFactor());
    m_factor = fitFactor();
    // The window and the box exactly as made at this factor, so that the text's image fills the box.
    setFixedSize(windowSize());
    picEinde->setLineWidth(boxBorder());
    picEinde->setGeometry(QRect(QPoint(0, 0), boxSize()));
    m_scroll.refit(innerSize().width());
    m_canvas = HelpCanvas(innerSize());
    m_canvas.TekenAchtergrond();
    m_behind = true;
    showWhereItIs();
}

void HelpWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    showWhereItIs(); // dragged back onto a screen
}

void HelpWindow::closeEvent(QCloseEvent *event)
{
    tmrVeld->stop();
    QWidget::closeEvent(event);
}

} // namespace vorsani

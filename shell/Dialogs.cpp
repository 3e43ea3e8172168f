// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Dialogs.h"

#include "Accessible.h"
#include "FullScreenWindow.h"
#include "Look.h"
#include "PupilMonitor.h"

#include <QApplication>
#include <QEvent>
#include <QMoveEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace vorsani {

namespace {

// A box opens over the middle of its window (of the pupil's monitor without one), wherever the
// pupil's eye is. It is placed as it is shown, before the window system maps it: showing it earlier
// to measure it would cost the box its modality. A window that the window manager has not yet
// maximised when the box shows (the menu under the name prompt) is followed: the box stays over its
// middle as the window grows or moves, until the pupil moves the box.
// Some window managers give a box a minimise button; minimised, a box that blocks every window
// would be out of sight with no task bar to bring it back. It comes straight back instead.
template <typename Box>
class CentredBox final : public Box {
public:
    template <typename... Args>
    explicit CentredBox(Args &&...args) : Box(std::forward<Args>(args)...)
    {
        this->installEventFilter(new KeepInSight(this, KeepInSight::Back::AsItWas));
        if (QWidget *anchor = this->parentWidget())
            anchor->installEventFilter(this);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        Box::showEvent(event); // a message box settles its size here
        centre();
    }

    void moveEvent(QMoveEvent *event) override
    {
        Box::moveEvent(event);
        // The window manager's own placement, reported once the box is up, can be of a place asked
        // for before the window under it grew (the menu being maximised, openbox): asked again
        // now, the middle holds.
        if (event->spontaneous() && !m_placedByWindowManager) {
            m_placedByWindowManager = true;
            centre();
        }
    }

    void resizeEvent(QResizeEvent *event) override
    {
        Box::resizeEvent(event);
        // A late report of the window system can carry the box's size from before its layout
        // (openbox under load: 100 x 30 for a moment), and a place reckoned from that stays off
        // the middle; when the true size comes back, the box is placed again, unless moved since.
        if (this->isVisible() && this->geometry().topLeft() == m_placedAt)
            centre();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool anchorChanged = watched == this->parentWidget()
                                   && (event->type() == QEvent::Resize || event->type() == QEvent::Move);
        // Where the box's inside stands, not its frame: the frame becomes known only once the
        // window manager has framed the box, and that alone is no move of the pupil's.
        if (anchorChanged && this->isVisible() && this->geometry().topLeft() == m_placedAt)
            centre();
        return Box::eventFilter(watched, event);
    }

private:
    // The box's inside over the middle of its window's inside.
    void centre()
    {
        const QWidget *anchor = this->parentWidget();
        const QScreen *monitor = pupilMonitor();
        const QRect area = anchor ? anchor->geometry() : (monitor ? monitor->availableGeometry() : QRect());
        m_placedAt = area.center() - QPoint(this->width() / 2, this->height() / 2);
        // move() places the frame; until the box is framed the two are one.
        this->move(m_placedAt - (this->geometry().topLeft() - this->pos()));
    }

    QPoint m_placedAt; // of the inside
    bool m_placedByWindowManager = false;
};

// The window a box belongs to: it keeps the box in front of that window.
QWidget *ownerOf(QWidget *parent)
{
    return parent ? parent->window() : nullptr;
}

// The keyboard stays with a waiting box: where the window system gives it to a window clicked
// beside the box, the box takes it back, or every key the pupil typed would be lost on a screen
// that takes none. A Wayland compositor knows nothing of modal boxes (sway gives the keyboard to
// the window clicked), and there a window cannot ask for the keyboard (with Qt 6.4 that needs Qt's
// private interfaces for an activation token); a window that comes up does get it, so the box's
// window goes and comes back at once.
void keepKeyboard(QDialog *box, QWindow *now)
{
    QWindow *mine = box->windowHandle();
    const bool blocked = now && mine && now != mine
                         && (now->type() == Qt::Window || now->type() == Qt::Dialog || now->type() == Qt::Tool);
    if (!blocked)
        return;
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        QTimer::singleShot(0, box, [mine] {
            mine->hide();
            mine->show();
        });
    } else {
        box->activateWindow();
    }
}

// Waits until the box is closed. While it waits, no window takes a click or a key, whatever the
// window system does, and the keyboard stays with the box. A box whose window is destroyed under
// it goes with that window: the guard then says so, and nothing is left to free twice.
bool waitFor(const QPointer<QDialog> &box)
{
    box->setWindowModality(Qt::ApplicationModal);
    const QMetaObject::Connection keyboardBack = QObject::connect(
        qApp, &QGuiApplication::focusWindowChanged, box, [box](QWindow *now) { keepKeyboard(box, now); });
    const int result = box->exec();
    QObject::disconnect(keyboardBack);
    return !box.isNull() && result == QDialog::Accepted;
}

// The side of the style's message icon at the designed size.
constexpr int kMessageIconSize = 32;

// A message icon drawn afresh at its size, so it stays sharp however large: a yellow warning
// triangle with an exclamation mark, or a blue disc with an i.
QPixmap messageIcon(Dialogs::Icon icon, int side, qreal ratio)
{
    QPixmap picture(QSize(side, side) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
    const qreal rim = std::max(1.0, s / 32.0);
    if (icon == Dialogs::Icon::Exclamation) {
        const QPolygonF triangle{{s / 2, s * 0.06}, {s * 0.97, s * 0.92}, {s * 0.03, s * 0.92}};
        p.setPen(QPen(Colour::Black, rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Colour::Yellow);
        p.drawPolygon(triangle);
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::Black);
        p.drawRoundedRect(QRectF(s * 0.455, s * 0.32, s * 0.09, s * 0.34), s * 0.04, s * 0.04);
        p.drawEllipse(QPointF(s / 2, s * 0.78), s * 0.055, s * 0.055);
    } else {
        p.setPen(QPen(Colour::DarkBlue, rim));
        p.setBrush(Colour::Blue);
        p.drawEllipse(QRectF(rim / 2, rim / 2, s - rim, s - rim));
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::White);
        p.drawEllipse(QPointF(s / 2, s * 0.27), s * 0.07, s * 0.07);
        p.drawRoundedRect(QRectF(s * 0.44, s * 0.4, s * 0.12, s * 0.4), s * 0.03, s * 0.03);
    }
    return picture;
}

} // namespace

void QtDialogs::message(QWidget *parent, const QString &title, const QString &text, Icon icon)
{
    auto *box = new CentredBox<QMessageBox>(icon == Icon::Exclamation ? QMessageBox::Warning
                                                                      : QMessageBox::Information,
                                            title, text, QMessageBox::Ok, ownerOf(parent));
    const QPointer<QDialog> guard(box);
    box->setObjectName(QStringLiteral("messageBox"));
    box->setFont(Font::arial(9)); // grows with the screens
    // The numerals of the text (the solutions, a rule that was broken) read letter by letter.
    if (auto *said = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        setSpoken(said, text);
    if (fitFactor() != 1.0) // the style's icon has one size, 32 pixels; it grows with the text
        box->setIconPixmap(messageIcon(icon, px(kMessageIconSize), box->devicePixelRatioF()));
    // A window manager cuts a title that is wider than its box; keep the box as wide as the title.
    const int titleWidth = QFontMetrics(box->font()).horizontalAdvance(title) * 3 / 2 + px(80);
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    waitFor(guard);
    delete guard.data();
}

std::optional<QString> QtDialogs::prompt(QWidget *parent, const QString &title, const QString &label)
{
    auto *box = new CentredBox<QInputDialog>(ownerOf(parent));
    const QPointer<QDialog> guard(box);
    box->setObjectName(QStringLiteral("inputBox"));
    box->setFont(Font::arial(9));
    box->setWindowTitle(title);
    box->setLabelText(label);
    box->setTextValue(QString());
    box->setInputMode(QInputDialog::TextInput);
    // The program speaks Dutch, also on its buttons.
    box->setCancelButtonText(QStringLiteral("Annuleren"));
    std::optional<QString> answer;
    if (waitFor(guard))
        answer = box->textValue();
    delete guard.data();
    return answer;
}

template <>
Dialogs &Seam<Dialogs>::production()
{
    static QtDialogs real;
    return real;
}

} // namespace vorsani

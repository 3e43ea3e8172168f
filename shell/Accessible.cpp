#include "Accessible.h"

#include "Look.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>

namespace vorsani {

void setSpoken(QWidget *widget, const QString &name, const QString &description)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
    if (!description.isEmpty() && widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

namespace {

// Lives as a child of the control it listens to, so it goes when the control goes.
class EnterPresses final : public QObject {
public:
    EnterPresses(QWidget *control, QAbstractButton *button) : QObject(control), m_button(button) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_button && m_button->isEnabled()
                && m_button->isVisible()) {
                // The option the keyboard is on is the one taken, even before Space marked it.
                if (auto *option = qobject_cast<QRadioButton *>(watched); option && !option->isChecked())
                    option->click();
                m_button->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QAbstractButton> m_button;
};

// Lets the control paint itself, then draws the frame over it.
class FocusMark final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            widget->update();
        if (event->type() != QEvent::Paint || !widget->hasFocus())
            return QObject::eventFilter(watched, event);
        static_cast<QObject *>(widget)->event(event); // the control's own painting first; filters are not run again
        QPainter p(widget);
        drawFocusMark(p, widget->rect(), MarkPlace::InsideBevel);
        return true;
    }
};

} // namespace

void markFocus(QWidget *widget)
{
    widget->installEventFilter(new FocusMark(widget));
}

void pressOnEnter(QWidget *control, QAbstractButton *button)
{
    control->installEventFilter(new EnterPresses(control, button));
}

} // namespace vorsani

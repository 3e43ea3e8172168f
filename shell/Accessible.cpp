// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Accessible.h"

#include "Look.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QMouseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>

namespace vorsani {

// Tells Qt's accessibility layer what the program's own widgets are and shows where the keyboard
// is. The presentAs functions store a description per widget in one shared table; when Qt asks for
// an accessible interface, ourFactory looks the widget up there and builds the matching one, or
// leaves the widget to Qt. Marks, caret and Enter handling are event filters owned by a widget
// they serve. Another filter, on the application, records whether a key or the mouse was used
// last, which showsFocusMark reads. Present a widget before its interface is first asked for,
// since Qt keeps the interface it made.
QAccessibleInterface *announcerInterface(QObject *object); // Announcer.cpp

// Works through the text in runs of letters and copies everything between them unchanged. "Deel
// XIV" gives "Deel X I V": "Deel" has letters outside the seven, "XIV" has none. The test is
// case-sensitive and does not look at the order of the letters, so "xiv" stays whole, and a lone
// "I" gets no space.
QString spokenText(const QString &text)
{
    static const QString roman = QStringLiteral("IVXLCDM");
    QString spoken;
    // A numeral of n letters grows to 2n - 1 characters, so twice the length holds even a text
    // that is one long numeral.
    spoken.reserve(text.size() * 2);
    for (qsizetype at = 0; at < text.size();) {
        if (!text.at(at).isLetter()) {
            spoken += text.at(at++);
            continue;
        }
        // A word: spelled when it is a numeral, every letter one of the seven.
        qsizetype end = at;
        bool numeral = true;
        for (; end < text.size() && text.at(end).isLetter(); ++end)
            numeral = numeral && roman.contains(text.at(end));
        for (qsizetype i = at; i < end; ++i) {
            if (numeral && i > at)
                spoken += QLatin1Char(' ');
            spoken += text.at(i);
        }
        at = end;
    }
    return spoken;
}

void setSpoken(QWidget *widget, const QString &name, const QString &description)
{
    const QString spokenName = spokenText(name);
    // The widget holds the spoken form, so that form is compared; comparing the plain name would
    // see a change at every call for a text with a numeral in it.
    if (widget->accessibleName() != spokenName)
        widget->setAccessibleName(spokenName);
    const QString spokenDescription = spokenText(description);
    // An empty description leaves the one set earlier in place.
    if (!spokenDescription.isEmpty() && widget->accessibleDescription() != spokenDescription)
        widget->setAccessibleDescription(spokenDescription);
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
            // With the button gone, disabled or hidden, Enter falls through to the control as an
            // ordinary key.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_button && m_button->isEnabled()
                && m_button->isVisible()) {
                // The option the keyboard is on is the one taken, even before Space marked it.
                if (auto *option = qobject_cast<QRadioButton *>(watched); option && !option->isChecked())
                    option->click();
                // Comes after the option's click, so whatever the button starts already finds the
                // new choice. Returning true keeps the key from the control itself.
                m_button->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The button is not owned here and may be destroyed before the control; the pointer then turns
    // null and Enter is left alone.
    QPointer<QAbstractButton> m_button;
};

// Lets the control paint itself, then draws the frame over it.
class FocusMark final : public QObject {
public:
    FocusMark(QWidget *widget, MarkPlace place) : QObject(widget), m_place(place) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = static_cast<QWidget *>(watched);
        // A style need not repaint a control on a focus change, so the repaint is asked for here;
        // without it an old mark could stay behind.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            widget->update();
        if (event->type() != QEvent::Paint || !showsFocusMark(widget))
            return QObject::eventFilter(watched, event);
        // The cast is needed because event() is public in QObject but protected in QWidget. The
        // call has to finish before the painter below is opened, as a widget takes one painter at
        // a time.
        static_cast<QObject *>(widget)->event(event); // the control's own painting first; filters are not run again
        QPainter p(widget);
        drawFocusMark(p, widget->rect(), m_place);
        // The control has already painted; letting the event go on would paint it again, over the
        // mark.
        return true;
    }

private:
    MarkPlace m_place;
};

// What a widget presents itself as, kept until the widget goes.
struct Presentation {
    QAccessible::Role role = QAccessible::Button;
    QByteArray signal;                       // pressed by emitting this
    QString name;                            // a fixed name for a window
    QString (*text)(const QWidget *) = nullptr; // a painted text
};

QHash<const QObject *, Presentation> &presentations()
{
    static QHash<const QObject *, Presentation> table;
    return table;
}

// A later call for the same widget replaces its entry. The clean-up is connected at the first
// call, and it matters because the table is keyed by address: a left-over entry could be taken for
// that of a new object at the same address.
void present(QWidget *widget, Presentation how)
{
    if (!presentations().contains(widget))
        QObject::connect(widget, &QObject::destroyed, [widget] { presentations().remove(widget); });
    presentations().insert(widget, std::move(how));
}

// A control that is pressed through the Action interface as the keyboard or the mouse would.
class Pressable final : public QAccessibleWidget {
public:
    Pressable(QWidget *w, QAccessible::Role role, QByteArray signal)
        : QAccessibleWidget(w, role), m_signal(std::move(signal)) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (role() == QAccessible::Link)
            s.linked = true;
        return s;
    }

    // Without a name of its own a text is named by what it shows, as a label would be.
    QString text(QAccessible::Text t) const override
    {
        QString said = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && said.isEmpty())
            if (const auto *label = qobject_cast<const QLabel *>(widget()))
                said = label->text();
        return said;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Queued, so the call from the screen reader returns at once even when the click opens a
        // box that waits for an answer. The signal is found by name at run time, so a misspelt
        // name shows up when the control is pressed, not when the program is built.
        if (widget()->isEnabled())
            QMetaObject::invokeMethod(widget(), m_signal.constData(), Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    QByteArray m_signal;
};

// A window that a screen reader names with its fixed caption while its title moves.
class Screen final : public QAccessibleWidget {
public:
    Screen(QWidget *w, QString name) : QAccessibleWidget(w, QAccessible::Window), m_name(std::move(name)) {}

    QString text(QAccessible::Text t) const override
    {
        // A name set on the widget itself goes before the caption.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return m_name;
        return QAccessibleWidget::text(t);
    }

private:
    QString m_name;
};

// The whole of a painted text, offered as read-only text from its start.
class PaintedText final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    PaintedText(QWidget *w, QString (*text)(const QWidget *))
        : QAccessibleWidget(w, QAccessible::EditableText), m_text(text) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: with two base classes the text interface lies at another address than
        // the object's start, and the caller gets a bare pointer.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    // Asked afresh at each call, so a text that has changed is read as it stands now.
    QString all() const { return m_text(widget()); }

    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return m_cursor; }
    void setCursorPosition(int position) override { m_cursor = position; }
    // The end is exclusive: of "Hallo", 1 to 3 gives "al".
    QString text(int start, int end) const override { return all().mid(start, end - start); }
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    int characterCount() const override { return int(all().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is reported as one run without attributes, whatever the offset.
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        Q_UNUSED(offset);
        return {};
    }

private:
    QString (*m_text)(const QWidget *);
    int m_cursor = 0;
};

// Marks whether the keyboard is what the pupil uses now, and redraws the focused control when
// that changes so its mark comes or goes.
class InputWatch final : public QObject {
public:
    using QObject::QObject;
    bool keyboard = false;

protected:
    // An application filter runs before the receiver sees the event, so a Tab press has set the
    // flag by the time the focus moves and the next control draws its mark at once. The second
    // press of a double click reaches a widget as a DblClick event, hence both mouse types.
    // Nothing is held back.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress)
            set(true);
        else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            set(false);
        return QObject::eventFilter(watched, event);
    }

private:
    void set(bool on)
    {
        // One key press can pass here more than once, for the window and for the widget, and a
        // held key repeats; only a real change causes a redraw.
        if (keyboard == on)
            return;
        keyboard = on;
        if (QWidget *focus = QApplication::focusWidget())
            focus->update();
    }
};

// Null until installAccessibleRoles has run with an application present; until then no keyboard
// mark shows.
InputWatch *inputWatch = nullptr;

// Draws the caret on the read-back label while the box it reads back has the keyboard.
class ReadBackCaret final : public QObject {
public:
    ReadBackCaret(QLabel *label, QWidget *box) : QObject(label), m_label(label), m_box(box)
    {
        label->installEventFilter(this);
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            m_label->update();
        if (watched != m_label || event->type() != QEvent::Paint || !m_box || !m_box->hasFocus())
            return QObject::eventFilter(watched, event);
        static_cast<QObject *>(m_label)->event(event); // the label's text first
        const QFontMetrics metrics(m_label->font());
        // Reckons where the label put its text, taken as one line in the label's font. With the
        // text starting at 10 and 30 wide, right() is 39, and with px(2) at 2 pixels the caret
        // fills columns 41 and 42. An empty text has right() at 9, so the caret stands at 11.
        const QRect text = QStyle::alignedRect(m_label->layoutDirection(), m_label->alignment(),
                                               QSize(metrics.horizontalAdvance(m_label->text()), metrics.height()),
                                               m_label->contentsRect());
        QPainter p(m_label);
        const int x = text.right() + px(2);
        p.fillRect(QRect(x, text.top(), px(2), text.height()), m_label->palette().color(QPalette::WindowText));
        return true;
    }

private:
    QLabel *m_label;
    QPointer<QWidget> m_box;
};

// Returning null lets Qt go on to its own interfaces. A painted text is tested before the role, so
// its function decides the interface. The cast to QWidget holds because present() takes nothing
// else into the table.
QAccessibleInterface *ourFactory(const QString &, QObject *object)
{
    if (QAccessibleInterface *notice = announcerInterface(object))
        return notice;
    const auto found = presentations().constFind(object);
    if (found == presentations().cend())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    if (found->text)
        return new PaintedText(w, found->text);
    if (found->role == QAccessible::Window)
        return new Screen(w, found->name);
    return new Pressable(w, found->role, found->signal);
}

void startUp()
{
    installAccessibleRoles();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startUp)

void installAccessibleRoles()
{
    // A second call would add the factory again and put a second watch in place of the first.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&ourFactory);
    if (QCoreApplication *app = QCoreApplication::instance()) {
        inputWatch = new InputWatch(app);
        app->installEventFilter(inputWatch);
    }
}

bool keyboardFocusVisible()
{
    return inputWatch && inputWatch->keyboard;
}

bool showsFocusMark(const QWidget *widget)
{
    return widget->hasFocus() && keyboardFocusVisible();
}

void presentAsButton(QWidget *widget, const char *signal)
{
    present(widget, {QAccessible::Button, QByteArray(signal), {}, nullptr});
}

void presentAsLink(QWidget *widget, const char *signal)
{
    present(widget, {QAccessible::Link, QByteArray(signal), {}, nullptr});
}

void presentAsScreen(QWidget *window, const QString &caption)
{
    present(window, {QAccessible::Window, {}, caption, nullptr});
}

void presentAsText(QWidget *widget, QString (*text)(const QWidget *))
{
    present(widget, {QAccessible::StaticText, {}, {}, text});
}

void showCaretWhileFocused(QLabel *readBack, QWidget *box)
{
    // The label owns the filter, which installs itself on both widgets, so the pointer need not be
    // kept.
    new ReadBackCaret(readBack, box);
}

void markFocus(QWidget *widget, MarkPlace place)
{
    // Of several filters on one widget the last installed runs first. This one stops paint events
    // and EnterPresses stops key presses, so a control can carry both in either order.
    widget->installEventFilter(new FocusMark(widget, place));
}

void pressOnEnter(QWidget *control, QAbstractButton *button)
{
    control->installEventFilter(new EnterPresses(control, button));
}

} // namespace vorsani

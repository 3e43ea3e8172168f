#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

// What a screen reader says of a control, and the keys that make a screen usable without a mouse.
namespace vorsani {

// Gives `widget` the name a screen reader reads (its visible Dutch text, or an icon's tooltip) and,
// when not empty, a description. Only a change is passed on, so a redraw does not make the reader repeat.
void setSpoken(QWidget *widget, const QString &name, const QString &description = QString());

// Draws the keyboard's mark (drawFocusMark) inside `widget` while it has the focus, where the
// style's own mark is too faint for a child to see.
void markFocus(QWidget *widget);

// Enter on `control` (an option, a check box) presses `button`, the button that closes its frame.
// On an option Enter first chooses that option.
void pressOnEnter(QWidget *control, QAbstractButton *button);

} // namespace vorsani

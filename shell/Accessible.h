// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Look.h"

#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

// What a screen reader says of a control, and the keys that make a screen usable without a mouse.
namespace vorsani {

// What a screen reader is given of a text: every Roman numeral of two letters or more with a space
// between its letters ("XIV" as "X I V"), so that a voice says its letters instead of reading it
// as a word, which a Dutch voice mumbles. Everything else stays as it stands; the screen shows
// the text itself.
QString spokenText(const QString &text);

// Gives `widget` the name a screen reader reads (its visible Dutch text, or an icon's tooltip) and,
// when not empty, a description, both as spokenText. Only a change is passed on, so a redraw does
// not make the reader repeat.
void setSpoken(QWidget *widget, const QString &name, const QString &description = QString());

// Draws the keyboard's mark (drawFocusMark) at `place` on `widget` while it shows it (showsFocusMark):
// over the style's own mark, too faint for a child to see, or on a control the program draws itself.
// Every control that the keyboard reaches shows its place this one way.
void markFocus(QWidget *widget, MarkPlace place = MarkPlace::InsideBevel);

// Enter on `control` (an option, a check box) presses `button`, the button that closes its frame.
// On an option Enter first chooses that option.
void pressOnEnter(QWidget *control, QAbstractButton *button);

} // namespace vorsani

namespace vorsani {

// The role and actions a screen reader, switch access or voice control find on our own controls:
// clickable pictures and texts are push buttons (or links) with a Press action, the screens are
// windows named with their fixed caption, a painted text offers its whole text. Installed once
// when the application starts, before any widget is asked for.
void installAccessibleRoles();

// `widget` presses by emitting its signal `signal` (a name without arguments, as "clicked").
void presentAsButton(QWidget *widget, const char *signal);
// `widget` is a link that opens by emitting its signal `signal`.
void presentAsLink(QWidget *widget, const char *signal);
// A window whose title moves: a screen reader names it with the fixed `caption`.
void presentAsScreen(QWidget *window, const QString &caption);
// A painted text: the screen reader reads `text()` of it, from the start, line by line.
void presentAsText(QWidget *widget, QString (*text)(const QWidget *));

// While `box` has the keyboard, `readBack` (a label that shows what is typed in it) draws a caret
// after its text, for a box that lies out of sight.
void showCaretWhileFocused(QLabel *readBack, QWidget *box);

// True once the keyboard is in use and until the mouse is pressed again: only then does a control
// draw the mark of the keyboard's place, as browsers show :focus-visible.
bool keyboardFocusVisible();

// True while `widget` has the focus and the keyboard is in use: then it shows the keyboard's mark.
bool showsFocusMark(const QWidget *widget);

} // namespace vorsani

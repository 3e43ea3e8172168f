// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

// Without a display Qt ends the program with its own words ("This application failed to start
// because no Qt platform plugin could be initialized. Reinstalling the application may fix this
// problem.") and an abort (status 134). The program says plainly that it needs a graphical session
// instead, and ends with status 1.
namespace vorsani {

// False, after a line on standard error, when nothing says there is a display: no platform asked
// for (QT_QPA_PLATFORM), and neither DISPLAY nor WAYLAND_DISPLAY set.
bool graphicalSessionThere();

// While QApplication is made: if its platform cannot start (a display that does not answer), the
// program's line instead of Qt's, and the end. What Qt says meanwhile is held and passed on when
// the platform has started.
class DisplayNeeded {
public:
    DisplayNeeded();
    ~DisplayNeeded(); // passes on what was held
    DisplayNeeded(const DisplayNeeded &) = delete;
    DisplayNeeded &operator=(const DisplayNeeded &) = delete;

    // The line said when no display could be reached, with the display asked for.
    static QByteArray words();

private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QByteArray file;
        QByteArray function;
        int line;
        QString text;
    };
    static void hold(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QtMessageHandler m_before;
    static QList<Held> s_held;
};

} // namespace vorsani

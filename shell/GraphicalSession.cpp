// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "GraphicalSession.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace vorsani {

namespace {

QByteArray shown(const char *variable)
{
    const QByteArray value = qgetenv(variable);
    return value.isEmpty() ? QByteArrayLiteral("not set") : value;
}

} // namespace

// Static because Qt's message handler is a plain function pointer: hold gets no object to store
// into.
QList<DisplayNeeded::Held> DisplayNeeded::s_held;

bool graphicalSessionThere()
{
    // The platform variable counts even when set to nothing; an empty DISPLAY or WAYLAND_DISPLAY
    // counts as not set.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    std::fputs("vorsani: Vorsani needs a graphical session: start it on a desktop (neither DISPLAY nor "
               "WAYLAND_DISPLAY is set)\n",
               stderr);
    return false;
}

QByteArray DisplayNeeded::words()
{
    return "vorsani: Vorsani needs a graphical session: no display could be reached (DISPLAY " + shown("DISPLAY")
           + ", WAYLAND_DISPLAY " + shown("WAYLAND_DISPLAY") + ")\n";
}

DisplayNeeded::DisplayNeeded() : m_before(qInstallMessageHandler(hold))
{
}

DisplayNeeded::~DisplayNeeded()
{
    // The earlier handler goes back first: with hold still installed, each message passed on below
    // would be appended to the list being walked.
    qInstallMessageHandler(m_before);
    for (const Held &held : std::as_const(s_held)) {
        // The context keeps bare pointers into `held`, so the list is cleared only after the loop.
        const QMessageLogContext context(held.file.constData(), held.line, held.function.constData(),
                                         held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    s_held.clear();
}

void DisplayNeeded::hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt's last word when no platform could start; what it said before it is its reasons.
    if (type == QtFatalMsg) {
        const QByteArray line = words();
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        // _Exit runs no destructors or exit handlers and need not flush, so the line is pushed out
        // here. Returning instead would let Qt abort after a fatal message.
        std::fflush(stderr);
        std::_Exit(1);
    }
    // The context's texts are copied into byte arrays, as its pointers need not outlive this call.
    s_held.append({type, context.category, context.file, context.function, context.line, text});
}

} // namespace vorsani

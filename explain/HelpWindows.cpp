// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "HelpWindows.h"

#include "HelpWindow.h"

#include <algorithm>

namespace vorsani {

// Holds the open help windows weakly, adding one per open() and dropping the null entries first.
// Since the windows have no parent here to delete them, the destructor deletes those still alive;
// deleting a null pointer does nothing.
HelpWindows::~HelpWindows()
{
    for (const QPointer<HelpWindow> &help : std::as_const(m_open))
        delete help.data();
}

void HelpWindows::open(HelpKind kind)
{
    m_open.removeIf([](const QPointer<HelpWindow> &w) { return w.isNull(); }); // those the pupil closed
    m_open.append(openHelpWindow(kind));
}

void HelpWindows::close(HelpKind kind)
{
    // Walks a copy, so the loop stays valid should closing a window lead to a change in m_open.
    const QList<QPointer<HelpWindow>> open = m_open;
    for (const QPointer<HelpWindow> &help : open)
        if (help && help->kind() == kind)
            help->close();
}

int HelpWindows::count(HelpKind kind) const
{
    return int(std::count_if(m_open.cbegin(), m_open.cend(),
                             [kind](const QPointer<HelpWindow> &w) { return w && w->isVisible() && w->kind() == kind; }));
}

} // namespace vorsani

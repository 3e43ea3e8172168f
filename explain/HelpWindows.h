// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Navigator.h"

#include <QList>
#include <QPointer>

namespace vorsani {

class HelpWindow;

// The help windows that are open, of every kind: each click opens one more, the screen that
// leaves closes those of its kind, and those still open go with this.
class HelpWindows {
public:
    HelpWindows() = default;
    ~HelpWindows();
    HelpWindows(const HelpWindows &) = delete;
    HelpWindows &operator=(const HelpWindows &) = delete;

    void open(HelpKind kind);
    void close(HelpKind kind);
    // Help windows of this kind that are showing.
    int count(HelpKind kind) const;

private:
    // Held weakly: a help window deletes itself when the pupil closes it.
    QList<QPointer<HelpWindow>> m_open;
};

} // namespace vorsani

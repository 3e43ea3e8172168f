// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "MemoryGiveBack.h"

#include "FreedMemory.h"

#include <QGuiApplication>
#include <QPixmapCache>
#include <QWindow>

namespace vorsani {

void MemoryGiveBack::settle()
{
    // Qt keeps what its style drew for each control in the pixmap cache, under the control's own
    // palette: the controls of a closed screen never ask again, and every visit to an exercise would
    // add its own, up to the cache's 10 MB. What the new window needs is drawn again on demand.
    QPixmapCache::clear();
    giveBackFreedMemory();
}

MemoryGiveBack::MemoryGiveBack()
{
    m_settled.setSingleShot(true);
    m_settled.setInterval(1000);
    QObject::connect(&m_settled, &QTimer::timeout, [] { settle(); });
    // Every window that opens or closes (splash, prompt, screens, boxes) moves the keyboard.
    if (qGuiApp)
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &m_settled, qOverload<>(&QTimer::start));
}

} // namespace vorsani

#include "MemoryGiveBack.h"

#include "FreedMemory.h"

#include <QGuiApplication>
#include <QWindow>

namespace vorsani {

MemoryGiveBack::MemoryGiveBack()
{
    m_settled.setSingleShot(true);
    m_settled.setInterval(1000);
    QObject::connect(&m_settled, &QTimer::timeout, [] { giveBackFreedMemory(); });
    // Every window that opens or closes (splash, prompt, screens, boxes) moves the keyboard.
    if (qGuiApp)
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &m_settled, qOverload<>(&QTimer::start));
}

} // namespace vorsani

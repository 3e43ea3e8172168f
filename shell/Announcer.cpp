// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Announcer.h"

#include "Accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vorsani {

namespace {

const char *const kName = "announcer";

// Its own class name, so the accessibility factory is asked for it before the one for plain widgets.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *window) : QWidget(window)
    {
        setObjectName(QLatin1String(kName));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0); // takes no room and paints nothing
        m_flush.setSingleShot(true);
        m_flush.setInterval(0);
        connect(&m_flush, &QTimer::timeout, this, &Announcer::flush);
    }

    void add(const QString &text)
    {
        if (text.isEmpty())
            return;
        m_pending << text;
        m_flush.start();
    }

    QString last() const { return m_last; }

private:
    void flush()
    {
        m_last = m_pending.join(QLatin1Char(' '));
        m_pending.clear();
        // Hidden, renamed and shown again: the showing is what the screen reader reads.
        hide();
        setAccessibleName(spokenText(m_last));
        if (window()->isVisible())
            show();
    }

    QTimer m_flush;
    QStringList m_pending;
    QString m_last;
};

Announcer *announcerOf(QWidget *onScreen, bool make)
{
    if (!onScreen)
        return nullptr;
    QWidget *window = onScreen->window();
    // Searched below the window too: a screen may move its controls onto a stage of its own.
    if (auto *found = dynamic_cast<Announcer *>(window->findChild<QWidget *>(QLatin1String(kName))))
        return found;
    return make ? new Announcer(window) : nullptr;
}

} // namespace

void announce(QWidget *onScreen, const QString &text)
{
    if (Announcer *a = announcerOf(onScreen, true))
        a->add(text);
}

QString lastAnnounced(QWidget *onScreen)
{
    const Announcer *a = announcerOf(onScreen, false);
    return a ? a->last() : QString();
}

// The role a screen reader presents on becoming visible; the name carries the words.
QAccessibleInterface *announcerInterface(QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w || w->objectName() != QLatin1String(kName) || !dynamic_cast<Announcer *>(w))
        return nullptr;
    return new QAccessibleWidget(w, QAccessible::Notification);
}

} // namespace vorsani

#include "Announcer.moc"

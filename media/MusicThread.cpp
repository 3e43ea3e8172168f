// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "MusicThread.h"

#include "MuziekHost.h"

#include <QDeadlineTimer>
#include <QThread>

namespace vorsani {

namespace {
// At the end of the run a sound server that hangs may keep the thread; the program does not wait for it.
constexpr int TeardownWaitMs = 3000;
} // namespace

MusicThread::MusicThread(PlayerFactory makePlayer, SetUp setUp, QObject *parent)
    : QObject(parent), m_thread(new QThread), m_anchor(new QObject)
{
    setObjectName(QStringLiteral("frmMuziek"));
    m_thread->setObjectName(QStringLiteral("muziek"));
    m_anchor->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_anchor, &QObject::deleteLater);
    m_thread->start();
    ++m_pending;
    QMetaObject::invokeMethod(m_anchor, [this, setUp, makePlayer = std::move(makePlayer)] {
        m_ready = makePlayer();
        if (setUp == SetUp::Now)
            setUpHost();
        tellState();
    }, Qt::QueuedConnection);
}

MusicThread::~MusicThread()
{
    QMetaObject::invokeMethod(m_anchor, [this] {
        delete m_host; // its teardown stops a playing tune, on this thread like every other call
        m_host = nullptr;
        m_ready.reset(); // a player readied for a set-up that never came
        QThread::currentThread()->quit();
    }, Qt::QueuedConnection);
    if (m_thread->wait(QDeadlineTimer(TeardownWaitMs)))
        delete m_thread;
    // Otherwise the thread is left to the end of the process rather than destroyed while it runs.
}

void MusicThread::send(std::function<void(MuziekHost &)> command)
{
    ++m_pending;
    QMetaObject::invokeMethod(m_anchor, [this, command = std::move(command)] {
        if (!m_host)
            setUpHost();
        command(*m_host);
        tellState();
    }, Qt::QueuedConnection);
}

void MusicThread::setUpHost()
{
    m_host = new MuziekHost(std::move(m_ready)); // its set-up starts the start tune
}

void MusicThread::tellState()
{
    const MidiPlayer::State now = m_host ? m_host->MediaPlayer1().state() : m_ready->state();
    QMetaObject::invokeMethod(this, [this, now] {
        --m_pending;
        m_state = now;
        emit commandDone(now);
    }, Qt::QueuedConnection);
}

std::optional<bool> MusicThread::muziekAan() const
{
    if (m_pending > 0)
        return std::nullopt;
    return m_state == MidiPlayer::State::Playing;
}

void MusicThread::StartMuziek()
{
    send([](MuziekHost &host) { host.StartMuziek(); });
}

void MusicThread::MuziekAanUit()
{
    send([](MuziekHost &host) { host.MuziekAanUit(); });
}

void MusicThread::KiesMuziek()
{
    // The number as it is now: the pupil may pick another option before the thread gets to it.
    send([track = m_txtMuziek](MuziekHost &host) { host.KiesMuziek(track); });
}

} // namespace vorsani

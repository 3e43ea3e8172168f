#include "AudioSoundPlayer.h"

#include "WavImage.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>

namespace vorsani {

namespace {

// Runs until the sound has had its full duration and the sink, if any, has played what it holds.
// User input stays queued meanwhile, so clicks made during a sound come afterwards, in order.
class SoundWait : public QObject {
public:
    explicit SoundWait(qint64 durationMs)
    {
        m_duration.setSingleShot(true);
        m_duration.setInterval(std::chrono::milliseconds(durationMs));
        connect(&m_duration, &QTimer::timeout, this, [this] {
            m_timeUp = true;
            // A sink that never reports its end must not hold the program for long.
            m_end.start(m_drained ? m_tailMs : m_tailMs + 250);
        });
        m_end.setSingleShot(true);
        connect(&m_end, &QTimer::timeout, &m_loop, &QEventLoop::quit);
    }

    // Call right after the sink was started.
    void watch(QAudioSink *sink, const QAudioFormat &format)
    {
        // A sink that failed at once has stopped already; the sound's duration alone then counts.
        m_drained = sink->state() == QAudio::StoppedState;
        // Otherwise what the sink still holds when it has taken the last bytes is heard after that.
        if (!m_drained)
            m_tailMs = std::min<qint64>(format.durationForBytes(sink->bufferSize()) / 1000, 250);
        connect(sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            if (m_drained || (state != QAudio::IdleState && state != QAudio::StoppedState))
                return;
            m_drained = true;
            if (m_timeUp)
                m_end.start(m_tailMs);
        });
    }

    void run()
    {
        m_duration.start();
        m_loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QEventLoop m_loop;
    QTimer m_duration;
    QTimer m_end;
    qint64 m_tailMs = 0;
    bool m_timeUp = false;
    bool m_drained = true;
};

} // namespace

AudioSoundPlayer::AudioSoundPlayer()
{
    // The audio backend meets the sound server now, once, and not when the first card turns.
    QMediaDevices::defaultAudioOutput();
}

void AudioSoundPlayer::play(const QByteArray &wav)
{
    auto sound = decodeWav(wav);
    if (!sound)
        return;

    SoundWait wait(sound->durationMs());
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(sound->format)) {
        wait.run();
        return;
    }

    auto *sink = new QAudioSink(device, sound->format);
    auto *pcm = new QBuffer(sink);
    pcm->setData(sound->pcm);
    pcm->open(QIODevice::ReadOnly);
    sink->start(pcm);
    wait.watch(sink, sound->format);
    wait.run();
    sink->stop();
    // Destroying a sink may run the event loop with user input let through; the caller's loop does it later.
    sink->deleteLater();
}

} // namespace vorsani

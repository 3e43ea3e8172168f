#include "Geluid.h"

#include "Folders.h"
#include "WavImage.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>

namespace vorsani {

namespace {

SoundPlayer *&fakePlayer()
{
    static SoundPlayer *fake = nullptr;
    return fake;
}

// Runs until the sound has had its full duration and the sink, if any, has drained.
// User input stays queued meanwhile, so clicks made during a sound come afterwards, in order.
class SoundWait : public QObject {
public:
    explicit SoundWait(qint64 durationMs)
    {
        m_duration.setSingleShot(true);
        m_duration.setInterval(std::chrono::milliseconds(durationMs));
        connect(&m_duration, &QTimer::timeout, this, [this] { m_timeUp = true; finishIfDone(); });
        // A sink that never reports its end must not hold the program.
        m_guard.setSingleShot(true);
        m_guard.setInterval(std::chrono::milliseconds(durationMs + 2000));
        connect(&m_guard, &QTimer::timeout, &m_loop, &QEventLoop::quit);
    }

    // Call right after the sink was started.
    void watch(QAudioSink *sink)
    {
        // A sink that failed at once has stopped already; the sound's duration alone then counts.
        m_drained = sink->state() == QAudio::StoppedState;
        connect(sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            if (state == QAudio::IdleState || state == QAudio::StoppedState) {
                m_drained = true;
                finishIfDone();
            }
        });
    }

    void run()
    {
        m_duration.start();
        m_guard.start();
        m_loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

private:
    void finishIfDone()
    {
        if (m_timeUp && m_drained)
            m_loop.quit();
    }

    QEventLoop m_loop;
    QTimer m_duration;
    QTimer m_guard;
    bool m_timeUp = false;
    bool m_drained = true;
};

} // namespace

QByteArray LeesGeluid(const QString &name)
{
    QFile file(effectPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray sound;
    char block[1024];
    for (;;) {
        const qint64 n = file.read(block, sizeof block);
        if (n < 0)
            return {};
        if (n == 0)
            break;
        sound.append(block, qsizetype(n));
    }
    return sound;
}

void SpeelGeluid(const QByteArray &wav)
{
    soundPlayer().play(wav);
}

SoundPlayer &soundPlayer()
{
    static AudioSoundPlayer real;
    return fakePlayer() ? *fakePlayer() : real;
}

void setSoundPlayer(SoundPlayer *fake)
{
    fakePlayer() = fake;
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

    QBuffer pcm(&sound->pcm);
    pcm.open(QIODevice::ReadOnly);
    QAudioSink sink(device, sound->format);
    sink.start(&pcm);
    wait.watch(&sink);
    wait.run();
    sink.stop();
}

} // namespace vorsani

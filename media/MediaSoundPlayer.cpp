#include "MediaSoundPlayer.h"

#include "LibrarySymbol.h"

#include <sndfile.h>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace vorsani {

namespace {

// The libsndfile functions the decoder uses, opened when the first sound is prepared; the header
// only gives the types, nothing is linked. It stays loaded for the rest of the run.
struct SndfileLibrary {
    decltype(&sf_open_virtual) open_virtual;
    decltype(&sf_close) close;
    decltype(&sf_readf_short) readf_short;

    static const SndfileLibrary *get()
    {
        static const SndfileLibrary *const loaded = load();
        return loaded;
    }

private:
    static const SndfileLibrary *load()
    {
        void *handle = dlopen("libsndfile.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return nullptr;
        static SndfileLibrary library;
        QString missing;
        resolveSymbol(handle, "sf_open_virtual", library.open_virtual, missing);
        resolveSymbol(handle, "sf_close", library.close, missing);
        resolveSymbol(handle, "sf_readf_short", library.readf_short, missing);
        if (!missing.isEmpty()) {
            dlclose(handle);
            return nullptr;
        }
        return &library;
    }
};

// libsndfile reads through these callbacks from a byte array instead of a file.
struct MemoryReader {
    const QByteArray &bytes;
    sf_count_t position = 0;
};

sf_count_t memoryLength(void *user)
{
    return static_cast<MemoryReader *>(user)->bytes.size();
}

sf_count_t memorySeek(sf_count_t offset, int whence, void *user)
{
    auto *reader = static_cast<MemoryReader *>(user);
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = reader->position;
    else if (whence == SEEK_END)
        base = reader->bytes.size();
    const sf_count_t target = base + offset;
    if (target < 0 || target > reader->bytes.size())
        return -1;
    reader->position = target;
    return target;
}

sf_count_t memoryRead(void *buffer, sf_count_t count, void *user)
{
    auto *reader = static_cast<MemoryReader *>(user);
    const sf_count_t n = std::clamp<sf_count_t>(reader->bytes.size() - reader->position, 0, count);
    std::memcpy(buffer, reader->bytes.constData() + reader->position, size_t(n));
    reader->position += n;
    return n;
}

sf_count_t memoryWrite(const void *, sf_count_t, void *)
{
    return 0;
}

sf_count_t memoryTell(void *user)
{
    return static_cast<MemoryReader *>(user)->position;
}

// Owns one open libsndfile handle.
class SoundFile {
public:
    SoundFile(const SndfileLibrary &library, MemoryReader &reader) : m_library(library)
    {
        SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
        m_handle = m_library.open_virtual(&io, SFM_READ, &m_info, &reader);
    }
    ~SoundFile()
    {
        if (m_handle)
            m_library.close(m_handle);
    }
    SoundFile(const SoundFile &) = delete;
    SoundFile &operator=(const SoundFile &) = delete;

    bool isOpen() const { return m_handle != nullptr; }
    const SF_INFO &info() const { return m_info; }
    sf_count_t readFrames(short *into, sf_count_t frames) { return m_library.readf_short(m_handle, into, frames); }

private:
    const SndfileLibrary &m_library;
    SF_INFO m_info{};
    SNDFILE *m_handle = nullptr;
};

bool isPcmWav(const SF_INFO &info)
{
    const int type = info.format & SF_FORMAT_TYPEMASK;
    const int codec = info.format & SF_FORMAT_SUBMASK;
    const bool pcm = codec == SF_FORMAT_PCM_U8 || codec == SF_FORMAT_PCM_S8 || codec == SF_FORMAT_PCM_16
                     || codec == SF_FORMAT_PCM_24 || codec == SF_FORMAT_PCM_32;
    return (type == SF_FORMAT_WAV || type == SF_FORMAT_WAVEX) && pcm && info.channels >= 1 && info.channels <= 8
           && info.samplerate >= 1000 && info.samplerate <= 192000 && info.frames > 0;
}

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

qint64 MediaSoundPlayer::Sound::durationMs() const
{
    return rate > 0 ? (frames * 1000 + rate - 1) / rate : 0;
}

std::optional<MediaSoundPlayer::Sound> MediaSoundPlayer::decode(const QByteArray &wav)
{
    const SndfileLibrary *library = SndfileLibrary::get();
    if (wav.isEmpty() || !library)
        return std::nullopt;
    MemoryReader reader{wav};
    SoundFile file(*library, reader);
    if (!file.isOpen() || !isPcmWav(file.info()))
        return std::nullopt;
    const SF_INFO &info = file.info();
    Sound sound;
    sound.rate = info.samplerate;
    sound.channels = info.channels;
    const sf_count_t wanted = std::min<sf_count_t>(info.frames, sf_count_t(info.samplerate) * MaxSeconds);
    sound.pcm.resize(qsizetype(wanted) * info.channels * qsizetype(sizeof(short)));
    sound.frames = file.readFrames(reinterpret_cast<short *>(sound.pcm.data()), wanted);
    if (sound.frames <= 0)
        return std::nullopt;
    sound.pcm.truncate(qsizetype(sound.frames) * info.channels * qsizetype(sizeof(short)));
    return sound;
}

struct MediaSoundPlayer::Output {};

MediaSoundPlayer::MediaSoundPlayer() = default;
MediaSoundPlayer::~MediaSoundPlayer() = default;

void MediaSoundPlayer::prepare()
{
    if (m_output)
        return;
    m_output = std::make_unique<Output>();
    SndfileLibrary::get();
    // The audio backend meets the sound server now, once, and not when the first card turns.
    QMediaDevices::defaultAudioOutput();
}

void MediaSoundPlayer::play(const QByteArray &wav)
{
    prepare();
    const std::optional<Sound> sound = decode(wav);
    if (!sound)
        return;

    SoundWait wait(sound->durationMs());
    QAudioFormat format;
    format.setSampleRate(sound->rate);
    format.setChannelCount(sound->channels);
    format.setSampleFormat(QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format)) {
        wait.run();
        return;
    }

    auto *sink = new QAudioSink(device, format);
    auto *pcm = new QBuffer(sink);
    pcm->setData(sound->pcm);
    pcm->open(QIODevice::ReadOnly);
    sink->start(pcm);
    wait.watch(sink, format);
    wait.run();
    sink->stop();
    // Destroying a sink may run the event loop with user input let through; the caller's loop does it later.
    sink->deleteLater();
}

} // namespace vorsani

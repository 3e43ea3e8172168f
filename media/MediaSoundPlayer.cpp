// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "MediaSoundPlayer.h"

#include "LibrarySymbol.h"
#include "SoundOutput.h"

#include <sndfile.h>

#include <QEventLoop>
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

// What the output may take beyond the sound's own length to tell its end: the server's or the
// device's latency. A server that stops answering in the middle holds the game no longer.
constexpr int TailMs = 100;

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

MediaSoundPlayer::MediaSoundPlayer() = default;

MediaSoundPlayer::~MediaSoundPlayer()
{
    // The outputs' threads end before what their calls reach.
    m_server.reset();
    m_alsa.reset();
}

void MediaSoundPlayer::prepare()
{
    m_prepared = true;
    SndfileLibrary::get();
    // Only starts connecting: the server's answer comes to the connection's own thread. One that
    // refused is asked again when the next game gets ready.
    if (!m_server || m_server->state() == SoundOutput::State::Failed)
        m_server = SoundOutput::server();
}

bool MediaSoundPlayer::onServer() const
{
    return m_server && m_server->state() == SoundOutput::State::Ready;
}

SoundOutput *MediaSoundPlayer::output()
{
    if (m_server && m_server->state() == SoundOutput::State::Ready)
        return m_server.get();
    if (m_server && m_server->state() == SoundOutput::State::Connecting)
        return nullptr; // no answer yet: this sound is not heard
    // No sound server: the sound card itself.
    if (!m_alsa)
        m_alsa = SoundOutput::alsa();
    return m_alsa.get();
}

// One sound being waited for, on the player's thread.
struct MediaSoundPlayer::Wait {
    quint64 serial = 0;
    qint64 durationMs = 0;
    QEventLoop loop;
    QTimer timeUp;
};

void MediaSoundPlayer::play(const QByteArray &wav)
{
    if (!m_prepared)
        prepare();
    std::optional<Sound> decoded = decode(wav);
    if (!decoded)
        return;
    const auto sound = std::make_shared<const Sound>(std::move(*decoded));

    // Until the sound has ended, or its time is up: user input stays queued meanwhile, so clicks
    // made during a sound come afterwards, in order, while windows repaint and timers tick.
    Wait wait;
    wait.serial = ++m_serial;
    wait.durationMs = sound->durationMs();
    wait.timeUp.setSingleShot(true);
    wait.timeUp.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wait.timeUp, &QTimer::timeout, &wait.loop, &QEventLoop::quit);
    SoundOutput *output = this->output();
    const quint64 serial = wait.serial;
    const auto back = [this, serial](bool ended) {
        QMetaObject::invokeMethod(&m_home, [this, serial, ended] { told(serial, ended); }, Qt::QueuedConnection);
    };
    const bool started = output && output->start(sound, {[back] { back(false); }, [back] { back(true); }});
    // The sound's own length for as long as the server or the device has not taken it: one that
    // does not answer (a server that hangs) holds the game no longer than the sound would have.
    wait.timeUp.start(int(wait.durationMs));
    m_wait = &wait;
    wait.loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_wait = nullptr;
    if (started)
        output->stop();
}

void MediaSoundPlayer::told(quint64 serial, bool ended)
{
    if (!m_wait || m_wait->serial != serial)
        return; // about a sound that has had its time
    if (ended) {
        m_wait->loop.quit();
        return;
    }
    // It plays from now on; its end is told, or the output's latency is all it may add.
    m_wait->timeUp.start(int(m_wait->durationMs) + TailMs);
}

} // namespace vorsani

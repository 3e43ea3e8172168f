// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "SoundOutput.h"

#include "LibrarySymbol.h"
#include "PulseConnection.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>

namespace vorsani {

using Sound = MediaSoundPlayer::Sound;

namespace {

// The latency the effects' stream asks of the sink: short, so that a click is heard at once. The
// sink runs at it only while an effect plays; the stream goes when the effect ends.
constexpr int StreamLatencyMs = 40;
// How much of an effect goes to the server with its first request: all of it, as far as the
// server's queue takes it (4 MB by default). A sink of a fixed long latency (a null sink) asks
// again only a block later, so an effect given in requests would wait on it.
constexpr size_t FirstWriteBytes = 2 << 20;

// A stream for each effect on a connection of the effects' own, made when the memory game gets
// ready to play. Everything that touches the stream runs with the connection's thread held.
class ServerOutput final : public SoundOutput {
public:
    explicit ServerOutput(std::unique_ptr<PulseConnection> connection) : m_connection(std::move(connection)) {}

    ~ServerOutput() override
    {
        {
            const PulseLock locked(pulse(), m_connection->loop());
            close();
        }
        m_connection.reset(); // the thread ends before the connection goes
    }

    State state() const override
    {
        if (m_connection->failed())
            return State::Failed;
        return m_connection->ready() ? State::Ready : State::Connecting;
    }

    bool start(std::shared_ptr<const Sound> sound, Calls calls) override
    {
        const PulseLock locked(pulse(), m_connection->loop());
        close();
        if (!m_connection->ready())
            return false;
        const pa_sample_spec format{PA_SAMPLE_S16NE, uint32_t(sound->rate), uint8_t(sound->channels)};
        m_stream = m_connection->newStream("Geluid", "event", format);
        if (!m_stream)
            return false;
        pulse().stream_set_state_callback(m_stream, &ServerOutput::onState, this);
        pulse().stream_set_write_callback(m_stream, &ServerOutput::onWritable, this);
        pa_buffer_attr attributes{};
        attributes.maxlength = uint32_t(-1);
        attributes.tlength = uint32_t(qint64(sound->rate) * sound->channels * 2 * StreamLatencyMs / 1000);
        // Plays from the first bytes on; the server's first request may be less than a full buffer.
        attributes.prebuf = 0;
        attributes.minreq = uint32_t(-1);
        attributes.fragsize = uint32_t(-1);
        if (pulse().stream_connect_playback(m_stream, nullptr, &attributes, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr)
            < 0) {
            close();
            return false;
        }
        m_sound = std::move(sound);
        m_written = 0;
        m_draining = false;
        m_calls = std::move(calls);
        return true;
    }

    void stop() override
    {
        const PulseLock locked(pulse(), m_connection->loop());
        close();
    }

private:
    const PulseLibrary &pulse() const { return m_connection->pulse(); }

    // With the thread held.
    void close()
    {
        m_calls = {};
        m_sound.reset();
        if (!m_stream)
            return;
        pulse().stream_set_state_callback(m_stream, nullptr, nullptr);
        pulse().stream_set_write_callback(m_stream, nullptr, nullptr);
        pulse().stream_disconnect(m_stream);
        pulse().stream_unref(m_stream);
        m_stream = nullptr;
    }

    static void onState(pa_stream *stream, void *self)
    {
        auto *output = static_cast<ServerOutput *>(self);
        if (output->pulse().stream_get_state(stream) == PA_STREAM_READY && output->m_calls.began)
            output->m_calls.began();
    }

    static void onWritable(pa_stream *stream, size_t bytes, void *self)
    {
        auto *output = static_cast<ServerOutput *>(self);
        if (!output->m_sound || output->m_draining)
            return;
        const QByteArray &pcm = output->m_sound->pcm;
        const size_t frameBytes = size_t(output->m_sound->channels) * 2;
        const size_t wanted = output->m_written == 0 ? std::max(bytes, FirstWriteBytes) : bytes;
        size_t size = std::min(wanted, size_t(pcm.size()) - output->m_written);
        size -= size % frameBytes;
        if (size > 0) {
            // Copied by libpulse, as no free function is given.
            if (output->pulse().stream_write(stream, pcm.constData() + output->m_written, size, nullptr, 0,
                                             PA_SEEK_RELATIVE) < 0)
                return;
            output->m_written += size;
        }
        if (output->m_written + frameBytes > size_t(pcm.size())) {
            // All of it is with the server: it tells when it has played the last of it.
            output->m_draining = true;
            if (pa_operation *drained = output->pulse().stream_drain(stream, &ServerOutput::onDrained, output))
                output->pulse().operation_unref(drained);
        }
    }

    static void onDrained(pa_stream *stream, int success, void *self)
    {
        auto *output = static_cast<ServerOutput *>(self);
        if (stream == output->m_stream && success && output->m_calls.ended)
            output->m_calls.ended();
    }

    std::unique_ptr<PulseConnection> m_connection;
    // With the thread held:
    pa_stream *m_stream = nullptr;
    std::shared_ptr<const Sound> m_sound;
    size_t m_written = 0;
    bool m_draining = false;
    Calls m_calls;
};

// The ALSA functions the fallback uses; the header only gives the types, nothing is linked. It comes
// with FluidSynth, is opened when the first sound finds no server and stays.
struct AlsaLibrary {
    decltype(&snd_pcm_open) pcm_open;
    decltype(&snd_pcm_close) pcm_close;
    decltype(&snd_pcm_nonblock) pcm_nonblock;
    decltype(&snd_pcm_set_params) pcm_set_params;
    decltype(&snd_pcm_writei) pcm_writei;
    decltype(&snd_pcm_recover) pcm_recover;
    decltype(&snd_pcm_drain) pcm_drain;
    decltype(&snd_lib_error_set_handler) lib_error_set_handler;

    static const AlsaLibrary *get()
    {
        static const AlsaLibrary *const loaded = load();
        return loaded;
    }

private:
    static const AlsaLibrary *load()
    {
        void *handle = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return nullptr;
        static AlsaLibrary library;
        QString missing;
        resolveSymbol(handle, "snd_pcm_open", library.pcm_open, missing);
        resolveSymbol(handle, "snd_pcm_close", library.pcm_close, missing);
        resolveSymbol(handle, "snd_pcm_nonblock", library.pcm_nonblock, missing);
        resolveSymbol(handle, "snd_pcm_set_params", library.pcm_set_params, missing);
        resolveSymbol(handle, "snd_pcm_writei", library.pcm_writei, missing);
        resolveSymbol(handle, "snd_pcm_recover", library.pcm_recover, missing);
        resolveSymbol(handle, "snd_pcm_drain", library.pcm_drain, missing);
        resolveSymbol(handle, "snd_lib_error_set_handler", library.lib_error_set_handler, missing);
        if (!missing.isEmpty()) {
            dlclose(handle);
            return nullptr;
        }
        return &library;
    }
};

// ALSA prints its own complaints (no sound card, no server for its PulseAudio plug-in); the effects
// say nothing.
void quiet(const char *, int, const char *, int, const char *, ...) {}

// The device is opened for each sound on a thread of the output's own, which plays one sound at a
// time and lets go of the device after it.
class AlsaOutput final : public SoundOutput {
public:
    explicit AlsaOutput(const AlsaLibrary &alsa) : m_shared(std::make_shared<Shared>(alsa))
    {
        std::promise<void> done;
        m_done = done.get_future();
        m_thread = std::thread([shared = m_shared, done = std::move(done)]() mutable {
            shared->run();
            done.set_value();
        });
    }

    ~AlsaOutput() override
    {
        {
            const std::lock_guard locked(m_shared->lock);
            m_shared->quit = true;
            m_shared->stopped = m_shared->job;
            m_shared->woken.notify_all();
        }
        // A device that hangs may keep the thread; the program does not wait for it at its end.
        if (m_done.wait_for(std::chrono::seconds(1)) == std::future_status::ready)
            m_thread.join();
        else
            m_thread.detach();
    }

    State state() const override { return State::Ready; }

    bool start(std::shared_ptr<const Sound> sound, Calls calls) override
    {
        const std::lock_guard locked(m_shared->lock);
        if (m_shared->busy || m_shared->next)
            return false;
        m_shared->next = std::move(sound);
        m_shared->calls = std::move(calls);
        ++m_shared->job;
        m_shared->woken.notify_all();
        return true;
    }

    void stop() override
    {
        const std::lock_guard locked(m_shared->lock);
        m_shared->stopped = m_shared->job;
        m_shared->next.reset();
        m_shared->calls = {};
    }

private:
    // What the thread and the output share; it outlives an output whose thread hangs.
    struct Shared {
        explicit Shared(const AlsaLibrary &library) : alsa(library) {}

        const AlsaLibrary &alsa;
        std::mutex lock;
        std::condition_variable woken;
        std::shared_ptr<const Sound> next;
        Calls calls;
        quint64 job = 0;     // the sound given last
        quint64 stopped = 0; // the last one given up
        bool busy = false;
        bool quit = false;

        void run()
        {
            for (;;) {
                std::shared_ptr<const Sound> sound;
                quint64 id = 0;
                {
                    std::unique_lock locked(lock);
                    woken.wait(locked, [this] { return quit || next; });
                    if (quit)
                        return;
                    sound = std::move(next);
                    id = job;
                    busy = true;
                }
                const std::function<void()> ended = play(*sound, id);
                {
                    const std::lock_guard locked(lock);
                    busy = false; // before the end is told: the next sound may come at once
                }
                if (ended)
                    ended();
            }
        }

        // The call of sound `id`, or nothing when it was given up meanwhile.
        std::function<void()> call(quint64 id, std::function<void()> Calls::*which)
        {
            const std::lock_guard locked(lock);
            return stopped >= id ? std::function<void()>() : calls.*which;
        }

        bool givenUp(quint64 id)
        {
            const std::lock_guard locked(lock);
            return stopped >= id;
        }

        // Plays the sound to its end, or until it is given up; its `ended` call when it was played.
        std::function<void()> play(const Sound &sound, quint64 id)
        {
            alsa.lib_error_set_handler(&quiet);
            snd_pcm_t *pcm = nullptr;
            // Not waiting for a device that another program holds.
            if (alsa.pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
                return {};
            const bool opened = alsa.pcm_nonblock(pcm, 0) == 0
                && alsa.pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED,
                                       unsigned(sound.channels), unsigned(sound.rate), 1, 100000) == 0;
            if (!opened) {
                alsa.pcm_close(pcm);
                return {};
            }
            if (auto began = call(id, &Calls::began))
                began();
            // In pieces of 50 ms, so that a sound given up stops soon.
            const auto *samples = reinterpret_cast<const short *>(sound.pcm.constData());
            const snd_pcm_uframes_t piece = std::max(1, sound.rate / 20);
            snd_pcm_uframes_t at = 0;
            const auto frames = snd_pcm_uframes_t(sound.frames);
            while (at < frames && !givenUp(id)) {
                snd_pcm_sframes_t n = alsa.pcm_writei(pcm, samples + at * sound.channels, std::min(piece, frames - at));
                if (n < 0)
                    n = alsa.pcm_recover(pcm, int(n), 1);
                if (n < 0)
                    break;
                at += snd_pcm_uframes_t(n);
            }
            const bool played = at == frames && !givenUp(id);
            if (played)
                alsa.pcm_drain(pcm);
            alsa.pcm_close(pcm);
            return played ? call(id, &Calls::ended) : std::function<void()>();
        }
    };

    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
    std::future<void> m_done;
};

} // namespace

std::unique_ptr<SoundOutput> SoundOutput::server()
{
    const PulseLibrary *pulse = PulseLibrary::get(nullptr);
    if (!pulse)
        return nullptr;
    std::unique_ptr<PulseConnection> connection = PulseConnection::begin(*pulse, nullptr);
    if (!connection)
        return nullptr;
    return std::make_unique<ServerOutput>(std::move(connection));
}

std::unique_ptr<SoundOutput> SoundOutput::alsa()
{
    const AlsaLibrary *alsa = AlsaLibrary::get();
    if (!alsa)
        return nullptr;
    try {
        return std::make_unique<AlsaOutput>(*alsa);
    } catch (const std::system_error &) {
        return nullptr; // its thread could not start: silence, as without a sound card
    }
}

} // namespace vorsani

/*
 * Plays stereo float audio through a sound server with PulseAudio's client library, which is
 * opened with dlopen on first use. open() fetches the table of library functions, builds the
 * object and lets connect() set up loop, context and stream in that order, waiting until the
 * server has accepted each connection. From then on the server's requests drive the work:
 * onWritable() answers them by calling the render function on the loop's thread. The loop's lock
 * ties the two sides together: callbacks run with it held, and restart() takes it to change things
 * between two periods. The state callbacks wake connect() and record a lost connection.
 */
#include "PulseOutput.h"

#include "LibrarySymbol.h"

#include <pulse/pulseaudio.h>

#include <dlfcn.h>

#include <algorithm>

namespace vorsani {

// The libpulse functions the output uses; the header only gives the types, nothing is linked.
struct PulseLibrary {
    // Each pointer takes its type from the library's header, so a call with the wrong arguments
    // fails to compile although the address is only found at run time.
    decltype(&pa_threaded_mainloop_new) threaded_mainloop_new;
    decltype(&pa_threaded_mainloop_free) threaded_mainloop_free;
    decltype(&pa_threaded_mainloop_start) threaded_mainloop_start;
    decltype(&pa_threaded_mainloop_stop) threaded_mainloop_stop;
    decltype(&pa_threaded_mainloop_lock) threaded_mainloop_lock;
    decltype(&pa_threaded_mainloop_unlock) threaded_mainloop_unlock;
    decltype(&pa_threaded_mainloop_wait) threaded_mainloop_wait;
    decltype(&pa_threaded_mainloop_signal) threaded_mainloop_signal;
    decltype(&pa_threaded_mainloop_get_api) threaded_mainloop_get_api;
    decltype(&pa_context_new) context_new;
    decltype(&pa_context_unref) context_unref;
    decltype(&pa_context_connect) context_connect;
    decltype(&pa_context_disconnect) context_disconnect;
    decltype(&pa_context_get_state) context_get_state;
    decltype(&pa_context_set_state_callback) context_set_state_callback;
    decltype(&pa_stream_new) stream_new;
    decltype(&pa_stream_unref) stream_unref;
    decltype(&pa_stream_connect_playback) stream_connect_playback;
    decltype(&pa_stream_disconnect) stream_disconnect;
    decltype(&pa_stream_get_state) stream_get_state;
    decltype(&pa_stream_set_state_callback) stream_set_state_callback;
    decltype(&pa_stream_set_write_callback) stream_set_write_callback;
    decltype(&pa_stream_begin_write) stream_begin_write;
    decltype(&pa_stream_cancel_write) stream_cancel_write;
    decltype(&pa_stream_write) stream_write;
    decltype(&pa_stream_flush) stream_flush;
    decltype(&pa_operation_unref) operation_unref;

    // Null when libpulse or one of its functions is missing; loaded once.
    static const PulseLibrary *get(QString *why);
};

namespace {

// One sample for the left and one for the right: 8 bytes with 4-byte floats. Requests come in
// bytes and rendering goes in frames, and this converts between them.
constexpr size_t FrameBytes = 2 * sizeof(float);

// The outcome of the one loading attempt, kept for the whole run: either a complete table with
// `ok` set, or the reason in `why`.
struct Loaded {
    PulseLibrary library{};
    bool ok = false;
    QString why;
};

// All or nothing: one missing function makes the whole library count as missing, so the code that
// uses the table need not test its pointers. A function added to PulseLibrary needs its line here
// too, or its pointer stays null without being noticed.
Loaded load()
{
    Loaded loaded;
    const char *const fileName = "libpulse.so.0";
    void *handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        loaded.why = QStringLiteral("%1 cannot be loaded").arg(QLatin1String(fileName));
        return loaded;
    }
    PulseLibrary &p = loaded.library;
    QString missing;
    resolveSymbol(handle, "pa_threaded_mainloop_new", p.threaded_mainloop_new, missing);
    resolveSymbol(handle, "pa_threaded_mainloop_free", p.threaded_mainloop_free, missing);
    resolveSymbol(handle, "pa_threaded_mainloop_start", p.threaded_mainloop_start, missing);
    resolveSymbol(handle, "pa_threaded_mainloop_stop", p.threaded_mainloop_stop, missing);
    resolveSymbol(handle, "pa_threaded_mainloop_lock", p.threaded_mainloop_lock, missing);
    resolveSymbol(handle, "pa_threaded_mainloop_unlock", p.threaded_mainloop_unlock, missing);
    resolveSymbol(handle, "pa_threaded_mainloop_wait", p.threaded_mainloop_wait, missing);
    resolveSymbol(handle, "pa_threaded_mainloop_signal", p.threaded_mainloop_signal, missing);
    resolveSymbol(handle, "pa_threaded_mainloop_get_api", p.threaded_mainloop_get_api, missing);
    resolveSymbol(handle, "pa_context_new", p.context_new, missing);
    resolveSymbol(handle, "pa_context_unref", p.context_unref, missing);
    resolveSymbol(handle, "pa_context_connect", p.context_connect, missing);
    resolveSymbol(handle, "pa_context_disconnect", p.context_disconnect, missing);
    resolveSymbol(handle, "pa_context_get_state", p.context_get_state, missing);
    resolveSymbol(handle, "pa_context_set_state_callback", p.context_set_state_callback, missing);
    resolveSymbol(handle, "pa_stream_new", p.stream_new, missing);
    resolveSymbol(handle, "pa_stream_unref", p.stream_unref, missing);
    resolveSymbol(handle, "pa_stream_connect_playback", p.stream_connect_playback, missing);
    resolveSymbol(handle, "pa_stream_disconnect", p.stream_disconnect, missing);
    resolveSymbol(handle, "pa_stream_get_state", p.stream_get_state, missing);
    resolveSymbol(handle, "pa_stream_set_state_callback", p.stream_set_state_callback, missing);
    resolveSymbol(handle, "pa_stream_set_write_callback", p.stream_set_write_callback, missing);
    resolveSymbol(handle, "pa_stream_begin_write", p.stream_begin_write, missing);
    resolveSymbol(handle, "pa_stream_cancel_write", p.stream_cancel_write, missing);
    resolveSymbol(handle, "pa_stream_write", p.stream_write, missing);
    resolveSymbol(handle, "pa_stream_flush", p.stream_flush, missing);
    resolveSymbol(handle, "pa_operation_unref", p.operation_unref, missing);
    // resolveSymbol() keeps only the first name it could not find, so the message names one
    // function even when several are missing.
    if (!missing.isEmpty()) {
        dlclose(handle);
        loaded.why = QStringLiteral("%1 has no %2").arg(QLatin1String(fileName), missing);
        return loaded;
    }
    loaded.ok = true; // the handle stays open: libpulse cannot be unloaded anyway
    return loaded;
}

// Holds the stream's thread still: no callback runs meanwhile.
class Locked {
public:
    // Must not be made on the loop's own thread, and so not in a callback or in the render
    // function: PulseAudio allows this lock only from other threads.
    Locked(const PulseLibrary &pulse, pa_threaded_mainloop *loop) : m_pulse(pulse), m_loop(loop)
    {
        m_pulse.threaded_mainloop_lock(m_loop);
    }
    ~Locked() { m_pulse.threaded_mainloop_unlock(m_loop); }
    Locked(const Locked &) = delete;
    Locked &operator=(const Locked &) = delete;

private:
    const PulseLibrary &m_pulse;
    pa_threaded_mainloop *m_loop;
};

} // namespace

const PulseLibrary *PulseLibrary::get(QString *why)
{
    // A local static is set up once, even when two threads arrive together. A failure is kept as
    // well: later calls get the same reason and do not try the library again.
    static const Loaded loaded = load();
    if (!loaded.ok && why)
        *why = loaded.why;
    return loaded.ok ? &loaded.library : nullptr;
}

std::unique_ptr<PulseOutput> PulseOutput::open(int rate, int periodFrames, Render render, QString *why)
{
    const PulseLibrary *pulse = PulseLibrary::get(why);
    if (!pulse)
        return nullptr;
    // From here the destructor cleans up: when connect() gives up halfway, it releases whatever
    // had been made by then.
    std::unique_ptr<PulseOutput> output(new PulseOutput(*pulse, std::move(render)));
    if (!output->connect(rate, periodFrames, why))
        return nullptr;
    return output;
}

PulseOutput::PulseOutput(const PulseLibrary &pulse, Render render) : m_pulse(pulse), m_render(std::move(render)) {}

// Also runs after a connect() that failed early, hence the test of each pointer. The loop is freed
// last because the context and stream work on its API. Stopping it waits for its thread, so the
// lock may not be held here; connect() has let go of it by the time open() drops the object.
PulseOutput::~PulseOutput()
{
    // The thread first, so that no callback runs while the stream and the connection go.
    if (m_loop)
        m_pulse.threaded_mainloop_stop(m_loop);
    if (m_stream) {
        m_pulse.stream_disconnect(m_stream);
        m_pulse.stream_unref(m_stream);
    }
    if (m_context) {
        m_pulse.context_disconnect(m_context);
        m_pulse.context_unref(m_context);
    }
    if (m_loop)
        m_pulse.threaded_mainloop_free(m_loop);
}

bool PulseOutput::connect(int rate, int periodFrames, QString *why)
{
    // Returns false so that a failing step can report its reason and leave in one statement.
    const auto fail = [why](const QString &what) {
        if (why)
            *why = what;
        return false;
    };
    m_loop = m_pulse.threaded_mainloop_new();
    if (!m_loop)
        return fail(QStringLiteral("no PulseAudio main loop"));
    m_context = m_pulse.context_new(m_pulse.threaded_mainloop_get_api(m_loop), "Vorsani");
    if (!m_context)
        return fail(QStringLiteral("no PulseAudio context"));
    // No lock is needed up to here, since the loop's thread has not been started. The callback is
    // in place before connecting, so that no change of state goes by unseen.
    m_pulse.context_set_state_callback(m_context, &PulseOutput::onContextState, this);
    if (m_pulse.context_connect(m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
        return fail(QStringLiteral("no sound server"));

    // Taken before the thread starts: callbacks can run only while the wait below gives up the
    // lock, so a change cannot slip in between reading the state and waiting for it.
    const Locked locked(m_pulse, m_loop);
    if (m_pulse.threaded_mainloop_start(m_loop) < 0)
        return fail(QStringLiteral("no PulseAudio thread"));
    for (;;) {
        const pa_context_state_t state = m_pulse.context_get_state(m_context);
        if (state == PA_CONTEXT_READY)
            break;
        // Good covers the steps on the way to ready; what remains is failed or terminated, where
        // waiting longer would never end.
        if (!PA_CONTEXT_IS_GOOD(state))
            return fail(QStringLiteral("no sound server"));
        // Gives up the lock while it sleeps and has it back on return. A signal only says that
        // something changed, so the loop reads the state again.
        m_pulse.threaded_mainloop_wait(m_loop);
    }

    // Native-endian floats in two channels, as the render function writes them; this must agree
    // with FrameBytes.
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, uint32_t(rate), 2};
    m_stream = m_pulse.stream_new(m_context, "Muziek", &format, nullptr);
    if (!m_stream)
        return fail(QStringLiteral("no PulseAudio stream"));
    m_pulse.stream_set_state_callback(m_stream, &PulseOutput::onStreamState, this);
    m_pulse.stream_set_write_callback(m_stream, &PulseOutput::onWritable, this);
    // The server keeps three periods of ours and asks for one at a time. What it keeps beyond two
    // requests is the latency it asks of the sink (a sink asked for none wakes thousands of times
    // a second), so the sink runs one period ahead.
    const auto period = uint32_t(periodFrames * FrameBytes);
    // Sizes are in bytes, and uint32_t(-1) leaves a value to the server. With a period of 4096
    // frames, `period` is 4096 * 8 = 32768, so the target fill is 98304 bytes and a request is for
    // at least 32768.
    pa_buffer_attr attributes{};
    attributes.maxlength = uint32_t(-1);
    attributes.tlength = 3 * period;
    attributes.prebuf = uint32_t(-1);
    attributes.minreq = period;
    attributes.fragsize = uint32_t(-1);
    // The first null leaves the choice of device to the server, the last two leave the volume
    // alone and tie the stream to no other.
    if (m_pulse.stream_connect_playback(m_stream, nullptr, &attributes, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
        return fail(QStringLiteral("no PulseAudio stream"));
    for (;;) {
        const pa_stream_state_t state = m_pulse.stream_get_state(m_stream);
        // Once the lock is released the server's first request can be answered, even before open()
        // has returned, so the render function must be ready for use when it is passed in.
        if (state == PA_STREAM_READY)
            return true;
        if (!PA_STREAM_IS_GOOD(state))
            return fail(QStringLiteral("no PulseAudio stream"));
        m_pulse.threaded_mainloop_wait(m_loop);
    }
}

// `change` runs with the lock held, so it should be short, and it may not call restart() from the
// render function. It runs even when the connection is lost; only the flush is skipped then.
void PulseOutput::restart(const std::function<void()> &change)
{
    const Locked locked(m_pulse, m_loop);
    if (change)
        change();
    if (m_lost || !m_stream)
        return;
    // The server asks for a full buffer again at once; the write callback answers it.
    if (pa_operation *flushed = m_pulse.stream_flush(m_stream, nullptr, nullptr))
        m_pulse.operation_unref(flushed);
}

// Sets the flag on failure or termination, and nothing clears it again. The signal goes out for
// good states too, because connect() waits for those.
void PulseOutput::onContextState(pa_context *context, void *self)
{
    auto *output = static_cast<PulseOutput *>(self);
    if (!PA_CONTEXT_IS_GOOD(output->m_pulse.context_get_state(context)))
        output->m_lost = true;
    output->m_pulse.threaded_mainloop_signal(output->m_loop, 0);
}

void PulseOutput::onStreamState(pa_stream *stream, void *self)
{
    auto *output = static_cast<PulseOutput *>(self);
    if (!PA_STREAM_IS_GOOD(output->m_pulse.stream_get_state(stream)))
        output->m_lost = true;
    output->m_pulse.threaded_mainloop_signal(output->m_loop, 0);
}

// `bytes` is what the server wants now. Say it asks for 32768 and hands out a piece of 20004: that
// is cut to 20000 bytes, 2500 frames are rendered, and the loop goes round for the other 12768.
void PulseOutput::onWritable(pa_stream *stream, size_t bytes, void *self)
{
    auto *output = static_cast<PulseOutput *>(self);
    const PulseLibrary &pulse = output->m_pulse;
    // Rendered straight into the server's shared memory, in as many pieces as it hands out.
    while (bytes >= FrameBytes) {
        void *data = nullptr;
        size_t size = bytes;
        // `size` goes in as the wish and comes back as the room in the piece, which can be smaller
        // or larger.
        if (pulse.stream_begin_write(stream, &data, &size) < 0 || !data)
            return;
        size = std::min(size, bytes);
        size -= size % FrameBytes;
        if (size == 0) {
            // A piece that was begun but will not be written has to be handed back.
            pulse.stream_cancel_write(stream);
            return;
        }
        // Runs with the loop's lock held, which is what keeps a change made through restart() from
        // falling inside a period.
        output->m_render(int(size / FrameBytes), static_cast<float *>(data));
        if (pulse.stream_write(stream, data, size, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        bytes -= size;
    }
}

} // namespace vorsani

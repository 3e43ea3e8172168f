// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "PulseConnection.h"

#include "LibrarySymbol.h"

#include <dlfcn.h>

namespace vorsani {

namespace {

// How the mixer shows the program: its name and the icon of its menu entry.
constexpr const char *ApplicationName = "Vorsani";
constexpr const char *ApplicationIcon = "be.talmiq.vorsani";

// Outcome of the one attempt to open libpulse. `library` may be used only when `ok` is true;
// otherwise `why` holds the reason.
struct Loaded {
    PulseLibrary library{};
    bool ok = false;
    QString why;
};

// All or nothing: either each function below is found and `ok` is set, or the caller gets a reason
// and no usable library.
Loaded load()
{
    Loaded loaded;
    const char *const fileName = "libpulse.so.0";
    // RTLD_NOW binds libpulse's own symbols here, so a broken installation fails at this call and
    // not in the middle of playback. RTLD_LOCAL keeps its symbols out of the lookups of libraries
    // loaded later.
    void *handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        loaded.why = QStringLiteral("%1 cannot be loaded").arg(QLatin1String(fileName));
        return loaded;
    }
    PulseLibrary &p = loaded.library;
    QString missing;
    // A function added to PulseLibrary needs its line here too: without one its pointer stays null
    // from `library{}` while `ok` still becomes true.
    resolveSymbol(handle, "pa_threaded_mainloop_new", p.threaded_mainloop_new, missing);
    resolveSymbol(handle, "pa_threaded_mainloop_free", p.threaded_mainloop_free, missing);
    resolveSymbol(handle, "pa_threaded_mainloop_start", p.threaded_mainloop_start, missing);
    resolveSymbol(handle, "pa_threaded_mainloop_stop", p.threaded_mainloop_stop, missing);
    resolveSymbol(handle, "pa_threaded_mainloop_lock", p.threaded_mainloop_lock, missing);
    resolveSymbol(handle, "pa_threaded_mainloop_unlock", p.threaded_mainloop_unlock, missing);
    resolveSymbol(handle, "pa_threaded_mainloop_wait", p.threaded_mainloop_wait, missing);
    resolveSymbol(handle, "pa_threaded_mainloop_signal", p.threaded_mainloop_signal, missing);
    resolveSymbol(handle, "pa_threaded_mainloop_get_api", p.threaded_mainloop_get_api, missing);
    resolveSymbol(handle, "pa_proplist_new", p.proplist_new, missing);
    resolveSymbol(handle, "pa_proplist_free", p.proplist_free, missing);
    resolveSymbol(handle, "pa_proplist_sets", p.proplist_sets, missing);
    resolveSymbol(handle, "pa_channel_map_init_extend", p.channel_map_init_extend, missing);
    resolveSymbol(handle, "pa_context_new_with_proplist", p.context_new_with_proplist, missing);
    resolveSymbol(handle, "pa_context_unref", p.context_unref, missing);
    resolveSymbol(handle, "pa_context_connect", p.context_connect, missing);
    resolveSymbol(handle, "pa_context_disconnect", p.context_disconnect, missing);
    resolveSymbol(handle, "pa_context_get_state", p.context_get_state, missing);
    resolveSymbol(handle, "pa_context_set_state_callback", p.context_set_state_callback, missing);
    resolveSymbol(handle, "pa_stream_new_with_proplist", p.stream_new_with_proplist, missing);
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
    resolveSymbol(handle, "pa_stream_drain", p.stream_drain, missing);
    resolveSymbol(handle, "pa_operation_unref", p.operation_unref, missing);
    // Checked once for the whole list, so that code holding a PulseLibrary can call its pointers
    // without testing each.
    if (!missing.isEmpty()) {
        dlclose(handle);
        loaded.why = QStringLiteral("%1 has no %2").arg(QLatin1String(fileName), missing);
        return loaded;
    }
    loaded.ok = true; // the handle stays open: libpulse cannot be unloaded anyway
    return loaded;
}

// A property list that frees itself.
class Properties {
public:
    explicit Properties(const PulseLibrary &pulse) : m_pulse(pulse), m_list(pulse.proplist_new()) {}
    ~Properties()
    {
        if (m_list)
            m_pulse.proplist_free(m_list);
    }
    Properties(const Properties &) = delete;
    Properties &operator=(const Properties &) = delete;

    // Returns itself so that calls can be chained; without a list it does nothing.
    Properties &set(const char *key, const char *value)
    {
        if (m_list)
            m_pulse.proplist_sets(m_list, key, value);
        return *this;
    }
    // Lent, not given away: the list is freed with this object, and libpulse keeps its own copy
    // for the context or stream made from it.
    pa_proplist *get() const { return m_list; }

private:
    const PulseLibrary &m_pulse;
    pa_proplist *m_list;
};

} // namespace

const PulseLibrary *PulseLibrary::get(QString *why)
{
    // Runs load() at the first call only, even when several threads arrive together. A failure is
    // kept as well: later calls give the same reason without trying again.
    static const Loaded loaded = load();
    if (!loaded.ok && why)
        *why = loaded.why;
    return loaded.ok ? &loaded.library : nullptr;
}

std::unique_ptr<PulseConnection> PulseConnection::begin(const PulseLibrary &pulse, QString *why)
{
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<PulseConnection> connection(new PulseConnection(pulse));
    // On failure the half-made connection is destroyed on return, and its destructor skips
    // whatever start() had not made yet.
    if (!connection->start(why))
        return nullptr;
    return connection;
}

PulseConnection::PulseConnection(const PulseLibrary &pulse) : m_pulse(pulse) {}

// Not to be run on the loop's own thread or with a PulseLock held: stopping waits for that thread
// to end.
PulseConnection::~PulseConnection()
{
    // The thread first, so that no callback runs while the connection goes.
    if (m_loop)
        m_pulse.threaded_mainloop_stop(m_loop);
    if (m_context) {
        m_pulse.context_disconnect(m_context);
        m_pulse.context_unref(m_context);
    }
    // Last, because the context was made on this loop's API.
    if (m_loop)
        m_pulse.threaded_mainloop_free(m_loop);
}

bool PulseConnection::start(QString *why)
{
    const auto fail = [why](const QString &what) {
        if (why)
            *why = what;
        return false;
    };
    m_loop = m_pulse.threaded_mainloop_new();
    if (!m_loop)
        return fail(QStringLiteral("no PulseAudio main loop"));
    Properties properties(m_pulse);
    properties.set(PA_PROP_APPLICATION_NAME, ApplicationName).set(PA_PROP_APPLICATION_ICON_NAME, ApplicationIcon);
    m_context = m_pulse.context_new_with_proplist(m_pulse.threaded_mainloop_get_api(m_loop), ApplicationName,
                                                  properties.get());
    if (!m_context)
        return fail(QStringLiteral("no PulseAudio context"));
    // Set before connecting, so that no change of state is missed.
    m_pulse.context_set_state_callback(m_context, &PulseConnection::onState, this);
    // Before the thread runs, so nothing needs the lock yet. This only starts connecting: the
    // server's answer comes to the thread.
    if (m_pulse.context_connect(m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
        return fail(QStringLiteral("no sound server"));
    // From here on callbacks run on the loop's thread, and other threads need a PulseLock to touch
    // the context.
    if (m_pulse.threaded_mainloop_start(m_loop) < 0)
        return fail(QStringLiteral("no PulseAudio thread"));
    return true;
}

bool PulseConnection::waitReady(QString *why)
{
    // Taken before the flags are read, so that onState cannot signal between the check and the
    // wait. The wait releases the lock while it sleeps and holds it again when it returns.
    const PulseLock locked(m_pulse, m_loop);
    while (!m_ready && !m_failed)
        m_pulse.threaded_mainloop_wait(m_loop);
    if (m_failed && why)
        *why = QStringLiteral("no sound server");
    // A connection that was ready and then broke has both flags set, and counts as failed.
    return !m_failed;
}

// The stream is not connected yet; the caller owns it and must unref it.
pa_stream *PulseConnection::newStream(const char *name, const char *role, const pa_sample_spec &format) const
{
    Properties properties(m_pulse);
    properties.set(PA_PROP_MEDIA_NAME, name).set(PA_PROP_MEDIA_ROLE, role);
    // The channels in the order of a WAV file (libpulse's own default knows six at most).
    pa_channel_map channels;
    // Stereo becomes front left, front right. Where the WAV order has no layout for a channel
    // count, the extra channels become auxiliary ones and the call does not fail.
    m_pulse.channel_map_init_extend(&channels, format.channels, PA_CHANNEL_MAP_WAVEEX);
    return m_pulse.stream_new_with_proplist(m_context, name, &format, &channels, properties.get());
}

// Called by libpulse with the loop's lock held; `self` is the pointer start() registered.
void PulseConnection::onState(pa_context *context, void *self)
{
    auto *connection = static_cast<PulseConnection *>(self);
    const pa_context_state_t state = connection->m_pulse.context_get_state(context);
    // The steps on the way, such as PA_CONTEXT_CONNECTING, are good but not ready: they set
    // neither flag, and waitReady() wakes and waits again. Neither flag is ever cleared.
    if (!PA_CONTEXT_IS_GOOD(state))
        connection->m_failed = true;
    else if (state == PA_CONTEXT_READY)
        connection->m_ready = true;
    // Wakes waitReady(), and also PulseOutput::connect(), which waits on the same loop and looks
    // at failed(). The 0 means this thread does not pause until a waiter has responded.
    connection->m_pulse.threaded_mainloop_signal(connection->m_loop, 0);
}

} // namespace vorsani

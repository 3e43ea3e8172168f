// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <pulse/pulseaudio.h>

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace vorsani {

// The libpulse functions the music's and the effects' streams use; the header only gives the
// types, nothing is linked. libpulse marks itself never to be unloaded, so once opened it stays.
struct PulseLibrary {
    decltype(&pa_threaded_mainloop_new) threaded_mainloop_new;
    decltype(&pa_threaded_mainloop_free) threaded_mainloop_free;
    decltype(&pa_threaded_mainloop_start) threaded_mainloop_start;
    decltype(&pa_threaded_mainloop_stop) threaded_mainloop_stop;
    decltype(&pa_threaded_mainloop_lock) threaded_mainloop_lock;
    decltype(&pa_threaded_mainloop_unlock) threaded_mainloop_unlock;
    decltype(&pa_threaded_mainloop_wait) threaded_mainloop_wait;
    decltype(&pa_threaded_mainloop_signal) threaded_mainloop_signal;
    decltype(&pa_threaded_mainloop_get_api) threaded_mainloop_get_api;
    decltype(&pa_proplist_new) proplist_new;
    decltype(&pa_proplist_free) proplist_free;
    decltype(&pa_proplist_sets) proplist_sets;
    decltype(&pa_channel_map_init_extend) channel_map_init_extend;
    decltype(&pa_context_new_with_proplist) context_new_with_proplist;
    decltype(&pa_context_unref) context_unref;
    decltype(&pa_context_connect) context_connect;
    decltype(&pa_context_disconnect) context_disconnect;
    decltype(&pa_context_get_state) context_get_state;
    decltype(&pa_context_set_state_callback) context_set_state_callback;
    decltype(&pa_stream_new_with_proplist) stream_new_with_proplist;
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
    decltype(&pa_stream_drain) stream_drain;
    decltype(&pa_operation_unref) operation_unref;

    // Null when libpulse or one of its functions is missing; loaded once.
    static const PulseLibrary *get(QString *why);
};

// Holds the connection's thread still: no callback runs meanwhile.
class PulseLock {
public:
    PulseLock(const PulseLibrary &pulse, pa_threaded_mainloop *loop) : m_pulse(pulse), m_loop(loop)
    {
        m_pulse.threaded_mainloop_lock(m_loop);
    }
    ~PulseLock() { m_pulse.threaded_mainloop_unlock(m_loop); }
    PulseLock(const PulseLock &) = delete;
    PulseLock &operator=(const PulseLock &) = delete;

private:
    const PulseLibrary &m_pulse;
    pa_threaded_mainloop *m_loop;
};

// One connection to the sound server (PulseAudio, or PipeWire in its place) on a libpulse thread of
// its own, named as the desktop's mixer shows the program. Making one never waits for the server:
// the thread connects, and whoever needs the answer waits for it (waitReady) or looks (ready,
// failed). Its streams are named for the mixer too, each with its role.
class PulseConnection {
public:
    // Null without libpulse or its main loop; `why` then says what.
    static std::unique_ptr<PulseConnection> begin(const PulseLibrary &pulse, QString *why);
    ~PulseConnection(); // the thread first, then the connection
    PulseConnection(const PulseConnection &) = delete;
    PulseConnection &operator=(const PulseConnection &) = delete;

    const PulseLibrary &pulse() const { return m_pulse; }
    pa_threaded_mainloop *loop() const { return m_loop; }
    pa_context *context() const { return m_context; }

    // Blocks until the server has answered or refused: only on a thread that may wait for it.
    bool waitReady(QString *why);
    bool ready() const { return m_ready && !m_failed; }
    // Refused, or gone since (killed, or its device gone): dead for good.
    bool failed() const { return m_failed; }

    // A playback stream in the server's mixer as `name`, with `role` ("music", "event"), or null.
    // Call with the connection locked.
    pa_stream *newStream(const char *name, const char *role, const pa_sample_spec &format) const;

private:
    explicit PulseConnection(const PulseLibrary &pulse);
    bool start(QString *why);
    static void onState(pa_context *context, void *self);

    const PulseLibrary &m_pulse;
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_failed{false};
};

} // namespace vorsani

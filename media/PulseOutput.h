// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

struct pa_stream;

namespace vorsani {

class PulseConnection;

// The music's stream to the sound server (PulseAudio, or PipeWire in its place), filled on the
// stream's own thread whenever the server asks for more.
//
// FluidSynth's own PulseAudio driver leaves the size of the server's requests to the server, which
// asks every 20 ms: for background music that wakes the server, the client library's thread and
// the synthesizer's thread fifty times a second each. Here the server asks for a period at a time
// and renders it on the thread that took the request. Queued music is dropped at every change
// (switched off or on, another track), so a long queue is never heard late.
//
// libpulse is opened when the first output opens, as FluidSynth is, and stays (PulseConnection).
class PulseOutput {
public:
    // Fills `frames` frames of interleaved stereo floats; called on the stream's thread.
    using Render = std::function<void(int frames, float *interleaved)>;

    // Connects and opens a stream of `rate` frames a second, filled `periodFrames` at a time.
    // Null when there is no libpulse or no server; `why` then says what.
    static std::unique_ptr<PulseOutput> open(int rate, int periodFrames, Render render, QString *why);
    ~PulseOutput();
    PulseOutput(const PulseOutput &) = delete;
    PulseOutput &operator=(const PulseOutput &) = delete;

    // Runs `change` while no period renders, then drops what was queued, so that what is
    // rendered next is what is heard next.
    void restart(const std::function<void()> &change = {});
    // The server went away (killed, or its device gone): the stream is dead for good.
    bool lost() const;

private:
    PulseOutput(std::unique_ptr<PulseConnection> connection, Render render);
    bool connect(int rate, int periodFrames, QString *why);
    static void onStreamState(pa_stream *stream, void *self);
    static void onWritable(pa_stream *stream, size_t bytes, void *self);

    const std::unique_ptr<PulseConnection> m_connection; // outlives the stream
    const Render m_render;
    pa_stream *m_stream = nullptr;
    std::atomic<bool> m_lost{false};
};

} // namespace vorsani

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "PulseOutput.h"

#include "PulseConnection.h"

#include <algorithm>

namespace vorsani {

namespace {

// One sample for the left and one for the right: 8 bytes with 4-byte floats. Requests come in
// bytes and rendering goes in frames, and this converts between them.
constexpr size_t FrameBytes = 2 * sizeof(float);

} // namespace

std::unique_ptr<PulseOutput> PulseOutput::open(int rate, int periodFrames, Render render, QString *why)
{
    const PulseLibrary *pulse = PulseLibrary::get(why);
    if (!pulse)
        return nullptr;
    std::unique_ptr<PulseConnection> connection = PulseConnection::begin(*pulse, why);
    // The music's own thread waits for the server here, never a screen.
    if (!connection || !connection->waitReady(why))
        return nullptr;
    std::unique_ptr<PulseOutput> output(new PulseOutput(std::move(connection), std::move(render)));
    if (!output->connect(rate, periodFrames, why))
        return nullptr;
    return output;
}

PulseOutput::PulseOutput(std::unique_ptr<PulseConnection> connection, Render render)
    : m_connection(std::move(connection)), m_render(std::move(render))
{
}

PulseOutput::~PulseOutput()
{
    if (!m_stream)
        return;
    // With the thread held, so that no callback runs while the stream goes; the connection after it.
    const PulseLibrary &pulse = m_connection->pulse();
    const PulseLock locked(pulse, m_connection->loop());
    pulse.stream_set_state_callback(m_stream, nullptr, nullptr);
    pulse.stream_set_write_callback(m_stream, nullptr, nullptr);
    pulse.stream_disconnect(m_stream);
    pulse.stream_unref(m_stream);
}

bool PulseOutput::lost() const
{
    return m_lost || m_connection->failed();
}

bool PulseOutput::connect(int rate, int periodFrames, QString *why)
{
    const auto fail = [why](const QString &what) {
        if (why)
            *why = what;
        return false;
    };
    const PulseLibrary &pulse = m_connection->pulse();
    const PulseLock locked(pulse, m_connection->loop());
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, uint32_t(rate), 2};
    m_stream = m_connection->newStream("Muziek", "music", format);
    if (!m_stream)
        return fail(QStringLiteral("no PulseAudio stream"));
    pulse.stream_set_state_callback(m_stream, &PulseOutput::onStreamState, this);
    pulse.stream_set_write_callback(m_stream, &PulseOutput::onWritable, this);
    // The server keeps three periods of ours and asks for one at a time. What it keeps beyond two
    // requests is the latency it asks of the sink (a sink asked for none wakes thousands of times
    // a second), so the sink runs one period ahead.
    const auto period = uint32_t(periodFrames * FrameBytes);
    pa_buffer_attr attributes{};
    attributes.maxlength = uint32_t(-1);
    attributes.tlength = 3 * period;
    attributes.prebuf = uint32_t(-1);
    attributes.minreq = period;
    attributes.fragsize = uint32_t(-1);
    if (pulse.stream_connect_playback(m_stream, nullptr, &attributes, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
        return fail(QStringLiteral("no PulseAudio stream"));
    for (;;) {
        const pa_stream_state_t state = pulse.stream_get_state(m_stream);
        if (state == PA_STREAM_READY)
            return true;
        if (!PA_STREAM_IS_GOOD(state) || m_connection->failed())
            return fail(QStringLiteral("no PulseAudio stream"));
        pulse.threaded_mainloop_wait(m_connection->loop());
    }
}

void PulseOutput::restart(const std::function<void()> &change)
{
    const PulseLibrary &pulse = m_connection->pulse();
    const PulseLock locked(pulse, m_connection->loop());
    if (change)
        change();
    if (lost() || !m_stream)
        return;
    // The server asks for a full buffer again at once; the write callback answers it.
    if (pa_operation *flushed = pulse.stream_flush(m_stream, nullptr, nullptr))
        pulse.operation_unref(flushed);
}

void PulseOutput::onStreamState(pa_stream *stream, void *self)
{
    auto *output = static_cast<PulseOutput *>(self);
    const PulseLibrary &pulse = output->m_connection->pulse();
    if (!PA_STREAM_IS_GOOD(pulse.stream_get_state(stream)))
        output->m_lost = true;
    pulse.threaded_mainloop_signal(output->m_connection->loop(), 0);
}

void PulseOutput::onWritable(pa_stream *stream, size_t bytes, void *self)
{
    auto *output = static_cast<PulseOutput *>(self);
    const PulseLibrary &pulse = output->m_connection->pulse();
    // Rendered straight into the server's shared memory, in as many pieces as it hands out.
    while (bytes >= FrameBytes) {
        void *data = nullptr;
        size_t size = bytes;
        if (pulse.stream_begin_write(stream, &data, &size) < 0 || !data)
            return;
        size = std::min(size, bytes);
        size -= size % FrameBytes;
        if (size == 0) {
            pulse.stream_cancel_write(stream);
            return;
        }
        output->m_render(int(size / FrameBytes), static_cast<float *>(data));
        if (pulse.stream_write(stream, data, size, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        bytes -= size;
    }
}

} // namespace vorsani

#pragma once

#include <QAudioFormat>
#include <QByteArray>

#include <optional>

namespace vorsani {

// A sound decoded from a WAV image held in memory: 16-bit PCM, ready for an audio sink.
struct DecodedSound {
    QAudioFormat format;
    QByteArray pcm;
    qint64 frames = 0;

    qint64 durationMs() const;
};

// Decodes without touching the disk. Empty, truncated or foreign bytes give nothing.
std::optional<DecodedSound> decodeWav(const QByteArray &image);

} // namespace vorsani

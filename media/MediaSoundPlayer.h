// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "SoundPlayer.h"

#include <QByteArray>
#include <QObject>

#include <memory>
#include <optional>

namespace vorsani {

class SoundOutput;

// The program's sound player: checks and decodes a WAV image held in memory (libsndfile) and
// plays it on the program's own sound output (a stream on the sound server, ALSA where none runs),
// returning when it has ended. Only the memory game plays sounds, so libsndfile and the effects'
// connection come when a screen first gets ready to play (prepare), not at start. Nothing on the
// caller's thread waits for the server: a sound that cannot reach it is silent for its length.
class MediaSoundPlayer final : public SoundPlayer {
public:
    // The longest an effect plays: the game waits for every effect to end, so only its first
    // seconds are taken.
    static constexpr int MaxSeconds = 5;

    // A sound as it goes to the output: interleaved 16-bit samples.
    struct Sound {
        int rate = 0;
        int channels = 0;
        QByteArray pcm;
        qint64 frames = 0;

        qint64 durationMs() const;
    };

    // The one check of an effect: a PCM WAV image (8, 16, 24 or 32 bits, 1 to 8 channels, 1000 to
    // 192000 frames a second) with at least one frame, cut to MaxSeconds. Nothing for anything else
    // (another codec, a damaged or empty image), or when libsndfile cannot be loaded. Decodes
    // without touching the disk.
    static std::optional<Sound> decode(const QByteArray &wav);

    MediaSoundPlayer();
    ~MediaSoundPlayer() override;
    MediaSoundPlayer(const MediaSoundPlayer &) = delete;
    MediaSoundPlayer &operator=(const MediaSoundPlayer &) = delete;

    void prepare() override;
    void play(const QByteArray &wav) override;

    // The effects' connection to the sound server is up: sounds go there.
    bool onServer() const;

private:
    struct Wait;

    SoundOutput *output();
    void told(quint64 serial, bool ended); // an output's call, back on the player's thread

    QObject m_home; // where the outputs' calls come back to, on the player's thread
    std::unique_ptr<SoundOutput> m_server;
    std::unique_ptr<SoundOutput> m_alsa;
    quint64 m_serial = 0;  // the sound played last
    Wait *m_wait = nullptr; // while a sound plays
    bool m_prepared = false;
};

} // namespace vorsani

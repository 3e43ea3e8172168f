// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "MediaSoundPlayer.h"

#include <functional>
#include <memory>

namespace vorsani {

// Where MediaSoundPlayer's effects are heard: a stream of their own on the sound server, the
// program's own sound output as for the music; where no server runs, ALSA's default device.
// Nothing here waits for the server or the device: they are met on the output's own thread, and
// what happens there comes back through the calls given with each sound, made on that thread.
class SoundOutput {
public:
    enum class State { Connecting, Ready, Failed };

    struct Calls {
        std::function<void()> began; // the server or the device took the sound and plays it
        std::function<void()> ended; // and has played it to its end
    };

    // Begins connecting to the sound server; null without libpulse.
    static std::unique_ptr<SoundOutput> server();
    // ALSA's default device, opened for each sound; null without libasound.
    static std::unique_ptr<SoundOutput> alsa();

    virtual ~SoundOutput() = default;

    virtual State state() const = 0;
    // Hands `sound` over and returns at once; false when it cannot be played now (no server yet,
    // the device still busy), and then no call is made.
    virtual bool start(std::shared_ptr<const MediaSoundPlayer::Sound> sound, Calls calls) = 0;
    // Done with the sound started last, played or given up (it has had its time): it stops if it
    // still plays, what it held goes (the server's stream, so that the sink returns to the music's
    // own latency), and its calls are not made.
    virtual void stop() = 0;
};

} // namespace vorsani

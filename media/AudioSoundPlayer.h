#pragma once

#include "SoundPlayer.h"

namespace vorsani {

// The real effect player: decodes the WAV image in memory (libsndfile) and plays it on the default
// audio output (Qt Multimedia). It lives in the module vorsani_geluid, which the program loads
// when the first sound is read, so that a start without the memory game loads neither library.
class AudioSoundPlayer final : public SoundPlayer {
public:
    AudioSoundPlayer();
    void play(const QByteArray &wav) override;
};

} // namespace vorsani

// The module's one entry point: a player that lives until the process ends.
extern "C" vorsani::SoundPlayer *vorsani_geluid_player();

#pragma once

#include "SoundPlayer.h"

namespace vorsani {

// The real player: decodes the image in memory and plays it on the default audio output, returning
// when the sound has ended. Without an audio device the call still takes as long as the sound.
class AudioSoundPlayer final : public SoundPlayer {
public:
    void play(const QByteArray &wav) override;
};

} // namespace vorsani

// The module vorsani_geluid: the effect player and nothing else (see AudioSoundPlayer.h).
#include "AudioSoundPlayer.h"

extern "C" Q_DECL_EXPORT vorsani::SoundPlayer *vorsani_geluid_player()
{
    static vorsani::AudioSoundPlayer player;
    return &player;
}

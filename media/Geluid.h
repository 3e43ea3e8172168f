#pragma once

#include "SoundPlayer.h"

namespace vorsani {

// The program's sound player. Qt Multimedia and libsndfile bring some twenty libraries with them
// (codecs, Kerberos, Qt Network), and only the memory game plays sounds: they come as a module
// (modules/libvorsani_geluid.so beside the program) when a screen first gets ready to play. Without the
// module the sounds are silent and return at once.
class EffectPlayer final : public SoundPlayer {
public:
    void prepare() override;
    void play(const QByteArray &wav) override;

private:
    SoundPlayer *m_loaded = nullptr;
    bool m_tried = false;
};

} // namespace vorsani

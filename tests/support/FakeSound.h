#pragma once

#include "SoundPlayer.h"

#include <QByteArrayList>
#include <functional>

namespace fakes {

// Plays nothing and returns at once; remembers each sound. onPlay runs "during" the sound.
class SoundPlayer final : public vorsani::SoundPlayer {
public:
    void play(const QByteArray &wav) override
    {
        played << wav;
        if (onPlay)
            onPlay(wav);
    }

    QByteArrayList played;
    std::function<void(const QByteArray &)> onPlay;
};

} // namespace fakes

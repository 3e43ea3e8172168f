// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "SoundPlayer.h"

#include <QByteArrayList>
#include <functional>

namespace fakes {

// Plays nothing and returns at once; remembers each sound and how often it was got ready. onPlay
// runs "during" the sound.
class SoundPlayer final : public vorsani::SoundPlayer {
public:
    void play(const QByteArray &wav) override
    {
        played << wav;
        if (onPlay)
            onPlay(wav);
    }
    void prepare() override { ++prepared; }

    QByteArrayList played;
    int prepared = 0;
    std::function<void(const QByteArray &)> onPlay;
};

} // namespace fakes

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// Sound decoding on any bytes: nothing or a sound whose length matches its samples and the cap.
#include "MediaSoundPlayer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using vorsani::MediaSoundPlayer;
    const QByteArray image(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto sound = MediaSoundPlayer::decode(image);
    if (sound) {
        const qint64 bytesPerFrame = qint64(sound->channels) * 2;
        if (bytesPerFrame <= 0 || sound->pcm.size() != sound->frames * bytesPerFrame)
            std::abort();
        if (sound->durationMs() <= 0 || sound->durationMs() > MediaSoundPlayer::MaxSeconds * 1000)
            std::abort();
    }
    return 0;
}

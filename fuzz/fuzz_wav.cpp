// Sound decoding on any bytes: nothing or a sound whose length matches its samples.
#include "WavImage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray image(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto sound = vorsani::decodeWav(image);
    if (sound) {
        const qint64 bytesPerFrame = sound->format.bytesPerFrame();
        if (bytesPerFrame <= 0 || sound->pcm.size() != sound->frames * bytesPerFrame)
            std::abort();
        if (sound->durationMs() < 0)
            std::abort();
    }
    return 0;
}

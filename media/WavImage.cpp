/*
 * Decodes a WAV image held in a byte array into 16-bit samples with their format and frame count.
 * decodeWav wraps the array in a MemoryReader, which SoundFile passes to libsndfile; the callbacks
 * share its position as the file cursor. The header must pass the bounds before the sample buffer
 * is allocated, and a failed step gives an empty optional.
 */
#include "WavImage.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace vorsani {

namespace {

// libsndfile reads through these callbacks from a byte array instead of a file.
struct MemoryReader {
    const QByteArray &bytes;
    sf_count_t position = 0;
};

sf_count_t memoryLength(void *user)
{
    return static_cast<MemoryReader *>(user)->bytes.size();
}

sf_count_t memorySeek(sf_count_t offset, int whence, void *user)
{
    auto *reader = static_cast<MemoryReader *>(user);
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = reader->position;
    else if (whence == SEEK_END)
        base = reader->bytes.size();
    // SEEK_SET leaves base at 0. A target equal to the size is allowed, being the end of the data;
    // one outside gives -1 and leaves position unchanged.
    const sf_count_t target = base + offset;
    if (target < 0 || target > reader->bytes.size())
        return -1;
    reader->position = target;
    return target;
}

sf_count_t memoryRead(void *buffer, sf_count_t count, void *user)
{
    auto *reader = static_cast<MemoryReader *>(user);
    // With 100 bytes, position 90 and count 50, n is 10; at the end it is 0.
    const sf_count_t n = std::clamp<sf_count_t>(reader->bytes.size() - reader->position, 0, count);
    std::memcpy(buffer, reader->bytes.constData() + reader->position, size_t(n));
    reader->position += n;
    return n;
}

sf_count_t memoryWrite(const void *, sf_count_t, void *)
{
    return 0;
}

sf_count_t memoryTell(void *user)
{
    return static_cast<MemoryReader *>(user)->position;
}

// Owns one open libsndfile handle.
class SoundFile {
public:
    explicit SoundFile(MemoryReader &reader)
    {
        SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
        // libsndfile keeps the reader's address for later callbacks, so the reader must outlive
        // this object. decodeWav declares it first, so it is destroyed last.
        m_handle = sf_open_virtual(&io, SFM_READ, &m_info, &reader);
    }
    ~SoundFile()
    {
        if (m_handle)
            sf_close(m_handle);
    }
    SoundFile(const SoundFile &) = delete;
    SoundFile &operator=(const SoundFile &) = delete;

    bool isOpen() const { return m_handle != nullptr; }
    const SF_INFO &info() const { return m_info; }
    sf_count_t readFrames(short *into, sf_count_t frames) { return sf_readf_short(m_handle, into, frames); }

private:
    SF_INFO m_info{};
    SNDFILE *m_handle = nullptr;
};

} // namespace

qint64 DecodedSound::durationMs() const
{
    const int rate = format.sampleRate();
    // Rounds up to whole milliseconds: 44101 frames at 44100 Hz give 1001.
    return rate > 0 ? (frames * 1000 + rate - 1) / rate : 0;
}

std::optional<DecodedSound> decodeWav(const QByteArray &image)
{
    if (image.isEmpty())
        return std::nullopt;
    MemoryReader reader{image};
    SoundFile file(reader);
    if (!file.isOpen())
        return std::nullopt;
    const SF_INFO &info = file.info();
    const int type = info.format & SF_FORMAT_TYPEMASK;
    // The frame bound keeps the byte count within an int: stereo allows 2147483647 / 4 = 536870911
    // frames. Channels are tested earlier, so the divisor is never zero.
    if ((type != SF_FORMAT_WAV && type != SF_FORMAT_WAVEX) || info.channels < 1 || info.channels > 8
        || info.samplerate < 1000 || info.samplerate > 192000 || info.frames <= 0
        || info.frames > std::numeric_limits<int>::max() / (info.channels * qint64(sizeof(short))))
        return std::nullopt;

    DecodedSound sound;
    sound.format.setSampleRate(info.samplerate);
    sound.format.setChannelCount(info.channels);
    sound.format.setSampleFormat(QAudioFormat::Int16);
    sound.pcm.resize(qsizetype(info.frames) * info.channels * qsizetype(sizeof(short)));
    sound.frames = file.readFrames(reinterpret_cast<short *>(sound.pcm.data()), info.frames);
    if (sound.frames <= 0)
        return std::nullopt;
    // Fewer frames may arrive than the header announced; the cut keeps pcm and frames in
    // agreement.
    sound.pcm.truncate(qsizetype(sound.frames) * info.channels * qsizetype(sizeof(short)));
    return sound;
}

} // namespace vorsani

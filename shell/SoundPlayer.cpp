#include "SoundPlayer.h"

#include "Folders.h"

#include "RegularFile.h"

#include <QtEndian>
#include <QtGlobal>

#include <algorithm>

namespace vorsani {

namespace {
class SilentPlayer final : public SoundPlayer {
public:
    void play(const QByteArray &) override {}
};
} // namespace

template <>
SoundPlayer &Seam<SoundPlayer>::production()
{
    // The real player needs the multimedia module, which only the program loads (EffectPlayer);
    // anything else that reads sounds stays silent.
    static SilentPlayer silent;
    return silent;
}

namespace {

quint32 le32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 le16(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

QByteArray asLe32(quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}

// A PCM WAV image as it may play: empty for anything else (another codec such as ADPCM, a damaged
// header), cut to MaxEffectSeconds, as the game waits for every effect to end.
QByteArray pcmEffect(const QByteArray &wav)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return {};
    qsizetype fmt = -1, data = -1;
    quint32 fmtSize = 0, dataSize = 0;
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = le32(wav, at + 4);
        if (id == "fmt " && fmt < 0) {
            fmt = at + 8;
            fmtSize = size;
        }
        if (id == "data") {
            data = at + 8;
            dataSize = quint32(std::min<qint64>(size, wav.size() - data)); // a cut-off file plays what it has
            break;
        }
        at += 8 + qint64(size) + (size & 1);
    }
    if (fmt < 0 || data < 0 || fmtSize < 16 || fmt + fmtSize > data - 8)
        return {};
    // Plain PCM, or PCM in the extensible form (its sub-format starts with the same tag).
    const quint16 tag = le16(wav, fmt);
    const bool extensiblePcm = tag == 0xFFFE && fmtSize >= 26 && le16(wav, fmt + 24) == 1;
    const quint16 channels = le16(wav, fmt + 2);
    const quint32 rate = le32(wav, fmt + 4);
    const quint16 align = le16(wav, fmt + 12);
    const quint16 bits = le16(wav, fmt + 14);
    if ((tag != 1 && !extensiblePcm) || channels < 1 || channels > 8 || rate < 1000 || rate > 192000
        || (bits != 8 && bits != 16 && bits != 24 && bits != 32) || align != channels * bits / 8)
        return {};
    const quint64 longest = quint64(rate) * align * MaxEffectSeconds;
    if (dataSize <= longest)
        return wav;
    // The first seconds, with the header told of the new length.
    QByteArray cut = wav.left(data);
    cut += wav.mid(data, qsizetype(longest));
    cut.replace(data - 4, 4, asLe32(quint32(longest)));
    cut.replace(4, 4, asLe32(quint32(cut.size() - 8)));
    return cut;
}

} // namespace

QByteArray LeesGeluid(const QString &name)
{
    const std::optional<QByteArray> wav = readRegularFile(effectPath(name), MaxSoundBytes);
    return wav ? pcmEffect(*wav) : QByteArray();
}

void SpeelGeluid(const QByteArray &wav)
{
    soundPlayer().play(wav);
}

} // namespace vorsani

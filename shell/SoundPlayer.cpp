#include "SoundPlayer.h"

#include "Folders.h"

#include <QFile>
#include <QtGlobal>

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

QByteArray LeesGeluid(const QString &name)
{
    QFile file(effectPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray sound;
    char block[1024];
    for (;;) {
        const qint64 n = file.read(block, sizeof block);
        if (n < 0)
            return {};
        if (n == 0)
            break;
        sound.append(block, qsizetype(n));
    }
    return sound;
}

void SpeelGeluid(const QByteArray &wav)
{
    soundPlayer().play(wav);
}

} // namespace vorsani

#include "SoundPlayer.h"

#include "Folders.h"

#include <QFile>
#include <QtGlobal>

namespace vorsani {

template <>
SoundPlayer &Seam<SoundPlayer>::production()
{
    // The real player needs the multimedia module, which only the program links.
    qFatal("No sound player installed: the program installs AudioSoundPlayer at start");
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

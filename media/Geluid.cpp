#include "Geluid.h"

#include "Folders.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>

namespace vorsani {

namespace {

SoundPlayer *&fakePlayer()
{
    static SoundPlayer *fake = nullptr;
    return fake;
}

// Qt Multimedia and libsndfile bring some twenty libraries with them (codecs, Kerberos, Qt
// Network). Only the memory game plays sounds, so they come as a module when it reads its sounds.
SoundPlayer *loadModule()
{
    const QStringList places{
        QCoreApplication::applicationDirPath() + QStringLiteral("/libvorsani_geluid.so"),
#ifdef VORSANI_GELUID_MODULE
        QStringLiteral(VORSANI_GELUID_MODULE), // tests and tools run from the build tree
#endif
    };
    for (const QString &place : places) {
        void *module = dlopen(QFile::encodeName(place).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module)
            continue;
        using Make = SoundPlayer *(*)();
        if (auto make = reinterpret_cast<Make>(dlsym(module, "vorsani_geluid_player")))
            return make(); // the module stays loaded for the rest of the run
        dlclose(module);
    }
    return nullptr;
}

// Without the module the sounds are silent and return at once.
class SilentPlayer final : public SoundPlayer {
public:
    void play(const QByteArray &) override {}
};

SoundPlayer &realPlayer()
{
    static SoundPlayer *const loaded = loadModule();
    static SilentPlayer silent;
    return loaded ? *loaded : silent;
}

} // namespace

QByteArray LeesGeluid(const QString &name)
{
    QFile file(effectPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A screen that reads sounds will play them: the player gets ready now, not at the first click.
    soundPlayer();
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

SoundPlayer &soundPlayer()
{
    return fakePlayer() ? *fakePlayer() : realPlayer();
}

void setSoundPlayer(SoundPlayer *fake)
{
    fakePlayer() = fake;
}

} // namespace vorsani

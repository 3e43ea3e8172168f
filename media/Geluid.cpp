#include "Geluid.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <dlfcn.h>

namespace vorsani {

namespace {

SoundPlayer *loadModule()
{
    const QStringList places{
        QCoreApplication::applicationDirPath() + QStringLiteral("/modules/libvorsani_geluid.so"),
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

} // namespace

void EffectPlayer::prepare()
{
    if (m_tried)
        return;
    m_tried = true;
    m_loaded = loadModule();
}

void EffectPlayer::play(const QByteArray &wav)
{
    prepare();
    if (m_loaded)
        m_loaded->play(wav);
}

} // namespace vorsani

#include "FluidLibrary.h"

#include <QFile>
#include <QMutex>

#include <dlfcn.h>

#include <map>
#include <memory>

namespace vorsani {

namespace {

struct Loaded {
    std::shared_ptr<const FluidLibrary> library; // null: could not be loaded
    QString why;
};

struct Unload {
    void *handle;
    void operator()(const FluidLibrary *library) const
    {
        delete library;
        if (FluidLibrary::unloadsWhenUnused())
            dlclose(handle);
    }
};

template<class F> bool resolve(void *handle, const char *name, F &into, QString &missing)
{
    into = reinterpret_cast<F>(dlsym(handle, name));
    if (!into && missing.isEmpty())
        missing = QString::fromLatin1(name);
    return into != nullptr;
}

Loaded open(const QString &fileName)
{
    void *handle = dlopen(QFile::encodeName(fileName).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return {nullptr, QStringLiteral("%1 cannot be loaded").arg(fileName)};

    auto f = std::make_unique<FluidLibrary>();
    QString missing;
    resolve(handle, "fluid_set_log_function", f->set_log_function, missing);
    resolve(handle, "new_fluid_settings", f->new_settings, missing);
    resolve(handle, "delete_fluid_settings", f->delete_settings, missing);
    resolve(handle, "fluid_settings_setint", f->settings_setint, missing);
    resolve(handle, "fluid_settings_setstr", f->settings_setstr, missing);
    resolve(handle, "fluid_settings_getnum", f->settings_getnum, missing);
    resolve(handle, "fluid_settings_setnum", f->settings_setnum, missing);
    resolve(handle, "new_fluid_synth", f->new_synth, missing);
    resolve(handle, "delete_fluid_synth", f->delete_synth, missing);
    resolve(handle, "fluid_synth_sfload", f->synth_sfload, missing);
    resolve(handle, "fluid_synth_write_float", f->synth_write_float, missing);
    resolve(handle, "fluid_synth_system_reset", f->synth_system_reset, missing);
    resolve(handle, "fluid_synth_set_interp_method", f->synth_set_interp_method, missing);
    resolve(handle, "new_fluid_player", f->new_player, missing);
    resolve(handle, "delete_fluid_player", f->delete_player, missing);
    resolve(handle, "fluid_player_add_mem", f->player_add_mem, missing);
    resolve(handle, "fluid_player_set_loop", f->player_set_loop, missing);
    resolve(handle, "fluid_player_play", f->player_play, missing);
    resolve(handle, "fluid_player_stop", f->player_stop, missing);
    resolve(handle, "fluid_player_get_status", f->player_get_status, missing);
    resolve(handle, "fluid_player_get_current_tick", f->player_get_current_tick, missing);
    resolve(handle, "fluid_player_seek", f->player_seek, missing);
    resolve(handle, "fluid_player_set_tick_callback", f->player_set_tick_callback, missing);
    resolve(handle, "new_fluid_audio_driver2", f->new_audio_driver2, missing);
    resolve(handle, "delete_fluid_audio_driver", f->delete_audio_driver, missing);
    if (!missing.isEmpty()) {
        dlclose(handle);
        return {nullptr, QStringLiteral("%1 has no %2").arg(fileName, missing)};
    }
    // libinstpatch registers GLib types, which cannot be registered a second time: once loaded it
    // stays. FluidSynth and the sound servers' client libraries still go with the last player.
    dlopen("libinstpatch-1.0.so.2", RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    // Optional: a handle's lookup also searches the libraries it pulled in.
    QString optional;
    resolve(handle, "snd_lib_error_set_handler", f->alsa_set_error_handler, optional);
    return {std::shared_ptr<const FluidLibrary>(f.release(), Unload{handle}), {}};
}

} // namespace

bool FluidLibrary::unloadsWhenUnused()
{
#if defined(__SANITIZE_ADDRESS__)
    // The leak checker names a library's own leaks by the library; once unloaded it can neither
    // name nor pass over them, so under the sanitizer the library stays.
    return false;
#else
    return true;
#endif
}

std::shared_ptr<const FluidLibrary> FluidLibrary::load(const QString &fileName, QString *why)
{
    static QMutex lock;
    static std::map<QString, std::weak_ptr<const FluidLibrary>> loaded;
    const QMutexLocker locker(&lock);
    if (auto shared = loaded[fileName].lock())
        return shared;
    Loaded fresh = open(fileName);
    if (!fresh.library && why)
        *why = fresh.why;
    loaded[fileName] = fresh.library;
    return fresh.library;
}

} // namespace vorsani

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "FluidLibrary.h"
#include "LibrarySymbol.h"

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

// Deleter of the shared table. It carries the dlopen handle, so the table and that one reference
// to the library end together.
struct Unload {
    void *handle;
    void operator()(const FluidLibrary *library) const
    {
        delete library;
        if (FluidLibrary::unloadsWhenUnused())
            dlclose(handle);
    }
};

Loaded open(const QString &fileName)
{
    // RTLD_NOW makes an unresolvable dependency fail here rather than at a first call in the
    // middle of the music; RTLD_LOCAL keeps the library's symbols out of the lookups of libraries
    // loaded later.
    void *handle = dlopen(QFile::encodeName(fileName).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return {nullptr, QStringLiteral("%1 cannot be loaded").arg(fileName)};

    // Value-initialised, so the pointers start out null.
    auto f = std::make_unique<FluidLibrary>();
    QString missing;
    resolveSymbol(handle, "fluid_set_log_function", f->set_log_function, missing);
    resolveSymbol(handle, "new_fluid_settings", f->new_settings, missing);
    resolveSymbol(handle, "delete_fluid_settings", f->delete_settings, missing);
    resolveSymbol(handle, "fluid_settings_setint", f->settings_setint, missing);
    resolveSymbol(handle, "fluid_settings_setstr", f->settings_setstr, missing);
    resolveSymbol(handle, "fluid_settings_getnum", f->settings_getnum, missing);
    resolveSymbol(handle, "fluid_settings_setnum", f->settings_setnum, missing);
    resolveSymbol(handle, "new_fluid_synth", f->new_synth, missing);
    resolveSymbol(handle, "delete_fluid_synth", f->delete_synth, missing);
    resolveSymbol(handle, "fluid_synth_sfload", f->synth_sfload, missing);
    resolveSymbol(handle, "fluid_synth_write_float", f->synth_write_float, missing);
    resolveSymbol(handle, "fluid_synth_system_reset", f->synth_system_reset, missing);
    resolveSymbol(handle, "fluid_synth_set_interp_method", f->synth_set_interp_method, missing);
    resolveSymbol(handle, "new_fluid_player", f->new_player, missing);
    resolveSymbol(handle, "delete_fluid_player", f->delete_player, missing);
    resolveSymbol(handle, "fluid_player_add_mem", f->player_add_mem, missing);
    resolveSymbol(handle, "fluid_player_set_loop", f->player_set_loop, missing);
    resolveSymbol(handle, "fluid_player_play", f->player_play, missing);
    resolveSymbol(handle, "fluid_player_stop", f->player_stop, missing);
    resolveSymbol(handle, "fluid_player_get_status", f->player_get_status, missing);
    resolveSymbol(handle, "fluid_player_get_current_tick", f->player_get_current_tick, missing);
    resolveSymbol(handle, "fluid_player_seek", f->player_seek, missing);
    resolveSymbol(handle, "fluid_player_set_tick_callback", f->player_set_tick_callback, missing);
    resolveSymbol(handle, "new_fluid_audio_driver2", f->new_audio_driver2, missing);
    resolveSymbol(handle, "delete_fluid_audio_driver", f->delete_audio_driver, missing);
    if (!missing.isEmpty()) {
        // No Unload holds the handle yet, so this path closes it by hand.
        dlclose(handle);
        return {nullptr, QStringLiteral("%1 has no %2").arg(fileName, missing)};
    }
    // libinstpatch registers GLib types, which cannot be registered a second time: once loaded it
    // stays. FluidSynth and the sound servers' client libraries still go with the last player.
    dlopen("libinstpatch-1.0.so.2", RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    // Optional: a handle's lookup also searches the libraries it pulled in.
    QString optional;
    // Its own string keeps a missing ALSA function from refusing the whole library.
    resolveSymbol(handle, "snd_lib_error_set_handler", f->alsa_set_error_handler, optional);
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
    // Held through open() as well, so two threads asking for the same name cannot both load it.
    static QMutex lock;
    // Weak entries let the cache find a table without keeping it alive. After the last holder has
    // gone, lock() gives null and the library is opened afresh.
    static std::map<QString, std::weak_ptr<const FluidLibrary>> loaded;
    const QMutexLocker locker(&lock);
    if (auto shared = loaded[fileName].lock())
        return shared;
    Loaded fresh = open(fileName);
    if (!fresh.library && why)
        *why = fresh.why;
    // A failed load stores an empty entry, so the next call tries again.
    loaded[fileName] = fresh.library;
    return fresh.library;
}

} // namespace vorsani

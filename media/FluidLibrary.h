// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <fluidsynth.h>

#include <QString>

#include <memory>

namespace vorsani {

// The few FluidSynth functions the player uses, resolved when the music starts rather than when
// the program starts: linking FluidSynth pulls in its sound servers' client libraries, and the
// splash should not wait for them. The header only gives the types; nothing is linked.
struct FluidLibrary {
    decltype(&fluid_set_log_function) set_log_function;
    decltype(&new_fluid_settings) new_settings;
    decltype(&delete_fluid_settings) delete_settings;
    decltype(&fluid_settings_setint) settings_setint;
    decltype(&fluid_settings_setstr) settings_setstr;
    decltype(&fluid_settings_getnum) settings_getnum;
    decltype(&fluid_settings_setnum) settings_setnum;
    decltype(&new_fluid_synth) new_synth;
    decltype(&delete_fluid_synth) delete_synth;
    decltype(&fluid_synth_sfload) synth_sfload;
    decltype(&fluid_synth_write_float) synth_write_float;
    decltype(&fluid_synth_system_reset) synth_system_reset;
    decltype(&fluid_synth_set_interp_method) synth_set_interp_method;
    decltype(&new_fluid_player) new_player;
    decltype(&delete_fluid_player) delete_player;
    decltype(&fluid_player_add_mem) player_add_mem;
    decltype(&fluid_player_set_loop) player_set_loop;
    decltype(&fluid_player_play) player_play;
    decltype(&fluid_player_stop) player_stop;
    decltype(&fluid_player_get_status) player_get_status;
    decltype(&fluid_player_get_current_tick) player_get_current_tick;
    decltype(&fluid_player_seek) player_seek;
    decltype(&fluid_player_set_tick_callback) player_set_tick_callback;
    decltype(&new_fluid_audio_driver2) new_audio_driver2;
    decltype(&delete_fluid_audio_driver) delete_audio_driver;
    // ALSA's, reached through FluidSynth's own dependencies; absent when FluidSynth was built without it.
    int (*alsa_set_error_handler)(void (*)(const char *, int, const char *, int, const char *, ...));

    // Loads the library, or shares the one already loaded under that name; it is unloaded when
    // the last holder lets go, so a run without sound keeps none of it. Null when it or one of
    // the functions is missing; `why` then says what.
    static std::shared_ptr<const FluidLibrary> load(const QString &fileName, QString *why);
    // False in sanitizer builds, where a loaded library stays for the leak checker's sake.
    static bool unloadsWhenUnused();
    static QString defaultFileName() { return QStringLiteral("libfluidsynth.so.3"); }
};

} // namespace vorsani

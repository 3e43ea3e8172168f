// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "MidiPlayer.h"

#include <QSet>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;
struct _fluid_audio_driver_t;

namespace vorsani {

struct FluidLibrary;
class PulseOutput;

// MidiPlayer on FluidSynth, used as a library that is loaded when the first player is made. Owns
// the settings, the synthesizer, the file player and the audio driver, and releases them in the
// order FluidSynth needs: audio driver, player, synthesizer, settings. When something is missing
// (the library, audio output, soundfont, a track) the music stays silent, one line goes to the
// log and the states keep working.
//
// Every call blocks for as long as FluidSynth needs (a soundfont, a sound server), so a player is
// made and used on one thread that is not the screens' (MusicThread); test builds stop the program
// when another thread calls it. The audio output opens once: switching off mutes the synthesizer
// and freezes the track where it is, a new track is swapped in while the output keeps running. On
// a sound server the music has a stream of its own (PulseOutput), which drops what it had queued
// at every such change, so that it is heard at once; other outputs are FluidSynth's drivers.
// After a rest (long silence) nothing of FluidSynth is held, the library included; the next play()
// builds it again and the track goes on where it waited, with the plays it still had.
class FluidPlayer final : public MidiPlayer {
public:
    struct Options {
        QStringList drivers{QStringLiteral("pulseaudio"), QStringLiteral("alsa")}; // first that opens; none: render()
        QString soundfont;              // empty: the installed General MIDI soundfont
        bool loadSoundfont = true;
        bool dynamicSamples = true;     // load a preset's samples only when a track uses it
        QString library;                // empty: FluidSynth's usual shared library
    };

    FluidPlayer();
    explicit FluidPlayer(const Options &options);
    ~FluidPlayer() override;
    FluidPlayer(const FluidPlayer &) = delete;
    FluidPlayer &operator=(const FluidPlayer &) = delete;

    void open(const QString &path) override;
    void setRepeat(int count) override;
    void play() override;
    void stop() override;
    State state() const override;
    void rest() override;

    bool hasAudioOutput() const;
    // The sound server or the audio output went away while the music played: nothing is heard
    // until a chosen track (open()) finds one again.
    bool outputLost() const;
    bool hasSoundfont() const;
    int sampleRate() const;
    int position() const; // MIDI ticks into the current play of the track
    // Moves the synthesizer on by this many frames, as an audio output would; only without one.
    void render(int frames);

    // The General MIDI soundfont the system offers: Debian's choice first (default-GM.sf2, which an
    // administrator points at another set), then the ones packages install. Looked for under
    // `root` (tests); empty: none.
    static QString installedSoundfont(const QString &root = QString());
    // Why FluidSynth would play nothing of these bytes ("is not a MIDI file", "has more than 128
    // tracks", "sets a tempo of 0"); empty for a track it plays.
    static QString unplayable(const QByteArray &bytes);

private:
    // The library's own delete function travels with each handle.
    template<class T> using Handle = std::unique_ptr<T, void (*)(T *)>;

    // What the audio thread runs for every period it needs.
    static int renderPeriod(void *self, int frames, int nfx, float *fx[], int nout, float *out[]);
    // What the file player tells at every tick it reaches, on the audio thread.
    static int countPlays(void *self, int tick);
    // `step` apart: 1 for separate channels, 2 for interleaved ones (right == left + 1).
    void renderInto(int frames, float *left, float *right, int step);
    // Runs `what` between two periods; on our own stream, what was queued is dropped.
    void change(const std::function<void()> &what);
    // Library, settings, synthesizer, output and soundfont, as the options ask; false when one is
    // missing and nobody would hear the music.
    bool build(const QString &noOutput);
    bool startDriver();
    bool loadSoundfont();
    void makePlayer();
    bool wake();
    void release();
    void goSilent(State now);
    void report(const QString &line);
    void checkThread() const;

    QThread *const m_home;
    const Options m_options;
    // Held by the audio thread while it renders a period and by us while we change the track
    // or the synthesizer: FluidSynth's file player may not change under a running synthesizer.
    std::mutex m_rendering;
    bool m_sounding = false; // under m_rendering: false writes silence and leaves the synthesizer be
    // When the audio thread last asked for a period (steady clock, ms). FluidSynth's thread ends
    // quietly when the sound server goes away; a stopped clock is how we learn it.
    std::atomic<qint64> m_lastPeriodMs{0};
    static constexpr qint64 OutputLostAfterMs = 2000; // about ten periods
    static constexpr int PeriodFrames = 4096;

    std::shared_ptr<const FluidLibrary> m_fluid; // outlives the handles below
    // Declared in set-up order, so they are destroyed driver first, settings last.
    Handle<_fluid_hashtable_t> m_settings{nullptr, nullptr};
    Handle<_fluid_synth_t> m_synth{nullptr, nullptr};
    Handle<_fluid_player_t> m_player{nullptr, nullptr};
    Handle<_fluid_audio_driver_t> m_driver{nullptr, nullptr};
    std::unique_ptr<PulseOutput> m_output; // in place of m_driver on a sound server

    QStringList m_drivers;
    int m_soundfontId = -1;
    int m_repeat = 1;
    bool m_paused = false;         // switched off: the track waits where it was
    State m_silent = State::Other; // what the host sees while there is no synthesizer
    QSet<QString> m_reported;

    QByteArray m_track;            // the current track as read, to take it up again after a rest
    bool m_asleep = false;         // rested: the synthesizer is gone until the next play()
    int m_resumeTick = 0;          // where a track switched off before the rest waits
    int m_resumeLoops = 0;         // and the plays it still had, the one it waits in included
    // Under m_rendering: the plays the file player was given when it started and how many of
    // them have begun since (the tick going back to the start is the next play).
    int m_loopsGiven = 0;
    int m_playsBegun = 0;
    int m_lastTick = 0;
};

// True when the bytes hold a well-formed Standard MIDI File skeleton (header and track chunks).
bool looksLikeMidiFile(const QByteArray &bytes);

} // namespace vorsani

#pragma once

#include "MidiPlayer.h"

#include <QSet>
#include <QStringList>

#include <memory>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;
struct _fluid_audio_driver_t;

namespace vorsani {

// MidiPlayer on FluidSynth, used as a library. Owns the settings, the synthesizer, the file
// player and the audio driver, and releases them in the order FluidSynth needs: audio driver,
// player, synthesizer, settings. When something is missing (soundfont, audio output, a track)
// the music stays silent and one line goes to the log; the states keep working.
class FluidPlayer final : public MidiPlayer {
public:
    struct Options {
        QStringList drivers{QStringLiteral("pulseaudio"), QStringLiteral("alsa")}; // first that opens; none: render()
        QString soundfont;              // empty: the installed General MIDI soundfont
        bool loadSoundfont = true;
        bool dynamicSamples = true;     // load a preset's samples only when a track uses it
        QString outputFile;             // where the "file" driver writes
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

    bool hasAudioOutput() const { return m_driver != nullptr; }
    bool hasSoundfont() const { return m_soundfontId >= 0; }
    int sampleRate() const;
    int position() const; // MIDI ticks into the current play of the track
    // Moves the synthesizer on by this many frames; only when no audio driver is doing it.
    void render(int frames);

    static QString installedSoundfont();

private:
    template<auto Free> struct Release {
        template<class T> void operator()(T *p) const { Free(p); }
    };
    static void freeSettings(_fluid_hashtable_t *p);
    static void freeSynth(_fluid_synth_t *p);
    static void freePlayer(_fluid_player_t *p);
    static void freeDriver(_fluid_audio_driver_t *p);

    bool startDriver();
    void ensureDriver();
    void loadSoundfont(const Options &options);
    void report(const QString &line);

    // Declared in set-up order, so they are destroyed driver first, settings last.
    std::unique_ptr<_fluid_hashtable_t, Release<freeSettings>> m_settings;
    std::unique_ptr<_fluid_synth_t, Release<freeSynth>> m_synth;
    std::unique_ptr<_fluid_player_t, Release<freePlayer>> m_player;
    std::unique_ptr<_fluid_audio_driver_t, Release<freeDriver>> m_driver;

    QStringList m_drivers;
    QString m_outputFile;
    int m_soundfontId = -1;
    int m_repeat = 1;
    bool m_paused = false;
    QSet<QString> m_reported;
};

// True when the bytes hold a well-formed Standard MIDI File skeleton (header and track chunks).
bool looksLikeMidiFile(const QByteArray &bytes);

} // namespace vorsani

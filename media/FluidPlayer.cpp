// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "FluidPlayer.h"

#include "RegularFile.h"
#include "FreedMemory.h"
#include "PulseOutput.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QtDebug>

#include "FluidLibrary.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>
#include <vector>

namespace vorsani {

namespace {

// FluidSynth talks on stderr by itself, sometimes from its audio thread; we say one line of our own.
void silenceLibraryLog(const FluidLibrary &fluid)
{
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid.set_log_function(level, nullptr, nullptr);
}

// ALSA prints its own complaints when there is no sound card; while the drivers are tried it says nothing.
class QuietAlsa {
public:
    explicit QuietAlsa(const FluidLibrary &fluid) : m_set(fluid.alsa_set_error_handler)
    {
        if (m_set)
            m_set(&quiet);
    }
    ~QuietAlsa()
    {
        if (m_set)
            m_set(nullptr); // ALSA's own handler again
    }
    QuietAlsa(const QuietAlsa &) = delete;
    QuietAlsa &operator=(const QuietAlsa &) = delete;

private:
    static void quiet(const char *, int, const char *, int, const char *, ...) {}
    decltype(FluidLibrary::alsa_set_error_handler) m_set;
};

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

quint32 bigEndian(const QByteArray &bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

} // namespace

namespace {

// FluidSynth plays at most this many tracks of a file, and none at all of a file with more.
constexpr int MaxTracks = 128;

// A variable-length quantity of a MIDI file at `at`, which moves past it; -1 when it runs past `end`.
qint64 quantity(const QByteArray &bytes, qsizetype &at, qsizetype end)
{
    qint64 value = 0;
    for (int i = 0; i < 4 && at < end; ++i) {
        const quint8 b = quint8(bytes.at(at++));
        value = (value << 7) | (b & 0x7F);
        if (!(b & 0x80))
            return value;
    }
    return -1;
}

// Whether the events of the track from `at` to `end` set a tempo of 0, with which FluidSynth plays
// nothing. Reading stops at anything it cannot follow; FluidSynth then says what it makes of it.
bool setsTempoZero(const QByteArray &bytes, qsizetype at, qsizetype end)
{
    quint8 running = 0;
    while (at < end) {
        if (quantity(bytes, at, end) < 0 || at >= end)
            return false;
        const quint8 b = quint8(bytes.at(at));
        if (b == 0xFF && at + 1 < end) {
            const quint8 type = quint8(bytes.at(at + 1));
            at += 2;
            const qint64 length = quantity(bytes, at, end);
            if (length < 0 || length > end - at)
                return false;
            if (type == 0x51 && length == 3 && bigEndian(bytes, at, 3) == 0)
                return true;
            at += qsizetype(length);
            continue;
        }
        if (b == 0xF0 || b == 0xF7) {
            ++at;
            const qint64 length = quantity(bytes, at, end);
            if (length < 0 || length > end - at)
                return false;
            at += qsizetype(length);
            continue;
        }
        if (b & 0x80) {
            running = b;
            ++at;
        }
        if (running < 0x80 || running >= 0xF0)
            return false;
        const quint8 kind = running & 0xF0;
        at += kind == 0xC0 || kind == 0xD0 ? 1 : 2;
    }
    return false;
}

} // namespace

QString FluidPlayer::unplayable(const QByteArray &bytes)
{
    const QString notMidi = QStringLiteral("is not a MIDI file");
    if (bytes.size() < 14 || !bytes.startsWith("MThd"))
        return notMidi;
    const quint32 headerLength = bigEndian(bytes, 4, 4);
    if (headerLength < 6 || headerLength > quint32(bytes.size() - 8))
        return notMidi;
    const quint32 format = bigEndian(bytes, 8, 2);
    const quint32 division = bigEndian(bytes, 12, 2);
    if (format > 2 || division == 0)
        return notMidi;

    int tracks = 0;
    bool tempoZero = false;
    qsizetype at = 8 + qsizetype(headerLength);
    while (at + 8 <= bytes.size()) {
        const quint32 length = bigEndian(bytes, at + 4, 4);
        if (length > quint32(bytes.size() - at - 8))
            return notMidi;
        if (bytes.mid(at, 4) == "MTrk") {
            ++tracks;
            tempoZero = tempoZero || setsTempoZero(bytes, at + 8, at + 8 + qsizetype(length));
        }
        at += 8 + qsizetype(length);
    }
    if (tracks == 0)
        return notMidi;
    if (tracks > MaxTracks)
        return QStringLiteral("has more than %1 tracks").arg(MaxTracks);
    if (tempoZero)
        return QStringLiteral("sets a tempo of 0");
    return {};
}

QString FluidPlayer::installedSoundfont(const QString &root)
{
    // default-GM.sf2 is the alternative that Debian's soundfont packages register and that an
    // administrator points at the set of the school's choice; then the small TimGM6mb set, which
    // keeps the memory low, and whatever other GM set is installed.
    static const std::array candidates{
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/sounds/sf3/MuseScore_General.sf3",
        "/usr/share/soundfonts/default.sf2",
        "/usr/share/soundfonts/FluidR3_GM.sf2",
    };
    for (const char *path : candidates) {
        const QString candidate = root + QString::fromLatin1(path);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

FluidPlayer::FluidPlayer() : FluidPlayer(Options{}) {}

FluidPlayer::FluidPlayer(const Options &options)
    : m_home(QThread::currentThread()), m_options(options), m_drivers(options.drivers)
{
    if (!build(QStringLiteral("no audio output (tried %1)").arg(m_drivers.join(QStringLiteral(", ")))))
        goSilent(State::Other);
}

FluidPlayer::~FluidPlayer()
{
    checkThread();
    // The audio thread first: it renders through this object.
    m_output.reset();
    m_driver.reset();
}

void FluidPlayer::checkThread() const
{
#ifdef VORSANI_CHECK_THREADS
    if (QThread::currentThread() != m_home)
        qFatal("FluidPlayer called from a thread that did not make it");
#endif
}

bool FluidPlayer::build(const QString &noOutput)
{
    QString why;
    m_fluid = FluidLibrary::load(m_options.library.isEmpty() ? FluidLibrary::defaultFileName() : m_options.library, &why);
    if (!m_fluid) {
        report(why);
        return false;
    }
    silenceLibraryLog(*m_fluid);
    m_settings = {m_fluid->new_settings(), m_fluid->delete_settings};
    if (!m_settings) {
        report(QStringLiteral("no synthesizer settings"));
        return false;
    }
    m_fluid->settings_setint(m_settings.get(), "synth.dynamic-sample-loading", m_options.dynamicSamples ? 1 : 0);
    // Background music needs few voices and no short latency, and costs what the synthesizer
    // renders plus how often it and the sound server wake up:
    // - 22050 frames a second halve the rendering (the small General MIDI set's samples are mostly
    //   recorded at that rate or below, so little is lost);
    // - no reverb and no chorus: together they take two fifths of what is left, and straight-line
    //   interpolation between a sample's points (set with every new player, as a reset of the
    //   synthesizer forgets it) a quarter of the rest;
    // - a period of 4096 frames (0.19 s) wakes the audio thread about five times a second: on a
    //   sound server our own stream keeps three of them and asks for one at a time (PulseOutput),
    //   FluidSynth's ALSA driver keeps two.
    // The file player keeps its own time, so its notes stay in time.
    m_fluid->settings_setint(m_settings.get(), "synth.polyphony", 64);
    m_fluid->settings_setnum(m_settings.get(), "synth.sample-rate", 22050.0);
    m_fluid->settings_setint(m_settings.get(), "synth.reverb.active", 0);
    m_fluid->settings_setint(m_settings.get(), "synth.chorus.active", 0);
    m_fluid->settings_setint(m_settings.get(), "audio.period-size", PeriodFrames);
    m_fluid->settings_setint(m_settings.get(), "audio.periods", 2);

    m_synth = {m_fluid->new_synth(m_settings.get()), m_fluid->delete_synth};
    if (!m_synth) {
        report(QStringLiteral("no synthesizer"));
        return false;
    }
    if (m_drivers.isEmpty()) { // driven by render()
        if (m_options.loadSoundfont)
            loadSoundfont();
        return true;
    }
    // The soundfont is the slow part, so it waits until we know someone will hear it.
    if (!startDriver()) {
        report(noOutput);
        return false;
    }
    return m_options.loadSoundfont && loadSoundfont();
}

void FluidPlayer::release()
{
    // In FluidSynth's order: the audio thread, the player, the synthesizer and its samples, the
    // settings, and then the library itself.
    m_output.reset();
    m_driver.reset();
    m_player.reset();
    m_synth.reset();
    m_settings.reset();
    m_soundfontId = -1;
    m_fluid.reset();
}

void FluidPlayer::goSilent(State now)
{
    // Nobody will hear it: give back everything, for the rest of the run.
    release();
    m_drivers.clear();
    m_asleep = false;
    m_silent = now;
}

bool FluidPlayer::loadSoundfont()
{
    const QString path = m_options.soundfont.isEmpty() ? installedSoundfont() : m_options.soundfont;
    if (path.isEmpty()) {
        report(QStringLiteral("no General MIDI soundfont installed"));
        return false;
    }
    // FluidSynth would open a FIFO and wait, or read a device for ever.
    if (QFile soundfont; !openRegularFile(soundfont, path)) {
        report(QStringLiteral("soundfont %1 cannot be loaded").arg(path));
        return false;
    }
    const std::lock_guard rendering(m_rendering);
    const int id = m_fluid->synth_sfload(m_synth.get(), QFile::encodeName(path).constData(), 1);
    if (id == FLUID_FAILED) {
        report(QStringLiteral("soundfont %1 cannot be loaded").arg(path));
        return false;
    }
    m_soundfontId = id;
    return true;
}

int FluidPlayer::renderPeriod(void *self, int frames, int, float *[], int nout, float *out[])
{
    if (nout < 2)
        return FLUID_FAILED;
    auto *player = static_cast<FluidPlayer *>(self);
    player->m_lastPeriodMs = steadyMs();
    player->renderInto(frames, out[0], out[1], 1);
    return FLUID_OK;
}

bool FluidPlayer::outputLost() const
{
    checkThread();
    if (m_drivers.isEmpty())
        return false;
    if (m_output)
        return m_output->lost();
    // Ten periods without a call: FluidSynth's audio thread has ended (or hangs in a sound server).
    return !m_driver || steadyMs() - m_lastPeriodMs > OutputLostAfterMs;
}

int FluidPlayer::countPlays(void *self, int tick)
{
    // Called while renderInto() holds m_rendering.
    auto *player = static_cast<FluidPlayer *>(self);
    if (tick < player->m_lastTick)
        ++player->m_playsBegun;
    player->m_lastTick = tick;
    return FLUID_OK;
}

void FluidPlayer::renderInto(int frames, float *left, float *right, int step)
{
    const std::lock_guard rendering(m_rendering);
    if (m_sounding) {
        m_fluid->synth_write_float(m_synth.get(), frames, left, 0, step, right, 0, step);
        return;
    }
    // Switched off: the track and its notes wait, and the output gets silence for nearly nothing.
    for (int i = 0; i < frames * step; i += step) {
        left[i] = 0.0f;
        right[i] = 0.0f;
    }
}

void FluidPlayer::change(const std::function<void()> &what)
{
    const auto locked = [&] {
        const std::lock_guard rendering(m_rendering);
        what();
    };
    if (m_output)
        m_output->restart(locked);
    else
        locked();
}

bool FluidPlayer::startDriver()
{
    const QuietAlsa quiet(*m_fluid);
    for (const QString &name : std::as_const(m_drivers)) {
        if (name == QLatin1String("pulseaudio")) {
            // Our own stream rather than FluidSynth's driver; without libpulse or a server,
            // FluidSynth's would fail in the same way.
            m_output = PulseOutput::open(sampleRate(), PeriodFrames, [this](int frames, float *interleaved) {
                renderInto(frames, interleaved, interleaved + 1, 2);
            }, nullptr);
            if (m_output) {
                m_drivers = {name};
                return true;
            }
            continue;
        }
        m_fluid->settings_setstr(m_settings.get(), "audio.driver", name.toLatin1().constData());
        m_driver = {m_fluid->new_audio_driver2(m_settings.get(), &FluidPlayer::renderPeriod, this),
                    m_fluid->delete_audio_driver};
        if (m_driver) {
            m_lastPeriodMs = steadyMs();
            m_drivers = {name}; // after a rest the music comes back on the same output
            return true;
        }
    }
    return false;
}

void FluidPlayer::report(const QString &line)
{
    if (m_reported.contains(line))
        return;
    m_reported.insert(line);
    qWarning().noquote() << "vorsani: music silent:" << line;
}

void FluidPlayer::open(const QString &path)
{
    checkThread();
    // Only a regular file of a tune's size: a FIFO, a device or a flood in its place is not read.
    const std::optional<QByteArray> read = readRegularFile(path, MaxTuneBytes);
    const QByteArray bytes = read.value_or(QByteArray());
    bool playable = false;
    if (!read)
        report(QStringLiteral("track %1 cannot be read").arg(path));
    else if (const QString why = unplayable(bytes); !why.isEmpty())
        report(QStringLiteral("track %1 %2").arg(path, why));
    else
        playable = true;

    m_track = playable ? bytes : QByteArray();
    m_resumeTick = 0;
    m_resumeLoops = 0;
    if (!m_synth) {
        m_silent = playable ? State::Stopped : State::Other;
        return;
    }
    // A sound server that went away while the music played: a chosen track tries it again.
    if (outputLost()) {
        m_output.reset();
        m_driver.reset();
        if (!startDriver())
            report(QStringLiteral("audio output lost"));
    }
    change([this] {
        m_sounding = false;
        m_paused = false;
        m_player.reset();
        // The notes of the track before end here, and its instruments and controllers with them.
        m_fluid->synth_system_reset(m_synth.get());
        makePlayer();
    });
}

void FluidPlayer::makePlayer()
{
    if (m_track.isEmpty())
        return;
    m_fluid->synth_set_interp_method(m_synth.get(), -1, FLUID_INTERP_LINEAR);
    m_player = {m_fluid->new_player(m_synth.get()), m_fluid->delete_player};
    if (m_player && m_fluid->player_add_mem(m_player.get(), m_track.constData(), size_t(m_track.size())) == FLUID_OK) {
        m_fluid->player_set_loop(m_player.get(), m_repeat);
        m_fluid->player_set_tick_callback(m_player.get(), &FluidPlayer::countPlays, this);
    } else {
        m_player.reset();
    }
}

bool FluidPlayer::wake()
{
    m_asleep = false;
    if (!build(QStringLiteral("audio output lost")))
        return false;
    const std::lock_guard rendering(m_rendering);
    makePlayer();
    // The first render plays the track's start up to here without its notes: instruments and
    // controllers are as they were.
    if (m_player && m_resumeTick > 0)
        m_fluid->player_seek(m_player.get(), m_resumeTick);
    return true;
}

void FluidPlayer::setRepeat(int count)
{
    checkThread();
    m_repeat = std::max(count, 1);
    const std::lock_guard rendering(m_rendering);
    if (m_player)
        m_fluid->player_set_loop(m_player.get(), m_repeat);
}

void FluidPlayer::play()
{
    checkThread();
    if (m_asleep && !m_track.isEmpty() && !wake()) {
        goSilent(State::Playing);
        return;
    }
    if (!m_synth) {
        if (m_silent == State::Stopped)
            m_silent = State::Playing;
        return;
    }
    if (!m_player)
        return;
    const int status = m_fluid->player_get_status(m_player.get());
    if (status == FLUID_PLAYER_PLAYING && !m_paused)
        return;
    change([this, status] {
        // After its last repeat the track starts over with the full repeat count; switched off it
        // only waited, so it goes on where it was, with the repeats it still had (also after a rest).
        if (status != FLUID_PLAYER_PLAYING) {
            m_loopsGiven = m_resumeLoops > 0 ? std::exchange(m_resumeLoops, 0) : m_repeat;
            m_playsBegun = 1;
            m_lastTick = m_resumeTick;
            m_resumeTick = 0;
            m_fluid->player_set_loop(m_player.get(), m_loopsGiven);
            m_fluid->player_play(m_player.get());
        }
        m_paused = false;
        m_sounding = true;
    });
}

void FluidPlayer::stop()
{
    checkThread();
    if (!m_synth) {
        if (m_silent == State::Playing)
            m_silent = State::Stopped;
        return;
    }
    if (!m_player || m_paused || m_fluid->player_get_status(m_player.get()) != FLUID_PLAYER_PLAYING)
        return;
    change([this] {
        m_paused = true;
        m_sounding = false;
    });
}

void FluidPlayer::rest()
{
    checkThread();
    if (!m_synth || state() == State::Playing)
        return;
    // Nothing is heard for a while: the output, the synthesizer with its samples and the library
    // go, and only the track and where it waits stay. A track that ended starts over.
    m_silent = state();
    {
        const std::lock_guard rendering(m_rendering);
        if (m_player && m_paused) {
            m_resumeTick = m_fluid->player_get_current_tick(m_player.get());
            m_resumeLoops = std::max(m_loopsGiven - m_playsBegun + 1, 1);
        }
        m_sounding = false;
        m_paused = false;
    }
    release();
    m_asleep = true;
    giveBackFreedMemory();
}

MidiPlayer::State FluidPlayer::state() const
{
    checkThread();
    if (!m_synth)
        return m_silent;
    if (!m_player)
        return State::Other;
    switch (m_fluid->player_get_status(m_player.get())) {
    case FLUID_PLAYER_PLAYING:
        return m_paused ? State::Stopped : State::Playing;
    case FLUID_PLAYER_READY:
    case FLUID_PLAYER_DONE:
        return State::Stopped;
    default:
        return State::Other;
    }
}

bool FluidPlayer::hasAudioOutput() const
{
    checkThread();
    return m_driver != nullptr || m_output != nullptr;
}

bool FluidPlayer::hasSoundfont() const
{
    checkThread();
    return m_soundfontId >= 0;
}

int FluidPlayer::sampleRate() const
{
    checkThread();
    double rate = 44100.0;
    if (m_settings)
        m_fluid->settings_getnum(m_settings.get(), "synth.sample-rate", &rate);
    return int(rate);
}

int FluidPlayer::position() const
{
    checkThread();
    return m_player ? m_fluid->player_get_current_tick(m_player.get()) : 0;
}

void FluidPlayer::render(int frames)
{
    checkThread();
    if (!m_synth || m_driver || m_output)
        return;
    constexpr int block = 1024;
    std::vector<float> left(block), right(block);
    while (frames > 0) {
        const int n = std::min(frames, block);
        renderInto(n, left.data(), right.data(), 1);
        frames -= n;
    }
}

} // namespace vorsani

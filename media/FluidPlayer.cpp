#include "FluidPlayer.h"

#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include "FluidLibrary.h"

#include <algorithm>
#include <array>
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

quint32 bigEndian(const QByteArray &bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

} // namespace

bool looksLikeMidiFile(const QByteArray &bytes)
{
    if (bytes.size() < 14 || !bytes.startsWith("MThd"))
        return false;
    const quint32 headerLength = bigEndian(bytes, 4, 4);
    if (headerLength < 6 || headerLength > quint32(bytes.size() - 8))
        return false;
    const quint32 format = bigEndian(bytes, 8, 2);
    const quint32 division = bigEndian(bytes, 12, 2);
    if (format > 2 || division == 0)
        return false;

    int tracks = 0;
    qsizetype at = 8 + qsizetype(headerLength);
    while (at + 8 <= bytes.size()) {
        const quint32 length = bigEndian(bytes, at + 4, 4);
        if (length > quint32(bytes.size() - at - 8))
            return false;
        if (bytes.mid(at, 4) == "MTrk")
            ++tracks;
        at += 8 + qsizetype(length);
    }
    return tracks > 0;
}


QString FluidPlayer::installedSoundfont()
{
    // The small General MIDI set first: it keeps the memory low. Then whatever GM set is installed.
    static const std::array candidates{
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/sounds/sf3/MuseScore_General.sf3",
        "/usr/share/soundfonts/default.sf2",
        "/usr/share/soundfonts/FluidR3_GM.sf2",
    };
    for (const char *path : candidates) {
        if (QFileInfo(QString::fromLatin1(path)).isFile())
            return QString::fromLatin1(path);
    }
    return {};
}

FluidPlayer::FluidPlayer() : FluidPlayer(Options{}) {}

FluidPlayer::FluidPlayer(const Options &options)
    : m_drivers(options.drivers), m_outputFile(options.outputFile)
{
    QString why;
    m_fluid = FluidLibrary::load(options.library.isEmpty() ? FluidLibrary::defaultFileName() : options.library, &why);
    if (!m_fluid) {
        report(why);
        return;
    }
    silenceLibraryLog(*m_fluid);
    m_settings = {m_fluid->new_settings(), m_fluid->delete_settings};
    if (!m_settings) {
        report(QStringLiteral("no synthesizer settings"));
        return;
    }
    m_fluid->settings_setint(m_settings.get(), "synth.dynamic-sample-loading", options.dynamicSamples ? 1 : 0);
    // Background music needs few voices and no short latency: large audio periods (about 0.1 s)
    // wake the machine less often, which more than halves the cost of a sound server stream.
    m_fluid->settings_setint(m_settings.get(), "synth.polyphony", 64);
    m_fluid->settings_setint(m_settings.get(), "audio.period-size", 4096);
    m_fluid->settings_setint(m_settings.get(), "audio.periods", 2);

    m_synth = {m_fluid->new_synth(m_settings.get()), m_fluid->delete_synth};
    if (!m_synth) {
        report(QStringLiteral("no synthesizer"));
        goSilent(State::Other);
        return;
    }
    if (m_drivers.isEmpty()) { // driven by render()
        if (options.loadSoundfont)
            loadSoundfont(options);
        return;
    }
    // The soundfont is the slow part, so it waits until we know someone will hear it.
    if (!startDriver()) {
        report(QStringLiteral("no audio output (tried %1)").arg(m_drivers.join(QStringLiteral(", "))));
        goSilent(State::Other);
        return;
    }
    if (!options.loadSoundfont || !loadSoundfont(options))
        goSilent(State::Other);
}

FluidPlayer::~FluidPlayer() = default;

void FluidPlayer::goSilent(State now)
{
    // Nobody will hear it: give back the synthesizer and its samples, in FluidSynth's order,
    // and then the library itself.
    m_driver.reset();
    m_player.reset();
    m_synth.reset();
    m_settings.reset();
    m_drivers.clear();
    m_soundfontId = -1;
    m_silent = now;
    m_fluid.reset();
}

bool FluidPlayer::loadSoundfont(const Options &options)
{
    const QString path = options.soundfont.isEmpty() ? installedSoundfont() : options.soundfont;
    if (path.isEmpty()) {
        report(QStringLiteral("no General MIDI soundfont installed"));
        return false;
    }
    // FluidSynth would open a FIFO and wait, or read a device for ever.
    if (QFile soundfont; !openRegularFile(soundfont, path)) {
        report(QStringLiteral("soundfont %1 cannot be loaded").arg(path));
        return false;
    }
    const int id = m_fluid->synth_sfload(m_synth.get(), QFile::encodeName(path).constData(), 1);
    if (id == FLUID_FAILED) {
        report(QStringLiteral("soundfont %1 cannot be loaded").arg(path));
        return false;
    }
    m_soundfontId = id;
    return true;
}

bool FluidPlayer::startDriver()
{
    if (!m_outputFile.isEmpty()) {
        m_fluid->settings_setstr(m_settings.get(), "audio.file.name", QFile::encodeName(m_outputFile).constData());
        m_fluid->settings_setstr(m_settings.get(), "audio.file.type", "raw");
    }
    const QuietAlsa quiet(*m_fluid);
    for (const QString &name : std::as_const(m_drivers)) {
        m_fluid->settings_setstr(m_settings.get(), "audio.driver", name.toLatin1().constData());
        m_driver = {m_fluid->new_audio_driver(m_settings.get(), m_synth.get()), m_fluid->delete_audio_driver};
        if (m_driver) {
            m_drivers = {name}; // the next tracks go to the same output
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
    // The audio thread drives the file player; it has to be gone before the player is replaced.
    m_driver.reset();
    m_player.reset();
    m_paused = false;

    // Only a regular file of a tune's size: a FIFO, a device or a flood in its place is not read.
    const std::optional<QByteArray> read = readRegularFile(path, MaxTuneBytes);
    const QByteArray bytes = read.value_or(QByteArray());
    bool playable = false;
    if (!read)
        report(QStringLiteral("track %1 cannot be read").arg(path));
    else if (!looksLikeMidiFile(bytes))
        report(QStringLiteral("track %1 is not a MIDI file").arg(path));
    else
        playable = true;

    if (!m_synth) {
        m_silent = playable ? State::Stopped : State::Other;
        return;
    }
    if (!playable)
        return;
    m_player = {m_fluid->new_player(m_synth.get()), m_fluid->delete_player};
    if (m_player && m_fluid->player_add_mem(m_player.get(), bytes.constData(), size_t(bytes.size())) == FLUID_OK)
        m_fluid->player_set_loop(m_player.get(), m_repeat);
    else
        m_player.reset();
}

bool FluidPlayer::ensureDriver()
{
    if (m_driver || m_drivers.isEmpty())
        return true;
    if (startDriver())
        return true;
    report(QStringLiteral("audio output lost"));
    return false;
}

void FluidPlayer::setRepeat(int count)
{
    m_repeat = std::max(count, 1);
    if (m_player)
        m_fluid->player_set_loop(m_player.get(), m_repeat);
}

void FluidPlayer::play()
{
    if (!m_synth) {
        if (m_silent == State::Stopped)
            m_silent = State::Playing;
        return;
    }
    if (!m_player)
        return;
    const int status = m_fluid->player_get_status(m_player.get());
    if (status == FLUID_PLAYER_PLAYING)
        return;
    if (!ensureDriver()) {
        goSilent(State::Playing);
        return;
    }
    // After its last repeat the track starts over with the full repeat count;
    // after stop() it goes on where it stopped, with the repeats it still had.
    if (status == FLUID_PLAYER_DONE && !m_paused)
        m_fluid->player_set_loop(m_player.get(), m_repeat);
    m_paused = false;
    m_fluid->player_play(m_player.get());
}

void FluidPlayer::stop()
{
    if (!m_synth) {
        if (m_silent == State::Playing)
            m_silent = State::Stopped;
        return;
    }
    if (!m_player || m_fluid->player_get_status(m_player.get()) != FLUID_PLAYER_PLAYING)
        return;
    m_fluid->player_stop(m_player.get());
    m_paused = true;
    // Silence costs as much to synthesize as music: while the music is off, nothing runs.
    m_driver.reset();
}

MidiPlayer::State FluidPlayer::state() const
{
    if (!m_synth)
        return m_silent;
    if (!m_player)
        return State::Other;
    switch (m_fluid->player_get_status(m_player.get())) {
    case FLUID_PLAYER_PLAYING:
        return State::Playing;
    case FLUID_PLAYER_READY:
    case FLUID_PLAYER_DONE:
        return State::Stopped;
    default:
        return State::Other;
    }
}

int FluidPlayer::sampleRate() const
{
    double rate = 44100.0;
    if (m_settings)
        m_fluid->settings_getnum(m_settings.get(), "synth.sample-rate", &rate);
    return int(rate);
}

int FluidPlayer::position() const
{
    return m_player ? m_fluid->player_get_current_tick(m_player.get()) : 0;
}

void FluidPlayer::render(int frames)
{
    if (!m_synth || m_driver)
        return;
    constexpr int block = 1024;
    std::vector<float> left(block), right(block);
    while (frames > 0) {
        const int n = std::min(frames, block);
        m_fluid->synth_write_float(m_synth.get(), n, left.data(), 0, 1, right.data(), 0, 1);
        frames -= n;
    }
}

} // namespace vorsani

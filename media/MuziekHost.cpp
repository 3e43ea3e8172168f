// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "MuziekHost.h"

#include "FluidPlayer.h"
#include "Folders.h"
#include "MusicThread.h"

#include <array>

namespace vorsani {

namespace {
constexpr int StartTune = 8;
} // namespace

QString MuziekHost::trackFile(int track)
{
    static const std::array<const char *, 8> files{
        "wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
        "duits.mid", "singingrain.mid", "pipeswed.mid", "cooleys.mid",
    };
    if (track < 1 || track > int(files.size()))
        return {};
    return QString::fromLatin1(files[size_t(track - 1)]);
}

MuziekHost::MuziekHost(std::unique_ptr<MidiPlayer> player, QObject *parent)
    : QObject(parent), m_player(std::move(player))
{
    setObjectName(QStringLiteral("frmMuziek"));
    m_rest.setSingleShot(true);
    m_rest.setInterval(RestAfter);
    connect(&m_rest, &QTimer::timeout, this, [this] { m_player->rest(); });
    m_player->setRepeat(Herhalingen);
    // Off and on again, the same start-up steps the intro runs later: a tune that plays goes on
    // playing, and one still opening is left alone (both toggles do nothing then), so starting
    // never leaves the music switched off.
    StartMuziek();
    MuziekAanUit();
    MuziekAanUit();
}

MuziekHost::~MuziekHost()
{
    if (m_player->state() == MidiPlayer::State::Playing)
        m_player->stop();
}

void MuziekHost::StartMuziek()
{
    // The working folder is read now, not when the host was made.
    m_player->open(musicPath(trackFile(StartTune)));
    m_player->play();
    restWhenSilent();
}

void MuziekHost::MuziekAanUit()
{
    const MidiPlayer::State state = m_player->state();
    if (state == MidiPlayer::State::Playing)
        m_player->stop();
    // While a track is still opening (or could not be opened) the toggle does nothing.
    else if (m_player->state() == MidiPlayer::State::Stopped)
        m_player->play();
    restWhenSilent();
}

void MuziekHost::KiesMuziek(const QString &track)
{
    m_player->stop();
    const QString file = trackFile(track.toInt());
    if (!file.isEmpty())
        m_player->open(musicPath(file));
    m_player->setRepeat(Herhalingen);
    m_player->play();
    restWhenSilent();
}

void MuziekHost::restWhenSilent()
{
    if (m_player->state() == MidiPlayer::State::Playing)
        m_rest.stop();
    else
        m_rest.start();
}

std::unique_ptr<MusicControl> createMusicHost()
{
    return std::make_unique<MusicThread>([] { return std::make_unique<FluidPlayer>(); });
}

std::unique_ptr<MusicControl> createReadyMusicHost()
{
    return std::make_unique<MusicThread>([] { return std::make_unique<FluidPlayer>(); },
                                         MusicThread::SetUp::AtFirstCommand);
}

} // namespace vorsani

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "MidiPlayer.h"
#include "MusicControl.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

namespace vorsani {

// The hidden music host frmMuziek: owns the one MIDI player for the whole run. It runs on the music
// thread (MusicThread), which keeps the track the pupil chose and hands it over with KiesMuziek.
class MuziekHost final : public QObject {
    Q_OBJECT
public:
    static constexpr int Herhalingen = 20; // plays of a track in a row
    // Music switched off this long lets go of the audio output until it is switched on again:
    // a stream of silence still costs the sound server and the audio thread their wake-ups.
    static constexpr std::chrono::milliseconds RestAfter{std::chrono::seconds(10)};

    // Runs the set-up: the start tune plays.
    explicit MuziekHost(std::unique_ptr<MidiPlayer> player, QObject *parent = nullptr);
    ~MuziekHost() override; // teardown: a playing tune is stopped

    void StartMuziek();
    void MuziekAanUit();
    // Plays `track` (a number as the options give it; anything else plays what is open) from its start.
    void KiesMuziek(const QString &track);

    MidiPlayer &MediaPlayer1() { return *m_player; }

    // Tracks 1 to 8 by number; empty for any other number. Track 8 is the start tune.
    static QString trackFile(int track);

    void setRestAfter(std::chrono::milliseconds wait) { m_rest.setInterval(wait); }

private:
    void restWhenSilent();

    std::unique_ptr<MidiPlayer> m_player;
    QTimer m_rest;
};

// The one background-music host of the run, on the real synthesizer and on a thread of its own
// (MusicThread). Creating it sends the set-up, which starts the start tune.
std::unique_ptr<MusicControl> createMusicHost();
// The same host readied only: synthesizer, soundfont and sound output are made on its thread now,
// and the set-up waits for the first command.
std::unique_ptr<MusicControl> createReadyMusicHost();

// The music host the program installs at start: readied while the splash waits (prepare), so that
// the synthesizer's start does not weigh on the start-up step, or else made when it is first asked
// for; its set-up, the start tune, comes at the start-up step. It goes when this goes.
class MusicOnDemand final : public MusicControl {
public:
    using Factory = std::function<std::unique_ptr<MusicControl>()>;

    MusicOnDemand() : m_make([] { return createMusicHost(); }), m_ready([] { return createReadyMusicHost(); }) {}
    // `ready`, when given, makes the host for prepare(); without it prepare() readies nothing.
    explicit MusicOnDemand(Factory make, Factory ready = {}) : m_make(std::move(make)), m_ready(std::move(ready)) {}

    void StartMuziek() override { host().StartMuziek(); }
    void MuziekAanUit() override { host().MuziekAanUit(); }
    void KiesMuziek() override { host().KiesMuziek(); }
    QString txtMuziek() const override { return host().txtMuziek(); }
    void setTxtMuziek(const QString &track) override { host().setTxtMuziek(track); }
    std::optional<bool> muziekAan() const override { return host().muziekAan(); }
    void prepare() override
    {
        if (!m_host && m_ready)
            m_host = m_ready();
    }

    bool made() const { return m_host != nullptr; }

private:
    MusicControl &host() const
    {
        if (!m_host)
            m_host = m_make();
        return *m_host;
    }

    Factory m_make;
    Factory m_ready;
    mutable std::unique_ptr<MusicControl> m_host;
};

} // namespace vorsani

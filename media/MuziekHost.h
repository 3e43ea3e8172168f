#pragma once

#include "MidiPlayer.h"
#include "MusicControl.h"

#include <QObject>

#include <memory>

namespace vorsani {

// The hidden music host frmMuziek: owns the one MIDI player and the chosen track for the whole run.
class MuziekHost final : public QObject, public MusicControl {
    Q_OBJECT
public:
    static constexpr int Herhalingen = 20; // plays of a track in a row

    // Runs the set-up: the start tune plays.
    explicit MuziekHost(std::unique_ptr<MidiPlayer> player, QObject *parent = nullptr);
    ~MuziekHost() override; // teardown: a playing tune is stopped

    void StartMuziek() override;
    void MuziekAanUit() override;
    void KiesMuziek() override;
    QString txtMuziek() const override { return m_txtMuziek; }
    void setTxtMuziek(const QString &track) override { m_txtMuziek = track; }

    MidiPlayer &MediaPlayer1() { return *m_player; }

    // Tracks 1 to 8 by number; empty for any other number. Track 8 is the start tune.
    static QString trackFile(int track);

private:
    std::unique_ptr<MidiPlayer> m_player;
    QString m_txtMuziek = QStringLiteral("7");
};

// The one background-music host of the run, on the real synthesizer. Creating it runs its set-up,
// which starts the start tune.
std::unique_ptr<MusicControl> createMusicHost();
// The same host over another player (tests).
std::unique_ptr<MusicControl> createMusicHost(std::unique_ptr<MidiPlayer> player);

} // namespace vorsani

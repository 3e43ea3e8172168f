// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "MidiPlayer.h"
#include "MusicControl.h"

#include <QObject>

#include <functional>
#include <memory>

class QThread;

namespace vorsani {

class MuziekHost;

// The screens' side of the music host: the host and its player live on a thread of their own, so
// that a soundfont that loads or a sound server that answers slowly never holds up a screen.
// Every operation is sent as a queued command and returns at once; the commands run one after
// the other in the order they were given, also while the thread is still busy with an earlier one.
// The chosen track number is kept here alone, where the screens read and write it; KiesMuziek
// hands it to the host.
class MusicThread final : public QObject, public MusicControl {
    Q_OBJECT
public:
    using PlayerFactory = std::function<std::unique_ptr<MidiPlayer>()>;

    // When the host's set-up (which starts the start tune) runs: at once, or with the first command.
    enum class SetUp { Now, AtFirstCommand };

    // Starts the thread, which makes the player and, as asked, runs the host's set-up there.
    explicit MusicThread(PlayerFactory makePlayer, SetUp setUp = SetUp::Now, QObject *parent = nullptr);
    ~MusicThread() override; // runs the host's teardown on its thread, then ends the thread

    void StartMuziek() override;
    void MuziekAanUit() override;
    void KiesMuziek() override;
    QString txtMuziek() const override { return m_txtMuziek; }
    void setTxtMuziek(const QString &track) override { m_txtMuziek = track; }
    std::optional<bool> muziekAan() const override;

    // The player's state after the last command that has run, and how many are still to run.
    MidiPlayer::State state() const { return m_state; }
    int pending() const { return m_pending; }
    QThread *workerThread() const { return m_thread; }

signals:
    void commandDone(vorsani::MidiPlayer::State state);

private:
    void send(std::function<void(MuziekHost &)> command);
    // On the music thread only:
    void setUpHost();
    void tellState(); // after each command

    QThread *m_thread;
    QObject *m_anchor;             // lives on m_thread; commands run in its context
    MuziekHost *m_host = nullptr;  // made, used and deleted on m_thread only
    std::unique_ptr<MidiPlayer> m_ready; // the player made before the host, on m_thread only
    QString m_txtMuziek = QStringLiteral("7");
    MidiPlayer::State m_state = MidiPlayer::State::Other;
    int m_pending = 0;
};

} // namespace vorsani

// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QString>

namespace vorsani {

// The one thing the music host needs from a MIDI player. The host tells apart playing,
// stopped and everything else (opening, closed, a track that could not be loaded).
class MidiPlayer {
public:
    enum class State { Stopped, Playing, Other };

    virtual ~MidiPlayer() = default;
    virtual void open(const QString &path) = 0;   // replaces the current track, ready at its beginning
    virtual void setRepeat(int count) = 0;        // plays of the track in a row; kept for later tracks
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual State state() const = 0;
    // Nothing will be heard for a while: let go of the audio output until the next play().
    virtual void rest() {}
};

} // namespace vorsani

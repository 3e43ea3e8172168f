// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Seam.h"

#include <QByteArray>
#include <QString>

namespace vorsani {

// Plays a sound effect and returns when it has ended; meanwhile the windows repaint and timers
// tick, but the pupil's clicks and keys wait and are handled afterwards, in order. Only an
// interface here, so the exercise logic can play without linking media; the program installs
// the real player (media/MediaSoundPlayer.h) at start, tests a fake.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Bytes that are no playable WAV image return at once, silently.
    virtual void play(const QByteArray &wav) = 0;
    // A screen that has read its sounds will play them: the real player loads its libraries and
    // starts meeting the sound server now, so the first click does not wait for them.
    virtual void prepare() {}
};

template <>
SoundPlayer &Seam<SoundPlayer>::production();

inline SoundPlayer &soundPlayer()
{
    return Seam<SoundPlayer>::get();
}

// Reads a sound effect from Geluid under the program folder into memory, the whole WAV image as
// it lies on disk; whether it plays is the player's to find out. Empty, silently, when the file is
// missing, is no regular file or is larger than any effect (MaxSoundBytes).
QByteArray LeesGeluid(const QString &name);

// Plays a loaded WAV image through the installed player.
void SpeelGeluid(const QByteArray &wav);

} // namespace vorsani

#pragma once

#include "Seam.h"

#include <QByteArray>
#include <QString>

namespace vorsani {

// Plays a sound effect and returns when it has ended; meanwhile the windows repaint and timers
// tick, but the pupil's clicks and keys wait and are handled afterwards, in order. Only an
// interface here, so the exercise logic can play without linking any multimedia module; the
// program installs the real player of media/ (EffectPlayer) at start, tests a fake.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QByteArray &wav) = 0;
    // A screen that has read its sounds will play them: the real player loads its libraries and
    // meets the sound server now, so the first click does not wait for them.
    virtual void prepare() {}
};

template <>
SoundPlayer &Seam<SoundPlayer>::production();

inline SoundPlayer &soundPlayer()
{
    return Seam<SoundPlayer>::get();
}

// The longest a sound effect plays: the game waits for every effect to end.
constexpr int MaxEffectSeconds = 5;

// Reads a sound effect from Geluid under the program folder into memory: a PCM WAV, cut to
// MaxEffectSeconds. Empty on any failure (missing, no regular file, too large, another codec), silently.
QByteArray LeesGeluid(const QString &name);

// Plays a loaded WAV image through the installed player. Empty or broken bytes return at once.
void SpeelGeluid(const QByteArray &wav);

} // namespace vorsani

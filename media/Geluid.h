#pragma once

#include <QByteArray>
#include <QString>

namespace vorsani {

// Reads a sound effect from Geluid under the program folder into memory. Empty on any failure, silently.
QByteArray LeesGeluid(const QString &name);

// Plays a loaded WAV image and returns when it has ended. Meanwhile the windows repaint and timers
// tick, but the pupil's clicks and keys wait and are handled afterwards, in order. Empty or broken
// bytes return at once; without an audio device the call still takes as long as the sound.
void SpeelGeluid(const QByteArray &wav);

// What SpeelGeluid plays through; tests put a fake in its place.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QByteArray &wav) = 0;
};

SoundPlayer &soundPlayer();
void setSoundPlayer(SoundPlayer *fake); // nullptr: the real player again

} // namespace vorsani

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
"""Synthesizes the memory game's three sound effects as 16-bit mono PCM WAV files.

Usage: /usr/bin/python3 tools/sounds/make_sounds.py [output folder]
The default output folder is assets/Geluid of this repository.

blip.wav  a soft wooden tick when a card is turned
goed.wav  a rising bell arpeggio for a found pair
fout.wav  a gentle falling "oh-oh" for a miss
"""

import array
import math
import os
import sys
import wave

RATE = 44100


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(target, source, at_seconds, gain=1.0):
    """Adds source into target starting at the given time, growing target as needed."""
    start = int(at_seconds * RATE)
    needed = start + len(source)
    if len(target) < needed:
        target.extend([0.0] * (needed - len(target)))
    for i, value in enumerate(source):
        target[start + i] += value * gain


def tone(freq, seconds, partials, attack, decay, glide=0.0, vibrato=0.0):
    """A pitched note: partials are (ratio, amplitude, decay factor) on an exponential decay.

    glide bends the pitch by that fraction over the note; vibrato is its depth at 5.5 Hz.
    """
    count = int(seconds * RATE)
    out = []
    phases = [0.0] * len(partials)
    for n in range(count):
        t = n / RATE
        bend = 1.0 + glide * (t / seconds) + vibrato * math.sin(2 * math.pi * 5.5 * t) * min(1.0, t / 0.12)
        envelope = min(1.0, t / attack) if attack > 0 else 1.0
        value = 0.0
        for k, (ratio, amp, faster) in enumerate(partials):
            phases[k] += 2 * math.pi * freq * ratio * bend / RATE
            value += amp * math.sin(phases[k]) * math.exp(-t * faster / decay)
        out.append(value * envelope)
    return out


def fade(samples, fade_in, fade_out):
    """Short linear fades so the file starts and ends at zero without a click."""
    n_in, n_out = int(fade_in * RATE), int(fade_out * RATE)
    for i in range(min(n_in, len(samples))):
        samples[i] *= i / n_in
    for i in range(min(n_out, len(samples))):
        samples[-1 - i] *= i / n_out
    return samples


def normalise(samples, peak_db):
    peak = max(abs(v) for v in samples)
    target = 10 ** (peak_db / 20)
    return [v * target / peak for v in samples]


def write(path, samples):
    data = array.array("h", (int(round(max(-1.0, min(1.0, v)) * 32767)) for v in samples))
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(path, "wb") as handle:
        handle.setnchannels(1)
        handle.setsampwidth(2)
        handle.setframerate(RATE)
        handle.writeframes(data.tobytes())
    print(f"{os.path.basename(path):9} {len(samples) / RATE:5.3f} s")


def blip():
    # A small wooden tick: a high partial that drops quickly, with a body tone under it.
    body = tone(880.0, 0.07, [(1.0, 1.0, 1.0), (2.76, 0.35, 2.5)], attack=0.0015, decay=0.018, glide=-0.12)
    tick = tone(2600.0, 0.07, [(1.0, 0.25, 1.0)], attack=0.0005, decay=0.004)
    out = silence(0.0)
    mix(out, body, 0.0)
    mix(out, tick, 0.0)
    return normalise(fade(out, 0.001, 0.008), -8.0)


def goed():
    # Do-mi-sol-do on a bright bell, the last note ringing a little longer.
    partials = [(1.0, 1.0, 1.0), (2.0, 0.28, 1.8), (3.0, 0.12, 2.6), (4.07, 0.08, 4.0)]
    out = silence(0.0)
    notes = [523.25, 659.26, 783.99, 1046.5]
    for i, freq in enumerate(notes):
        last = i == len(notes) - 1
        length = 0.75 if last else 0.45
        note = tone(freq, length, partials, attack=0.004, decay=0.32 if last else 0.16)
        mix(out, fade(note, 0.0, 0.08), i * 0.095, 0.9 if last else 0.8)
    # A soft fifth under the final note makes it sound finished.
    mix(out, fade(tone(783.99, 0.6, partials, attack=0.01, decay=0.3), 0.0, 0.08), 3 * 0.095, 0.35)
    return normalise(fade(out, 0.002, 0.06), -3.0)


def fout():
    # Two soft, round notes falling a minor third, the second sagging a little.
    partials = [(1.0, 1.0, 1.0), (2.0, 0.22, 1.6), (3.0, 0.07, 2.2)]
    first = tone(392.0, 0.26, partials, attack=0.02, decay=0.5, vibrato=0.004)
    second = tone(329.63, 0.5, partials, attack=0.025, decay=0.45, glide=-0.035, vibrato=0.006)
    out = silence(0.0)
    mix(out, fade(first, 0.0, 0.05), 0.0)
    mix(out, second, 0.22)
    return normalise(fade(out, 0.004, 0.08), -9.0)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "Geluid")
    os.makedirs(out, exist_ok=True)
    for name, make in (("blip.wav", blip), ("goed.wav", goed), ("fout.wav", fout)):
        write(os.path.join(out, name), make())


if __name__ == "__main__":
    main()

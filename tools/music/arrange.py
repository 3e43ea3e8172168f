# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
"""Turns a tune description (see tunes/) into MIDI tracks.

A tune has parts (named lines of notes, one line per voice) and a form: the
order in which the parts are played and which instruments play each time.
Melody instruments play a voice; accompaniment instruments (bass, chords,
held chords, drums, timpani, rain drops) follow the chord symbols in a
rhythm given by the tune's style.
"""

from fractions import Fraction
import re

import notation
import smf

PPQ = smf.PPQ
DRUM_CHANNEL = 9

# Accompaniment rhythms per style. Positions and lengths in quarter notes from
# the start of the bar; bass 'root' always plays the root, 'alt' alternates
# root and fifth while the chord stays; drum entries name a percussion key.
STYLES = {
    "reel": {
        "bass": [(0, 0.9, "root", 100), (2, 0.9, "alt", 92)],
        "chords": [(1, 0.45, "chord", 78), (1.5, 0.3, "chord", 52),
                   (3, 0.45, "chord", 78), (3.5, 0.3, "chord", 52)],
        "drums": [(0, 0.5, 41, 92), (1, 0.5, 45, 58), (1.5, 0.5, 45, 44),
                  (2, 0.5, 41, 80), (3, 0.5, 45, 58), (3.5, 0.5, 45, 44)],
    },
    "jig": {
        "bass": [(0, 1.4, "root", 100), (1.5, 1.4, "alt", 90)],
        "chords": [(0, 0.9, "chord", 66), (1, 0.45, "chord", 58),
                   (1.5, 0.9, "chord", 66), (2.5, 0.45, "chord", 58)],
        "drums": [(0, 0.5, 41, 92), (1, 0.5, 45, 52), (1.5, 0.5, 41, 78), (2.5, 0.5, 45, 52)],
    },
    "waltz": {
        "bass": [(0, 0.9, "alt", 100)],
        "chords": [(1, 0.5, "chord", 70), (2, 0.5, "chord", 64)],
        "drums": [],
    },
    "orchestra": {
        "bass": [(0, 0.8, "root", 92), (1, 0.8, "root", 70), (2, 0.8, "alt", 84), (3, 0.8, "root", 70)],
        "chords": [(0, 1.9, "chord", 64), (2, 1.9, "chord", 58)],
        "drums": [],
    },
    "piano": {"bass": [], "chords": [], "drums": []},
    "rain": {
        "bass": [(0, 1.4, "root", 96), (1.5, 0.4, "root", 64), (2, 1.4, "alt", 88), (3.5, 0.4, "alt", 58)],
        "chords": [(0.5, 0.35, "chord", 60), (1.5, 0.35, "chord", 52),
                   (2.5, 0.35, "chord", 60), (3.5, 0.35, "chord", 52)],
        "drums": [(0, 0.25, 82, 58), (0.5, 0.25, 82, 40), (1, 0.25, 82, 50), (1.5, 0.25, 82, 40),
                  (2, 0.25, 82, 58), (2.5, 0.25, 82, 40), (3, 0.25, 82, 50), (3.5, 0.25, 82, 40),
                  (1, 0.25, 75, 46), (3, 0.25, 75, 46)],
    },
}

QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "dim": (0, 3, 6), "dim7": (0, 3, 6, 9), "sus4": (0, 5, 7),
    "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9),
}


def parse_chord(symbol):
    """'F#m7/C#' -> (root pitch class, pitch classes, bass pitch class)."""
    match = re.fullmatch(r"([A-G])([#b]?)([a-z0-9]*)(?:/([A-G][#b]?))?", symbol)
    if not match:
        raise ValueError(f"unknown chord {symbol!r}")

    def pitch_class(name):
        shift = {"#": 1, "b": -1}.get(name[1:], 0)
        return (notation.STEPS[name[0]] + shift) % 12

    root = pitch_class(match.group(1) + match.group(2))
    quality = match.group(3)
    if quality not in QUALITIES:
        raise ValueError(f"unknown chord quality in {symbol!r}")
    pcs = [(root + step) % 12 for step in QUALITIES[quality]]
    bass = pitch_class(match.group(4)) if match.group(4) else root
    return root, pcs, bass


def nearest(pc, target, low, high):
    """The pitch of class pc closest to target within [low, high]."""
    options = [p for p in range(low, high + 1) if p % 12 == pc]
    return min(options, key=lambda p: abs(p - target))


def voicing(pcs, low, high, previous):
    """A close chord position inside [low, high], moving as little as possible."""
    candidates = []
    for turn in range(len(pcs)):
        order = pcs[turn:] + pcs[:turn]
        start = next(p for p in range(low, low + 12) if p % 12 == order[0])
        notes = [start]
        for pc in order[1:]:
            p = notes[-1] + 1
            while p % 12 != pc:
                p += 1
            notes.append(p)
        if notes[-1] <= high:
            candidates.append(notes)
    if not candidates:
        raise ValueError(f"range {low}-{high} too small for chord")
    centre = (low + high) / 2
    if previous:
        return min(candidates, key=lambda c: sum(abs(a - b) for a, b in zip(sorted(c), sorted(previous)))
                   + abs(len(c) - len(previous)))
    return min(candidates, key=lambda c: abs(sum(c) / len(c) - centre))


class Lcg:
    """A small fixed random sequence, the same on every run and Python version."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2 ** 32

    def spread(self, amount):
        return (self.next() * 2 - 1) * amount


class Section:
    def __init__(self, name, start, length, voices, chords, bars, tags, options):
        self.name, self.start, self.length = name, start, length
        self.voices, self.chords, self.bars = voices, chords, bars
        self.tags, self.options = tags, options

    @property
    def end(self):
        return self.start + self.length


class Arranger:
    def __init__(self, tune):
        self.tune = tune
        self.num, self.den = tune.METER
        self.unit_ticks = int(PPQ * 4 * Fraction(tune.UNIT))
        self.bar_ticks = PPQ * 4 * self.num // self.den
        compound = self.den == 8 and self.num % 3 == 0
        self.beat_ticks = PPQ * 3 // 2 if compound else PPQ * 4 // self.den
        self.style = STYLES[tune.STYLE]
        self.sections = []
        self.read_form()

    def ticks(self, units):
        value = units * self.unit_ticks
        if value.denominator != 1:
            raise ValueError(f"note length {units} is not a whole number of ticks")
        return int(value)

    def read_form(self):
        start = 0
        for entry in self.tune.FORM:
            name, tags = entry[0], set(entry[1].split())
            options = entry[2] if len(entry) > 2 else {}
            part = self.tune.PARTS[name]
            key = options.get("key", self.tune.KEY)
            voices, chords, bars, length = {}, [], None, None
            for voice_name, text in part.items():
                voice = notation.parse(text, key)
                ticks = self.ticks(voice.length)
                if length is not None and ticks != length:
                    raise ValueError(f"part {name}: voice {voice_name} lasts {ticks} ticks, others {length}")
                length = ticks
                voices[voice_name] = [(start + self.ticks(s), self.ticks(d), p) for s, d, p in voice.notes]
                chords += [(start + self.ticks(t), sym) for t, sym in voice.chords]
                voice_bars = [start + self.ticks(t) for t in voice.bars]
                self.check_bars(name, voice_name, start, voice_bars)
                bars = bars or voice_bars
            self.sections.append(Section(name, start, length, voices, sorted(chords), bars, tags, options))
            start += length
        self.length = start
        first_bar = self.sections[0].bars[0] if self.sections[0].bars else 0
        self.phase = first_bar % self.bar_ticks  # where full bars begin: after a pickup, if any
        self.chords = []
        for section in self.sections:
            self.chords += section.chords
        self.chords.sort()

    def check_bars(self, part, voice, start, bars):
        previous = start
        for index, bar in enumerate(bars):
            size = bar - previous
            pickup = start == 0 and index == 0 and size <= self.bar_ticks
            if size and size != self.bar_ticks and not pickup:
                raise ValueError(f"part {part}, voice {voice}: bar {index + 1} is {size} ticks, "
                                 f"not {self.bar_ticks}")
            previous = bar

    def chord_at(self, tick):
        current = None
        for time, symbol in self.chords:
            if time > tick:
                break
            current = symbol
        if current in (None, "", "N.C."):
            return None
        return parse_chord(current)

    def accent(self, tick):
        position = (tick - self.phase) % self.bar_ticks
        if position == 0:
            return 14
        if position % self.beat_ticks == 0:
            return 7
        if position % (PPQ // 2) == 0:
            return 0
        return -5

    def bar_starts(self, section):
        first = max(section.start, self.phase)
        offset = (first - self.phase) % self.bar_ticks
        tick = first + ((self.bar_ticks - offset) % self.bar_ticks)
        while tick < section.end:
            yield tick
            tick += self.bar_ticks

    # --- rendering -------------------------------------------------------

    def render(self, path):
        tracks = [self.conductor()]
        channel = 0
        for instr in self.tune.TRACKS:
            if instr.get("role") == "drums":
                chan = DRUM_CHANNEL
            else:
                if channel == DRUM_CHANNEL:
                    channel += 1
                chan = channel
                channel += 1
            tracks.append(self.track(instr, chan))
        tail = self.bar_ticks // 2
        end = smf.write(path, tracks, tail_ticks=tail)
        return self.seconds(end)

    def conductor(self):
        track = smf.Track(self.tune.TITLE)
        track.time_signature(0, self.num, self.den)
        sharps, minor = notation.key_sharps(self.tune.KEY)
        track.key_signature(0, sharps, minor)
        self.tempo_map = [(0, self.tune.TEMPO)]
        key = self.tune.KEY
        for section in self.sections:
            options = section.options
            if options.get("key", self.tune.KEY) != key:
                key = options.get("key", self.tune.KEY)
                track.key_signature(section.start, *notation.key_sharps(key))
            if "tempo" in options:
                self.tempo_map.append((section.start, options["tempo"]))
            if "rit" in options:
                begin, finish = options["rit"]
                steps = max(1, section.length // (PPQ // 2))
                for step in range(steps):
                    bpm = begin + (finish - begin) * step / steps
                    self.tempo_map.append((section.start + step * (PPQ // 2), bpm))
        for tick, bpm in self.tempo_map:
            track.tempo(tick, bpm)
        return track

    def seconds(self, end_tick):
        total, last_tick, bpm = 0.0, 0, self.tune.TEMPO
        for tick, new_bpm in self.tempo_map:
            total += (tick - last_tick) / PPQ * 60 / bpm
            last_tick, bpm = tick, new_bpm
        return total + (end_tick - last_tick) / PPQ * 60 / bpm

    def track(self, instr, channel):
        track = smf.Track(instr["name"])
        if channel != DRUM_CHANNEL:
            track.program(0, channel, instr.get("program", 0))
        track.control(0, channel, 7, instr.get("volume", 100))
        track.control(0, channel, 10, instr.get("pan", 64))
        track.control(0, channel, 91, instr.get("reverb", 48))
        track.control(0, channel, 93, instr.get("chorus", 0))
        tag = instr.get("tag", instr["name"])
        role = instr.get("role", "melody")
        random = Lcg(sum(map(ord, instr["name"])) * 7919 + 17)
        state = {"previous": None, "last_chord": None, "alternate": False}
        for section in self.sections:
            if tag not in section.tags and "all" not in section.tags:
                continue
            dyn = section.options.get("dyn", 1.0)
            hold = section.options.get("acc") == "hold"
            if role == "melody":
                self.melody(track, channel, instr, section, dyn, random)
            elif hold:
                self.held(track, channel, instr, role, section, dyn, state)
            elif role in ("bass", "chords", "drums"):
                self.pattern(track, channel, instr, role, section, dyn, state, random)
            elif role == "hold":
                self.held(track, channel, instr, role, section, dyn, state)
            elif role == "drops":
                self.drops(track, channel, instr, section, dyn, random)
            elif role == "timp":
                self.timpani(track, channel, instr, section, dyn)
            else:
                raise ValueError(f"unknown role {role}")
        return track

    def melody(self, track, channel, instr, section, dyn, random):
        notes = section.voices.get(instr.get("voice", "mel"))
        if notes is None:
            return
        legato = instr.get("legato", 0.9)
        base = instr.get("velocity", 88)
        shift = instr.get("transpose", 0)
        for start, length, pitch in notes:
            velocity = (base + self.accent(start) * instr.get("accent", 1.0) + random.spread(3)) * dyn
            track.note(start, max(PPQ // 16, length * legato), channel, pitch + shift, velocity)
        if instr.get("pedal"):
            for bar in [section.start] + section.bars:
                if bar < section.end:
                    track.control(bar, channel, 64, 0, order=3)
                    track.control(bar + PPQ // 16, channel, 64, 127, order=7)
            track.control(section.end - 1, channel, 64, 0, order=3)

    def pattern(self, track, channel, instr, role, section, dyn, state, random):
        hits = self.style[role]
        low, high = instr.get("range", (52, 67) if role == "chords" else (36, 52))
        base = instr.get("velocity", 100) / 100
        for bar in self.bar_starts(section):
            for pos, length, what, velocity in hits:
                tick = bar + int(pos * PPQ)
                if tick >= section.end:
                    continue
                velocity = (velocity * base + random.spread(3)) * dyn
                if role == "drums":
                    track.note(tick, int(length * PPQ), channel, what, velocity)
                    continue
                chord = self.chord_at(tick)
                if chord is None:
                    continue
                root, pcs, bass = chord
                if role == "bass":
                    changed = chord != state["last_chord"]
                    state["last_chord"] = chord
                    use_fifth = what == "alt" and not changed and not state["alternate"]
                    state["alternate"] = use_fifth
                    pc = (root + 7) % 12 if use_fifth else bass
                    target = state["previous"] or (low + high) // 2
                    pitch = nearest(pc, target, low, high)
                    state["previous"] = pitch
                    track.note(tick, int(length * PPQ), channel, pitch + instr.get("transpose", 0), velocity)
                else:
                    notes = voicing(pcs, low, high, state["previous"])
                    state["previous"] = notes
                    for pitch in notes:
                        track.note(tick, int(length * PPQ), channel, pitch, velocity)

    def chord_spans(self, section):
        """(start, end, chord) inside the section, split at bar lines."""
        cuts = {section.start, section.end}
        cuts.update(t for t, _ in self.chords if section.start < t < section.end)
        cuts.update(b for b in self.bar_starts(section))
        cuts = sorted(cuts)
        for a, b in zip(cuts, cuts[1:]):
            chord = self.chord_at(a)
            if chord and b > a:
                yield a, b, chord

    def held(self, track, channel, instr, role, section, dyn, state):
        base = instr.get("velocity", 70)
        if role == "drums" or role == "drops":
            return
        if role == "timp":
            self.roll(track, channel, instr, section, dyn)
            return
        low, high = instr.get("range", (36, 52) if role == "bass" else (52, 67))
        for start, end, (root, pcs, bass) in self.chord_spans(section):
            velocity = (base + self.accent(start) * 0.5) * dyn
            if role == "bass":
                pitch = nearest(bass, state["previous"] or (low + high) // 2, low, high)
                state["previous"] = pitch
                track.note(start, end - start - 10, channel, pitch + instr.get("transpose", 0), velocity)
            else:
                notes = voicing(pcs, low, high, state["previous"])
                state["previous"] = notes
                for pitch in notes:
                    track.note(start, end - start - 10, channel, pitch, velocity)

    def drops(self, track, channel, instr, section, dyn, random):
        low, high = instr.get("range", (79, 96))
        density = instr.get("density", 0.25)
        step = PPQ // 4
        sounding = {}  # pitch -> tick its drop ends; a drop never cuts one still ringing
        for tick in range(section.start, section.end, step):
            if random.next() >= density:
                continue
            chord = self.chord_at(tick)
            if chord is None:
                continue
            pcs = chord[1]
            pc = pcs[int(random.next() * len(pcs)) % len(pcs)]
            options = [p for p in range(low, high + 1) if p % 12 == pc]
            pitch = options[int(random.next() * len(options)) % len(options)]
            velocity = (instr.get("velocity", 60) + random.spread(14)) * dyn
            if sounding.get(pitch, 0) > tick:
                continue
            sounding[pitch] = tick + PPQ // 2
            track.note(tick, PPQ // 2, channel, pitch, velocity)

    def timpani(self, track, channel, instr, section, dyn):
        low, high = instr.get("range", (40, 55))
        for bar in self.bar_starts(section):
            chord = self.chord_at(bar)
            if chord is None:
                continue
            pitch = nearest(chord[0], (low + high) // 2, low, high)
            track.note(bar, PPQ, channel, pitch, instr.get("velocity", 80) * dyn)

    def roll(self, track, channel, instr, section, dyn):
        low, high = instr.get("range", (40, 55))
        chord = self.chord_at(section.start)
        if chord is None:
            return
        pitch = nearest(chord[0], (low + high) // 2, low, high)
        step = PPQ // 8
        count = max(1, (section.length - PPQ) // step)
        for i in range(count):
            velocity = (50 + 45 * i / count) * dyn
            track.note(section.start + i * step, step, channel, pitch, velocity)
        track.note(section.start + count * step, PPQ, channel, pitch, 100 * dyn)

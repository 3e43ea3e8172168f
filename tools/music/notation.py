# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
"""Reads the tune notation used in tunes/: a small subset of ABC.

Supported: notes A-G a-g with , and ' for octaves; accidentals ^ ^^ _ __ =
(held to the end of the bar, as in ABC); lengths 2, /2, /, 3/2 in units of the
tune's unit length; rests z; chords [CEG]; triplets (3; ties -; broken rhythm
> and <; chord symbols "Am7" for the accompaniment; bar lines | || |] (repeats
are written out in the form, never with repeat signs).
"""

from fractions import Fraction
import re

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
SHARP_ORDER = "FCGDAEB"
MAJOR_SHARPS = {"C": 0, "G": 1, "D": 2, "A": 3, "E": 4, "B": 5, "F#": 6,
                "F": -1, "Bb": -2, "Eb": -3, "Ab": -4, "Db": -5}
MODE_SHIFT = {"": 0, "maj": 0, "m": -3, "min": -3, "dor": -2, "mix": -1}


def key_sharps(key):
    """Number of sharps (negative: flats) and whether the key is minor."""
    match = re.fullmatch(r"([A-G][#b]?)(maj|min|m|dor|mix)?", key)
    if not match:
        raise ValueError(f"unknown key {key!r}")
    tonic, mode = match.group(1), match.group(2) or ""
    return MAJOR_SHARPS[tonic] + MODE_SHIFT[mode], mode in ("m", "min")


def key_accidentals(key):
    sharps, _ = key_sharps(key)
    if sharps >= 0:
        return {letter: 1 for letter in SHARP_ORDER[:sharps]}
    return {letter: -1 for letter in SHARP_ORDER[::-1][:-sharps]}


class Voice:
    """A parsed line of notes: times and lengths are Fractions of the unit length."""

    def __init__(self):
        self.notes = []       # [start, length, pitch]
        self.chords = []      # (start, symbol)
        self.bars = []        # times of bar lines
        self.length = Fraction(0)


TOKEN = re.compile(
    r'\s+|"(?P<sym>[^"]*)"|(?P<bar>\|\]|\|\||\|)|\((?P<tup>\d)'
    r"|(?P<chord>\[[^\]]*\])(?P<clen>\d*/*\d*)"
    r"|(?P<acc>\^\^|\^|__|_|=)?(?P<note>[A-Ga-gz])(?P<oct>[,']*)(?P<len>\d*/*\d*)"
    r"|(?P<tie>-)|(?P<broken>[<>])")


def parse_length(text):
    if not text:
        return Fraction(1)
    match = re.fullmatch(r"(\d*)(/*)(\d*)", text)
    num = int(match.group(1)) if match.group(1) else 1
    slashes = len(match.group(2))
    if match.group(3):
        den = int(match.group(3))
    else:
        den = 2 ** slashes
    if slashes == 0:
        den = 1
    return Fraction(num, den)


def parse(text, key):
    """Parses one voice line into a Voice."""
    signature = key_accidentals(key)
    voice = Voice()
    now = Fraction(0)
    bar_accidentals = {}
    tuplet_left, tuplet_factor = 0, Fraction(1)
    tie_pending = False
    broken = None
    last_group = []   # notes of the last note or chord, for ties and broken rhythm

    def pitch_of(letter, octave_marks, accidental):
        base = 60 if letter.isupper() else 72
        upper = letter.upper()
        octave = octave_marks.count("'") - octave_marks.count(",")
        spot = (upper, octave, letter.isupper())
        if accidental:
            shift = {"^": 1, "^^": 2, "_": -1, "__": -2, "=": 0}[accidental]
            bar_accidentals[spot] = shift
        shift = bar_accidentals.get(spot, signature.get(upper, 0))
        return base + 12 * octave + STEPS[upper] + shift

    def place(pitches, length):
        nonlocal now, tuplet_left, tie_pending, broken, last_group
        if tuplet_left:
            length *= tuplet_factor
            tuplet_left -= 1
        if broken:
            # The previous group was lengthened or shortened; this one takes the rest.
            kind = broken
            broken = None
            previous = last_group[0][1] if last_group else length
            delta = previous / 2
            if kind == ">":
                for n in last_group:
                    n[1] += delta
                now += delta
                length -= delta
            else:
                for n in last_group:
                    n[1] -= delta
                now -= delta
                length += delta
        group = []
        for pitch in pitches:
            tied = None
            if tie_pending:
                tied = next((n for n in last_group if n[2] == pitch), None)
            if tied is not None:
                tied[1] += length
                group.append(tied)
            else:
                note = [now, length, pitch]
                voice.notes.append(note)
                group.append(note)
        tie_pending = False
        last_group = group
        now += length

    pos = 0
    while pos < len(text):
        match = TOKEN.match(text, pos)
        if not match:
            raise ValueError(f"cannot read {text[pos:pos + 12]!r}")
        pos = match.end()
        if match.group("sym") is not None:
            voice.chords.append((now, match.group("sym")))
        elif match.group("bar"):
            voice.bars.append(now)
            bar_accidentals = {}
        elif match.group("tup"):
            count = int(match.group("tup"))
            tuplet_left = count
            tuplet_factor = {2: Fraction(3, 2), 3: Fraction(2, 3), 4: Fraction(3, 4)}[count]
        elif match.group("chord"):
            inner = match.group("chord")[1:-1]
            pitches = []
            inner_len = None
            for part in re.finditer(r"(\^\^|\^|__|_|=)?([A-Ga-g])([,']*)(\d*/*\d*)", inner):
                pitches.append(pitch_of(part.group(2), part.group(3), part.group(1)))
                if inner_len is None:
                    inner_len = parse_length(part.group(4))
            place(pitches, (inner_len or 1) * parse_length(match.group("clen")))
        elif match.group("note"):
            length = parse_length(match.group("len"))
            if match.group("note") == "z":
                place([], length)
            else:
                place([pitch_of(match.group("note"), match.group("oct"), match.group("acc"))], length)
        elif match.group("tie"):
            tie_pending = True
        elif match.group("broken"):
            broken = match.group("broken")
    voice.length = now
    return voice

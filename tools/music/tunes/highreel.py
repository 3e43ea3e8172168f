# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
"""Drowsy Maggie: a traditional Irish reel that swings between E minor and D."""

from gm import ACCORDION, ACOUSTIC_BASS, FIDDLE, FLUTE, NYLON_GUITAR

FILE = "highreel.mid"
TITLE = "Drowsy Maggie"
METER = (4, 4)
UNIT = "1/8"
KEY = "Edor"
TEMPO = 192
STYLE = "reel"

TRACKS = [
    dict(name="Viool", tag="viool", program=FIDDLE, velocity=88, volume=96, pan=76, legato=0.92),
    dict(name="Accordeon", tag="akk", program=ACCORDION, velocity=76, volume=82, pan=50, legato=0.9),
    dict(name="Fluit", tag="fluit", program=FLUTE, transpose=12, velocity=84, volume=84, pan=40, legato=0.85),
    dict(name="Gitaar", tag="gitaar", role="chords", program=NYLON_GUITAR, range=(52, 67), volume=88, pan=30),
    dict(name="Bas", tag="bas", role="bass", program=ACOUSTIC_BASS, range=(36, 50), volume=81),
    dict(name="Bodhran", tag="trom", role="drums", velocity=90, volume=74, pan=80, reverb=30),
]

A = '"Em"E2BE dEBE|"Em"E2BE "D"AFDF|"Em"E2BE dEBE|"Bm"BABc "D"dAFD|'
B1 = '"D"d2fd "A"c2ec|"D"defg "A7"afge|"D"d2fd "A"c2ec|"G"BABc "D"dAFD|'
B2 = '"D"d2fd "A"c2ec|"D"defg "A7"afge|"A7"afge "D"fdec|"G"BABc "D"dAFD|'

PARTS = {
    "A": {"mel": A},
    "B1": {"mel": B1},
    "B2": {"mel": B2},
    "slot": {"mel": '"Em"E2BE "D"dBAF|"Em"E8|'},
}

ROUNDS = [
    "viool gitaar bas",
    "viool akk gitaar bas trom",
    "fluit akk gitaar bas trom",
    "viool akk fluit gitaar bas trom",
]

FORM = []
for tags in ROUNDS:
    FORM += [("A", tags), ("A", tags), ("B1", tags), ("B2", tags)]
FORM.append(("slot", "viool akk fluit gitaar bas", {"acc": "hold", "rit": (180, 120)}))

# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
"""The Swallowtail: a traditional Irish jig in E dorian."""

from gm import ACOUSTIC_BASS, FIDDLE, FLUTE, HARP, NYLON_GUITAR

FILE = "wilucome.mid"
TITLE = "The Swallowtail jig"
METER = (6, 8)
UNIT = "1/8"
KEY = "Edor"
TEMPO = 174   # quarter notes: a dotted quarter of 116
STYLE = "jig"

TRACKS = [
    dict(name="Viool", tag="viool", program=FIDDLE, velocity=88, volume=96, pan=78, legato=0.92),
    dict(name="Fluit", tag="fluit", program=FLUTE, transpose=12, velocity=84, volume=88, pan=44, legato=0.85),
    dict(name="Harp", tag="harp", role="chords", program=HARP, range=(55, 71), volume=80, pan=52),
    dict(name="Gitaar", tag="gitaar", role="chords", program=NYLON_GUITAR, range=(50, 64), volume=82, pan=30),
    dict(name="Bas", tag="bas", role="bass", program=ACOUSTIC_BASS, range=(36, 50), volume=77),
    dict(name="Bodhran", tag="trom", role="drums", velocity=88, volume=72, pan=84, reverb=30),
]

A = ('"Em"GEE BEE|"Em"GEE BAG|"D"FDD ADD|"D"dcd AGF|'
     '"Em"GEE BEE|"Em"GEE B2c|"D"dcd AGF|"Em"GEE E3|')
B = ('"Em"Bcd e2f|"Em"e2f edB|"Em"Bcd e2f|"Em"edB "D"d3|'
     '"Em"Bcd e2f|"Em"e2f edB|"D"dcd AGF|"Em"GEE E3|')

PARTS = {
    "A": {"mel": A},
    "B": {"mel": B},
    "slot": {"mel": '"Em"E6|'},
}

FORM = [
    ("A", "viool harp bas", {"dyn": 0.9}),
    ("A", "viool gitaar bas"),
    ("B", "viool gitaar bas trom"),
    ("B", "viool fluit gitaar bas trom"),
    ("A", "fluit harp bas trom"),
    ("A", "fluit viool gitaar bas trom"),
    ("B", "fluit viool gitaar bas trom"),
    ("B", "fluit viool harp gitaar bas trom", {"dyn": 1.05}),
    ("slot", "fluit viool harp bas", {"acc": "hold", "rit": (150, 100)}),
]

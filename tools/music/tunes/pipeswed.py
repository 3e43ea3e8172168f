# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
"""The Kesh: a traditional Irish jig in G major."""

from gm import ACCORDION, ACOUSTIC_BASS, FIDDLE, FLUTE, STEEL_GUITAR

FILE = "pipeswed.mid"
TITLE = "The Kesh jig"
METER = (6, 8)
UNIT = "1/8"
KEY = "G"
TEMPO = 168   # quarter notes: a dotted quarter of 112
STYLE = "jig"

TRACKS = [
    dict(name="Accordeon", tag="akk", program=ACCORDION, velocity=80, volume=111, pan=54, legato=0.9),
    dict(name="Fluit", tag="fluit", program=FLUTE, transpose=12, velocity=86, volume=90, pan=40, legato=0.85),
    dict(name="Viool", tag="viool", program=FIDDLE, velocity=86, volume=90, pan=84, legato=0.92),
    dict(name="Gitaar", tag="gitaar", role="chords", program=STEEL_GUITAR, range=(52, 67), volume=82, pan=28),
    dict(name="Bas", tag="bas", role="bass", program=ACOUSTIC_BASS, range=(36, 50), volume=79),
    dict(name="Bodhran", tag="trom", role="drums", velocity=88, volume=72, pan=76, reverb=30),
]

A = ('"G"GAG GAB|"D"ABA ABd|"Em"edd "G"gdd|"Em"edB "D"dBA|'
     '"G"GAG GAB|"D"ABA ABd|"Em"edd "G"gdB|"D"AGF "G"G3|')
B = ('"G"BAB dBd|"C"ege "G"dBA|"G"BAB dBG|"D"ABA AGA|'
     '"G"BAB dBd|"C"ege "G"dBd|"Em"gfg "D"aga|"G"bgf g3|')

PARTS = {
    "A": {"mel": A},
    "B": {"mel": B},
    "slot": {"mel": '"D"AGF "G"G3|"G"G6|'},
}

FORM = [
    ("A", "akk gitaar bas", {"dyn": 0.9}),
    ("A", "akk gitaar bas trom"),
    ("B", "akk fluit gitaar bas trom"),
    ("B", "akk fluit gitaar bas trom"),
    ("A", "fluit viool gitaar bas trom"),
    ("A", "fluit viool gitaar bas trom"),
    ("B", "akk fluit viool gitaar bas trom"),
    ("B", "akk fluit viool gitaar bas trom", {"dyn": 1.05}),
    ("slot", "akk fluit viool gitaar bas", {"acc": "hold", "rit": (150, 100)}),
]

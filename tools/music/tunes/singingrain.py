# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
"""Regendansje: a rain dance of our own, with marimba, flute and falling drops."""

from gm import CELESTA, FLUTE, KALIMBA, MARIMBA, PIZZICATO, SLOW_STRINGS, ACOUSTIC_BASS

FILE = "singingrain.mid"
TITLE = "Regendansje"
METER = (4, 4)
UNIT = "1/8"
KEY = "Am"
TEMPO = 112
STYLE = "rain"

TRACKS = [
    dict(name="Marimba", tag="marimba", program=MARIMBA, velocity=104, volume=127, pan=52, legato=0.8),
    dict(name="Fluit", tag="fluit", program=FLUTE, velocity=82, volume=96, pan=74, legato=0.95),
    dict(name="Kalimba", tag="kalimba", program=KALIMBA, transpose=12, velocity=74, volume=98, pan=36,
         legato=0.8),
    dict(name="Pizzicato", tag="pizz", role="chords", program=PIZZICATO, range=(55, 70), velocity=90,
         volume=102, pan=80),
    dict(name="Strijkers", tag="pad", role="hold", program=SLOW_STRINGS, range=(52, 67), velocity=48,
         volume=88, pan=64),
    dict(name="Bas", tag="bas", role="bass", program=ACOUSTIC_BASS, range=(33, 48), velocity=92, volume=87),
    dict(name="Druppels", tag="drops", role="drops", program=CELESTA, range=(81, 96), velocity=58,
         density=0.22, volume=94, pan=24, reverb=90),
    dict(name="Shaker", tag="shaker", role="drums", velocity=110, volume=127, pan=90, reverb=40),
]

A = ('"Am"e2ed c2A2|"Dm"d2fe d2A2|"G"B2dc B2G2|"C"c2e2 g4|'
     '"F"a2ag f2c2|"Dm"d2fe d2f2|"E"e2^g2 b2^g2|"Am"a4 z4|')
B_START = '"C"g3e c2e2|"G"d3B G2B2|"Am"c3A E2A2|"Em"B4 G4|"F"A2c2 f2a2|"C"g2e2 c2e2|'

PARTS = {
    "intro": {"mel": '"Am"z8|"Am"z8|'},
    "A": {"mel": A},
    "B>B": {"mel": B_START + '"Dm"d2f2 "G7"g2f2|"C"e4 z4|'},
    "B>A": {"mel": B_START + '"Dm"d2f2 "E7"e2d2|"E7"^G4 B4|'},
    "coda": {"mel": '"Am"e2c2 "E7"B2^G2|'},
    "slot": {"mel": '"Am"A8|'},
}

FORM = [
    ("intro", "pizz bas drops shaker", {"dyn": 0.85}),
    ("A", "marimba pizz bas drops shaker"),
    ("A", "marimba fluit pizz bas drops shaker"),
    ("B>B", "fluit pad pizz bas drops shaker"),
    ("B>A", "fluit marimba pad pizz bas drops shaker"),
    ("A", "marimba kalimba pizz bas drops shaker"),
    ("A", "marimba fluit kalimba pad pizz bas drops shaker", {"dyn": 1.05}),
    ("coda", "marimba fluit pad bas drops", {"rit": (112, 90)}),
    ("slot", "marimba fluit kalimba pad bas drops", {"acc": "hold", "tempo": 86}),
]

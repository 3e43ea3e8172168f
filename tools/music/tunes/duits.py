# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
"""A Ländler on the folk song "Ach du lieber Augustin", with a trio of our own."""

from gm import ACCORDION, CLARINET, TRUMPET, TUBA

FILE = "duits.mid"
TITLE = "Even dansen"
METER = (3, 4)
UNIT = "1/4"
KEY = "F"
TEMPO = 152
STYLE = "waltz"

TRACKS = [
    dict(name="Accordeon", tag="akk", program=ACCORDION, velocity=84, volume=116, pan=56, legato=0.9),
    dict(name="Trompet", tag="trompet", program=TRUMPET, velocity=80, volume=108, pan=76, legato=0.88),
    dict(name="Klarinet", tag="klarinet", program=CLARINET, velocity=82, volume=112, pan=40, legato=0.92),
    dict(name="Begeleiding", tag="akkoorden", role="chords", program=ACCORDION, range=(48, 60), velocity=80,
         volume=121, pan=64),
    dict(name="Tuba", tag="tuba", role="bass", program=TUBA, range=(29, 46), velocity=96, volume=120, pan=64),
]

TUNE = ('"F"c3/2 d/ c/ B/|"F"A F F|"C7"G C C|"F"A F F|"F"c3/2 d/ c/ B/|"F"A F F|"C7"G C C|"F"F3|'
        '"C7"G C C|"F"A F F|"C7"G C C|"F"A F F|"F"c3/2 d/ c/ B/|"F"A F F|"C7"G C C|"F"F3|')
TRIO = ('"Bb"d3/2 e/ f|"Bb"d B2|"F7"c3/2 d/ e|"F7"c A2|"F7"A B c|"F7"e d c|"Bb"d f d|"Bb"B3|'
        '"Eb"G3/2 A/ B|"Eb"e G2|"Bb"F3/2 G/ A|"Bb"B d2|"F7"c d e|"F7"f e c|"Bb"B d F|"C7"=E G B|')

PARTS = {
    "intro": {"mel": '"F"A c f|"C7"e d c|"C7"B G E|"F"F2 z|'},
    "lied": {"mel": TUNE},
    "trio": {"mel": TRIO},
    "slot": {"mel": '"F"c A c|"C7"B G E|"F"F3|'},
}

FORM = [
    ("intro", "akk akkoorden tuba", {"dyn": 0.9}),
    ("lied", "akk akkoorden tuba"),
    ("lied", "trompet akkoorden tuba"),
    ("trio", "klarinet akkoorden tuba", {"key": "Bb", "dyn": 0.95}),
    ("lied", "akk trompet klarinet akkoorden tuba", {"dyn": 1.05}),
    ("slot", "akk trompet klarinet akkoorden tuba", {"rit": (152, 100)}),
]

# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
"""A little symphony on the Ode to Joy theme (Beethoven's ninth), strings and woodwinds."""

from gm import CLARINET, FLUTE, FRENCH_HORN, OBOE, PIZZICATO, STRINGS, TIMPANI

FILE = "ballet.mid"
TITLE = "Kleine symfonie"
METER = (4, 4)
UNIT = "1/4"
KEY = "D"
TEMPO = 112
STYLE = "orchestra"

TRACKS = [
    dict(name="Fluit", tag="fluit", program=FLUTE, transpose=12, velocity=84, volume=105, pan=50, legato=0.92),
    dict(name="Hobo", tag="hobo", program=OBOE, velocity=80, volume=62, pan=72, legato=0.9),
    dict(name="Violen", tag="violen", program=STRINGS, transpose=12, velocity=86, volume=61, pan=40, legato=0.98),
    dict(name="Klarinet", tag="klarinet", voice="alt", program=CLARINET, velocity=74, volume=76, pan=84, legato=0.95),
    dict(name="Strijkers", tag="strijkers", role="chords", program=STRINGS, range=(54, 69), velocity=80,
         volume=54, pan=64),
    dict(name="Hoorns", tag="hoorns", role="hold", program=FRENCH_HORN, range=(50, 64), velocity=58,
         volume=48, pan=80),
    dict(name="Contrabas", tag="bas", role="bass", program=PIZZICATO, range=(33, 50), velocity=96,
         volume=72, pan=60),
    dict(name="Pauken", tag="pauken", role="timp", program=TIMPANI, range=(40, 54), velocity=76,
         volume=80, pan=64),
]

A1 = '"D"F F "A7"G "D"A|"D"A "A7"G "D"F "A"E|"D"D D "A"E "D"F|"D"F3/2 "A"E/ E2|'
A2 = '"D"F F "A7"G "D"A|"D"A "A7"G "D"F "A"E|"D"D D "A"E "D"F|"A"E3/2 D/ "D"D2|'
B = '"A7"E E "D"F D|"A7"E F/G/ "D"F D|"A7"E F/G/ "D"F "A"E|"D"D "A"E A,2|'
ALT_A1 = "D D E F|F E D C|A, A, C D|D3/2 C/ C2|"
ALT_A2 = "D D E F|F E D C|A, A, C D|C3/2 A,/ A,2|"
ALT_B = "C C D A,|C D/E/ D A,|C D/E/ D C|A, C E,2|"

PARTS = {
    "intro": {"mel": '"D"z4|"A7"z4|'},
    "thema": {"mel": A1 + A2 + B + A2, "alt": ALT_A1 + ALT_A2 + ALT_B + ALT_A2},
    "coda": {"mel": '"D"A2 F2|"A7"E2 "D"D2|', "alt": "F2 D2|C2 A,2|"},
    "slot": {"mel": '"D"D4|', "alt": "A,4|"},
}

FORM = [
    ("intro", "strijkers hoorns bas", {"acc": "hold", "dyn": 0.85}),
    ("thema", "fluit strijkers bas", {"dyn": 0.9}),
    ("thema", "violen hobo klarinet strijkers hoorns bas pauken"),
    ("coda", "violen fluit klarinet hoorns bas pauken", {"rit": (112, 92)}),
    ("slot", "violen fluit hobo klarinet strijkers hoorns bas pauken", {"acc": "hold", "tempo": 88}),
]

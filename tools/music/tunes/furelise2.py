# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
"""Für Elise (Beethoven): the rondo theme and its first episode, for piano."""

from gm import PIANO

FILE = "furelise2.mid"
TITLE = "Für Elise"
METER = (3, 8)
UNIT = "1/16"
KEY = "Am"
TEMPO = 66    # quarter notes: an eighth of 132
STYLE = "piano"

TRACKS = [
    dict(name="Rechterhand", tag="piano", voice="rh", program=PIANO, velocity=106, accent=0.5,
         legato=1.0, volume=127, pan=70, reverb=56, pedal=True),
    dict(name="Linkerhand", tag="piano", voice="lh", program=PIANO, velocity=90, accent=0.5,
         legato=1.0, volume=124, pan=58, reverb=56, pedal=True),
]

THEME_RH = "e^de B=dc|A2 z CEA|B2 z E^GB|c2 z Ee^d|e^de B=dc|A2 z CEA|B2 z EcB|"
THEME_LH = "z6|A,,E,A, z3|E,,E,^G, z3|A,,E,A, z3|z6|A,,E,A, z3|E,,E,^G, z3|"

PARTS = {
    "opmaat": {"rh": "e^d|", "lh": "z2|"},
    "A>A": {"rh": THEME_RH + "A4 e^d|", "lh": THEME_LH + "A,,E,A, z3|"},
    "A>B": {"rh": THEME_RH + "A2 z Bcd|", "lh": THEME_LH + "A,,E,A, z3|"},
    "B": {"rh": "e3 Gfe|d3 Fed|c3 Edc|B2 z EEe|z2 z e^de|^de^de2^d|",
          "lh": "C,G,C z3|G,,G,B, z3|A,,E,A, z3|E,,E,^G, z3|z6|z6|"},
    "A>end": {"rh": THEME_RH + "A2 z CEA|A6|", "lh": THEME_LH + "A,,E,A, z3|[A,,,A,,]6|"},
}

FORM = [
    ("opmaat", "piano", {"dyn": 0.85}),
    ("A>A", "piano", {"dyn": 0.85}),
    ("A>B", "piano", {"dyn": 0.9}),
    ("B", "piano", {"dyn": 1.05}),
    ("A>A", "piano", {"dyn": 0.9}),
    ("A>B", "piano", {"dyn": 0.95}),
    ("B", "piano", {"dyn": 1.1}),
    ("A>A", "piano", {"dyn": 0.9}),
    ("A>end", "piano", {"dyn": 0.85, "rit": (66, 50)}),
]

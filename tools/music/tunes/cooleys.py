# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
"""Cooley's: a traditional Irish reel in E dorian, the start tune."""

from gm import ACCORDION, ACOUSTIC_BASS, FIDDLE, FLUTE, STEEL_GUITAR

FILE = "cooleys.mid"
TITLE = "Cooley's reel"
METER = (4, 4)
UNIT = "1/8"
KEY = "Edor"
TEMPO = 188
STYLE = "reel"

TRACKS = [
    dict(name="Fluit", tag="fluit", program=FLUTE, transpose=12, velocity=90, volume=96, pan=48, legato=0.85),
    dict(name="Viool", tag="viool", program=FIDDLE, velocity=86, volume=92, pan=82, legato=0.92),
    dict(name="Accordeon", tag="akk", program=ACCORDION, velocity=74, volume=98, pan=64, legato=0.9),
    dict(name="Gitaar", tag="gitaar", role="chords", program=STEEL_GUITAR, range=(52, 67), volume=94, pan=36),
    dict(name="Bas", tag="bas", role="bass", program=ACOUSTIC_BASS, range=(36, 50), volume=81, pan=64),
    dict(name="Bodhran", tag="trom", role="drums", velocity=90, volume=76, pan=70, reverb=30),
]

A = ('"Em"EBBA B2EB|"Em"B2AB "G"dBAG|"D"FDAD BDAD|"D"FDAD dAFD|'
     '"Em"EBBA B2EB|"Em"B2AB "D"defg|"A"afec "D"dBAF|')
B = ('"Em"eBB2 efge|"Em"eBB2 gedB|"D"A2FA DAFA|"D"A2FA defg|'
     '"Em"eBB2 eBgB|"Em"eBB2 "D"defg|"A"afec "D"dBAF|')
TO_A = '"D"DEFD "Em"E2D2|'
TO_B = '"D"DEFD "Em"E2gf|'

PARTS = {
    "opmaat": {"mel": "D2|"},
    "A>A": {"mel": A + TO_A},
    "A>B": {"mel": A + TO_B},
    "B>B": {"mel": B + TO_B},
    "B>A": {"mel": B + TO_A},
    "B>end": {"mel": B + '"D"DEFD "Em"E2B,D|'},
    "slot": {"mel": '"Em"E8|'},
}

FORM = [
    ("opmaat", "fluit"),
    ("A>A", "fluit gitaar bas", {"dyn": 0.9}),
    ("A>B", "fluit gitaar bas trom", {"dyn": 0.95}),
    ("B>B", "fluit viool gitaar bas trom"),
    ("B>A", "fluit viool gitaar bas trom"),
    ("A>A", "viool akk gitaar bas trom"),
    ("A>B", "viool akk gitaar bas trom"),
    ("B>B", "fluit viool akk gitaar bas trom"),
    ("B>end", "fluit viool akk gitaar bas trom", {"dyn": 1.05}),
    ("slot", "fluit viool akk gitaar bas", {"acc": "hold", "rit": (170, 110)}),
]

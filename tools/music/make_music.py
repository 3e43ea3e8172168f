#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
"""Writes the eight background tunes as Standard MIDI Files.

Usage: python3 tools/music/make_music.py [output folder]
The default output folder is assets/Geluid of this repository.
"""

import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source folder clean

import arrange  # noqa: E402

TUNES = ["wilucome", "ballet", "highreel", "furelise2", "duits", "singingrain", "pipeswed", "cooleys"]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets", "Geluid")
    os.makedirs(out, exist_ok=True)
    for name in TUNES:
        tune = importlib.import_module("tunes." + name)
        seconds = arrange.Arranger(tune).render(os.path.join(out, tune.FILE))
        print(f"{tune.FILE:18} {seconds:6.1f} s  {tune.TITLE}")


if __name__ == "__main__":
    main()

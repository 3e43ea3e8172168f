#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# Rebuilds every picture of the program from its drawing code:
# the SVG sources in tools/art/src, then the GIF/JPEG files in assets/Beeld and the
# PNG files stored with the screens in shell/resources.
# Debian packages needed: librsvg2-bin (rsvg-convert) and python3-pil.
# Pass source names (e.g. "menu logo") to rebuild only those.
set -e
cd "$(dirname "$0")"
/usr/bin/python3 build.py svg "$@"
/usr/bin/python3 build.py render "$@"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# Makes the three screenshots the AppStream metadata names, at the designed size of 800 x 600,
# by walking the real program through on a virtual screen (tests/app/desktop_check.sh).
# They are published under <VORSANI_URL_OPEN>vorsani/ with the same names.
# Usage: packaging/screenshots/make.sh [build folder]
#   (needs Xvfb, xdotool, ImageMagick, openbox, dbus-daemon, at-spi2-core and gir1.2-atspi-2.0)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

VORSANI_SCALE=1 VORSANI_WALK_SHOTS=$shots bash "$root/tests/app/a11y/session.sh" --size 800x600x24 -- \
  bash "$root/tests/app/desktop_check.sh" "$build/program/vorsani"

# Walk picture -> published name.
declare -A names=([hoofdmenu]=hoofdmenu [ex2]=oefening2 [rules]=regels)
for shot in "${!names[@]}"; do
  [[ -s $shots/$shot.png ]] || { echo "no picture of $shot" >&2; exit 1; }
  # Without the time stamps ImageMagick writes, the same screens give the same files.
  convert "$shots/$shot.png" -strip "$here/${names[$shot]}.png"
done
ls -l "$here"/*.png

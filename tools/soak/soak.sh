#!/bin/bash
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# Runs every soak under heaptrack and prints, per soak, the program's own heap figures and
# heaptrack's summary (allocations, peak heap, bytes still allocated at exit).
# Usage: tools/soak/soak.sh [build folder]
set -eu
build=${1:-build}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for what in help 1 2 3 4; do
  heaptrack -o "$out/soak-$what" "$build/tools/soak/soak" "$what" >"$out/log" 2>&1
  grep 'rounds:' "$out/log"
  heaptrack_print "$out/soak-$what".zst 2>/dev/null |
    grep -E '^(calls to allocation functions|peak heap memory consumption|total memory leaked)' | sed 's/^/    /'
done
# The real screens, offscreen, without heaptrack (which would slow the drawing tenfold): resident
# memory and heap after each cycle. On Debian 12 with Qt 6.4 (soak screens 4, 120 cycles, about two
# minutes): resident 42 MB after cycle 20, 48 MB from cycle 40 on (48.4 at 120); heap 7 MB, then
# 12.0 to 12.2 MB from cycle 40 on. heaptrack (exercise 1 alone, 60 cycles) finds no leak at exit
# beyond 68 KB of Qt's own, so the rise before the plateau is most likely Qt's bounded caches.
"$build/tools/soak/soak" screens

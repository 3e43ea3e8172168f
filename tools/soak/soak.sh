#!/bin/bash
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
# memory and heap after each cycle.
"$build/tools/soak/soak" screens

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# CPU share of one scrolling help window: runs help_demo under a private Xvfb with openbox
# for a while and reads the process's user and system time from /proc.
#   bench/help_cpu.sh [build folder] [seconds]
set -euo pipefail
if [[ -z "${HELP_CPU_INNER:-}" ]]; then
  build="$(cd "${1:-$(dirname "$0")/../build}" && pwd)"
  export HELP_CPU_INNER=1 HELP_CPU_BUILD="$build" HELP_CPU_SECONDS="${2:-20}"
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0"
fi

openbox >/dev/null 2>&1 &
wm=$!
sleep 1
cd "$HELP_CPU_BUILD/program"
./help_demo 1 --quit-after $((HELP_CPU_SECONDS + 4)) 2>/dev/null &
demo=$!
sleep 2 # past start-up: only the scrolling is measured

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
x=$(pgrep -f "^Xvfb ${DISPLAY}( |$)" | head -1 || true)
before=$(ticks $demo); xbefore=$([[ -n $x ]] && ticks $x || echo 0)
sleep "$HELP_CPU_SECONDS"
after=$(ticks $demo); xafter=$([[ -n $x ]] && ticks $x || echo 0)
hz=$(getconf CLK_TCK)
awk -v d=$((after - before)) -v xd=$((xafter - xbefore)) -v hz="$hz" -v s="$HELP_CPU_SECONDS" 'BEGIN {
  printf "help window: %.2f%% of one core over %d s (%d clock ticks)\n", 100 * d / hz / s, s, d
  printf "X server:    %.2f%% of one core\n", 100 * xd / hz / s }'
wait $demo || true
kill $wm 2>/dev/null || true

#!/usr/bin/env bash
# What the program costs beside what a bare Qt Widgets window costs, measured in one run:
# start to splash, memory with the menu open, CPU idle on the menu and with a help window
# scrolling, CPU with music playing, and the numeral engine per call beside python3-roman.
#   scripts/bench.sh [build folder] [seconds per CPU figure]
# The build needs -DVORSANI_BENCHMARKS=ON. VORSANI_PROGRAM=path measures another vorsani binary
# (put it in the build's program folder: it finds Beeld, Data and Geluid beside itself) and
# VORSANI_MUSIC_PROGRAM another build of tools/measure/music_load; BENCH_DISPLAY=n picks the
# virtual screen's number (default: a free one).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [[ -z "${BENCH_INNER:-}" ]]; then
  build="$(cd "${1:-$root/build}" && pwd)"
  cmake --build "$build" -j2 --target vorsani bench_bare music_load bench_numerals help_demo >/dev/null
  [[ -n "${VORSANI_PROGRAM:-}" ]] && export VORSANI_PROGRAM="$(realpath "$VORSANI_PROGRAM")"
  [[ -n "${VORSANI_MUSIC_PROGRAM:-}" ]] && export VORSANI_MUSIC_PROGRAM="$(realpath "$VORSANI_MUSIC_PROGRAM")"
  export BENCH_INNER=1 BENCH_BUILD="$build" BENCH_SECONDS="${2:-10}" BENCH_ROOT="$root"
  # A private screen with a window manager, as on a desktop; bench/help_cpu.sh starts its own.
  display=(-a)
  [[ -n "${BENCH_DISPLAY:-}" ]] && display=(-n "$BENCH_DISPLAY")
  exec xvfb-run "${display[@]}" -s "-screen 0 1280x1024x24" "$0"
fi

build=$BENCH_BUILD seconds=$BENCH_SECONDS
program=${VORSANI_PROGRAM:-$build/program/vorsani}
bare=$build/bench/bench_bare
hz=$(getconf CLK_TCK)
unset QT_QPA_PLATFORM
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
cd "$build/program"

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_mib() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
visible() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1 || true; }
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
cpu_share() { # pid seconds -> percent of one core
  local before after
  before=$(ticks "$1"); sleep "$2"; after=$(ticks "$1")
  awk -v d=$((after - before)) -v hz="$hz" -v s="$2" 'BEGIN { printf "%.2f", 100 * d / hz / s }'
}
stop() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }

# Milliseconds from exec to the first visible window of the process.
first_window_ms() {
  local start pid id
  start=$(now_ms)
  "$@" >/dev/null 2>&1 &
  pid=$!
  while (( $(now_ms) - start < 20000 )); do
    id=$(visible $pid) && [[ -n $id ]] && break
  done
  echo $(( $(now_ms) - start ))
  stop $pid
}

# Taken in turns, so that a busy moment of the machine weighs on both alike.
runs=9 bare_times=() prog_times=()
for _ in $(seq $runs); do
  bare_times+=("$(first_window_ms "$bare")")
  prog_times+=("$(first_window_ms "$program")")
done
bare_start=$(printf '%s\n' "${bare_times[@]}" | median)
prog_start=$(printf '%s\n' "${prog_times[@]}" | median)

# The program as far as its main menu: splash, then the name prompt answered.
"$program" >/dev/null 2>&1 &
app=$!
for _ in $(seq 1 150); do
  prompt=$(for id in $(xdotool search --onlyvisible --pid $app 2>/dev/null); do
             [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == "JE NAAM IS ..." ]] && echo "$id"; done | head -1 || true)
  [[ -n $prompt ]] && break
  sleep 0.1
done
xdotool windowactivate --sync "$prompt" 2>/dev/null || xdotool windowfocus --sync "$prompt"
xdotool type --delay 20 "Bench"
xdotool key Return
sleep 3
"$bare" >/dev/null 2>&1 &
bare_pid=$!
sleep 3
prog_rss=$(rss_mib $app) bare_rss=$(rss_mib $bare_pid)
prog_idle=$(cpu_share $app "$seconds") bare_idle=$(cpu_share $bare_pid "$seconds")
prog_maps=$(grep -c fluidsynth "/proc/$app/maps" || true)
stop $app
stop $bare_pid

help=$(HELP_CPU_INNER=1 HELP_CPU_BUILD="$build" HELP_CPU_SECONDS="$seconds" "$BENCH_ROOT/bench/help_cpu.sh" 2>/dev/null \
       | awk '/^help window/ { print $3 }')

# No sound card here: a PulseAudio null sink when a sound server can be started, else FluidSynth's
# file driver, which renders in real time as a sound card would pull it.
driver=file
if command -v pulseaudio >/dev/null && pulseaudio --start --exit-idle-time=-1 >/dev/null 2>&1; then
  pactl load-module module-null-sink >/dev/null 2>&1 && driver=pulseaudio
fi
music=$("${VORSANI_MUSIC_PROGRAM:-$build/tools/measure/music_load}" "$BENCH_ROOT/assets/Geluid/cooleys.mid" "$seconds" --driver $driver 2>&1 || true)
music_on=$(awk '/^CPU  / { print $5 }' <<<"$music")
music_off=$(awk '/^CPU switched off/ { print $7 }' <<<"$music")
music_rss=$(awk '/^RSS peak playing/ { print $6 }' <<<"$music" | tr -d '(+')

# The engine per call, beside python3-roman on the same numbers.
if ! /usr/bin/python3 -c 'import roman' 2>/dev/null; then
  apt-get install -y -qq python3-roman >/dev/null 2>&1 || true
fi
engine=$("$build/bench/bench_numerals" --benchmark_min_time=0.2 2>/dev/null \
         | awk '/per_call=/ { for (i = 1; i <= NF; ++i) if ($i ~ /^per_call=/) { sub("per_call=", "", $i); printf "%-28s %s\n", $1, $i } }')
py_to=$(/usr/bin/python3 - <<'PY' 2>/dev/null || echo "n/a"
import roman, timeit
n = timeit.Timer(lambda: [roman.toRoman(i) for i in range(1, 4000)]).autorange()
print("%.0fns" % (1e9 * min(timeit.repeat(lambda: [roman.toRoman(i) for i in range(1, 4000)], number=n[0], repeat=3)) / n[0] / 3999))
PY
)
py_from=$(/usr/bin/python3 - <<'PY' 2>/dev/null || echo "n/a"
import roman, timeit
texts = [roman.toRoman(i) for i in range(1, 4000)]
n = timeit.Timer(lambda: [roman.fromRoman(t) for t in texts]).autorange()
print("%.0fns" % (1e9 * min(timeit.repeat(lambda: [roman.fromRoman(t) for t in texts], number=n[0], repeat=3)) / n[0] / 3999))
PY
)

bare_help=$bare_idle
printf '%-40s %14s %14s\n' "" "vorsani" "bare Qt window"
printf '%-40s %11s ms %11s ms  (%.2fx)\n' "start to splash (median of $runs)" "$prog_start" "$bare_start" \
  "$(awk -v a="$prog_start" -v b="$bare_start" 'BEGIN { print a / b }')"
printf '%-40s %10s MiB %10s MiB\n' "resident memory, menu open" "$prog_rss" "$bare_rss"
printf '%-40s %12s %% %12s %%\n' "CPU idle on the menu" "$prog_idle" "$bare_idle"
printf '%-40s %12s %% %12s %%\n' "CPU, help window scrolling" "${help%\%}" "$bare_help"
printf '%-40s %12s %% %12s %%   (driver: %s)\n' "CPU, music playing" "${music_on:-n/a}" "$bare_idle" "$driver"
printf '%-40s %12s %% %12s %%\n' "CPU, music switched off" "${music_off:-n/a}" "$bare_idle"
printf '%-40s %10s MiB\n' "memory added by music playing" "${music_rss:-n/a}"
printf '%-40s %14s\n' "FluidSynth mapped, no sound card" "$([[ ${prog_maps:-0} -gt 0 ]] && echo yes || echo no)"
echo
echo "numeral engine, per call (python3-roman on the same 3999 numbers: toRoman $py_to, fromRoman $py_from)"
echo "$engine"
stop $wm

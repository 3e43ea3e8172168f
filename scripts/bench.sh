#!/usr/bin/env bash
# What the program costs beside what a bare Qt Widgets window costs, measured in one run on a
# private Xvfb screen (800 x 600, the designed size) with openbox, a session bus and, when it can be
# started, a private PulseAudio server with a null sink standing in for a sound card:
#   - start to the first map of a window, watched from the X server (bench/xprobe), and the CPU
#     used until then, in interleaved rounds;
#   - splash to menu with and without a sound server, and the slowest answer of the program to
#     the window manager's ping meanwhile (the screen's thread stalled);
#   - the slowest answer while the music is switched off and on and a track is chosen;
#   - how soon a sound effect of the memory game reaches the sound server after play(), and the
#     slowest answer while the memory game opens and turns cards with the server stopped (hung);
#   - CPU of the program and of the sound server with music playing, switched off, and with a
#     help window scrolling, from the kernel's per-thread run times (nanoseconds);
#   - resident memory with the menu open, with and without music; whether FluidSynth is mapped
#     without a sound server, and how many connections the program has to the server on the menu;
#   - the numeral engine per call beside python3-roman.
#   scripts/bench.sh [build folder] [seconds per CPU figure]
# The build needs -DVORSANI_BENCHMARKS=ON. VORSANI_PROGRAM=path measures another vorsani binary
# (put it in the build's program folder: it finds Beeld, Data and Geluid beside itself);
# BENCH_ROUNDS sets the start rounds (default 15); BENCH_DISPLAY=n picks the screen's number.
# Everything it starts (window manager, sound server, programs) it stops again.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [[ -z "${BENCH_INNER:-}" ]]; then
  build="$(cd "${1:-$root/build}" && pwd)"
  cmake --build "$build" -j2 --target vorsani bench_bare bench_numerals xprobe effect_latency >/dev/null
  [[ -n "${VORSANI_PROGRAM:-}" ]] && export VORSANI_PROGRAM="$(realpath "$VORSANI_PROGRAM")"
  export BENCH_INNER=1 BENCH_BUILD="$build" BENCH_SECONDS="${2:-30}" BENCH_ROOT="$root"
  display=(-a)
  [[ -n "${BENCH_DISPLAY:-}" ]] && display=(-n "$BENCH_DISPLAY")
  # A session bus, as a desktop has: without one, Qt's accessibility bridge starts dbus-launch
  # when the first label gets its text, and that wait would be counted as the program's.
  session=()
  command -v dbus-run-session >/dev/null && session=(dbus-run-session --)
  exec xvfb-run "${display[@]}" -s "-screen 0 800x600x24" "${session[@]}" "$0"
fi

build=$BENCH_BUILD seconds=$BENCH_SECONDS rounds=${BENCH_ROUNDS:-15}
program=${VORSANI_PROGRAM:-$build/program/vorsani}
bare=$build/bench/bench_bare
xprobe=$build/bench/xprobe
unset QT_QPA_PLATFORM
# The designed size on the 800 x 600 screen, so that the clicks below find the menu's icons.
export VORSANI_SCALE=1
source "$BENCH_ROOT/scripts/pulse.sh"
work=$(mktemp -d)
started=()
cleanup() {
  local p
  for p in "${started[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  pulse_stop
  rm -rf "$work"
}
trap cleanup EXIT

openbox >/dev/null 2>&1 &
started+=($!)
sleep 1
sound=no
if pulse_start; then
  sound=yes
  server=$PULSE_SERVER
  started+=("$VORSANI_PULSE_PID")
fi
unset PULSE_SERVER # each run below says whether it has a sound server
cd "$build/program"

median() { sort -n | awk '{ a[NR] = $1 } END { if (NR) print a[int((NR + 1) / 2)]; else print "n/a" }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
# cpu_window <seconds> <pid>...: each process's share of one core over the window, to 0.01 %,
# from its threads' run times in nanoseconds, read every 0.2 s (a thread that ends in between
# loses at most that much). Prints one figure per pid; "n/a" for an empty pid.
cpu_window() {
  local seconds=$1 pid f tid v start end i
  shift
  local -A last=() total=()
  start=$(date +%s%N)
  for ((i = 0; i <= seconds * 5; ++i)); do
    for pid in "$@"; do
      [[ -n $pid ]] || continue
      for f in /proc/"$pid"/task/*/schedstat; do
        tid=${f%/schedstat}; tid=${tid##*/}
        read -r v _ <"$f" 2>/dev/null || continue
        [[ -n ${last[$pid.$tid]:-} ]] && total[$pid]=$((${total[$pid]:-0} + v - ${last[$pid.$tid]}))
        last[$pid.$tid]=$v
      done
    done
    sleep 0.2
  done
  end=$(date +%s%N)
  for pid in "$@"; do
    if [[ -z $pid ]]; then printf 'n/a '; continue; fi
    awk -v d="${total[$pid]:-0}" -v ns=$((end - start)) 'BEGIN { printf "%.2f ", 100 * d / ns }'
  done
  echo
}
# cpu_median <rounds> <seconds> <pid>...: cpu_window that many times, the median of each pid's
# figures (the machine's own noise moves single windows a lot).
cpu_median() {
  local rounds=$1 seconds=$2 r
  shift 2
  for ((r = 0; r < rounds; ++r)); do cpu_window "$seconds" "$@"; done \
    | awk '{ for (i = 1; i <= NF; ++i) v[i, NR] = $i; n = NF }
           END { for (i = 1; i <= n; ++i) { for (j = 1; j <= NR; ++j) a[j] = v[i, j];
                   for (j = 2; j <= NR; ++j) { x = a[j]; k = j - 1; while (k > 0 && a[k] > x) { a[k + 1] = a[k]; --k } a[k + 1] = x }
                   printf "%s ", a[int((NR + 1) / 2)] } print "" }'
}
rss_mib() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
mapped() { grep -q "$2" "/proc/$1/maps" && echo yes || echo no; }

# --- Start to the first map -----------------------------------------------------------------
# Interleaved, so that a busy moment of the machine weighs on both alike.
: >"$work/bare.start"; : >"$work/prog.start"
for _ in $(seq "$rounds"); do
  "$xprobe" --first-map --seconds 20 -- "$bare" | awk '/^map / { print $2, $3; exit }' >>"$work/bare.start"
  "$xprobe" --first-map --seconds 20 -- "$program" | awk '/^map / { print $2, $3; exit }' >>"$work/prog.start"
done
bare_start=$(awk '{ print $1 }' "$work/bare.start" | median)
prog_start=$(awk '{ print $1 }' "$work/prog.start" | median)
bare_start_cpu=$(awk '{ print $2 }' "$work/bare.start" | median)
prog_start_cpu=$(awk '{ print $2 }' "$work/prog.start" | median)

# --- A run of the program up to its menu, watched by xprobe --------------------------------
# start_program <yes|no> <log>: starts it under the probe (pinging), answers the name prompt and
# sets app (the program's pid) and probe (the probe's pid).
start_program() {
  probe_t0=$(now_ms) # the probe's times count from here
  local sound_env=()
  [[ $1 == yes ]] && sound_env=(PULSE_SERVER="$server")
  # env execs the probe, so $! is the probe itself and stop_program ends it and the program.
  env "${sound_env[@]}" "$xprobe" --ping --seconds 600 -- "$program" >"$2" 2>/dev/null &
  probe=$!
  local id=
  for _ in $(seq 1 100); do
    app=$(awk '/^pid / { print $2; exit }' "$2")
    [[ -n $app ]] && break
    sleep 0.05
  done
  for _ in $(seq 1 200); do
    id=$(xdotool search --all --onlyvisible --pid "$app" --name '^JE NAAM IS' 2>/dev/null | head -1 || true)
    [[ -n $id ]] && break
    sleep 0.05
  done
  [[ -n $id ]] || { echo "no name prompt" >&2; stop_program; return 1; }
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id" 2>/dev/null || true
  xdotool type --delay 20 "Bench"
  xdotool key Return
  for _ in $(seq 1 100); do
    menu=$(xdotool search --all --onlyvisible --pid "$app" --name '^ *VORSANI' 2>/dev/null | head -1 || true)
    [[ -n $menu ]] && break
    sleep 0.05
  done
}
stop_program() { kill "$probe" 2>/dev/null || true; wait "$probe" 2>/dev/null || true; }
# Answering pings costs CPU: they are held while CPU is measured.
hold_pings() { kill -USR1 "$probe"; }
resume_pings() { kill -USR2 "$probe"; }
# The slowest ping answer in a log between two of its times (ms from the exec).
slowest() {
  grep -q '^stall-max [0-9]' "$1" || { echo n/a; return; } # no ping was answered
  awk -v from="$2" -v to="$3" '/^slow / && $2 >= from && $2 < to && $3 > m { m = $3 } END { printf "%.0f\n", m + 0 }' "$1"
}
# Splash to menu: from the first map to the first map of a window named VORSANI.
splash_to_menu() { awk '/^map / { if (!s) s = $2; else if ($0 ~ /VORSANI/ && !m) m = $2 } END { printf "%.0f", m - s }' "$1"; }
splash_at() { awk '/^map / { print $2; exit }' "$1"; }
menu_at() { awk '/^map / && /VORSANI/ { print $2; exit }' "$1"; }

# Icons of the menu at the designed size: imgMuziek 1080, imgMuziek2 1800, imgHelp 2520 twips across, 7560 down.
icon() { xdotool mousemove --window "$menu" $((($1 + 315) / 15)) $(((7560 + 315) / 15)); sleep 0.1; xdotool click 1; }

# --- Splash to menu, with and without a sound server ------------------------------------------
: >"$work/s2m.yes"; : >"$work/s2m.no"; : >"$work/stall.yes"; : >"$work/stall.no"
with=(no)
[[ $sound == yes ]] && with=(yes no)
for i in 1 2 3 4 5; do
  for s in "${with[@]}"; do
    start_program "$s" "$work/run.log" || continue
    sleep 2
    stop_program
    splash_to_menu "$work/run.log" >>"$work/s2m.$s"; echo >>"$work/s2m.$s"
    # The start-up step's stall: from the splash to 2 s after the menu.
    menu_ms=$(menu_at "$work/run.log"); menu_ms=${menu_ms%.*}
    slowest "$work/run.log" "$(splash_at "$work/run.log")" $((${menu_ms:-0} + 2000)) >>"$work/stall.$s"
  done
done
s2m_yes=$(median <"$work/s2m.yes"); s2m_no=$(median <"$work/s2m.no")
stall_start_yes=$(median <"$work/stall.yes"); stall_start_no=$(median <"$work/stall.no")

# --- The music: stalls while it is switched and chosen, CPU, memory -----------------------------
music=${with[0]}
start_program "$music" "$work/music.log"
pulse_pid=${VORSANI_PULSE_PID:-}
sleep 3
# The program's connections to the sound server with the menu open: the music's only, as the
# effects connect when the memory game gets ready to play.
connections=n/a
[[ $music == yes ]] && connections=$(PULSE_SERVER=$server pactl list clients 2>/dev/null | grep -c "application.process.id = \"$app\"" || true)
# Four rounds of off and on, then the chooser: open, pick "kleine symfonie", O.K.
toggles_from=$(($(now_ms) - probe_t0))
for _ in 1 2 3 4; do icon 1080; sleep 1.5; icon 1080; sleep 1.5; done
icon 1800; sleep 0.5
xdotool mousemove --window "$menu" $(((960 + 120 + 150) / 15)) $(((3840 + 360 + 720 + 172) / 15)); xdotool click 1; sleep 0.3
xdotool mousemove --window "$menu" $(((960 + 720 + 427) / 15)) $(((3840 + 3000 + 187) / 15)); xdotool click 1
sleep 3
toggles_to=$(($(now_ms) - probe_t0))
hold_pings
sleep 1
prog_rss_music=$(rss_mib "$app")
read -r cpu_music cpu_music_server < <(cpu_median 3 "$seconds" "$app" "$pulse_pid")
icon 1080 # off; after 10 s the output and the synthesizer are let go
sleep 11
read -r cpu_off cpu_off_server < <(cpu_median 3 "$seconds" "$app" "$pulse_pid")
rss_off=$(rss_mib "$app")
# A help window scrolling, the music still off.
icon 2520
sleep 2
read -r cpu_help < <(cpu_window "$seconds" "$app")
stop_program
stall_music=$(slowest "$work/music.log" "$toggles_from" "$toggles_to")

# --- A sound effect: from play() to the first sound at the sink -----------------------------------
effect=n/a
if [[ $sound == yes ]]; then
  # A silent stream holds the sink awake, as the music does in the game; an idle null sink that is
  # only recorded runs in 2 s blocks and cannot take a new stream before the block ends.
  PULSE_SERVER=$server pacat --latency-msec=370 --format=s16le --rate=44100 --channels=2 </dev/zero &
  silent=$!
  sleep 0.5
  effect=$(PULSE_SERVER=$server "$build/bench/effect_latency" "$build/program/Geluid/goed.wav" vorsani_null.monitor 15 \
           2>/dev/null | awk '/^effect [0-9]/ { printf "%s ms (slowest %s ms, %s sounds)", $2, $3, $4 }')
  effect=${effect:-n/a}
  kill "$silent"; wait "$silent" 2>/dev/null || true
fi

# --- The memory game with a sound server that hangs ---------------------------------------------
# The server is stopped (SIGSTOP), as a hung server is: opening exercise 3 and turning cards must
# not wait for it. The figure is the slowest ping answer from the menu's click until 3 s after the
# last card; a screen that waited for the server would not answer for half a minute.
# window_named <text> [tenths]: a window of the program whose caption, read round (the captions
# scroll), holds the text; waits up to 10 s, or as long as said.
window_named() {
  local id name
  for _ in $(seq 1 "${2:-100}"); do
    for id in $(xdotool search --onlyvisible --pid "$app" '.*' 2>/dev/null); do
      name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
      [[ "$name$name" == *"$1"* ]] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
# at_twips <window> <x> <y>: a click there, at the designed size.
at_twips() { xdotool mousemove --window "$1" $(($2 / 15)) $(($3 / 15)); sleep 0.1; xdotool click 1; }
frozen=n/a
if [[ $sound == yes ]]; then
  start_program yes "$work/frozen.log"
  sleep 2
  kill -STOP "$pulse_pid"
  frozen_from=$(($(now_ms) - probe_t0))
  at_twips "$menu" $((9840 + 1027)) $((240 + 720 * 2 + 307)) # cmdOefening3
  if keuze=$(window_named "KIES WELKE OEFENINGEN"); then
    at_twips "$keuze" $((5160 + 607)) $((1200 + 247)) # cmdSluiten
    # Long enough for a screen that waits until libpulse gives up on the server.
    if game=$(window_named "OEFENING  3" 600); then
      sleep 0.5
      # Cards at {120 + 2040 c, 960 + 2160 r, 2055, 2175}: two turns of two cards, the middle strips.
      for c in 0 1 2 3; do at_twips "$game" $((120 + 2040 * c + 1027)) $((960 + 1147)); sleep 0.5; done
      sleep 3
      frozen=yes
    fi
  fi
  frozen_to=$(($(now_ms) - probe_t0))
  kill -CONT "$pulse_pid"
  stop_program
  if [[ $frozen == yes ]]; then
    frozen="$(slowest "$work/frozen.log" "$frozen_from" "$frozen_to") ms"
  else
    frozen="n/a (exercise 3 did not open)"
  fi
fi

# --- Memory without music, and the bare window beside it -------------------------------------
start_program no "$work/quiet.log"
hold_pings
sleep 3
prog_rss_quiet=$(rss_mib "$app")
fluid_quiet=$(mapped "$app" libfluidsynth)
"$bare" >/dev/null 2>&1 &
bare_pid=$!
started+=("$bare_pid")
sleep 3
bare_rss=$(rss_mib "$bare_pid")
read -r bare_idle prog_idle_quiet < <(cpu_median 3 "$seconds" "$bare_pid" "$app")
kill "$bare_pid"; wait "$bare_pid" 2>/dev/null || true
stop_program
read -r server_idle < <(cpu_window "$seconds" "$pulse_pid")

# --- The engine per call, beside python3-roman on the same numbers ----------------------------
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

sum() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "n/a" || b == "n/a") print "n/a"; else printf "%.2f", a + b }'; }
echo "sound server: $([[ $sound == yes ]] && echo "private PulseAudio, null sink" || echo "none (music silent)"); screen 800 x 600, openbox"
printf '%-44s %14s %14s\n' "" "vorsani" "bare Qt window"
printf '%-44s %11s ms %11s ms  (%sx)\n' "start to first map (median of $rounds)" "$prog_start" "$bare_start" "$(ratio "$prog_start" "$bare_start")"
printf '%-44s %11s ms %11s ms  (%sx)\n' "CPU until the first map" "$prog_start_cpu" "$bare_start_cpu" "$(ratio "$prog_start_cpu" "$bare_start_cpu")"
printf '%-44s %11s ms   (without: %s ms, %sx)\n' "splash to menu with sound (median of 5)" "$s2m_yes" "$s2m_no" "$(ratio "$s2m_yes" "$s2m_no")"
printf '%-44s %11s ms   (without sound: %s ms)\n' "slowest ping answer, start-up step" "$stall_start_yes" "$stall_start_no"
printf '%-44s %11s ms\n' "slowest ping answer, music off/on and chooser" "$stall_music"
printf '%-44s %10s MiB %10s MiB\n' "resident memory, menu open, no sound" "$prog_rss_quiet" "$bare_rss"
printf '%-44s %10s MiB   (switched off: %s MiB)\n' "resident memory, menu open, music playing" "$prog_rss_music" "$rss_off"
printf '%-44s %12s %% %12s %%\n' "CPU idle on the menu, no sound" "$prog_idle_quiet" "$bare_idle"
printf '%-44s %12s %%   + sound server %s %% = %s %%\n' "CPU, music playing" "$cpu_music" "$cpu_music_server" "$(sum "$cpu_music" "$cpu_music_server")"
printf '%-44s %12s %%   + sound server %s %% = %s %%\n' "CPU, music switched off" "$cpu_off" "$cpu_off_server" "$(sum "$cpu_off" "$cpu_off_server")"
printf '%-44s %12s %%\n' "sound server alone, no client" "$server_idle"
printf '%-44s %12s %%\n' "CPU, help window scrolling, music off" "$cpu_help"
printf '%-44s %14s\n' "sound effect, play() to the first sound" "$effect"
printf '%-44s %14s\n' "slowest ping answer, memory game, server hung" "$frozen"
printf '%-44s %14s\n' "FluidSynth mapped, no sound server" "$fluid_quiet"
printf '%-44s %14s\n' "connections to the sound server, menu only" "$connections"
echo "(CPU: median of three $seconds s windows from the threads' run times; ping = the window manager's ping, every 5 ms)"
echo
echo "numeral engine, per call (python3-roman on the same 3999 numbers: toRoman $py_to, fromRoman $py_from)"
echo "$engine"

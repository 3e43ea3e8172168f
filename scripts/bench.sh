#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# What the program costs beside what a bare Qt Widgets window costs, measured in one run on a
# private Xvfb screen (800 x 600, the designed size) with openbox, a session bus and, when it can be
# started, a private PulseAudio server with a null sink standing in for a sound card:
#   - start to the first map of a window, watched from the X server (bench/xprobe), and the CPU
#     used until then, in interleaved rounds;
#   - first, that the probe sees a stall: a bare window that holds its thread 200 ms three times,
#     each stall ending with one more window's map, must be seen as 200 ms each time (else the
#     bench stops: its stall figures would be blind);
#   - splash to menu with and without a sound server, and the start-up step's stall: the slowest
#     answer of any window of the program to the window manager's ping (every window, every 5 ms,
#     every answer kept) from the splash until 2 s after the name prompt shows;
#   - the slowest answer while the music is switched off and on and a track is chosen;
#   - how soon a sound effect of the memory game reaches the sound server after play(), and the
#     slowest answer while the memory game opens and turns cards with the server stopped (hung);
#   - CPU of the program and of the sound server with music playing, switched off, and with a
#     help window scrolling, from the kernel's per-thread run times (nanoseconds);
#   - resident memory with the menu open, with and without music; which libraries are mapped;
#   - resident and anonymous memory with the first menu, after the first trip through the four
#     exercises and after ten;
#   - CPU of the program and of the X server with twenty help windows open on the menu;
#   - how early or late the screens' timers fire (splash, farewell, title, pictures, help:
#     tools/measure/timer_pace, built with the tests);
#   - the numeral engine per call beside python3-roman.
#   scripts/bench.sh [build folder] [seconds per CPU figure]
# The build needs -DVORSANI_BENCHMARKS=ON. VORSANI_PROGRAM=path measures another vorsani binary
# (put it in the build's program folder: it finds Beeld, Data and Geluid beside itself);
# BENCH_ROUNDS sets the start rounds (default 15); BENCH_DISPLAY=n picks the screen's number;
# BENCH_SMAPS=folder keeps the program's mappings at each memory figure of the trips;
# BENCH_PARTS picks parts (words of: start startup music effect memory trips help timers engine; default
# all). BENCH_QUOTA=30 runs the program and the bare window on one core (CPU 0) at that share of it,
# as on a slow school PC: in a cgroup of their own (systemd-run where systemd runs, else the cgroup
# file system, v2 or v1; as root).
# Everything it starts (window manager, sound server, programs) it stops again.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [[ -z "${BENCH_INNER:-}" ]]; then
  build="$(cd "${1:-$root/build}" && pwd)"
  cmake --build "$build" -j2 --target vorsani bench_bare bench_numerals xprobe effect_latency >/dev/null
  cmake --build "$build" -j2 --target timer_pace >/dev/null 2>&1 || true # only with the tests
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
parts=" ${BENCH_PARTS:-start startup music effect memory trips help timers engine} "
part() { [[ $parts == *" $1 "* ]]; }
program=${VORSANI_PROGRAM:-$build/program/vorsani}
bare=$build/bench/bench_bare
xprobe=$build/bench/xprobe
unset QT_QPA_PLATFORM
# The designed size on the 800 x 600 screen, so that the clicks below find the menu's icons.
export VORSANI_SCALE=1
source "$BENCH_ROOT/scripts/pulse.sh"
work=$(mktemp -d)
started=()
group=
cleanup() {
  local p
  for p in "${started[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  pulse_stop
  [[ -n $group ]] && rmdir "$group" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# --- One slow core: the program and the bare window on CPU 0 at BENCH_QUOTA % of it ---------
# confined <command...> runs it there (same pid: every wrapper execs), the probe and the X server
# outside. The period is systemd's 100 ms, so a group that has used its share waits for the rest.
confined=()
slow_core=
if [[ -n ${BENCH_QUOTA:-} ]]; then
  quota_us=$((BENCH_QUOTA * 1000))
  if [[ -d /run/systemd/system ]] && command -v systemd-run >/dev/null; then
    confined=(systemd-run --scope --quiet -p "CPUQuota=${BENCH_QUOTA}%" taskset -c 0)
  elif grep -qw cpu /sys/fs/cgroup/cgroup.controllers 2>/dev/null; then
    group=/sys/fs/cgroup/vorsani-bench.$$
    echo +cpu >/sys/fs/cgroup/cgroup.subtree_control 2>/dev/null || true
    mkdir "$group" && echo "$quota_us 100000" >"$group/cpu.max"
  elif [[ -d /sys/fs/cgroup/cpu ]]; then
    group=/sys/fs/cgroup/cpu/vorsani-bench.$$
    mkdir "$group" && echo 100000 >"$group/cpu.cfs_period_us" && echo "$quota_us" >"$group/cpu.cfs_quota_us"
  else
    echo "bench: no way to hold the program to ${BENCH_QUOTA} % of a core here" >&2
    exit 1
  fi
  [[ -n $group ]] && confined=(sh -c 'echo $$ >"$0" && exec taskset -c 0 "$@"' "$group/cgroup.procs")
  slow_core=", the program on one core at ${BENCH_QUOTA} %"
fi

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
# min/median/max of the figures on standard input.
spread() { sort -n | awk '{ a[NR] = $1 } END { if (NR) printf "%.1f/%.1f/%.1f", a[1], a[int((NR + 1) / 2)], a[NR]; else print "n/a" }'; }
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
anon_mib() { awk '/^RssAnon:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
mapped() { grep -q "$2" "/proc/$1/maps" && echo yes || echo no; }
# The slowest ping answer in a probe's log for pings sent between two of its times (ms from the
# exec), pings still unanswered at the end counted as taking until then.
slowest() {
  grep -q '^stall-max [0-9]' "$1" || { echo n/a; return; } # no ping was answered
  awk -v from="$2" -v to="$3" '/^(answer|unanswered) / && $2 >= from && $2 < to && $3 > m { m = $3 } END { printf "%.1f\n", m + 0 }' "$1"
}
map_at() { awk -v want="$2" '/^map / && $0 ~ want { print $2; exit }' "$1"; }

# --- The probe sees a stall -----------------------------------------------------------------
# Three deliberate stalls of 200 ms, 1, 2.5 and 4 s after the bare window's first map, each ending
# with one more window's map. Each must be seen as at least 190 ms (pings go every 5 ms).
"$xprobe" --ping --seconds 6 -- "${confined[@]}" "$bare" --stall 200 >"$work/proof.log" 2>/dev/null
proof_from=$(map_at "$work/proof.log" 'bench_bare$'); proof_from=${proof_from%.*}
proof=()
for at in 1000 2500 4000; do
  proof+=("$(slowest "$work/proof.log" $((${proof_from:-0} + at - 300)) $((${proof_from:-0} + at + 800)))")
done
proof_seen=$(printf '%s\n' "${proof[@]}" | awk '$1 + 0 < 190 { bad = 1 } END { print bad ? "BLIND" : "seen" }')
if [[ $proof_seen != seen ]]; then
  echo "bench: the probe did not see a deliberate 200 ms stall (it saw ${proof[*]} ms); no stall figure would hold" >&2
  exit 1
fi

# --- Start to the first map -----------------------------------------------------------------
# Interleaved, so that a busy moment of the machine weighs on both alike.
if part start; then
  : >"$work/bare.start"; : >"$work/prog.start"
  for _ in $(seq "$rounds"); do
    "$xprobe" --first-map --seconds 20 -- "${confined[@]}" "$bare" | awk '/^map / { print $2, $3; exit }' >>"$work/bare.start"
    "$xprobe" --first-map --seconds 20 -- "${confined[@]}" "$program" | awk '/^map / { print $2, $3; exit }' >>"$work/prog.start"
  done
  bare_start=$(awk '{ print $1 }' "$work/bare.start" | median)
  prog_start=$(awk '{ print $1 }' "$work/prog.start" | median)
  bare_start_cpu=$(awk '{ print $2 }' "$work/bare.start" | median)
  prog_start_cpu=$(awk '{ print $2 }' "$work/prog.start" | median)
fi

# --- A run of the program up to its menu, watched by xprobe --------------------------------
# The titles scroll, so a window is found by its caption read round (rotated text).
find_caption() {
  local id name
  for id in $(xdotool search --onlyvisible --pid "$app" '.*' 2>/dev/null); do
    name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
    [[ "$name$name" == *"$1"* ]] && { echo "$id"; return 0; }
  done
  return 1
}
# wait_for <caption>: the window's id, once it shows.
wait_for() {
  local id
  for _ in $(seq 1 150); do
    id=$(find_caption "$1") && { echo "$id"; return 0; }
    kill -0 "$app" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
# start_program <yes|no> <log>: starts it under the probe (pinging), answers the name prompt two
# seconds after it shows (the start-up step's work and the music's start are over) and sets app (the program's pid),
# probe (the probe's pid) and menu (the menu's window).
start_program() {
  local sound_env=()
  [[ $1 == yes ]] && sound_env=(PULSE_SERVER="$server")
  # env execs the probe, so $! is the probe itself and stop_program ends it and the program.
  env "${sound_env[@]}" "$xprobe" --ping --seconds 900 -- "${confined[@]}" "$program" >"$2" 2>/dev/null &
  probe=$!
  probe_t0=$(now_ms) # the probe's times count from about here
  local id=
  for _ in $(seq 1 100); do
    app=$(awk '/^pid / { print $2; exit }' "$2")
    [[ -n $app ]] && break
    sleep 0.05
  done
  for _ in $(seq 1 300); do
    id=$(xdotool search --all --onlyvisible --pid "$app" --name '^JE NAAM IS' 2>/dev/null | head -1 || true)
    [[ -n $id ]] && break
    sleep 0.05
  done
  [[ -n $id ]] || { echo "no name prompt" >&2; stop_program; return 1; }
  sleep 2
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id" 2>/dev/null || true
  xdotool type --delay 20 "Bench"
  xdotool key Return
  menu=$(wait_for "  VORSANI  ") || { echo "no menu" >&2; stop_program; return 1; }
}
stop_program() { kill "$probe" 2>/dev/null || true; wait "$probe" 2>/dev/null || true; }
# Answering pings costs CPU: they are held while CPU is measured.
hold_pings() { kill -USR1 "$probe"; }
resume_pings() { kill -USR2 "$probe"; }
# Splash to menu: from the first map to the first map of a window named VORSANI.
splash_to_menu() { awk '/^map / { if (!s) s = $2; else if ($0 ~ /VORSANI/ && !m) m = $2 } END { printf "%.0f", m - s }' "$1"; }
splash_at() { awk '/^map / { print $2; exit }' "$1"; }

# Icons of the menu at the designed size: imgMuziek 1080, imgMuziek2 1800, imgHelp 2520 twips across, 7560 down.
icon() { xdotool mousemove --window "$1" $((($2 + 315) / 15)) $(((7560 + 315) / 15)); sleep 0.1; xdotool click 1; }
# click <window> <x> <y> <width> <height>: the middle of a twip rectangle on the play area, which
# stands at the top left of a window maximised on the 800 x 600 screen.
click() { xdotool mousemove --window "$1" $((($2 + $4 / 2 + 7) / 15)) $((($3 + $5 / 2 + 7) / 15)); sleep 0.1; xdotool click 1; }

# --- Splash to menu, with and without a sound server; the start-up step's stall --------------
if part startup; then
  : >"$work/s2m.yes"; : >"$work/s2m.no"; : >"$work/stall.yes"; : >"$work/stall.no"; : >"$work/stall.bare"
  with=(no)
  [[ $sound == yes ]] && with=(yes no)
  for i in 1 2 3 4 5; do
    for s in "${with[@]}"; do
      start_program "$s" "$work/run.log" || continue
      stop_program
      splash_to_menu "$work/run.log" >>"$work/s2m.$s"; echo >>"$work/s2m.$s"
      # From the splash to the name typed, 2 s after the prompt showed: the readying while the splash
      # waits, the step, the first paints, the music starting.
      prompt_ms=$(map_at "$work/run.log" 'JE NAAM IS'); prompt_ms=${prompt_ms%.*}
      slowest "$work/run.log" "$(splash_at "$work/run.log")" $((${prompt_ms:-0} + 2000)) >>"$work/stall.$s"
    done
    # The yardstick, in turn with the program: the slowest answer of a bare window that does
    # nothing, over as long (the machine's own hiccups).
    "$xprobe" --ping --seconds 6 -- "${confined[@]}" "$bare" >"$work/bare.log" 2>/dev/null
    slowest "$work/bare.log" "$(splash_at "$work/bare.log")" 6000 >>"$work/stall.bare"
  done
  s2m_yes=$(median <"$work/s2m.yes"); s2m_no=$(median <"$work/s2m.no")
  stall_start_yes=$(spread <"$work/stall.yes"); stall_start_no=$(spread <"$work/stall.no")
  stall_bare=$(spread <"$work/stall.bare")
fi

# --- The music: stalls while it is switched and chosen, CPU, memory -----------------------------
music=$([[ $sound == yes ]] && echo yes || echo no)
if part music; then
  start_program "$music" "$work/music.log"
  pulse_pid=${VORSANI_PULSE_PID:-}
  sleep 3
  # The program's connections to the sound server with the menu open: the music's only, as the
  # effects connect when the memory game gets ready to play.
  connections=n/a
  [[ $music == yes ]] && connections=$(PULSE_SERVER=$server pactl list clients 2>/dev/null | grep -c "application.process.id = \"$app\"" || true)
  # Four rounds of off and on, then the chooser: open, pick "kleine symfonie", O.K.
  toggles_from=$(($(now_ms) - probe_t0))
  for _ in 1 2 3 4; do icon "$menu" 1080; sleep 1.5; icon "$menu" 1080; sleep 1.5; done
  icon "$menu" 1800; sleep 0.5
  xdotool mousemove --window "$menu" $(((960 + 120 + 150) / 15)) $(((3840 + 360 + 720 + 172) / 15)); xdotool click 1; sleep 0.3
  xdotool mousemove --window "$menu" $(((960 + 720 + 427) / 15)) $(((3840 + 3000 + 187) / 15)); xdotool click 1
  sleep 3
  toggles_to=$(($(now_ms) - probe_t0))
  hold_pings
  sleep 1
  prog_rss_music=$(rss_mib "$app")
  read -r cpu_music cpu_music_server < <(cpu_median 3 "$seconds" "$app" "$pulse_pid")
  icon "$menu" 1080 # off; after 10 s the output and the synthesizer are let go
  sleep 11
  read -r cpu_off cpu_off_server < <(cpu_median 3 "$seconds" "$app" "$pulse_pid")
  rss_off=$(rss_mib "$app")
  # A help window scrolling, the music still off.
  icon "$menu" 2520
  sleep 2
  read -r cpu_help < <(cpu_window "$seconds" "$app")
  stop_program
  stall_music=$(slowest "$work/music.log" "$toggles_from" "$toggles_to")
fi

# --- A sound effect: from play() to the first sound at the sink -----------------------------------
effect=n/a
if part effect && [[ $sound == yes ]]; then
  # A silent stream holds the sink awake, as the music does in the game; an idle null sink that is
  # only recorded runs in 2 s blocks and cannot take a new stream before the block ends.
  PULSE_SERVER=$server pacat --latency-msec=370 --format=s16le --rate=44100 --channels=2 </dev/zero &
  silent=$!
  sleep 0.5
  effect=$(PULSE_SERVER=$server "$build/bench/effect_latency" "$build/program/Geluid/goed.wav" vorsani_null.monitor 15 \
           2>/dev/null | awk '/^effect [0-9]/ { printf "%s ms (slowest %s ms, %s sounds)", $2, $3, $4 }')
  effect=${effect:-n/a}
  kill "$silent"; wait "$silent" 2>/dev/null || true

  # The memory game with a sound server that hangs: the server is stopped (SIGSTOP), as a hung
  # server is, and opening exercise 3 and turning cards must not wait for it. The figure is the
  # slowest ping answer from the menu's click until 3 s after the last card; a screen that waited
  # for the server would not answer for half a minute.
  frozen=n/a
  if [[ -n ${VORSANI_PULSE_PID:-} ]] && start_program yes "$work/frozen.log"; then
    sleep 2
    kill -STOP "$VORSANI_PULSE_PID"
    frozen_from=$(($(now_ms) - probe_t0))
    click "$menu" 9840 $((240 + 720 * 2)) 2055 615 # cmdOefening3
    if keuze=$(wait_for "KIES WELKE OEFENINGEN"); then
      click "$keuze" 5160 1200 1215 495 # cmdSluiten
      # Long enough for a screen that waits until libpulse gives up on the server.
      for _ in $(seq 1 6); do game=$(wait_for "OEFENING  3") && break; done
      if [[ -n ${game:-} ]]; then
        sleep 0.5
        # Cards at {120 + 2040 c, 960, 2055, 2175}: two turns of two cards, their middle strips.
        for c in 0 1 2 3; do click "$game" $((120 + 2040 * c)) $((960 + 840)) 2055 615; sleep 0.5; done
        sleep 3
        frozen=yes
      fi
    fi
    frozen_to=$(($(now_ms) - probe_t0))
    kill -CONT "$VORSANI_PULSE_PID"
    stop_program
    if [[ $frozen == yes ]]; then
      frozen="$(slowest "$work/frozen.log" "$frozen_from" "$frozen_to") ms"
    else
      frozen="n/a (exercise 3 did not open)"
    fi
  fi
fi

# --- Memory without music, and the bare window beside it -------------------------------------
if part memory; then
  start_program no "$work/quiet.log"
  hold_pings
  sleep 3
  prog_rss_quiet=$(rss_mib "$app")
  fluid_quiet=$(mapped "$app" libfluidsynth)
  "${confined[@]}" "$bare" >/dev/null 2>&1 &
  bare_pid=$!
  started+=("$bare_pid")
  sleep 3
  bare_rss=$(rss_mib "$bare_pid")
  read -r bare_idle prog_idle_quiet < <(cpu_median 3 "$seconds" "$bare_pid" "$app")
  kill "$bare_pid"; wait "$bare_pid" 2>/dev/null || true
  stop_program
  read -r server_idle < <(cpu_window "$seconds" "${VORSANI_PULSE_PID:-}")
fi

# --- Memory after trips through the four exercises ------------------------------------------
# A trip: each exercise in turn, through the direction dialog (its first direction) and back to a
# new menu by the close icon. Memory is read on the menu, 3 s after it came (a second after the
# windows last changed the program gives back what it freed).
# visit <n> <close icon x>
visit() {
  local keuze ex
  click "$menu" 9840 $((240 + 720 * ($1 - 1))) 2055 615
  keuze=$(wait_for "KIES WELKE OEFENINGEN") || return 1
  sleep 0.3
  click "$keuze" 5160 1200 1215 495 # cmdSluiten
  ex=$(wait_for "OEFENING  $1") || return 1
  sleep 1
  icon "$ex" "$2"
  for _ in $(seq 1 150); do
    xdotool search --onlyvisible --pid "$app" '.*' 2>/dev/null | grep -qx "$ex" || break
    sleep 0.1
  done
  menu=$(wait_for "  VORSANI  ") || return 1
  sleep 0.3
}
trip() { visit 1 3120 && visit 2 2400 && visit 3 3120 && visit 4 3120; }
# memory_now <label>: resident and anonymous MiB; with BENCH_SMAPS=folder also the program's
# mappings there (<label>.smaps), to see what stays.
memory_now() {
  sleep 3
  [[ -n ${BENCH_SMAPS:-} ]] && mkdir -p "$BENCH_SMAPS" && cat "/proc/$app/smaps" >"$BENCH_SMAPS/$1.smaps"
  echo "$(rss_mib "$app") $(anon_mib "$app")"
}
if part trips; then
  trips=n/a
  if start_program no "$work/trips.log"; then
    hold_pings
    read -r trips_rss0 trips_anon0 < <(memory_now menu)
    if trip; then
      read -r trips_rss1 trips_anon1 < <(memory_now trip1)
      for _ in 2 3 4 5 6 7 8 9 10; do trip || break; done
      read -r trips_rss10 trips_anon10 < <(memory_now trip10)
      trips=ok
    fi
    stop_program
  fi
fi

# --- Twenty help windows on the menu ----------------------------------------------------------
# Every click opens one more at the same place, each in front of the one before.
if part help; then
  xvfb=$(pgrep -f "^Xvfb ${DISPLAY}( |$)" | head -1 || true)
  start_program no "$work/help.log"
  hold_pings
  sleep 2
  read -r cpu_menu_alone x_menu_alone < <(cpu_median 3 "$seconds" "$app" "$xvfb")
  for _ in $(seq 20); do icon "$menu" 2520; sleep 0.3; done
  sleep 2
  help_windows=$(xdotool search --onlyvisible --pid "$app" --name 'UITLEG  BIJ' 2>/dev/null | wc -l)
  help_rss=$(rss_mib "$app")
  read -r cpu_help20 x_help20 < <(cpu_median 3 "$seconds" "$app" "$xvfb")
  stop_program
fi

# --- The timers of the screens, each watched from the opening of its window -----------------
if part timers; then
  pace=$build/tools/measure/timer_pace
  if [[ -x $pace ]]; then
    timers=$("${confined[@]}" "$pace" 2>/dev/null) || timers="n/a (timer_pace failed)"
  else
    timers="n/a ($pace not built: configure with BUILD_TESTING=ON)"
  fi
fi

# --- The engine per call, beside python3-roman on the same numbers ----------------------------
if part engine; then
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
fi

sum() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "n/a" || b == "n/a") print "n/a"; else printf "%.2f", a + b }'; }
minus() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "") print "n/a"; else printf "%+.1f", a - b }'; }
echo "sound server: $([[ $sound == yes ]] && echo "private PulseAudio, null sink" || echo "none (music silent)"); screen 800 x 600, openbox$slow_core"
printf '%-44s %14s\n' "probe on a deliberate 200 ms stall (x3)" "$(IFS=/; echo "${proof[*]}") ms, $proof_seen"
printf '%-44s %14s %14s\n' "" "vorsani" "bare Qt window"
if part start; then
  printf '%-44s %11s ms %11s ms  (%sx)\n' "start to first map (median of $rounds)" "$prog_start" "$bare_start" "$(ratio "$prog_start" "$bare_start")"
  printf '%-44s %11s ms %11s ms  (%sx)\n' "CPU until the first map" "$prog_start_cpu" "$bare_start_cpu" "$(ratio "$prog_start_cpu" "$bare_start_cpu")"
fi
if part startup; then
  printf '%-44s %11s ms   (without: %s ms, %sx)\n' "splash to menu with sound (median of 5)" "$s2m_yes" "$s2m_no" "$(ratio "$s2m_yes" "$s2m_no")"
  printf '%-44s %14s ms   (without sound: %s ms; min/median/max of 5)\n' "slowest ping answer, start-up step" "$stall_start_yes" "$stall_start_no"
  printf '%-44s %14s ms   (min/median/max of 5, 6 s each)\n' "slowest ping answer, bare window idle" "$stall_bare"
fi
if part music; then
  printf '%-44s %11s ms\n' "slowest ping answer, music off/on and chooser" "$stall_music"
  printf '%-44s %10s MiB   (switched off: %s MiB)\n' "resident memory, menu open, music playing" "$prog_rss_music" "$rss_off"
  printf '%-44s %12s %%   + sound server %s %% = %s %%\n' "CPU, music playing" "$cpu_music" "$cpu_music_server" "$(sum "$cpu_music" "$cpu_music_server")"
  printf '%-44s %12s %%   + sound server %s %% = %s %%\n' "CPU, music switched off" "$cpu_off" "$cpu_off_server" "$(sum "$cpu_off" "$cpu_off_server")"
  printf '%-44s %12s %%\n' "CPU, help window scrolling, music off" "$cpu_help"
fi
if part memory; then
  printf '%-44s %10s MiB %10s MiB\n' "resident memory, menu open, no sound" "$prog_rss_quiet" "$bare_rss"
  printf '%-44s %12s %% %12s %%\n' "CPU idle on the menu, no sound" "$prog_idle_quiet" "$bare_idle"
  printf '%-44s %12s %%\n' "sound server alone, no client" "$server_idle"
  printf '%-44s %14s\n' "FluidSynth mapped, no sound server" "$fluid_quiet"
  printf '%-44s %14s\n' "connections to the sound server, menu only" "${connections:-n/a}"
fi
if part effect; then
  printf '%-44s %14s\n' "sound effect, play() to the first sound" "$effect"
  printf '%-44s %14s\n' "slowest ping answer, memory game, server hung" "${frozen:-n/a}"
fi
if part trips; then
  if [[ $trips == ok ]]; then
    printf '%-44s %10s MiB   (anonymous %s MiB)\n' "resident memory, first menu" "$trips_rss0" "$trips_anon0"
    printf '%-44s %10s MiB   (anonymous %s MiB)\n' "  after one trip through the four exercises" "$trips_rss1" "$trips_anon1"
    printf '%-44s %10s MiB   (anonymous %s MiB; %s MiB beside the first menu)\n' "  after ten trips" "$trips_rss10" "$trips_anon10" "$(minus "$trips_rss10" "$trips_rss0")"
  else
    printf '%-44s %14s\n' "resident memory after trips" "n/a (a trip did not get through)"
  fi
fi
if part help; then
  printf '%-44s %12s %%   X server %s %%\n' "CPU, menu alone, no sound" "$cpu_menu_alone" "$x_menu_alone"
  printf '%-44s %12s %%   X server %s %%  (%s MiB resident; %s windows found)\n' "CPU, twenty help windows opened on the menu" "$cpu_help20" "$x_help20" "$help_rss" "$help_windows"
fi
echo "(CPU: median of three $seconds s windows from the threads' run times; ping = the window manager's ping to every window, every 5 ms)"
if part timers; then
  echo
  echo "$timers"
fi
if part engine; then
  echo
  echo "numeral engine, per call (python3-roman on the same 3999 numbers: toRoman $py_to, fromRoman $py_from)"
  echo "$engine"
fi

# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# A private PulseAudio server with a null sink, so that the program and its tests have an audio
# device on a machine without a sound card, as on a school PC. Sourced by test.sh and bench.sh:
#   source scripts/pulse.sh
#   pulse_start && trap pulse_stop EXIT   # exports PULSE_SERVER and XDG_RUNTIME_DIR for what follows
# The server keeps its socket, cookie and log in a folder of its own, never exits by itself and
# takes no other client's orders to stop; pulse_stop ends it and removes the folder.
# As root PulseAudio warns that it is meant for a user session; with -n and an explicit socket
# it runs all the same (no --system needed).
# Run as a command, it serves the test programs (tests/support/SoundServer.h), which start
# servers of their own the same way:
#   bash scripts/pulse.sh serve <folder>        the server itself, in the foreground, on <folder>/native
#   bash scripts/pulse.sh ready <folder> <pid>  waits until that server answers; false if it ends first

# pulse_serve <folder>: becomes the server (exec), so the caller's process id is the server's.
pulse_serve() {
  local dir=$1
  chmod 700 "$dir"
  exec env -u PULSE_SERVER HOME="$dir" XDG_RUNTIME_DIR="$dir" XDG_CONFIG_HOME="$dir/config" \
    pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n --use-pid-file=no \
      --log-target=file:"$dir/log" \
      -L "module-null-sink sink_name=vorsani_null" -L "module-suspend-on-idle" \
      -L "module-native-protocol-unix auth-anonymous=1 socket=$dir/native" \
      </dev/null >/dev/null 2>&1
}

# pulse_ready <folder> <pid>: true once the server answers on its socket, within 10 s.
pulse_ready() {
  local _
  for _ in $(seq 1 100); do
    PULSE_SERVER=unix:$1/native pactl info >/dev/null 2>&1 && return 0
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

pulse_start() {
  command -v pulseaudio >/dev/null && command -v pactl >/dev/null || return 1
  VORSANI_PULSE_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vorsani-pulse.XXXXXX") || return 1
  pulse_serve "$VORSANI_PULSE_DIR" &
  VORSANI_PULSE_PID=$!
  if pulse_ready "$VORSANI_PULSE_DIR" "$VORSANI_PULSE_PID"; then
    export PULSE_SERVER=unix:$VORSANI_PULSE_DIR/native XDG_RUNTIME_DIR=$VORSANI_PULSE_DIR
    return 0
  fi
  pulse_stop
  return 1
}

pulse_stop() {
  if [[ -n "${VORSANI_PULSE_PID:-}" ]]; then
    kill "$VORSANI_PULSE_PID" 2>/dev/null || true
    wait "$VORSANI_PULSE_PID" 2>/dev/null || true
  fi
  [[ -n "${VORSANI_PULSE_DIR:-}" ]] && rm -rf "$VORSANI_PULSE_DIR"
  unset VORSANI_PULSE_PID VORSANI_PULSE_DIR PULSE_SERVER
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  case ${1:-} in
    serve) [[ $# -eq 2 ]] && command -v pulseaudio >/dev/null && pulse_serve "$2" ;;
    ready) [[ $# -eq 3 ]] && command -v pactl >/dev/null && pulse_ready "$2" "$3" ;;
    *) echo "usage: $0 serve <folder> | ready <folder> <pid>" >&2; exit 2 ;;
  esac
fi

# A private PulseAudio server with a null sink, so that the program and its tests have an audio
# device on a machine without a sound card, as on a school PC. Sourced by test.sh and bench.sh:
#   source scripts/pulse.sh
#   pulse_start && trap pulse_stop EXIT   # exports PULSE_SERVER and XDG_RUNTIME_DIR for what follows
# The server keeps its socket, cookie and log in a folder of its own, never exits by itself and
# takes no other client's orders to stop; pulse_stop ends it and removes the folder.
# As root PulseAudio warns that it is meant for a user session; with -n and an explicit socket
# it runs all the same (no --system needed).

pulse_start() {
  command -v pulseaudio >/dev/null && command -v pactl >/dev/null || return 1
  VORSANI_PULSE_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vorsani-pulse.XXXXXX") || return 1
  chmod 700 "$VORSANI_PULSE_DIR"
  local socket=$VORSANI_PULSE_DIR/native
  env -u PULSE_SERVER HOME="$VORSANI_PULSE_DIR" XDG_RUNTIME_DIR="$VORSANI_PULSE_DIR" \
      XDG_CONFIG_HOME="$VORSANI_PULSE_DIR/config" \
    pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n --use-pid-file=no \
      --log-target=file:"$VORSANI_PULSE_DIR/log" \
      -L "module-null-sink sink_name=vorsani_null" -L "module-suspend-on-idle" \
      -L "module-native-protocol-unix auth-anonymous=1 socket=$socket" \
      </dev/null >/dev/null 2>&1 &
  VORSANI_PULSE_PID=$!
  local _
  for _ in $(seq 1 100); do
    if PULSE_SERVER=unix:$socket pactl info >/dev/null 2>&1; then
      export PULSE_SERVER=unix:$socket XDG_RUNTIME_DIR=$VORSANI_PULSE_DIR
      return 0
    fi
    kill -0 "$VORSANI_PULSE_PID" 2>/dev/null || break
    sleep 0.1
  done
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

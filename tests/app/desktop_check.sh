#!/bin/bash
# Starts the real program on a virtual screen, answers the name prompt like a pupil,
# checks that the main menu is there and leaves through the farewell screen.
# Usage: desktop_check.sh <program>   (run inside xvfb-run)
set -u
program=$1
unset QT_QPA_PLATFORM
log=$(mktemp)
trap 'rm -f "$log"' EXIT

if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  wm=$!
fi

cd "$(dirname "$program")"
"$program" >"$log" 2>&1 &
app=$!

fail() {
  echo "FAIL: $*"
  echo "--- program output:"; cat "$log"
  kill "$app" 2>/dev/null
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  exit 1
}

# The title scrolls, so a window is found by its caption read round (rotated text).
# With a second argument "exact" the caption must read exactly so (a still caption).
find_caption() {
  local want=$1 mode=${2:-} id name
  for id in $(xdotool search --onlyvisible --pid "$app" '.*' 2>/dev/null); do
    name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
    if [ "$mode" = exact ]; then
      [ "$name" = "$want" ] && { echo "$id"; return 0; }
    elif [[ "$name$name" == *"$want"* ]]; then
      echo "$id"; return 0
    fi
  done
  return 1
}

wait_for() {
  local want=$1 mode=${2:-} id
  for _ in $(seq 1 100); do
    id=$(find_caption "$want" "$mode") && { echo "$id"; return 0; }
    kill -0 "$app" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

prompt=$(wait_for "JE NAAM IS ...") || fail "no name prompt"
xdotool windowactivate --sync "$prompt" 2>/dev/null || xdotool windowfocus --sync "$prompt"
xdotool type --delay 20 "Testleerling"
xdotool key Return

menu=$(wait_for "  VORSANI  ") || fail "no main menu after the name"
# Wait until the prompt and the splash are gone, then leave through the close icon (farewell).
for _ in $(seq 1 50); do
  find_caption "JE NAAM IS ..." >/dev/null || break
  sleep 0.1
done
sleep 0.3
xdotool mousemove --window "$menu" 237 525 click 1
wait_for "  VORSANI" exact >/dev/null || fail "no farewell screen"

for _ in $(seq 1 100); do
  if ! kill -0 "$app" 2>/dev/null; then
    wait "$app"; code=$?
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    [ "$code" -eq 0 ] || fail "program ended with code $code"
    echo "desktop check passed"
    exit 0
  fi
  sleep 0.1
done
fail "program still running 10 s after the farewell"

# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# What every walk through the real program shares, whatever the desktop (sourced by
# desktop_check.sh on X11 and wayland_check.sh on sway): the program started from its own folder,
# where.py beside it to tell where the program put each control, the walk's steps and failures, and
# the end through the farewell screen.
# The walk sets `program` and `here` first; it may define `failure_shot <file>` to keep a picture
# of the screen when it fails.

work=$(mktemp -d)
out=$work/stdout
err=$work/stderr
started=$(date +%s.%N)
walk_cleanup=('rm -rf "$work"')
trap 'for c in "${walk_cleanup[@]}"; do eval "$c"; done' EXIT

# Steps and failures go to fd 3, the walk's own output, also from inside $(...).
exec 3>&1
step() { printf '[%5.1f s] %s\n' "$(echo "$(date +%s.%N) - $started" | bc)" "$*" >&3; }

fail() {
  {
    echo "FAIL: $*"
    echo "--- standard output:"; cat "$out"
    echo "--- standard error:"; cat "$err"
  } >&3
  if [ -n "${VORSANI_WALK_SHOTS:-}" ] && declare -F failure_shot >/dev/null; then
    failure_shot "$VORSANI_WALK_SHOTS/failure.png"
  fi
  kill "$app" "$where_pid" 2>/dev/null
  exit 1
}

alive() { kill -0 "$app" 2>/dev/null || fail "the program ended unexpectedly (crash?) while: $*"; }

# start_program: the program from its own folder, as the run command starts it; then where.py
# beside it, asked through two pipes of its own (fd 5 out, fd 6 back).
start_program() {
  cd "$(dirname "$program")" || exit 1
  "$program" >"$out" 2>"$err" &
  app=$!
  mkfifo "$work/ask" "$work/answer"
  /usr/bin/python3 "$here/where.py" "$app" <"$work/ask" >"$work/answer" 2>"$work/where.err" &
  where_pid=$!
  exec 5>"$work/ask" 6<"$work/answer"
}

# ask <caption> <question>...: where.py's answer about the screen of that caption (see where.py).
ask() {
  local answer IFS=$'\t'
  printf '%s\n' "$*" >&5 || fail "where.py is gone: $(cat "$work/where.err")"
  read -r -t 10 -u 6 answer || fail "where.py did not answer: $*; $(cat "$work/where.err")"
  echo "$answer"
}

# where <caption> <question>...: the answer once there is one (within 5 s), else false.
where() {
  local answer
  for _ in $(seq 1 50); do
    answer=$(ask "$@")
    [ "$answer" != none ] && { echo "$answer"; return 0; }
    kill -0 "$app" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# place <caption> <question>...: as where, but fails the walk when the screen has no such thing.
place() { where "$@" || fail "no $2 \"${3:-}\" on the screen \"$1\""; }

# middle <x> <y> <w> <h>: the middle of a rectangle, as "x y".
middle() { echo "$(($1 + $3 / 2)) $(($2 + $4 / 2))"; }

# union <x> <y> <w> <h> <x> <y> <w> <h>: the rectangle round both.
union() {
  local l=$(($1 < $5 ? $1 : $5)) t=$(($2 < $6 ? $2 : $6))
  local r=$(($1 + $3 > $5 + $7 ? $1 + $3 : $5 + $7)) b=$(($2 + $4 > $6 + $8 ? $2 + $4 : $6 + $8))
  echo "$l $t $((r - l)) $((b - t))"
}

# inside <x> <y> <w> <h> <x> <y> <w> <h>: whether the first rectangle lies within the second.
inside() { [ "$1" -ge "$5" ] && [ "$2" -ge "$6" ] && [ $(($1 + $3)) -le $(($5 + $7)) ] && [ $(($2 + $4)) -le $(($6 + $8)) ]; }

# ends_after_farewell: the program ends by itself within 5 s of the farewell screen, with code 0
# and nothing on standard error beyond the quiet notices the program or Qt may give on a machine
# without sound or a session.
ends_after_farewell() {
  local farewell code unknown
  farewell=$(date +%s.%N)
  for _ in $(seq 1 50); do
    if ! kill -0 "$app" 2>/dev/null; then
      wait "$app"; code=$?
      step "program ended $(echo "$(date +%s.%N) - $farewell" | bc | cut -c1-4) s after the farewell appeared"
      [ "$code" -eq 0 ] || fail "program ended with code $code"
      unknown=$(grep -v -e '^vorsani: music silent' -e 'XDG_RUNTIME_DIR' -e 'propagateSizeHints' \
                        -e '^PulseAudioService: pa_context_connect() failed' -e '^$' "$err")
      [ -z "$unknown" ] || fail "unexpected lines on standard error: $unknown"
      return 0
    fi
    sleep 0.1
  done
  fail "program still running 5 s after the farewell"
}

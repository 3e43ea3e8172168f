#!/bin/bash
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# Runs a command on a private virtual screen with its own session bus and accessibility bus
# (AT-SPI), as a screen reader user's desktop would have them; optionally with Orca writing what it
# says to a debug log. Needs no desktop session, no stdin and no speech server; works as root.
# Everything started here is stopped when the command ends.
#
# Usage: session.sh [--orca LOG] [--size WxHxD] [--monitors LIST] [--openbox-rc FILE]
#                   [--pointer-on NAME] [--sway] -- command [args...]
#   --orca LOG         start Orca with speech off and its debug log at LOG ("SPEECH OUTPUT:" lines)
#   --size WxHxD       the virtual screen (with --sway: the compositor's one output, WxH)
#   --monitors LIST    monitors in the one X screen, as a teacher's laptop beside a projector gives
#                      them: "name:WxH+X+Y,..." (xrandr --setmonitor), the first one the primary
#   --openbox-rc FILE  openbox with that configuration (where it places new windows, keys)
#   --pointer-on NAME  the pointer starts in the middle of that monitor
#   --sway             a headless Wayland compositor (sway) with XWayland and a mouse
#                      (a11y/wayland_pointer.py) instead of Xvfb and openbox; the command also
#                      sees WAYLAND_DISPLAY (a path) and SWAYSOCK, and DISPLAY is XWayland's
# The command sees DISPLAY, DBUS_SESSION_BUS_ADDRESS and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
set -u
orca_log= size=1024x768x24 monitors= openbox_rc= pointer_on= sway=
while [ $# -gt 0 ]; do
  case $1 in
    --orca) orca_log=$(realpath -m "$2"); shift 2 ;;
    --size) size=$2; shift 2 ;;
    --monitors) monitors=$2; shift 2 ;;
    --openbox-rc) openbox_rc=$(realpath "$2"); shift 2 ;;
    --pointer-on) pointer_on=$2; shift 2 ;;
    --sway) sway=yes; shift ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--orca LOG] [--size WxHxD] [--monitors LIST] [--openbox-rc FILE] [--pointer-on NAME] [--sway] -- command [args...]" >&2; exit 2; }

work=$(mktemp -d /tmp/vorsani-a11y.XXXXXX)
pids=()
stop() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    for _ in $(seq 1 30); do kill -0 "${pids[i]}" 2>/dev/null || break; sleep 0.1; done
    kill -9 "${pids[i]}" 2>/dev/null
  done
  # The accessibility bus and the registry are children of the bus launcher; with their
  # buses gone they end on their own, these are the stragglers.
  for pid in $(cat "$work"/children 2>/dev/null); do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 143' TERM INT HUP

export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
       XDG_CACHE_HOME=$work/cache HOME=$work/home
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
# No settings daemon: GSettings keeps its values in memory.
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=0 GTK_A11Y=atspi

# A free display number, chosen by Xvfb itself (it takes the first one whose lock it can make), so
# that sessions started side by side (ctest -j) never race for one. It writes the number once it
# accepts connections.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  local n=
  for _ in $(seq 1 100); do
    n=$(head -n 1 "$work/display" 2>/dev/null)
    [ -n "$n" ] && break
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$n" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  export DISPLAY=:$n
}

# The monitors, before the window manager starts (openbox reads them once, as Xinerama heads).
# The first takes over the screen's own output, so that the whole screen is no monitor as well.
set_monitors() {
  local entries name geometry w h x y output=screen primary='*'
  IFS=, read -r -a entries <<<"$monitors"
  for one in "${entries[@]}"; do
    name=${one%%:*} geometry=${one#*:}
    IFS='x+' read -r w h x y <<<"$geometry"
    # Sizes in millimetres at 96 dots an inch, as Xvfb reports its screen.
    xrandr --setmonitor "$primary$name" "$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+$x+$y" "$output" \
      >/dev/null || { echo "xrandr --setmonitor $one failed" >&2; exit 1; }
    output=none primary=
  done
}

# The pointer in the middle of the named monitor.
pointer_to() {
  local geometry
  geometry=$(xrandr --listmonitors | awk -v name="$1" '$2 ~ "^[*+]*" name "$" { print $3 }')
  [ -n "$geometry" ] || { echo "no monitor $1" >&2; exit 1; }
  IFS='/x+' read -r w _ h _ x y <<<"$geometry"
  xdotool mousemove $((x + w / 2)) $((y + h / 2))
}

start_openbox() {
  command -v openbox >/dev/null || return 0
  openbox ${openbox_rc:+--config-file "$openbox_rc"} >"$work/openbox.log" 2>&1 &
  pids+=($!)
  # Ready once it has claimed the screen as its window manager.
  for _ in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
}

# sway on no hardware, drawing in memory, with XWayland started at once. A window that asks for
# the keyboard (xdg-activation) gets it, as on GNOME and KDE; sway by default only marks it urgent.
# sway refuses to run as root (it could not drop the rights), so as root it runs as nobody, in
# folders of its own, and lets this user into its XWayland (which admits only its own user
# otherwise).
start_sway() {
  local output=${size%x*} runtime=$work/sway-run as=()
  [[ $size == *x*x* ]] || output=$size
  mkdir -p "$runtime" "$work/sway"
  chmod 700 "$runtime"
  if [ "$(id -u)" = 0 ]; then
    chmod 711 "$work"
    chown nobody: "$runtime" "$work/sway"
    as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  cat >"$work/sway/config" <<EOF
output HEADLESS-1 resolution $output position 0 0
xwayland force
focus_follows_mouse no
focus_on_window_activation focus
exec sh -c 'xhost +si:localuser:$(id -un) >/dev/null; printenv DISPLAY >$work/sway/display'
EOF
  env XDG_RUNTIME_DIR="$runtime" HOME="$work/sway" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
      WLR_RENDERER=pixman "${as[@]}" sway -c "$work/sway/config" >"$work/sway.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 1 100); do
    [ -s "$work/sway/display" ] && break
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$work/sway/display" ] || { echo "sway did not start" >&2; cat "$work/sway.log" >&2; exit 1; }
  export DISPLAY=$(cat "$work/sway/display")
  local socket
  socket=$(ls "$runtime"/wayland-* 2>/dev/null | grep -v lock | head -n 1)
  export WAYLAND_DISPLAY=$socket SWAYSOCK=$(ls "$runtime"/sway-ipc.*.sock | head -n 1)
  # A mouse, which sway's own cursor commands then move and click (swaymsg seat - cursor).
  /usr/bin/python3 "$(dirname "$0")/wayland_pointer.py" "$work/pointer" >"$work/pointer.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 1 50); do
    [ -s "$work/pointer" ] && return 0
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  echo "no mouse on sway" >&2; cat "$work/pointer.log" >&2; exit 1
}

if [ -n "$sway" ]; then
  start_sway
else
  start_xvfb
  [ -n "$monitors" ] && set_monitors
  start_openbox
  [ -n "$pointer_on" ] && pointer_to "$pointer_on"
fi

# The session bus.
read -r address pid < <(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 | paste -sd' ')
[ -n "${pid:-}" ] || { echo "no session bus" >&2; exit 1; }
pids+=("$pid")
export DBUS_SESSION_BUS_ADDRESS=$address

# The accessibility bus, switched on for every toolkit that asks (org.a11y.Status.IsEnabled).
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 --screen-reader=1 \
  >"$work/launcher.log" 2>&1 &
pids+=($!)
launcher=$!
AT_SPI_BUS_ADDRESS=
for _ in $(seq 1 50); do
  AT_SPI_BUS_ADDRESS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') && [ -n "$AT_SPI_BUS_ADDRESS" ] && break
  sleep 0.1
done
[ -n "$AT_SPI_BUS_ADDRESS" ] || { echo "no accessibility bus" >&2; cat "$work/launcher.log" >&2; exit 1; }
# Not exported: Qt 6.4 then joins the bus at start-up but never registers its application, so no
# client sees it. Every client finds the bus through the screen's AT_SPI_BUS property instead.
# The registry is started on demand by the accessibility bus; start it now, so the first client
# does not race it.
AT_SPI_BUS_ADDRESS=$AT_SPI_BUS_ADDRESS /usr/libexec/at-spi2-registryd --use-gnome-session=false \
  >"$work/registryd.log" 2>&1 &
pids+=($!)
ps -o pid= --ppid "$launcher" >"$work/children" 2>/dev/null

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
unset QT_QPA_PLATFORM

if [ -n "$orca_log" ]; then
  mkdir -p "$work/orca"
  : >"$orca_log"
  # Speech on but without a speech server: Orca writes every utterance to its debug log.
  /usr/bin/python3 "$(dirname "$0")/orca_lined.py" --disable=braille,braille-monitor,main-window --user-prefs="$work/orca" --debug-file="$orca_log" \
       </dev/null >"$work/orca.log" 2>&1 &
  pids+=($!)
  # Ready once it enters its event loop (it takes some 10 s to load).
  for _ in $(seq 1 600); do
    grep -q "ORCA: Starting registry" "$orca_log" 2>/dev/null && break
    kill -0 "${pids[-1]}" 2>/dev/null || { echo "Orca ended:" >&2; cat "$work/orca.log" >&2; exit 1; }
    sleep 0.1
  done
  grep -q "ORCA: Starting registry" "$orca_log" || { echo "Orca did not start" >&2; exit 1; }
  sleep 1
fi

"$@" </dev/null

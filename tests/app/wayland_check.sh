#!/bin/bash
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# The program on a Wayland desktop: sway on no hardware (a11y/session.sh --sway), the program
# natively (--native: Qt's Wayland plugin) or as a Wayland desktop with XWayland starts it (the
# program then chooses XWayland itself). A short walk: the splash, the menu and the name prompt;
# a click on the menu beside the prompt, then the name typed: the prompt must still have the
# keyboard (sway gives it to the window clicked, modal box or not); exercise 1 through the direction
# dialog, its play area in the middle of the size sway gives the window, a help window over it,
# out again with the close icon; and the end through the farewell screen, which thanks the pupil
# by the typed name.
# Clicks go where the program put each control, as its accessibility tree tells (where.py, on the
# session's buses): the tree gives places as the program sees them, which natively on Wayland is
# its window's own corner, so each is moved by where sway shows that window (swaymsg -t get_tree).
# Input through sway's own seat (swaymsg seat cursor) and wtype; pictures with grim.
# Usage: a11y/session.sh --sway --size WxH -- wayland_check.sh [--native] <program>
set -u
native=
[ "${1:-}" = --native ] && { native=yes; shift; }
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
if [ -n "$native" ]; then
  export QT_QPA_PLATFORM=wayland
  mode="natively on Wayland"
else
  unset QT_QPA_PLATFORM
  mode="as a Wayland desktop starts it"
fi
source "$here/walk_common.sh"
failure_shot() { grim "$1" 2>/dev/null; }
shot() { [ -n "${VORSANI_WALK_SHOTS:-}" ] && grim "$VORSANI_WALK_SHOTS/$1.png" 2>/dev/null; true; }

# The program's windows as sway shows them: "x y w h shell<TAB>title" a line, x y w h the inside
# of the window (without sway's title bar and border).
sway_windows() {
  swaymsg -t get_tree 2>/dev/null | /usr/bin/python3 -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("pid") == int(sys.argv[1]) and node.get("visible", True):
        r, w = node["rect"], node["window_rect"]
        print("%d %d %d %d %s\t%s" % (r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"],
                                       node.get("shell", ""), node.get("name") or ""))
' "$app"
}

# on_screen <caption> [exact]: where sway shows that window ("x y w h shell"); the titles scroll,
# so a caption is found read round unless it must read exactly so.
on_screen() {
  local want=$1 mode=${2:-} rect name windows
  windows=$(sway_windows)
  while IFS=$'\t' read -r rect name; do
    if [ "$mode" = exact ]; then
      [ "$name" = "$want" ] && { echo "$rect"; return 0; }
    elif [[ "$name$name" == *"$want"* ]]; then
      echo "$rect"; return 0
    fi
  done <<<"$windows"
  return 1
}

# wait_for <caption> [exact]: until sway shows it, and its size has settled.
wait_for() {
  local now last=
  for _ in $(seq 1 100); do
    now=$(on_screen "$@") && [ "$now" = "$last" ] && { echo "$now"; return 0; }
    last=${now:-}
    kill -0 "$app" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

wait_gone() {
  for _ in $(seq 1 100); do
    on_screen "$@" >/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# seen <caption> <question>...: the rectangle of that control where sway shows it.
seen() {
  local caption=$1 r window shown
  r=$(place "$@") || exit 1
  window=$(place "$caption" window) || exit 1
  shown=$(on_screen "$caption") || fail "sway shows no window \"$caption\""
  read -r rx ry rw rh <<<"$r"
  read -r wx wy _ _ <<<"$window"
  read -r sx sy _ <<<"$shown"
  echo "$((rx - wx + sx)) $((ry - wy + sy)) $rw $rh"
}

# press <caption> <question>...: a click on the middle of that control.
click_at() {
  swaymsg -q seat - cursor set "$1" "$2" && sleep 0.1 \
    && swaymsg -q seat - cursor press button1 && swaymsg -q seat - cursor release button1
}
press() {
  local r
  r=$(seen "$@") || exit 1
  click_at $(middle $r) || fail "sway took no click"
}

# --- Start: the splash, the menu and the name prompt ----------------------------------------------
start_program
step "started $mode"
splash=$(wait_for Vorsani exact) || fail "no splash screen"
step "splash shown: ${splash% *}"
prompt=$(wait_for "JE NAAM IS ...") || fail "no name prompt"
menu=$(wait_for "  VORSANI  ") || fail "no menu"
step "menu shown (${menu##* }: $(echo $menu | awk '{ print $3 "x" $4 " at " $1 "," $2 }')) and the name prompt over it"
# sway keeps a small fixed window (the splash) above a full one: the splash must be gone by now.
wait_gone Vorsani exact || fail "the splash stays over the menu while the name prompt waits"
shot prompt

# No keyboard to a blocked screen: a click on the menu beside the prompt, then the name typed.
press VORSANI "push button" "Oefening 4"
sleep 0.3
wtype -s 300 -d 20 "Testleerling" -k Return
wait_gone "JE NAAM IS ..." || fail "the name prompt lost the keyboard to the menu clicked beside it"
step "clicked on the menu beside the prompt, typed the name: the prompt had the keyboard"
shot menu

# --- Exercise 1, centred in its window, a help window over it, and out --------------------------
press VORSANI "push button" "Oefening 1"
wait_for "KIES WELKE OEFENINGEN" >/dev/null || fail "no direction dialog"
press "KIES WELKE OEFENINGEN" "push button" Sluiten
exercise=$(wait_for "OEFENING  1") || fail "exercise 1 did not open"
area=$(seen "OEFENING  1" area) || exit 1
read -r ex ey ew eh _ <<<"$exercise"
# The filler holds the play area (12000 x 8400 twips; the filler is 9800 twips high) and the room
# below it: the play area stands in the middle across, and as low as the middle lets the answer
# box below it stay inside.
gaps=$(echo $area $exercise | awk '{ f = $4 * 15 / 9800; print $1 - $5, $5 + $7 - $1 - 800 * f }')
read -r left right <<<"$gaps"
awk -v l="$left" -v r="$right" 'BEGIN { exit !(l - r <= 3 && r - l <= 3) }' \
  || fail "exercise 1: the play area ($area) is not in the middle across its window ($exercise; gaps $gaps)"
answer=$(seen "OEFENING  1" text "Je antwoord") || exit 1
inside $answer $ex $ey $ew $eh || fail "exercise 1: the answer box ($answer) lies outside the window ($exercise)"
step "exercise 1 in a window of ${ew}x${eh}: its play area in the middle across, the answer box inside"
shot ex1

press "OEFENING  1" "push button" "HELP : Uitleg"
help=$(wait_for "UITLEG  BIJ   VORSANI  -  OEFENING  1") || fail "no help window"
read -r hx hy hw hh _ <<<"$help"
inside $hx $hy $hw $hh $ex $ey $ew $eh || fail "the help window ($help) is not over exercise 1 ($exercise)"
step "help window over exercise 1: ${hw}x${hh} at $hx,$hy"
shot help
press "OEFENING  1" "push button" AFSLUITEN
wait_gone "OEFENING  1" || fail "exercise 1 stays after a click on its close icon"
wait_gone "UITLEG  BIJ" || fail "the help window stays after its screen closed"
wait_for "  VORSANI  " >/dev/null || fail "no menu after exercise 1"
step "exercise 1 left with its close icon, its help window with it; menu back"

# --- The farewell, by name, and the end ---------------------------------------------------------
press VORSANI "push button" AFSLUITEN
wait_for "  VORSANI" exact >/dev/null || fail "no farewell screen"
place "  VORSANI" label Testleerling >/dev/null || fail "the farewell does not thank \"Testleerling\""
step "farewell screen shown, thanking Testleerling"
shot farewell
ends_after_farewell
echo "wayland walk passed ($mode)"

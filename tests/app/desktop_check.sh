#!/bin/bash
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# A pupil's walk through every screen of the real program on a virtual screen:
# the name prompt, the four exercises (one move each), a help window, the music chooser,
# the rules and the converter, the agreement screen, and out through the farewell screen.
# Real input events (xdotool) under a small window manager (openbox); the program is started
# from its own folder, as the run command starts it. Every click goes where the program itself put
# the control, as its accessibility tree tells (where.py): a place that is no control is found
# from the controls round it. The menu's window class must be the one the menu entry names. With
# VORSANI_WALK_SHOTS=<folder> it keeps a picture of each screen there
# (packaging/screenshots/make.sh takes the AppStream screenshots from them).
# Usage: a11y/session.sh --size WxHxD -- desktop_check.sh [--fit] [--move KEY] <program>
#   (a private screen with openbox, a session bus and an accessibility bus)
#   --fit       every screen fits the monitor it stands on (xrandr's monitors): the window, its play
#               area, its close icon and the answer box of exercises 1 and 4, and a help window
#               lies over its screen's play area at the screen's factor; the splash and the menu
#               come on the monitor under the pointer, the name prompt over the menu's middle
#   --move KEY  before the farewell, KEY (the window manager's move to the next monitor) takes
#               the menu to the other monitor, exercise 1 opens there with a help window, and
#               the exercise is moved back; each fits where it comes (with --fit)
# Fails on a crash, a missing window, a screen that does not react, the program outliving
# its farewell by more than 5 s, or a line on standard error beyond the known quiet notices.
# With a sound server (PULSE_SERVER, as scripts/test.sh sets it) the music must reach it: the
# program has a stream there, the music is heard at the sink, the on/off icon silences it and
# brings it back, and O.K. in the chooser plays again while the music was off.
set -u
fit= move_key=
while [ $# -gt 1 ]; do
  case $1 in
    --fit) fit=yes; shift ;;
    --move) move_key=$2; shift 2 ;;
    *) break ;;
  esac
done
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
unset QT_QPA_PLATFORM
source "$here/walk_common.sh"
failure_shot() { import -window root "$1" 2>/dev/null; }
# With a sound server, a sink of the walk's own: other tests play at the same server meanwhile,
# and only this program is to be heard here.
sink=
sink_module=
if [ -n "${PULSE_SERVER:-}" ] && command -v pactl >/dev/null && command -v parec >/dev/null \
   && pactl info >/dev/null 2>&1; then
  sink=vorsani_walk_$$
  sink_module=$(pactl load-module module-null-sink sink_name="$sink" 2>/dev/null) || sink=
fi
[ -n "$sink" ] && export PULSE_SINK=$sink
walk_cleanup+=('[ -n "$sink_module" ] && pactl unload-module "$sink_module" 2>/dev/null')

start_program

# The titles scroll, so a window is found by its caption read round (rotated text).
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

# wait_for <caption> [exact] [tenths]: the window's id, once it shows.
wait_for() {
  local want=$1 mode=${2:-} tries=${3:-100} id
  for _ in $(seq 1 "$tries"); do
    id=$(find_caption "$want" "$mode") && { echo "$id"; return 0; }
    kill -0 "$app" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# wait_gone <caption>: until no visible window reads so.
wait_gone() {
  for _ in $(seq 1 100); do
    find_caption "$1" >/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# settled <window>: until the window manager is done with it (its size and place read the same
# twice running), and a moment more for the program to draw it at that size.
settled() {
  local now last=
  for _ in $(seq 1 50); do
    now=$(xdotool getwindowgeometry "$1" 2>/dev/null; xprop -id "$1" _NET_WM_STATE 2>/dev/null)
    [ -n "$last" ] && [ "$now" = "$last" ] && break
    last=$now
    sleep 0.1
  done
  sleep 0.2
}

# The monitors of the screen (xrandr --listmonitors), one "x y w h name" a line.
monitors() {
  xrandr --listmonitors 2>/dev/null | awk 'NR > 1 { split($3, g, /[\/x+]/); n = $2; gsub(/[*+]/, "", n); print g[5], g[6], g[1], g[3], n }'
}

# monitor_of <x> <y> <w> <h>: the monitor ("x y w h name") that holds the rectangle's middle.
monitor_of() {
  local cx=$(($1 + $3 / 2)) cy=$(($2 + $4 / 2))
  monitors | awk -v x="$cx" -v y="$cy" '$1 <= x && x < $1 + $3 && $2 <= y && y < $2 + $4 { print; exit }' | grep .
}

# play_area <caption>: the screen's play area with its 2-pixel edge lines. The filler where.py
# gives as the area also holds the room below it, where only the answer box of exercises 1 and 4
# lies; the filler is 9800 twips high.
play_area() {
  local area
  area=$(place "$1" area) || exit 1
  echo $area | awk '{ f = $4 * 15 / 9800; printf "%d %d %d %d\n", $1, $2, 800 * f + 2, 560 * f + 2 }'
}

# fits <caption>: with --fit, the screen lies within the monitor it stands on: the window, its play
# area, the toolbar's close icon and the answer box of exercises 1 and 4 where the screen has them.
# Says which monitor and the factor the play area shows.
fits() {
  [ -n "$fit" ] || return 0
  local caption=$1 window monitor area r what
  window=$(place "$caption" window) || exit 1
  monitor=$(monitor_of $window) || fail "the screen \"$caption\" ($window) stands on no monitor"
  inside $window $monitor || fail "the screen \"$caption\" ($window) does not fit its monitor ($monitor)"
  area=$(play_area "$caption") || exit 1
  inside $area $monitor || fail "the play area of \"$caption\" ($area) lies outside its monitor ($monitor)"
  for what in "push button"$'\t'AFSLUITEN text$'\t'"Je antwoord"; do
    r=$(ask "$caption" "$what")
    [ "$r" = none ] || inside $r $monitor \
      || fail "\"${what#*$'\t'}\" of \"$caption\" ($r) lies outside its monitor ($monitor)"
  done
  echo "$monitor" >"$work/monitor"
  step "  fits ${monitor##* } ($(echo $monitor | awk '{ print $3 "x" $4 }')): play area $(echo $area | awk '{ printf "%dx%d at %d,%d, factor %.2f", $3 - 2, $4 - 2, $1, $2, ($4 - 2) / 560 }')"
}

# moved_off <caption> <monitor>: waits until the screen stands on another monitor; that one.
moved_off() {
  local r m
  for _ in $(seq 1 50); do
    r=$(ask "$1" window)
    if [ "$r" != none ] && m=$(monitor_of $r) && [ "$m" != "$2" ]; then echo "$m"; return 0; fi
    sleep 0.1
  done
  return 1
}
# over_play_area <help caption> <screen caption>: the help window lies on its screen's play area,
# at the screen's factor (8415 twips wide).
over_play_area() {
  local help area f
  help=$(place "$1" window) || exit 1
  area=$(play_area "$2") || exit 1
  inside $help $area || fail "the help window ($help) is not over the play area of \"$2\" ($area)"
  f=$(echo $area | awk '{ printf "%.2f", ($4 - 2) / 560 }')
  echo $help | awk -v f="$f" '{ w = 8415 * f / 15; d = $3 - w; exit (d < -3 || d > 3) }' \
    || fail "the help window ($help) is not at the factor of its screen ($f)"
  echo $help | awk -v f="$f" '{ printf "%dx%d at %d,%d (factor %s)", $3, $4, $1, $2, f }'
}
# enter <caption>: wait for the screen, make it the active window, let it settle, and see that it
# fits its monitor (with --fit).
enter() {
  local id
  id=$(wait_for "$1") || fail "no window \"$1\""
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id" 2>/dev/null
  settled "$id"
  fits "$1" || exit 1
  echo "$id"
}

# point <caption> <question>...: the pointer to the middle of that control.
point() {
  local r
  r=$(place "$@") || exit 1
  xdotool mousemove $(middle $r)
}
# press <caption> <question>...: a click on the middle of that control.
press() { point "$@" || exit 1; sleep 0.1; xdotool click 1; }

# A picture of a part of the screen (x y w h), to see that a move changed it (8 bits a colour, so
# that a part of a kept picture compares with it).
snap() { import -window root -crop "${3}x${4}+${1}+${2}" +repage -depth 8 rgb:- 2>/dev/null | md5sum; }

changed() {
  # changed <before> <x> <y> <w> <h> [tenths]: polls until the area differs from the earlier snap,
  # for 3 s unless told otherwise.
  local before=$1 tries=${6:-30}
  for _ in $(seq 1 "$tries"); do
    [ "$(snap "$2" "$3" "$4" "$5")" != "$before" ] && return 0
    sleep 0.1
  done
  return 1
}

# keep, then changed_since_kept <x> <y> <w> <h>: for a part found only after the move (a frame
# that opens): the part in the picture kept before it, beside the screen now.
keep() { import -window root "$work/kept.png" 2>/dev/null; }
changed_since_kept() {
  changed "$(convert "$work/kept.png" -crop "${3}x${4}+${1}+${2}" +repage -depth 8 rgb:- 2>/dev/null | md5sum)" "$@"
}

shot() { [ -n "${VORSANI_WALK_SHOTS:-}" ] && import -window root "$VORSANI_WALK_SHOTS/$1.png" 2>/dev/null; true; }

# The sound server, when there is one: the program's stream and the loudest sample at the sink.
sound=
[ -n "$sink" ] && sound=yes
stream_of_app() {
  pactl list sink-inputs 2>/dev/null | awk -v pid="$app" '
    /^Sink Input #/ { id = substr($3, 2) }
    /application.process.id = / { gsub(/"/, "", $3); if ($3 == pid) print id }'
}
level() {
  timeout 0.5 parec -d "$sink.monitor" --raw --format=s16le --channels=1 --rate=8000 \
    2>/dev/null | od -An -v -td2 -w2 | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }'
}
# heard yes|no: waits up to 6 s for the music to be heard at the sink, or to be silent.
heard() {
  local l
  for _ in $(seq 1 12); do
    l=$(level)
    if [ "$1" = yes ] && [ "$l" -gt 200 ]; then return 0; fi
    if [ "$1" = no ] && [ "$l" -lt 20 ]; then return 0; fi
  done
  return 1
}

# settings_shot <window> <name>: with pictures kept, a picture of the screen's settings, opened with
# their icon and closed with Enter (the keyboard is then on their first choice).
settings_shot() {
  [ -n "${VORSANI_WALK_SHOTS:-}" ] || return 0
  press "$1" "push button" INSTELLINGEN; sleep 0.5; shot "$2"; xdotool key Return; sleep 0.3
}

# --- The name prompt ---------------------------------------------------------------------
# With --fit: the splash comes on the monitor under the pointer, where the menu will come.
if [ -n "$fit" ]; then
  eval "$(xdotool getmouselocation --shell)"
  pointer_monitor=$(monitor_of "$X" "$Y" 0 0) || fail "the pointer ($X,$Y) is on no monitor"
  splash=$(wait_for Vorsani exact 50) || fail "no splash screen"
  splash_rect=$(xwininfo -id "$splash" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                                              /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
  inside $splash_rect $pointer_monitor \
    || fail "the splash ($splash_rect) is not on the monitor under the pointer ($pointer_monitor)"
  step "splash on ${pointer_monitor##* }, the monitor under the pointer"
fi

prompt=$(wait_for "JE NAAM IS ..." "" 150) || fail "no name prompt"
step "name prompt shown"
settled "$prompt"
shot prompt
# With --fit: the menu on that monitor too, and the prompt over its middle, once the window
# manager has maximised it.
if [ -n "$fit" ]; then
  settled "$(wait_for "  VORSANI  ")"
  menu_rect=$(place VORSANI window) || exit 1
  inside $menu_rect $pointer_monitor || fail "the menu ($menu_rect) is not on the monitor under the pointer ($pointer_monitor)"
  read -r mx my <<<"$(middle $menu_rect)"
  centred=
  for _ in $(seq 1 30); do
    prompt_rect=$(place "JE NAAM IS ..." window) || exit 1
    read -r bx by <<<"$(middle $prompt_rect)"
    if [ $((mx - bx)) -ge -3 ] && [ $((mx - bx)) -le 3 ] && [ $((my - by)) -ge -3 ] && [ $((my - by)) -le 3 ]; then
      centred=yes; break
    fi
    sleep 0.1
  done
  [ -n "$centred" ] || fail "the name prompt ($prompt_rect) is not over the middle of the menu ($menu_rect)"
  step "menu on ${pointer_monitor##* } as well, the name prompt over its middle"
fi
xdotool windowactivate --sync "$prompt" 2>/dev/null || xdotool windowfocus --sync "$prompt"
xdotool type --delay 20 "Testleerling"
xdotool key Return
menu=$(enter "  VORSANI  ") || exit 1
wait_gone "JE NAAM IS ..." || fail "the name prompt stays open"
# The screens are found by the captions the accessibility tree gives them (the titles scroll).
playarea=$(place VORSANI area) || exit 1
step "name typed, main menu shown; its play area $(echo $playarea | awk '{ printf "%dx%d at %d,%d (factor %.2f)", $3, $4, $1, $2, $4 * 15 / 9800 }') on a screen of $(xdpyinfo | awk '/dimensions:/ { print $2 }')"
shot hoofdmenu

# The desktop links the windows to the menu entry through their class.
wm_class=$(xprop -id "$menu" WM_CLASS 2>/dev/null | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
wanted=$(sed -n 's/^StartupWMClass=//p' "$here/../../packaging/be.talmiq.vorsani.desktop")
[ -n "$wm_class" ] && [ "$wm_class" = "$wanted" ] \
  || fail "window class \"$wm_class\" is not the menu entry's StartupWMClass \"$wanted\""
step "window class $wm_class, as the menu entry says"

# --- The music at the sound server -------------------------------------------------------------
music_icon() { press "$1" "push button" "MUZIEK : aan / uit"; }
if [ -n "$sound" ]; then
  for _ in $(seq 1 100); do [ -n "$(stream_of_app)" ] && break; sleep 0.1; done
  stream=$(stream_of_app)
  [ -n "$stream" ] || fail "music: the program has no stream at the sound server"
  heard yes || fail "music: nothing heard at the sink while the start tune plays"
  step "music: stream #$stream at the sound server, the start tune heard"
  music_icon VORSANI # off
  heard no || fail "music: still heard after the music icon switched it off"
  step "music: switched off, the sink is silent"
  music_icon VORSANI # on again
  heard yes || fail "music: not heard after the music icon switched it on"
  [ "$(stream_of_app)" = "$stream" ] || fail "music: off and on made a new stream (a reconnect)"
  step "music: switched on, heard again on the same stream"
  music_icon VORSANI # off, until the chooser's O.K. below
  heard no || fail "music: still heard after the music icon switched it off"
fi

# open_exercise <n>: through the direction dialog, keeping its first direction.
open_exercise() {
  local n=$1 keuze
  press VORSANI "push button" "Oefening $n"
  keuze=$(enter "KIES WELKE OEFENINGEN") || exit 1
  step "exercise $n: direction dialog shown"
  [ "$n" = 1 ] && shot keuze
  press "KIES WELKE OEFENINGEN" "push button" Sluiten
  enter "OEFENING  $n" || exit 1
}

# back_to_menu <screen> <caption>: through the screen's close icon.
# A screen that is busy (the memory game's sounds and pause) takes its close click afterwards, and
# its scrolling caption also holds "  VORSANI  ": so first wait until the screen itself is gone.
back_to_menu() {
  press "$2" "push button" AFSLUITEN
  window_gone "$1" || fail "the screen stays after a click on its close icon"
  menu=$(enter "  VORSANI  ") || exit 1
}

# window_gone <id>: until that window no longer shows.
window_gone() {
  for _ in $(seq 1 150); do
    xdotool search --onlyvisible --pid "$app" '.*' 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  return 1
}

# judged <caption>: the part of exercise 1 or 4 that shows a judgement: the face, the mark beside
# it and the score.
judged() {
  local face score
  face=$(place "$1" image "" 2) || exit 1
  score=$(place "$1" label "JE SCORE IS") || exit 1
  union $face $score
}

# --- Exercise 1: type an answer, ask "Juist ?" ------------------------------------------
ex=$(open_exercise 1) || exit 1
step "exercise 1 shown"
part=$(judged "OEFENING  1") || exit 1
before=$(snap $part)
xdotool type --delay 30 "XII"
press "OEFENING  1" "push button" "Juist ?"
changed "$before" $part || fail "exercise 1: no judgement after Juist ?"
step "exercise 1: answer typed and judged"
shot ex1
settings_shot "OEFENING  1" settings1

# --- A help window, opened from exercise 1 and closed with the screen ------------------
press "OEFENING  1" "push button" "HELP : Uitleg"
help=$(wait_for "UITLEG  BIJ   VORSANI  -  OEFENING  1") || fail "no help window"
step "help window for exercise 1 shown"
if [ -n "$fit" ]; then
  settled "$help"
  over=$(over_play_area "UITLEG  BIJ   VORSANI  -  OEFENING  1" "OEFENING  1") || exit 1
  step "  over the play area: $over"
fi
shot help1
back_to_menu "$ex" "OEFENING  1"
wait_gone "UITLEG  BIJ" || fail "the help window stays after its screen closed"
step "exercise 1 closed with its close icon; help window gone; menu back"

# --- Exercise 2: drag an answer onto a gap ------------------------------------------------
ex=$(open_exercise 2) || exit 1
step "exercise 2 shown"
shot ex2
# The answers are the buttons of Roman numerals in the column on the right; a gap is the button
# "- - - - -" that follows a row's question. The first answer is dragged onto the first row's gap,
# with the pointer moving on the way as a hand moves it; the row then reads differently.
# The row: from the play area's left edge to the answer column, as high as the gap.
gap=$(place "OEFENING  2" "push button" "~.*- - - - - *") || exit 1
# A numeral is named letter by letter, as a voice should say it.
answer=$(place "OEFENING  2" "push button" "~[MDCLXVI]( [MDCLXVI])*") || exit 1
label=$(ask "OEFENING  2" name "push button" "~[MDCLXVI]( [MDCLXVI])*")
question=$(ask "OEFENING  2" name "push button" "~.*- - - - - *" | sed 's/ *- - - - - *$//')
gaps=$(ask "OEFENING  2" count "push button" "~.*- - - - - *")
playarea=$(place "OEFENING  2" area) || exit 1
p=($playarea) g=($gap) a=($answer)
row="${p[0]} ${g[1]} $((a[0] - p[0])) ${g[3]}"
before=$(snap $row)
read -r fx fy <<<"$(middle $answer)"
read -r tx ty <<<"$(middle $gap)"
placed=
for attempt in 1 2 3; do
  xdotool mousemove "$fx" "$fy"; sleep 0.1
  xdotool mousedown 1
  for i in 1 2 3 4 5 6; do
    xdotool mousemove $((fx + (tx - fx) * i / 6)) $((fy + (ty - fy) * i / 6)); sleep 0.03
  done
  xdotool mousemove $((tx + 2)) $((ty + 1)); sleep 0.1
  xdotool mouseup 1
  sleep 0.1
  xdotool mousemove $(middle $playarea) # off the row, so only what the row shows counts
  if changed "$before" $row 10; then placed=$attempt; break; fi
done
[ -n "$placed" ] || fail "exercise 2: the gap of \"$question\" did not take the dragged answer $label"
[ "$(ask "OEFENING  2" count "push button" "~.*- - - - - *")" -lt "$gaps" ] \
  || fail "exercise 2: the row changed, but no gap was filled"
step "exercise 2: the answer $label dragged onto the gap of \"$question\" (attempt $placed)"
shot ex2drag
back_to_menu "$ex" "OEFENING  2"
step "exercise 2 closed, menu back"

# --- Exercise 3: turn two cards -------------------------------------------------------------
ex=$(open_exercise 3) || exit 1
step "exercise 3 shown"
# A card turns with a click on its middle strip, the button named by its place ("rij 1, kolom 2");
# the two cards turned are the first of the first two columns.
board=$(place "OEFENING  3" span "push button" "~rij [0-9], kolom [0-9]") || exit 1
before=$(snap $board)
press "OEFENING  3" "push button" "rij 1, kolom 1"
changed "$before" $board || fail "exercise 3: the first card did not turn"
sleep 0.3
press "OEFENING  3" "push button" "rij 1, kolom 2"
step "exercise 3: two cards turned"
shot ex3
sleep 1.5 # the pair is shown a moment before the turn ends
settings_shot "OEFENING  3" settings3
back_to_menu "$ex" "OEFENING  3"
step "exercise 3 closed, menu back"

# --- Exercise 4: pick an answer from the list, ask "Juist ?" ------------------------------
ex=$(open_exercise 4) || exit 1
step "exercise 4 shown"
part=$(judged "OEFENING  4") || exit 1
before=$(snap $part)
press "OEFENING  4" "combo box" "Kies je antwoord uit de lijst"
sleep 0.4
xdotool key Down Return
sleep 0.2
press "OEFENING  4" "push button" "Juist ?"
changed "$before" $part || fail "exercise 4: no judgement after Juist ?"
step "exercise 4: answer picked and judged"
shot ex4
back_to_menu "$ex" "OEFENING  4"
step "exercise 4 closed, menu back"

# --- The music chooser ------------------------------------------------------------------------
# It opens as a frame on the menu; its part of the screen is known once it shows.
keep
press VORSANI "push button" "ACHTERGRONDMUZIEK : maak je keuze"
chooser=$(where VORSANI panel " Kies de muziek :") || fail "the music chooser did not open"
changed_since_kept $chooser || fail "the music chooser shows nothing"
before=$(snap $chooser)
press VORSANI "radio button" "kleine symfonie"
changed "$before" $chooser || fail "music chooser: the option did not take the click"
step "music chooser open, \"kleine symfonie\" chosen"
shot chooser
before=$(snap $chooser)
press VORSANI "push button" "O.K."
changed "$before" $chooser || fail "the music chooser stays open after O.K."
alive "choosing a track"
step "music chooser closed with O.K."
if [ -n "$sound" ]; then
  heard yes || fail "music: the chosen track is not heard after O.K."
  step "music: the chosen track heard (stream #$(stream_of_app))"
fi

# --- The rules and the converter --------------------------------------------------------------
press VORSANI "push button" "De regels"
info=$(enter "DE  REGELS  EN  ANDERE  INFORMATIE") || exit 1
step "information screen shown"
# Hovering a button shows its text where the picture stands at first.
content=$(place "DE  REGELS" image "") || exit 1
before=$(snap $content)
point "DE  REGELS" "push button" "De regels"
changed "$before" $content || fail "hovering \"De regels\" showed nothing"
step "hovered \"De regels\""
shot rules
before=$(snap $content)
point "DE  REGELS" "push button" "De Omzetter"
changed "$before" $content || fail "hovering \"De Omzetter\" showed nothing"
step "hovered \"De Omzetter\""
# With nothing typed, the converter says so in a message box; Enter closes it.
press "DE  REGELS" "push button" "Zet het getal om"
oeps=$(wait_for "OEPS ! EEN FOUTJE !") || fail "no message box for an empty number"
step "message box for an empty number shown"
settled "$oeps"
shot messagebox
xdotool windowactivate --sync "$oeps" 2>/dev/null || xdotool windowfocus --sync "$oeps" 2>/dev/null
xdotool key Return
wait_gone "OEPS ! EEN FOUTJE !" || fail "the message box stays open after Enter"
press "DE  REGELS" text "~Vul een decimaal .*"
xdotool type --delay 30 "1999"
# The answer shows below the line that announces it.
result=$(place "DE  REGELS" below label "~Dit getal komt overeen met .*") || exit 1
before=$(snap $result)
press "DE  REGELS" "push button" "Zet het getal om"
changed "$before" $result || fail "the converter gave no answer"
step "converted 1999"
shot converter
back_to_menu "$info" "DE  REGELS"
step "information screen closed, menu back"

# --- The agreement screen, and back -----------------------------------------------------------
press VORSANI "push button" "Over TALMIQ"
agreement=$(enter "TALMIQ - Uw partner") || exit 1
step "agreement screen shown"
shot agreement
press "TALMIQ - Uw partner" "push button" "~Ik heb de overeenkomst gelezen.*"
menu=$(enter "  VORSANI  ") || exit 1
wait_gone "TALMIQ - Uw partner" || fail "the agreement screen stays open"
step "agreed, menu back"

# --- To the other monitor and back (--move KEY) ------------------------------------------------
# The teacher moves the menu onto the other monitor with the window manager's key (openbox's
# MoveResizeTo, the rc of the walk): it is laid out again there at that monitor's factor, and the
# screens after it come there too. Exercise 1 opens there with a help window over it; moved back,
# the exercise fits its first monitor again, the help window comes along, and leaving the exercise
# brings the menu there.
if [ -n "$move_key" ]; then
  menu=$(enter "  VORSANI  ") || exit 1
  from=$(cat "$work/monitor")
  xdotool key --clearmodifiers "$move_key"
  to=$(moved_off VORSANI "$from") || fail "the menu did not move off ${from##* } with $move_key"
  menu=$(enter "  VORSANI  ") || exit 1
  step "menu moved from ${from##* } to ${to##* } with $move_key"
  shot moved_menu
  ex=$(open_exercise 1) || exit 1
  [ "$(cat "$work/monitor")" = "$to" ] || fail "exercise 1 did not open on ${to##* }, where the menu was"
  step "exercise 1 opened on ${to##* }, where the menu was"
  help_caption="UITLEG  BIJ   VORSANI  -  OEFENING  1"
  press "OEFENING  1" "push button" "HELP : Uitleg"
  wait_for "$help_caption" >/dev/null || fail "no help window"
  sleep 0.5
  over=$(over_play_area "$help_caption" "OEFENING  1") || exit 1
  step "help window over exercise 1 on ${to##* }: $over"
  shot moved_help
  xdotool windowactivate --sync "$ex" 2>/dev/null
  xdotool key --clearmodifiers "$move_key"
  back=$(moved_off "OEFENING  1" "$to") || fail "exercise 1 did not move off ${to##* } with $move_key"
  ex=$(enter "OEFENING  1") || exit 1
  step "exercise 1 moved back to ${back##* }"
  sleep 0.5
  over=$(over_play_area "$help_caption" "OEFENING  1") || exit 1
  step "its help window came along: $over"
  shot moved_back
  back_to_menu "$ex" "OEFENING  1"
  [ "$(cat "$work/monitor")" = "$back" ] || fail "the menu did not come on ${back##* }, where exercise 1 was"
  step "exercise 1 left; the menu on ${back##* }, where the exercise was"
fi

# --- The farewell screen, and the end -------------------------------------------------------
press VORSANI "push button" AFSLUITEN
wait_for "  VORSANI" exact >/dev/null || fail "no farewell screen"
step "farewell screen shown"
shot farewell
ends_after_farewell
echo "desktop walk passed"

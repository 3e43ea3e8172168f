#!/bin/bash
# A pupil's walk through every screen of the real program on a virtual screen:
# the name prompt, the four exercises (one move each), a help window, the music chooser,
# the rules and the converter, the agreement screen, and out through the farewell screen.
# Real input events (xdotool) under a small window manager (openbox); the program is started
# from its own folder, as the run command starts it. The menu's window class must be the one the
# menu entry names. With VORSANI_WALK_SHOTS=<folder> it keeps a picture of each screen there
# (packaging/screenshots/make.sh takes the AppStream screenshots from them).
# Usage: desktop_check.sh <program>   (run inside xvfb-run)
# Fails on a crash, a missing window, a screen that does not react, the program outliving
# its farewell by more than 5 s, or a line on standard error beyond the known quiet notices.
# With a sound server (PULSE_SERVER, as scripts/test.sh sets it) the music must reach it: the
# program has a stream there, the music is heard at the sink, the on/off icon silences it and
# brings it back, and O.K. in the chooser plays again while the music was off.
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
unset QT_QPA_PLATFORM
work=$(mktemp -d)
out=$work/stdout
err=$work/stderr
started=$(date +%s.%N)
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
trap 'rm -rf "$work"; [ -n "$sink_module" ] && pactl unload-module "$sink_module" 2>/dev/null' EXIT

if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  wm=$!
fi

cd "$(dirname "$program")"
"$program" >"$out" 2>"$err" &
app=$!

# Steps and failures go to fd 3, the walk's own output, also from inside $(...).
exec 3>&1
step() { printf '[%5.1f s] %s\n' "$(echo "$(date +%s.%N) - $started" | bc)" "$*" >&3; }

fail() {
  {
    echo "FAIL: $*"
    echo "--- standard output:"; cat "$out"
    echo "--- standard error:"; cat "$err"
  } >&3
  if [ -n "${VORSANI_WALK_SHOTS:-}" ]; then
    import -window root "$VORSANI_WALK_SHOTS/failure.png" 2>/dev/null
  fi
  kill "$app" 2>/dev/null
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  exit 1
}

alive() { kill -0 "$app" 2>/dev/null || fail "the program ended unexpectedly (crash?) while: $*"; }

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

# enter <caption>: wait for the screen, make it the active window, and let it settle.
enter() {
  local id
  id=$(wait_for "$1") || fail "no window \"$1\""
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id" 2>/dev/null
  settled "$id"
  echo "$id"
}

# The play area is laid out in twips, 15 to a pixel at factor 1. The factor is the program's own
# choice: the one set by hand (VORSANI_SCALE), else the largest tenth at which the play area with the
# answer panel below it (641 designed pixels high) fits the screen less 40 pixels of frame, never
# below 0.75. A window larger than designed (or maximised with room to spare) keeps its play area in
# its middle, the answer panel still inside the window; that is where the clicks are aimed.
factor=$(awk -v s="${VORSANI_SCALE:-}" -v g="$(xdotool getdisplaygeometry)" 'BEGIN {
  if (s ~ /^ *[0-9]+(\.[0-9]*)? *$/ && s + 0 >= 0.5 && s + 0 <= 4) { print s + 0; exit }
  split(g, d, " "); fit = d[1] / 800; if ((d[2] - 40) / 641 < fit) fit = (d[2] - 40) / 641
  fit = int(fit * 10 + 1e-9) / 10; print (fit < 0.75 ? 0.75 : fit) }')
# tw <twips>...: pixels at the factor, rounded as the program rounds them.
tw() { awk -v f="$factor" 'BEGIN { for (i = 1; i < ARGC; i++)
  printf "%d ", (f == 1 ? int((ARGV[i] + 7) / 15) : int(ARGV[i] * f / 15 + 0.5)) }' "$@"; }

# origin <window>: where the window's play area stands inside it, as "x y" in pixels.
origin() {
  local WIDTH=0 HEIGHT=0 maximised=0
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=')"
  xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q MAXIMIZED && maximised=1
  awk -v f="$factor" -v w="$WIDTH" -v h="$HEIGHT" -v m="$maximised" '
    function tw(t) { return f == 1 ? int((t + 7) / 15) : int(t * f / 15 + 0.5) }
    function off(room) { return (m || larger) && room > allowance ? int(room / 2) : 0 }
    BEGIN {
      allowance = f == 1 ? 40 : int(40 * f + 0.5)
      larger = w > tw(12000) + allowance && h > tw(9800)
      below = h - tw(9615); if (below < 0) below = 0
      y = off(h - tw(8400)); if (y > below) y = below
      print off(w - tw(12000)), y }'
}

# at <window> <x> <y>: move the pointer to a place given in twips on the window's play area.
at() {
  local o p
  o=($(origin "$1")); p=($(tw "$2" "$3"))
  xdotool mousemove --window "$1" $((o[0] + p[0])) $((o[1] + p[1]))
}
# click <window> <x> <y>: click the middle of a twip rectangle's centre point.
click() { at "$@"; sleep 0.1; xdotool click 1; }
# centre <x> <y> <w> <h>: the centre of a twip rectangle, as "x y".
centre() { echo "$(($1 + $3 / 2)) $(($2 + $4 / 2))"; }

# A picture of a part of the window (in pixels: x y w h), to see that a move changed the screen.
snap() {
  local id=$1 o r
  o=($(origin "$id")); r=($(tw "$2" "$3" "$4" "$5"))
  import -window "$id" -crop "${r[2]}x${r[3]}+$((o[0] + r[0]))+$((o[1] + r[1]))" +repage rgb:- 2>/dev/null | md5sum
}

changed() {
  # changed <before> <window> <x> <y> <w> <h> [tenths]: polls until the area differs from the
  # earlier snap, for 3 s unless told otherwise.
  local before=$1 tries=${7:-30}
  for _ in $(seq 1 "$tries"); do
    [ "$(snap "$2" "$3" "$4" "$5" "$6")" != "$before" ] && return 0
    sleep 0.1
  done
  return 1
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
  icon_at "$1" 2400; sleep 0.5; shot "$2"; xdotool key Return; sleep 0.3
}

step "factor $factor on a screen of $(xdotool getdisplaygeometry | tr ' ' x)"

# Frame icons: y and size are the same on every screen.
icon_y=7560; icon=630
icon_at() { click "$1" $(($2 + icon / 2)) $((icon_y + icon / 2)); }

# --- The name prompt ---------------------------------------------------------------------
prompt=$(wait_for "JE NAAM IS ..." "" 150) || fail "no name prompt"
step "name prompt shown"
xdotool windowactivate --sync "$prompt" 2>/dev/null || xdotool windowfocus --sync "$prompt"
xdotool type --delay 20 "Testleerling"
xdotool key Return
menu=$(enter "  VORSANI  ") || exit 1
wait_gone "JE NAAM IS ..." || fail "the name prompt stays open"
step "name typed, main menu shown"
shot hoofdmenu

# The desktop links the windows to the menu entry through their class.
wm_class=$(xprop -id "$menu" WM_CLASS 2>/dev/null | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
wanted=$(sed -n 's/^StartupWMClass=//p' "$here/../../packaging/be.talmiq.vorsani.desktop")
[ -n "$wm_class" ] && [ "$wm_class" = "$wanted" ] \
  || fail "window class \"$wm_class\" is not the menu entry's StartupWMClass \"$wanted\""
step "window class $wm_class, as the menu entry says"

# --- The music at the sound server -------------------------------------------------------------
if [ -n "$sound" ]; then
  for _ in $(seq 1 100); do [ -n "$(stream_of_app)" ] && break; sleep 0.1; done
  stream=$(stream_of_app)
  [ -n "$stream" ] || fail "music: the program has no stream at the sound server"
  heard yes || fail "music: nothing heard at the sink while the start tune plays"
  step "music: stream #$stream at the sound server, the start tune heard"
  icon_at "$menu" 1080 # imgMuziek: off
  heard no || fail "music: still heard after the music icon switched it off"
  step "music: switched off, the sink is silent"
  icon_at "$menu" 1080 # on again
  heard yes || fail "music: not heard after the music icon switched it on"
  [ "$(stream_of_app)" = "$stream" ] || fail "music: off and on made a new stream (a reconnect)"
  step "music: switched on, heard again on the same stream"
  icon_at "$menu" 1080 # off, until the chooser's O.K. below
  heard no || fail "music: still heard after the music icon switched it off"
fi

# Menu buttons: cmdOefening1..4 and cmdInfo at {9840, 240 + 720 i, 2055, 615}.
menu_button() { click "$1" $(centre 9840 $((240 + 720 * $2)) 2055 615); }

# open_exercise <n>: through the direction dialog, keeping its first direction.
open_exercise() {
  local menu=$1 n=$2 keuze
  menu_button "$menu" $((n - 1))
  keuze=$(enter "KIES WELKE OEFENINGEN") || exit 1
  step "exercise $n: direction dialog shown"
  [ "$n" = 1 ] && shot keuze
  click "$keuze" $(centre 5160 1200 1215 495) # cmdSluiten
  enter "OEFENING  $n" || exit 1
}

# back_to_menu <screen> <close icon x>
# A screen that is busy (the memory game's sounds and pause) takes its close click afterwards, and
# its scrolling caption also holds "  VORSANI  ": so first wait until the screen itself is gone.
back_to_menu() {
  icon_at "$1" "$2"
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

# --- Exercise 1: type an answer, ask "Juist ?" ------------------------------------------
ex=$(open_exercise "$menu" 1) || exit 1
step "exercise 1 shown"
before=$(snap "$ex" 2160 3600 2400 1800) # the face and the score
xdotool type --delay 30 "XII"
click "$ex" $(centre 2640 2400 1695 855) # cmdJuist
changed "$before" "$ex" 2160 3600 2400 1800 || fail "exercise 1: no judgement after Juist ?"
step "exercise 1: answer typed and judged"
shot ex1
settings_shot "$ex" settings1

# --- A help window, opened from exercise 1 and closed with the screen ------------------
icon_at "$ex" 1680
help=$(wait_for "UITLEG  BIJ   VORSANI  -  OEFENING  1") || fail "no help window"
step "help window for exercise 1 shown"
shot help1
back_to_menu "$ex" 3120
wait_gone "UITLEG  BIJ" || fail "the help window stays after its screen closed"
step "exercise 1 closed with its close icon; help window gone; menu back"

# --- Exercise 2: drag an answer onto a gap ------------------------------------------------
ex=$(open_exercise "$menu" 2) || exit 1
step "exercise 2 shown"
shot ex2
# The answer column stands at x 9060, a row every 600 twips from 1440; a row's gap follows its
# question ("643 =  - - - - -" or "MMMDCCCLXXXVIII =  - - - - -"), so its place depends on the text: drag the first answer along the
# first row from left to right until the gap takes it (the row then reads differently).
row="720 1320 7800 600"
before=$(snap "$ex" $row)
placed=
for gx in $(seq 1800 300 7200); do
  at "$ex" 9300 1560
  xdotool mousedown 1
  for dx in 9100 8700 8000 7000 6000 5000; do at "$ex" "$dx" 1560; sleep 0.03; done
  at "$ex" "$gx" 1560; sleep 0.1
  at "$ex" $((gx + 30)) 1575; sleep 0.1
  xdotool mouseup 1
  if changed "$before" "$ex" $row 5; then placed=$gx; break; fi
done
[ -n "$placed" ] || fail "exercise 2: no gap took a dragged answer"
step "exercise 2: an answer dragged onto a gap (x $placed twips)"
shot ex2drag
back_to_menu "$ex" 2400
step "exercise 2 closed, menu back"

# --- Exercise 3: turn two cards -------------------------------------------------------------
ex=$(open_exercise "$menu" 3) || exit 1
step "exercise 3 shown"
board="120 960 8160 4320"
before=$(snap "$ex" $board)
# Cards at {120 + 2040 c, 960 + 2160 r, 2055, 2175}; the middle strip (840..1455 down) turns one.
click "$ex" $((120 + 1027)) $((960 + 1147))
changed "$before" "$ex" $board || fail "exercise 3: the first card did not turn"
sleep 0.3
click "$ex" $((2160 + 1027)) $((960 + 1147))
step "exercise 3: two cards turned"
shot ex3
sleep 1.5 # the pair is shown a moment before the turn ends
settings_shot "$ex" settings3
back_to_menu "$ex" 3120
step "exercise 3 closed, menu back"

# --- Exercise 4: pick an answer from the list, ask "Juist ?" ------------------------------
ex=$(open_exercise "$menu" 4) || exit 1
step "exercise 4 shown"
before=$(snap "$ex" 2160 3600 2400 1800)
click "$ex" $(centre 240 1920 3735 405) # cboOpgave
sleep 0.4
xdotool key Down Return
sleep 0.2
click "$ex" $(centre 1320 2400 1695 855) # cmdJuist
changed "$before" "$ex" 2160 3600 2400 1800 || fail "exercise 4: no judgement after Juist ?"
step "exercise 4: answer picked and judged"
shot ex4
back_to_menu "$ex" 3120
step "exercise 4 closed, menu back"

# --- The music chooser ------------------------------------------------------------------------
# fraMuziek at {960, 3840}; its options at {120, 360 + 360 i} inside; O.K. at {720, 3000, 855, 375}.
before=$(snap "$menu" 960 3840 2295 3495)
icon_at "$menu" 1800 # imgMuziek2
changed "$before" "$menu" 960 3840 2295 3495 || fail "the music chooser did not open"
before=$(snap "$menu" 960 3840 2295 3495)
click "$menu" $((960 + 120 + 150)) $((3840 + 360 + 360 * 2 + 172)) # "kleine symfonie"
changed "$before" "$menu" 960 3840 2295 3495 || fail "music chooser: the option did not take the click"
step "music chooser open, \"kleine symfonie\" chosen"
shot chooser
before=$(snap "$menu" 960 3840 2295 3495)
click "$menu" $(centre $((960 + 720)) $((3840 + 3000)) 855 375)
changed "$before" "$menu" 960 3840 2295 3495 || fail "the music chooser stays open after O.K."
alive "choosing a track"
step "music chooser closed with O.K."
if [ -n "$sound" ]; then
  heard yes || fail "music: the chosen track is not heard after O.K."
  step "music: the chosen track heard (stream #$(stream_of_app))"
fi

# --- The rules and the converter --------------------------------------------------------------
menu_button "$menu" 4 # "De regels"
info=$(enter "DE  REGELS  EN  ANDERE  INFORMATIE") || exit 1
step "information screen shown"
# Buttons at {240, 720 + 960 i, 2175, 735}; hovering one shows its text.
content="2760 720 9135 6615"
before=$(snap "$info" $content)
at "$info" $(centre 240 $((720 + 960 * 2)) 2175 735) # "De regels"
changed "$before" "$info" $content || fail "hovering \"De regels\" showed nothing"
step "hovered \"De regels\""
shot rules
before=$(snap "$info" $content)
at "$info" $(centre 240 $((720 + 960 * 6)) 2175 735) # "De Omzetter"
changed "$before" "$info" $content || fail "hovering \"De Omzetter\" showed nothing"
step "hovered \"De Omzetter\""
# The converter frame stands at {2760, 1200}: txtInput {360, 2160, 4215, 435}, cmdConverteren {2280, 2760, 2295, 495}.
# With nothing typed, it says so in a message box; Enter closes it.
click "$info" $(centre $((2760 + 2280)) $((1200 + 2760)) 2295 495)
oeps=$(wait_for "OEPS ! EEN FOUTJE !") || fail "no message box for an empty number"
step "message box for an empty number shown"
settled "$oeps"
shot messagebox
xdotool windowactivate --sync "$oeps" 2>/dev/null || xdotool windowfocus --sync "$oeps" 2>/dev/null
xdotool key Return
wait_gone "OEPS ! EEN FOUTJE !" || fail "the message box stays open after Enter"
click "$info" $(centre $((2760 + 360)) $((1200 + 2160)) 4215 435)
xdotool type --delay 30 "1999"
before=$(snap "$info" 2760 $((1200 + 3840)) 7000 700)
click "$info" $(centre $((2760 + 2280)) $((1200 + 2760)) 2295 495)
changed "$before" "$info" 2760 $((1200 + 3840)) 7000 700 || fail "the converter gave no answer"
step "converted 1999"
shot converter
back_to_menu "$info" 2400
step "information screen closed, menu back"

# --- The agreement screen, and back -----------------------------------------------------------
icon_at "$menu" 360 # imgInfo
agreement=$(enter "TALMIQ - Uw partner") || exit 1
step "agreement screen shown"
shot agreement
click "$agreement" $(centre 4680 7440 3375 615) # cmdSluit
menu=$(enter "  VORSANI  ") || exit 1
wait_gone "TALMIQ - Uw partner" || fail "the agreement screen stays open"
step "agreed, menu back"

# --- The farewell screen, and the end -------------------------------------------------------
icon_at "$menu" 3240
wait_for "  VORSANI" exact >/dev/null || fail "no farewell screen"
farewell=$(date +%s.%N)
step "farewell screen shown"
shot farewell
for _ in $(seq 1 50); do
  if ! kill -0 "$app" 2>/dev/null; then
    wait "$app"; code=$?
    step "program ended $(echo "$(date +%s.%N) - $farewell" | bc | cut -c1-4) s after the farewell appeared"
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    [ "$code" -eq 0 ] || fail "program ended with code $code"
    # Quiet notices the program or Qt may give on a machine without sound or a session.
    unknown=$(grep -v -e '^vorsani: music silent' -e 'XDG_RUNTIME_DIR' -e 'propagateSizeHints' \
                      -e '^PulseAudioService: pa_context_connect() failed' -e '^$' "$err")
    [ -z "$unknown" ] || fail "unexpected lines on standard error: $unknown"
    echo "desktop walk passed"
    exit 0
  fi
  sleep 0.1
done
fail "program still running 5 s after the farewell"

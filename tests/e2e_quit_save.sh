#!/bin/bash
# Leaving the game from the camp's tent keeps the progress: a profile of the
# test's own (slot 0, no death yet) is played from the standard death
# screen, which counts a death and leads to the tent; a quit request there
# (as the window's close) must save the slot, the death in it.
set -u
bin=$1
rundir=$2
shot_dir=$3
profile_tool=$4
e2e_name=e2e_quit_save
. "$(dirname "$0")/e2e_lib.sh"

"$profile_tool" write "$run/data/save/fragfile0" || fail "the profile could not be written"
deaths() { "$profile_tool" show "$run/data/save/fragfile0" | awk '$1 == "deaths" { print $2 }'; }
[ "$(deaths)" = 0 ] || fail "the profile starts with a death"
KESTROVE_BENCH_SLOT=0 KESTROVE_BENCH_SCENE=0/8 KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
pid=$!
wait_shown 0 8 || fail "the death screen did not come"
# A skip before the screen's first step (after its fade-in) counts no death:
# give it that step first: a second of the game's pace (this wait has
# nothing to pass).
wait_paced 1 false
win=$(xdotool search --pid $pid | head -1)
[ -n "$win" ] && xdotool windowfocus --sync "$win" 2>/dev/null
# Its skip button, unless the screen has already ended by itself.
left_death_screen() { ! in_scene 0 8; }
act_until "click 0.8 -0.57" left_death_screen 8 6 || fail "the death screen's skip was not taken"
wait_shown 1 25 || fail "the tent did not come"
shot 01_tent
quit_game
[ "$(deaths)" = 1 ] || fail "the death is not in the saved profile (deaths: $(deaths))"
echo "the tent's quit saved the death"

# Waits for the game to end and leaves its exit code in game_rc; $1 says
# what fails when it does not. One that runs on keeps its clock going: it
# must end within 10 s of its pace (game_ran). Saving and shutting down, or
# held by a box, it draws no frame to pace a wait by: only a hang takes
# 5 minutes of the test's clock.
game_leaves() {
  local start end=$((SECONDS + 300))
  start=$(game_pace)
  while kill -0 $pid 2>/dev/null; do
    game_ran $start 10000 && fail "$1 (its clock ran on 10 s)"
    [ $SECONDS -lt $end ] || fail "$1"
    sleep 0.1
  done
  wait $pid
  game_rc=$?
  pid=
}

# ---- The window destroyed by another program ---------------------------------
# Nothing is left to play in or to answer from: the game leaves as the
# window's close does, the slot saved, and promptly (not at the deadline of
# a test runner or a termination signal).
"$profile_tool" write "$run/data/save/fragfile0" || fail "the profile could not be written"
touch -d "2001-01-01" "$run/data/save/fragfile0.sav"
played() { "$profile_tool" show "$run/data/save/fragfile0" | awk '$1 == "played_minutes" { print $2 }'; }
[ "$(played)" = 0 ] || fail "the profile starts with time played"
rm -f "$run/state"
KESTROVE_BENCH_SLOT=0 KESTROVE_BENCH_SCENE=2/0 KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
pid=$!
wait_shown 2 0 || fail "the level did not come"
# Some seconds of play, at the game's pace: the save counts them.
wait_paced 3 false
win=$(xdotool search --pid $pid --name '^Kestrove' | head -1)
[ -n "$win" ] || fail "no window of the game's own"
xdotool windowclose "$win" || fail "the window could not be destroyed"
game_leaves "the game ran on without its window"
[ "$game_rc" = 0 ] || fail "the game without its window ended with exit code $game_rc"
[ "$(stat -c %Y "$run/data/save/fragfile0.sav")" -gt 978307200 ] || fail "the slot was not saved when the window went"
[ "$(played)" -gt 0 ] 2>/dev/null || fail "the saved profile holds no time played ($(played))"
echo "the window destroyed: the slot saved, exit code 0"

# ---- A save folder that takes no file (read-only, full) ----------------------
# The close asks as Escape does; the player who stays plays on, the one who
# leaves leaves; a termination cannot ask: it says so and ends with exit
# code 1. The profile is left as it was.
trap '[ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null; chmod -R u+w "$run" 2>/dev/null; rm -rf "$run"' EXIT
# Asks window $1 to close as a window manager's close button does: the
# WM_DELETE_WINDOW message, which xdotool cannot send.
close_window() {
  python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
d = x.XOpenDisplay(None)
if not d:
    sys.exit(1)
w = int(sys.argv[1], 0)
e = Event()
e.xclient.type = 33  # ClientMessage
e.xclient.window = w
e.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
e.xclient.format = 32
e.xclient.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(d, w, 0, 0, ctypes.byref(e))
x.XFlush(d)
x.XCloseDisplay(d)
PY
}
# The top-level window named $1 (message boxes name themselves with a
# property type xdotool cannot read).
window_named() { xwininfo -root -children 2>/dev/null | awk -v n="\"$1\": ()" 'index($0, n) { print $1; exit }'; }
# Waits for the box named $1; its window id is left in box. Its process
# draws no frame to pace a wait by: only a hang takes 5 minutes.
wait_box() {
  local end=$((SECONDS + 300))
  box=""
  while [ $SECONDS -lt $end ]; do
    box=$(window_named "$1")
    [ -n "$box" ] && return 0
    kill -0 $pid 2>/dev/null || fail "the game ended without the box \"$1\""
    sleep 0.1
  done
  xwininfo -root -children | grep "\""
  fail "no box \"$1\" came"
}
# Presses key $1 in the box named $2: it has the keyboard as a player's
# click gives it. A key sent while the box held the keyboard, before and
# after, waits in the box's queue until its process runs, however late on a
# busy machine: that is waited for up to 5 minutes (a hang). One sent while
# the keyboard was elsewhere may be lost: pressed again, 4 presses at most.
press_box() {
  local k
  for k in 1 2 3 4; do
    wait_viewable "$2"
    xdotool windowfocus --sync "$box" 2>/dev/null
    if has_keyboard "$box"; then
      xdotool key "$1"
      box_gone "$2" && return 0
      if has_keyboard "$box"; then
        box_goes "$2" || fail "the box \"$2\" did not take the $1 it had the keyboard for, in 5 minutes"
        return 0
      fi
      # The keyboard goes with the box.
      box_gone "$2" && return 0
      echo "(try $k: the keyboard left the box \"$2\" as $1 was pressed)"
    else
      echo "(try $k: the box \"$2\" did not get the keyboard; $1 not pressed)"
    fi
    sleep 1
  done
  fail "the box \"$2\" did not take $1"
}
box_gone() { [ -z "$(window_named "$1")" ]; }
# Window $1 (xwininfo's hexadecimal id; xdotool's are decimal) has the keyboard.
has_keyboard() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$(($1))" ]; }
# Waits up to 5 minutes (a hang) until the box named $1 is on the screen.
wait_viewable() {
  local end=$((SECONDS + 300))
  until xwininfo -id "$box" 2>/dev/null | grep -q 'Map State: IsViewable'; do
    [ -n "$(window_named "$1")" ] || fail "the box \"$1\" went unpressed"
    [ $SECONDS -lt $end ] || fail "the box \"$1\" is not on the screen"
    sleep 0.1
  done
}
# Waits up to 5 minutes (a hang) until the box named $1 is gone. Not
# wait_until: the game may end with its box, as leaving does.
box_goes() {
  local end=$((SECONDS + 300))
  until box_gone "$1"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.1
  done
}
# The game plays on: its clock runs a second on, with the frames 15 a second
# make (game_ran); one that does not draws no frame to pace a wait by, and
# only a hang takes 5 minutes.
plays_on() {
  local since
  since=$(game_pace)
  wait_until 300 game_ran $since 1000
}
# A level with the slot's profile, its save folder taking no file: no write
# permission (for a player), and its scratch file's name taken (for root).
unsaved_level() {
  chmod u+w "$run/data/save"
  "$profile_tool" write "$run/data/save/fragfile0" || fail "the profile could not be written"
  written=$(md5sum < "$run/data/save/fragfile0.sav")
  mkdir -p "$run/data/save/fragfile0.sav.tmp/x"
  chmod a-w "$run/data/save"
  rm -f "$run/state"
  KESTROVE_BENCH_SLOT=0 KESTROVE_BENCH_SCENE=2/0 KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
  pid=$!
  wait_shown 2 0 || fail "the level did not come"
  win=$(xdotool search --pid $pid --name '^Kestrove' | head -1)
  [ -n "$win" ] || fail "no window of the game's own"
}
unchanged() { [ "$(md5sum < "$run/data/save/fragfile0.sav")" = "$written" ]; }

unsaved_level
close_window "$win"
wait_box "Save failed"
shot 02_close_asks
press_box Escape "Save failed"  # No: stay
plays_on || fail "the game did not play on after the player chose to stay"
in_scene 2 0 || fail "the player who stayed is no longer in the level"
echo "the close with no save asked; the player stayed"
close_window "$win"
wait_box "Save failed"
press_box Return "Save failed"  # Yes: leave
wait_game_end "the game did not end after the player chose to leave unsaved"
unchanged || fail "the profile changed"
echo "the close with no save asked again; the player left, exit code 0"

unsaved_level
kill -TERM $pid
game_leaves "the game did not end on a termination it could not save for"
[ "$game_rc" = 1 ] || fail "a termination that lost the progress ended with exit code $game_rc, not 1"
grep -q "could not be saved to data/save/fragfile0.sav" "$run/game.log" || fail "the lost progress was not told"
unchanged || fail "the profile changed"
echo "a termination with no save says so, exit code 1"

# The window destroyed: no box can stand for it, so as a termination.
unsaved_level
xdotool windowclose "$win" || fail "the window could not be destroyed"
game_leaves "the game ran on without its window, its slot unsaved"
[ "$game_rc" = 1 ] || fail "the window's loss that lost the progress ended with exit code $game_rc, not 1"
grep -q "could not be saved to data/save/fragfile0.sav" "$run/game.log" || fail "the lost progress was not told"
[ -z "$(window_named "Save failed")" ] || fail "a box was left on the screen"
unchanged || fail "the profile changed"
echo "the window destroyed with no save says so, exit code 1"
chmod u+w "$run/data/save"
rm -rf "$run/data/save/fragfile0.sav.tmp"

# ---- A termination while a box waits -----------------------------------------
# It ends the game at once, saving where a save is due: a scene that does not
# load in a level of the slot, the logo scene at start-up, no audio device.
# $1: the case, $2: the box's caption; the game runs with the rest of the
# arguments as its environment.
ends_waiting() {
  local what=$1 caption=$2
  shift 2
  rm -f "$run/state"
  env "$@" KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
  pid=$!
  wait_box "$caption"
  kill -TERM $pid
  game_leaves "$what: still waiting on its box after a termination"
  [ -z "$(window_named "$caption")" ] || fail "$what: its box stayed on the screen"
}
"$profile_tool" write "$run/data/save/fragfile0" || fail "the profile could not be written"
touch -d "2001-01-01" "$run/data/save/fragfile0.sav"
broken=$(readlink -f "$run/scene/episode2/scene0.dat")
rm "$run/scene/episode2/scene0.dat"
printf 'not a scene\n' > "$run/scene/episode2/scene0.dat"
ends_waiting "a level that does not load" ERROR KESTROVE_BENCH_SLOT=0 KESTROVE_BENCH_SCENE=2/0
[ "$game_rc" = 0 ] || fail "exit code $game_rc"
grep -q "scene/episode2/scene0.dat" "$run/game.log" || fail "the box did not name the file"
[ "$(stat -c %Y "$run/data/save/fragfile0.sav")" -gt 978307200 ] || fail "the slot was not saved on the termination"
"$profile_tool" show "$run/data/save/fragfile0" > /dev/null || fail "the saved profile is not whole"
ln -sf "$broken" "$run/scene/episode2/scene0.dat"
echo "a level's box: a termination ends it at once, the slot saved"

rm "$run/scene/episode0/scene0.dat"
head -c 3000 /dev/urandom > "$run/scene/episode0/scene0.dat"
ends_waiting "the logo scene" ERROR
[ "$game_rc" = 0 ] || fail "exit code $game_rc"
echo "the logo's box: a termination ends it at once"
ln -sf "$rundir/scene/episode0/scene0.dat" "$run/scene/episode0/scene0.dat"

ends_waiting "no audio device" ERROR ALSOFT_DRIVERS=none
[ "$game_rc" = 0 ] || fail "exit code $game_rc"
grep -q "Initialization of Audio Failed" "$run/game.log" || fail "not the audio device's box"
echo "the audio device's box: a termination ends it at once"

#!/bin/bash
# A second copy started in the run directory of a running game refuses to
# start: with a display it shows its message box, above the first copy's
# full-screen window even after that one has taken the pointer back (and
# raised itself with it); pressed, the copy ends with exit code 1. A copy
# waiting on that box ends on a termination signal, at once. Without a
# display the text goes to standard error. The first copy plays on.
set -u
bin=$1
rundir=$2
shot_dir=$3
e2e_name=e2e_second_copy
. "$(dirname "$0")/e2e_lib.sh"

KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
pid=$!
# Its start-up draws no frame to pace a wait by: only a hang takes minutes.
wait_until 300 test -s "$run/state" || fail "the first copy never ran its loop"
game_win=$(xdotool search --pid $pid --name '^Kestrove' | head -1)
[ -n "$game_win" ] || fail "no window of the first copy's own"

second=
trap '[ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null; [ -n "$second" ] && kill -9 "$second" 2>/dev/null; rm -rf "$run"' EXIT

# Waits for process $1 to end and sets rc to its exit code, or to "running"
# (then it is killed) after 5 minutes: the second copy draws no frame to pace
# a wait by, and on a busy machine it may wait long for a processor, so only
# a hang takes that long. Not in a command substitution: only this shell can
# wait for its own child.
end_of() {
  local end=$((SECONDS + 300))
  while [ $SECONDS -lt $end ]; do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then
    kill -9 "$1"
    wait "$1" 2>/dev/null
    rc=running
    return
  fi
  wait "$1"
  rc=$?
}
# The window tree's top-level windows, the top one first. SDL's box names
# itself with a property type xdotool cannot read, so it is found here.
stacking() { xwininfo -root -children 2>/dev/null | awk '/^ +0x[0-9a-f]+ /'; }
box_window() { stacking | awk '/"Error": \(\)/ { print $1; exit }'; }
# Window $1 lies above window $2.
above() { stacking | awk -v a="$1" -v b="$2" '$1 == a && !pb { pa = 1 } $1 == b { pb = 1 } END { exit !pa }'; }
# Waits for the box of the copy $second, which must wait on it; up to
# 5 minutes (a hang): the box's process draws no frame to pace a wait by.
wait_box() {
  local end=$((SECONDS + 300))
  box=""
  while [ $SECONDS -lt $end ]; do
    box=$(box_window)
    [ -n "$box" ] && return 0
    kill -0 $second 2>/dev/null || { cat "$run/second.log"; fail "the second copy ended without its box"; }
    sleep 0.1
  done
  fail "the second copy showed no box"
}
# The world x of screen column $1 on the menu, whose camera rests at 0.
px_world() { awk -v p="$1" 'BEGIN { printf "%.3f", p / 512 - 1 }'; }
# The first copy's pointer is on world x $1.
pointer_on() { awk -v a="$(state_value pointer_x)" -v b="$1" 'BEGIN { exit !(a - b <= 0.005 && b - a <= 0.005) }'; }
# xdotool's ids are decimal, xwininfo's hexadecimal.
game_hex=$(printf '0x%x' "$game_win")

"$bin" > "$run/second.log" 2>&1 &
second=$!
wait_box
above "$box" "$game_hex" || fail "the box opened beneath the first copy's window"
# The pointer over the first copy and a click there: its full-screen window
# takes the pointer back and raises itself. The box must come back on top.
# Once the first copy has read the move (its pointer on the state line) and
# run a few frames on, the click behind it is taken too.
xdotool mousemove 60 60 sleep 0.3 mousemove 80 90 click 1
wait_paced 60 pointer_on "$(px_world 80)" || fail "the first copy did not take the pointer"
# A second of the first copy's pace on (this wait has nothing to pass).
wait_paced 1 false
# The second copy's watcher raises the box again; it draws no frame to pace
# a wait by: only a hang takes 5 minutes.
wait_until 300 above "$box" "$game_hex" || { stacking; fail "the box stays beneath the first copy's window"; }
shot 01_box
# Pressed as a player would: the box has the keyboard, Return takes its
# button. A press is taken when the box goes. A key sent while the box held
# the keyboard, before and after, waits in the box's queue until its process
# runs, however late on a busy machine: that is waited for up to 5 minutes
# (a hang). One sent while the keyboard was elsewhere (the first copy's
# window may take it) may be lost, and Return is pressed again after a
# second of the first copy's pace, a few times at most. Before each press
# the box must still be there and its copy waiting on it: a copy that ended
# by itself, or a box gone unpressed, is no press taken.
box_gone() { [ -z "$(box_window)" ]; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# Window $1 (xwininfo's hexadecimal id; xdotool's are decimal) has the keyboard.
has_keyboard() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$(($1))" ]; }
taken=
for k in 1 2 3 4; do
  kill -0 $second 2>/dev/null || { cat "$run/second.log"; fail "the second copy ended before a press took (try $k)"; }
  [ "$(box_window)" = "$box" ] || fail "the box went before a press took (try $k)"
  wait_until 300 viewable "$box" || fail "the box is not on the screen"
  xdotool windowfocus --sync "$box" 2>/dev/null
  if has_keyboard "$box"; then
    xdotool key Return
    box_gone && { taken=$k; break; }
    if has_keyboard "$box"; then
      wait_until 300 box_gone || fail "the box did not take the Return it had the keyboard for, in 5 minutes"
      taken=$k
      break
    fi
    # The keyboard goes with the box.
    box_gone && { taken=$k; break; }
    echo "(try $k: the keyboard left the box as Return was pressed)"
  else
    echo "(try $k: the box did not get the keyboard; Return not pressed)"
  fi
  wait_paced 1 false
done
[ -n "$taken" ] || fail "the box did not take Return in 4 tries"
end_of $second
[ "$rc" = 1 ] || { cat "$run/second.log"; fail "the pressed second copy ended with $rc, not 1"; }
echo "with a display: the box above the first copy, pressed (try $taken), gone, exit code 1"

# Waiting on its box, a termination ends it at once.
"$bin" > "$run/second.log" 2>&1 &
second=$!
wait_box
kill -TERM $second
end_of $second
[ "$rc" = 1 ] || { cat "$run/second.log"; fail "the second copy waiting on its box ended with $rc after a termination, not 1"; }
[ -z "$(box_window)" ] || fail "its box stayed on the screen"
echo "waiting on its box: a termination ends it, exit code 1"

# Without a display: the text on standard error, exit code 1.
env -u DISPLAY -u WAYLAND_DISPLAY "$bin" > "$run/second.log" 2> "$run/second.err" &
second=$!
end_of $second
[ "$rc" = 1 ] || { cat "$run/second.err"; fail "the second copy without a display ended with $rc, not 1"; }
grep -q "already running" "$run/second.err" || { cat "$run/second.err"; fail "no refusal on standard error"; }
echo "without a display: the text on stderr, exit code 1"
second=

kill -0 $pid 2>/dev/null || fail "the first copy died"
quit_game
echo "the first copy ended with exit code 0"

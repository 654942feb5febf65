#!/bin/bash
# Starts the real game under an X server of its own, checks that its window
# exists and the loop runs, then closes it and expects exit code 0.
set -u
bin=$1
rundir=$2
shot_dir=
e2e_name=e2e_window
. "$(dirname "$0")/e2e_lib.sh"
# Without an X server the game says it has no window and ends, rather than
# running on with nothing on screen.
env -u DISPLAY -u WAYLAND_DISPLAY "$bin" > "$run/game.log" 2>&1 &
pid=$!
# It draws no frame to pace a wait by: only a hang takes minutes.
wait_game_gone 300 "the game ran on without an X server"
grep -q "Couldn't create gl_window" "$run/game.log" || fail "without an X server, no word of the missing window"
KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
pid=$!
# The start-up, before the game draws a frame to pace a wait by: a sanitizer
# build on a busy machine takes a while to open its window, only a hang
# takes minutes.
has_window() { xdotool search --pid $pid --name '^Kestrove' >/dev/null 2>&1; }
wait_until 300 has_window || fail "no Kestrove window"
# The loop runs: it presents frame after frame.
presented_past() { [ "$(state_value presented)" -gt "$1" ] 2>/dev/null; }
wait_until 300 presented_past 0 || fail "the game presents no frame"
# Ten more, at the game's pace: a game that stops presenting runs into the
# hang's limit, as its frames are what paces the wait.
wait_paced 60 presented_past $(($(state_value presented) + 10)) || fail "the game stopped presenting frames"
# A polite close, as the window manager's close button sends.
quit_game
echo "exit code 0"

# Settings that would put the window far off the screen, at a size no screen
# holds: it opens whole on the 1024 x 768 screen, says what it changed, and
# the file it writes back keeps its other values.
printf '0.3\n0.2\n16384\n16384\n32\n1.0\n7\n0\n2000000000\n5\n0\n1\n' > "$run/data/save/zeru.cfg"
rm -f "$run/state"
KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
pid=$!
wait_until 300 presented_past 0 || fail "the game presents no frame"
win=$(xdotool search --pid $pid --name '^Kestrove' | head -1)
[ -n "$win" ] || fail "no Kestrove window"
geometry=$(xwininfo -id "$win" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
  /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
read -r x y w h <<< "$geometry"
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1024 ] && [ $((y + h)) -le 768 ] ||
  fail "the window is not whole on the screen: $w x $h at $x, $y"
grep -q "zeru.cfg: a window of 16384 x 16384 at 2000000000, 5 does not fit" "$run/game.log" || fail "the change was not said"
quit_game
read -r -d '' written < "$run/data/save/zeru.cfg"
[ "$written" = "$(printf '0.300000\n0.200000\n1024\n768\n32\n0.750000\n7\n0\n0\n0\n0\n1')" ] ||
  fail "the settings written back: $(tr '\n' ' ' < "$run/data/save/zeru.cfg")"
echo "a window off the screen and larger than it: opened whole on it, $w x $h at $x, $y"

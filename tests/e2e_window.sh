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
wait_game_gone 60 "the game ran on without an X server"
grep -q "Couldn't create gl_window" "$run/game.log" || fail "without an X server, no word of the missing window"
KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
pid=$!
found=""
# A sanitizer build on a busy 2-core machine takes a while to open its window.
for _ in $(seq 1 600); do
  if xdotool search --pid $pid --name '^Kestrove' >/dev/null 2>&1; then found=1; break; fi
  kill -0 $pid 2>/dev/null || fail "the game exited early"
  sleep 0.1
done
[ -n "$found" ] || fail "no Kestrove window"
# The loop runs: it presents frame after frame.
presented_past() { [ "$(state_value presented)" -gt "$1" ] 2>/dev/null; }
wait_until 120 presented_past 0 || fail "the game presents no frame"
wait_until 60 presented_past $(($(state_value presented) + 10)) || fail "the game stopped presenting frames"
# A polite close, as the window manager's close button sends.
quit_game
echo "exit code 0"

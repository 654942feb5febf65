#!/bin/bash
# A second copy started in the run directory of a running game refuses to
# start: with a display it shows its message box (pressed here), without one
# it writes the text to standard error; either way it ends with exit code 1,
# and the first copy plays on.
set -u
bin=$1
rundir=$2
shot_dir=$3
e2e_name=e2e_second_copy
. "$(dirname "$0")/e2e_lib.sh"

KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
pid=$!
for _ in $(seq 1 600); do
  [ -s "$run/state" ] && break
  kill -0 $pid 2>/dev/null || fail "the first copy exited early"
  sleep 0.1
done
[ -s "$run/state" ] || fail "the first copy never ran its loop"

# Waits up to 10 s for process $1 to end and sets rc to its exit code, or to
# "running". Not in a command substitution: only this shell can wait for its
# own child.
end_of() {
  for _ in $(seq 1 100); do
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

# With a display: its box, and no crash. The box is answered where it can
# be found by its title; the copy then ends with exit code 1. Where it
# cannot be found the copy must still be there, waiting on its box.
"$bin" > "$run/second.log" 2>&1 &
second=$!
box=""
for _ in $(seq 1 100); do
  # The box's window carries no process id: it is the only one so named.
  box=$(xdotool search --name '^Error$' 2>/dev/null | head -1)
  [ -n "$box" ] && break
  kill -0 $second 2>/dev/null || break
  sleep 0.1
done
if [ -n "$box" ]; then
  shot 01_box
  xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box" 2>/dev/null
  xdotool key --window "$box" Return
fi
end_of $second
if [ -n "$box" ] || [ "$rc" != running ]; then
  [ "$rc" = 1 ] || { cat "$run/second.log"; fail "the second copy ended with $rc, not 1"; }
  echo "with a display: exit code 1"
else
  echo "with a display: waiting on its box (not found by title), no crash"
fi

# Without a display: the text on standard error, exit code 1.
env -u DISPLAY -u WAYLAND_DISPLAY "$bin" > "$run/second.log" 2> "$run/second.err" &
second=$!
end_of $second
[ "$rc" = 1 ] || { cat "$run/second.err"; fail "the second copy without a display ended with $rc, not 1"; }
grep -q "already running" "$run/second.err" || { cat "$run/second.err"; fail "no refusal on standard error"; }
echo "without a display: the text on stderr, exit code 1"

kill -0 $pid 2>/dev/null || fail "the first copy died"
quit_game
echo "the first copy ended with exit code 0"

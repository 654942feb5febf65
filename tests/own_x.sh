#!/bin/bash
# tests/own_x.sh COMMAND [ARGS...]: runs COMMAND under an X server of its own
# (1024 x 768, 24 bits, or the screen OWN_X_SCREEN names, e.g. 1280x1024x24)
# and stops the server afterwards, answering COMMAND's exit code. The server
# chooses a free display number itself and names it once it takes
# connections (-displayfd), so tests that start theirs at the same moment
# never pick the same number and need no lock between them.
set -u
dir=$(mktemp -d) || exit 1
xpid=
stop_x() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  xpid=
  rm -rf "$dir"
}
trap stop_x EXIT
trap 'exit 143' TERM INT HUP
# The server's output goes to a file: one holding the test's own output open
# would keep the test runner waiting after the test has ended. It does not
# reset when its last client leaves: a game connecting while the short-lived
# xdotool of a test's polling loop has just gone could be dropped by the reset.
Xvfb -displayfd 3 -screen 0 "${OWN_X_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$dir/display" >"$dir/log" 2>&1 </dev/null &
xpid=$!
d=
for _ in $(seq 1 600); do
  { read -r d < "$dir/display"; } 2>/dev/null
  [ -n "$d" ] && break
  kill -0 "$xpid" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$d" ]; then
  echo "FAIL: no X server of our own"
  cat "$dir/log"
  exit 1
fi
DISPLAY=":$d" "$@"

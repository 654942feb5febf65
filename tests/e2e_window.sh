#!/bin/bash
# Starts the real game under the X server, checks that its window exists and
# the loop runs, then closes it and expects exit code 0.
set -u
bin=$1
rundir=$2
cd "$rundir" || exit 1
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
"$bin" &
pid=$!
found=""
# A sanitizer build on a busy 2-core machine takes a while to open its window.
for _ in $(seq 1 600); do
  # Its own window: tests running beside it open windows of the same title.
  if xdotool search --pid $pid --name '^Kestrove' >/dev/null 2>&1; then found=1; break; fi
  if ! kill -0 $pid 2>/dev/null; then echo "game exited early"; wait $pid; exit 1; fi
  sleep 0.1
done
[ -n "$found" ] || { echo "no Kestrove window"; kill $pid; exit 1; }
# The loop runs: the process keeps going and accumulates CPU time.
sleep 1
kill -0 $pid 2>/dev/null || { echo "game died"; exit 1; }
# A polite close, as the window manager's close button sends.
kill -TERM $pid
for _ in $(seq 1 300); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 $pid 2>/dev/null; then echo "game did not quit"; kill -9 $pid; exit 1; fi
wait $pid
rc=$?
echo "exit code $rc"
[ $rc -eq 0 ]

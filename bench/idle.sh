#!/bin/bash
# Idle cost of the real game as a player leaves it waiting on the main menu
# (once the menu's opening animation has played), under Xvfb with Mesa's
# software renderer at 1024x768: CPU share of one core over 10 s and peak
# resident memory. The game runs in a run directory of its own, so the
# settings it saves on quitting do not land in the build's.
# Usage: bench/idle.sh [BUILD_DIR] (default build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build"
fi
E2E_HELPERS_ONLY=1 . "$here/../tests/e2e_lib.sh"
run=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$run"' EXIT
make_run_dir "$build/run" "$run"
cd "$run"
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 KESTROVE_FRAME_STATS="$run/state"
"$build/kestrove" > "$run/game.log" 2>&1 &
pid=$!
# The logo sequence and the title hold move on their own; the menu is where
# a player sits.
for _ in $(seq 1 300); do
  sleep 0.1
  grep -q "episode 0 scene 1$" "$run/state" 2>/dev/null && break
done
grep -q "episode 0 scene 1$" "$run/state" || { echo "the main menu never came"; exit 1; }
sleep 8  # the menu's walk-in and camera glide
ticks=$(getconf CLK_TCK)
read -r u0 s0 < <(awk '{print $14, $15}' /proc/$pid/stat)
peak=0
peak_anon=0
for _ in $(seq 1 20); do
  sleep 0.5
  rss=$(awk '/VmRSS/ {print $2}' /proc/$pid/status)
  anon=$(awk '/RssAnon/ {print $2}' /proc/$pid/status)
  [ "$rss" -gt "$peak" ] && peak=$rss
  [ "$anon" -gt "$peak_anon" ] && peak_anon=$anon
done
read -r u1 s1 < <(awk '{print $14, $15}' /proc/$pid/stat)
cpu=$(( (u1 - u0) + (s1 - s0) ))
echo "cores: $(nproc)"
awk -v c=$cpu -v t=$ticks 'BEGIN { printf "idle CPU on the main menu: %.1f%% of one core over 10 s (target <= 25%%)\n", 100 * c / t / 10 }'
echo "peak RSS: $((peak / 1024)) MB (target <= 64 MB), of which the game's own (anonymous) memory $((peak_anon / 1024)) MB;"
echo "  the rest is mapped library code (Mesa's software renderer with LLVM, SDL, X), shared with other processes"
kill -TERM $pid
wait $pid || true
pid=""

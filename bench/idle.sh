#!/bin/bash
# Idle cost of the real game waiting on its start-up scene under Xvfb with
# Mesa's software renderer at 1024x768: CPU share of one core over 10 s and
# peak resident memory. Usage: bench/idle.sh [BUILD_DIR] (default build)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build"
fi
cd "$build/run"
export ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1
"$build/kestrove" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
sleep 2  # start-up and loading steps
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
awk -v c=$cpu -v t=$ticks 'BEGIN { printf "idle CPU: %.1f%% of one core over 10 s (target <= 25%%)\n", 100 * c / t / 10 }'
echo "peak RSS: $((peak / 1024)) MB (target <= 64 MB), of which the game's own (anonymous) memory $((peak_anon / 1024)) MB;"
echo "  the rest is mapped library code (Mesa's software renderer with LLVM, SDL, X), shared with other processes"
kill -TERM $pid
wait $pid || true

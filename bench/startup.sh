#!/bin/bash
# Start-up to the first drawn main-menu frame of the real game under Xvfb
# with Mesa's software renderer, on two cores (taskset -c 0,1), the logo
# sequence and the title's hold skipped (bench_startup asks for each scene of
# the road as soon as the one before has loaded). Median of RUNS launches.
# Usage: bench/startup.sh [BUILD_DIR] (default build; RUNS=7)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-7}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build"
fi
E2E_HELPERS_ONLY=1 . "$(dirname "$0")/../tests/e2e_lib.sh"
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
# A run directory of its own: the driver saves settings on its shutdown.
make_run_dir "$build/run" "$run"
cd "$run"
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
launch=() main=() boot=()
for _ in $(seq 1 "$runs"); do
  t0=$(date +%s.%N)
  out=$(taskset -c 0,1 "$build/bench/bench_startup")
  frame=$(awk '/^frame at/ {print $3}' <<<"$out")
  launch+=("$(awk -v a="$t0" -v b="$frame" 'BEGIN { printf "%.1f", (b - a) * 1000 }')")
  main+=("$(awk '/^main\(\) to first/ {print $(NF-1)}' <<<"$out")")
  boot+=("$(awk '/^start-up/ {print $(NF-1)}' <<<"$out")")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "cores: $(nproc) (run on 2: taskset -c 0,1); runs: $runs"
echo "last run's split:"
sed -n '1,6p' <<<"$out" | sed 's/^/  /'
echo "median start-up (window, start-up scene, sound bank): $(median "${boot[@]}") ms"
echo "median main() to first main-menu frame: $(median "${main[@]}") ms"
echo "median launch to first main-menu frame: $(median "${launch[@]}") ms (target < 1500 ms)"

#!/bin/bash
# Before/after comparison of two builds on every benchmark: each program of
# BUILD/bench, then the real game's idle cost (idle.sh) and frame cost
# (frame_cost.sh), run in turn on the two builds, PAIRS times, the order
# flipping each pair (before after, after before, ...) so a drift of the
# shared machine's speed falls on both sides alike. Prints the median of
# each figure on each side, the change, the spread of the runs and whether
# the change is beyond it (compare_table.py).
# Each build needs its generated tree in BUILD/run.
# Usage: bench/compare.sh [-n PAIRS] [-c CPUS] [-o OUT_DIR] [-s SECONDS] [-p REGEX] [-g] [-G] BEFORE_BUILD AFTER_BUILD
#   -n PAIRS    pairs of runs (default 5)
#   -c CPUS     pin every benchmark to these processors (taskset -c); the X
#               server stays where it was started
#   -o OUT_DIR  raw outputs and the table (default: a new folder in /tmp)
#   -s SECONDS  frame_cost.sh's window per scene (default 5)
#   -p REGEX    only the programs whose names match (grep -E), e.g. 'bench_net|bench_world'
#   -g          skip the real-game scripts (idle.sh, frame_cost.sh)
#   -G          the real-game scripts only
#        bench/compare.sh -t OUT_DIR  prints the table of an earlier run again.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pairs=5 cpus="" out="" secs=5 programs=1 game=1 only=""
while getopts "n:c:o:s:p:gGt:" opt; do
  case $opt in
    n) pairs=$OPTARG ;;
    c) cpus=$OPTARG ;;
    o) out=$OPTARG ;;
    s) secs=$OPTARG ;;
    p) only=$OPTARG ;;
    g) game=0 ;;
    G) programs=0 ;;
    t) exec python3 "$here/compare_table.py" "$OPTARG" ;;
    *) sed -n '/^# Usage/,/^set /p' "$0" | sed '$d'; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -eq 2 ] || { echo "usage: $0 [-n PAIRS] [-c CPUS] [-o OUT_DIR] [-s SECONDS] [-p REGEX] [-g] [-G] BEFORE_BUILD AFTER_BUILD" >&2; exit 2; }
before=$(cd "$1" && pwd) || exit 2
after=$(cd "$2" && pwd) || exit 2
for b in "$before" "$after"; do
  [ -d "$b/run/scene" ] || { echo "$b/run holds no generated tree (run kestrove_gen $b/run)" >&2; exit 2; }
done
[ -n "$out" ] || out=$(mktemp -d /tmp/bench_compare.XXXXXX)
mkdir -p "$out"
out=$(cd "$out" && pwd)
pin=()
[ -n "$cpus" ] && pin=(taskset -c "$cpus")

# One run of one benchmark program on one side, in a run directory of its
# own (some programs remove scene snapshots or save settings there).
run_program() {
  local side=$1 build=$2 name=$3 round=$4 dest t0 frame
  dest="$out/raw/$side/$round"
  mkdir -p "$dest"
  rm -rf "$work/$name"
  make_run_dir "$build/run" "$work/$name" || return 1
  t0=$(date +%s.%N)
  # Google Benchmark's programs take their JSON output from the environment;
  # the plain drivers ignore it.
  (cd "$work/$name" && BENCHMARK_OUT="$dest/$name.json" BENCHMARK_OUT_FORMAT=json "${pin[@]}" "$build/bench/$name") \
    >"$dest/$name.txt" 2>&1 ||
    echo "   $side $name failed (see $dest/$name.txt)"
  # The start-up driver prints the clock at its first main-menu frame: from
  # the launch, that is the player's wait.
  frame=$(awk '/^frame at/ {print $3}' "$dest/$name.txt")
  [ -n "$frame" ] && awk -v a="$t0" -v b="$frame" 'BEGIN { printf "launch to first main-menu frame: %.1f ms\n", (b - a) * 1000 }' >>"$dest/$name.txt"
  rm -rf "$work/$name"
}

# The programs' phase, under one X server at 1024x768.
if [ "${COMPARE_PHASE:-}" = programs ]; then
  export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
  E2E_HELPERS_ONLY=1 . "$here/../tests/e2e_lib.sh"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  names=()
  for prog in "$before"/bench/bench_*; do
    name=$(basename "$prog")
    [ -n "$only" ] && ! grep -qE "$only" <<<"$name" && continue
    [ -x "$prog" ] && [ -x "$after/bench/$name" ] && names+=("$name")
  done
  for round in $(seq 1 "$pairs"); do
    sides=(before after)
    [ $((round % 2)) -eq 0 ] && sides=(after before)
    [ "$programs" = 1 ] || names=()
    for name in "${names[@]}"; do
      echo "== pair $round/$pairs $name"
      for side in "${sides[@]}"; do
        [ "$side" = before ] && build=$before || build=$after
        run_program "$side" "$build" "$name" "$round"
      done
    done
    [ "$game" = 1 ] || continue
    for side in "${sides[@]}"; do
      [ "$side" = before ] && build=$before || build=$after
      echo "== pair $round/$pairs idle.sh $side"
      mkdir -p "$out/raw/$side/$round"
      "${pin[@]}" "$here/idle.sh" "$build" >"$out/raw/$side/$round/idle.txt" 2>&1 ||
        echo "   $side idle.sh failed (see $out/raw/$side/$round/idle.txt)"
    done
  done
  exit 0
fi

# The frame-cost phase, under an X server at 1280x1024 as frame_cost.sh wants.
if [ "${COMPARE_PHASE:-}" = frames ]; then
  for round in $(seq 1 "$pairs"); do
    sides=(before after)
    [ $((round % 2)) -eq 0 ] && sides=(after before)
    for side in "${sides[@]}"; do
      [ "$side" = before ] && build=$before || build=$after
      echo "== pair $round/$pairs frame_cost.sh $side"
      mkdir -p "$out/raw/$side/$round"
      FRAME_COST_DISPLAY=1 "${pin[@]}" "$here/frame_cost.sh" -s "$secs" -o "$out/raw/$side/$round/frame_cost" "$build" \
        >"$out/raw/$side/$round/frame_cost.txt" 2>&1 ||
        echo "   $side frame_cost.sh failed (see $out/raw/$side/$round/frame_cost.txt)"
      rm -f "$out/raw/$side/$round/frame_cost"/*.log
    done
  done
  exit 0
fi

{
  echo "before: $before ($(git -C "$before/.." rev-parse --short HEAD 2>/dev/null || echo '?'))"
  echo "after:  $after ($(git -C "$after/.." rev-parse --short HEAD 2>/dev/null || echo '?'))"
  echo "pairs: $pairs; pinned: ${cpus:-no}; cores: $(getconf _NPROCESSORS_ONLN); load before: $(cut -d' ' -f1-3 /proc/loadavg); $(date -u)"
} >"$out/machine.txt"
args=(-n "$pairs" -o "$out" -s "$secs")
[ -n "$cpus" ] && args+=(-c "$cpus")
[ -n "$only" ] && args+=(-p "$only")
[ "$game" = 1 ] || args+=(-g)
[ "$programs" = 1 ] || args+=(-G)
COMPARE_PHASE=programs xvfb-run -a -s "-screen 0 1024x768x24" "$0" "${args[@]}" "$before" "$after"
if [ "$game" = 1 ]; then
  COMPARE_PHASE=frames xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "${args[@]}" "$before" "$after"
fi
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)" >>"$out/machine.txt"
python3 "$here/compare_table.py" "$out" | tee "$out/table.txt"

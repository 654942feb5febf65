#!/bin/bash
# Frame cost of the real game under Xvfb at 1280x1024 with Mesa's software
# renderer, on the main menu and on the generated play level (episode 2
# scene 4, entered at start-up through the benchmark-only setting
# KESTROVE_BENCH_SCENE). For each scene, over 10 s once it has faded in:
# - CPU of the whole process in cores, from /proc/PID/task/*/stat, split into
#   the game's main thread, llvmpipe's rasterizer threads and the rest;
# - frames presented per second, frames drawn and frames skipped as equal to
#   the one on screen (the game's debug counters, KESTROVE_FRAME_STATS);
# - overdraw: pixels filled per presented frame over the screen's pixels;
# - resident and private memory at the end, and the anonymous share of it.
# The rows menu-w and play-w have every frame drawn whole and presented
# (KESTROVE_BENCH_WHOLE_FRAMES=1): what the scenes cost while everything on
# them moves, as during the menu's camera glide or a scroll of the level.
# A screenshot of each scene is kept; with two or more build folders the
# screenshots of each scene are compared with the first folder's. The menu's
# camera glide stops where the ticks' timing leaves it, a fraction of a pixel
# apart from run to run, which moves the whole picture: give the first folder
# twice (before before after) to see that spread beside the change's.
# Usage: bench/frame_cost.sh [-o OUT_DIR] [-s SECONDS] BUILD_DIR [BUILD_DIR ...]
set -euo pipefail
out=""
secs=10
while getopts "o:s:" opt; do
  case $opt in
    o) out=$OPTARG ;;
    s) secs=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || set -- build
builds=()
for b in "$@"; do builds+=("$(cd "$b" && pwd)"); done
[ -n "$out" ] || out=$(mktemp -d /tmp/frame_cost.XXXXXX)
mkdir -p "$out"
out=$(cd "$out" && pwd)

if [ -z "${FRAME_COST_DISPLAY:-}" ]; then
  FRAME_COST_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" -o "$out" -s "$secs" "${builds[@]}"
fi

ticks=$(getconf CLK_TCK)
E2E_HELPERS_ONLY=1 . "$(dirname "$0")/../tests/e2e_lib.sh"

# "tid name ticks" for every thread of pid (utime + stime; the name may hold
# spaces, so the fields are counted after its closing parenthesis).
thread_ticks() {
  local f
  for f in /proc/"$1"/task/*/stat; do
    sed -E 's/^([0-9]+) \((.*)\) (.*)$/\1 \2\t\3/' "$f" 2>/dev/null || true
  done | awk -F'\t' '{ split($2, a, " "); n = split($1, h, " "); name = h[2]; for (i = 3; i <= n; i++) name = name "_" h[i]
    print h[1], name, a[12] + a[13] }'
}

# Reads the debug counter line as shell variables c_<name>.
read_counters() {
  local line
  line=$(cat "$1" 2>/dev/null || true)
  set -- $line
  while [ $# -ge 2 ]; do
    eval "c_$1=$2"
    shift 2
  done
}

# Runs one build on one scene; prints one result line and keeps a screenshot.
# whole=1 has every frame drawn whole (KESTROVE_BENCH_WHOLE_FRAMES).
measure() {
  local build=$1 label=$2 want_episode=$3 want_scene=$4 bench_scene=$5 tag=$6 whole=${7:-0}
  local stats="$out/$tag-$label.stats"
  rm -f "$stats"
  # A run directory of its own: the settings saved on quitting and the
  # menu's removal of scene snapshots stay there.
  local run="$out/$tag-$label.run"
  rm -rf "$run"
  make_run_dir "$build/run" "$run" || return 1
  (
    cd "$run"
    export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy KESTROVE_FRAME_STATS="$stats"
    if [ -n "$bench_scene" ]; then export KESTROVE_BENCH_SCENE=$bench_scene; fi
    export KESTROVE_BENCH_WHOLE_FRAMES=$whole
    exec "$build/kestrove" >"$out/$tag-$label.log" 2>&1
  ) &
  local pid=$!
  local arrived=""
  for _ in $(seq 1 600); do
    sleep 0.1
    kill -0 $pid 2>/dev/null || break
    c_episode=-1 c_scene=-1
    read_counters "$stats"
    if [ "$c_episode" = "$want_episode" ] && [ "$c_scene" = "$want_scene" ]; then
      arrived=1
      break
    fi
  done
  if [ -z "$arrived" ]; then
    echo "$tag $label: scene $want_episode/$want_scene never reached" >&2
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    return 1
  fi
  sleep 3  # the scene's fade-in
  local before after
  before=$(thread_ticks $pid)
  read_counters "$stats"
  local d0=$c_drawn p0=$c_presented s0=$c_skipped f0=$c_filled ms0=$c_ms
  sleep "$secs"
  after=$(thread_ticks $pid)
  read_counters "$stats"
  local d1=$c_drawn p1=$c_presented s1=$c_skipped f1=$c_filled ms1=$c_ms screen=$c_screen
  local rss priv anon
  rss=$(awk '/^VmRSS/ { print $2 }' /proc/$pid/status)
  anon=$(awk '/^RssAnon/ { print $2 }' /proc/$pid/status)
  priv=$(awk '/^Private_(Clean|Dirty)/ { s += $2 } END { print s }' /proc/$pid/smaps_rollup)
  import -window root "$out/$tag-$label.png" 2>/dev/null || true
  kill -TERM $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  rm -rf "$run"
  # Per-thread CPU over the window (threads started inside it count whole).
  local split
  split=$(awk -v t="$ticks" -v s="$secs" -v pid=$pid '
    NR == FNR { b[$1] = $3; next }
    { d = $3 - ($1 in b ? b[$1] : 0); tot += d
      if ($1 == pid) main = d; else if ($2 ~ /^llvmpipe/) lp += d; else other += d }
    END { printf "%.2f %.2f %.2f %.2f", tot / t / s, main / t / s, lp / t / s, other / t / s }' \
    <(echo "$before") <(echo "$after"))
  local span=$(((ms1 - ms0)))
  [ "$span" -gt 0 ] || span=1
  awk -v tag="$tag" -v l="$label" -v sp="$split" -v p=$((p1 - p0)) -v d=$((d1 - d0)) -v k=$((s1 - s0)) \
      -v f0="$f0" -v f1="$f1" -v scr="$screen" -v ms="$span" -v rss="$rss" -v priv="$priv" -v anon="$anon" \
      'BEGIN {
    split(sp, c, " ")
    over = (p > 0 && scr > 0) ? (f1 - f0) / p / scr : 0
    printf "%-10s %-6s %6.2f %6.2f %6.2f %6.2f %7.1f %7.1f %7.1f %7.2f %6d %6d %6d\n", tag, l, c[1], c[2], c[3], c[4],
      p * 1000 / ms, d * 1000 / ms, k * 1000 / ms, over, rss / 1024, priv / 1024, anon / 1024 }'
}

echo "cores: $(nproc); screen 1280x1024; ${secs} s per scene after its fade-in; output in $out"
printf "%-10s %-6s %6s %6s %6s %6s %7s %7s %7s %7s %6s %6s %6s\n" build scene cores main llvmp other \
  "pres/s" "drawn/s" "skip/s" overdraw "RSS" "priv" "anon"
printf "%-10s %-6s %6s %6s %6s %6s %7s %7s %7s %7s %6s %6s %6s\n" "" "" "" "" "" "" "" "" "" "" MB MB MB
n=0
for b in "${builds[@]}"; do
  tag="b$n"
  [ ${#builds[@]} -gt 1 ] || tag=$(basename "$(dirname "$b")")
  echo "$tag = $b" >"$out/$tag.build"
  measure "$b" menu 0 1 "" "$tag" || true
  measure "$b" play 2 4 2/4 "$tag" || true
  measure "$b" menu-w 0 1 "" "$tag" 1 || true
  measure "$b" play-w 2 4 2/4 "$tag" 1 || true
  n=$((n + 1))
done
for f in "$out"/*.build; do cat "$f"; done
if [ ${#builds[@]} -gt 1 ]; then
  for label in menu play; do
    for k in $(seq 1 $((${#builds[@]} - 1))); do
      diff=$(compare -metric AE "$out/b0-$label.png" "$out/b$k-$label.png" "$out/diff-b$k-$label.png" 2>&1 || true)
      echo "screenshot $label: b$k differs from b0 in $diff pixels (diff-b$k-$label.png)"
    done
  done
fi

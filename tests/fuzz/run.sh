#!/bin/bash
# tests/fuzz/run.sh BUILD_DIR: builds the libFuzzer targets with clang (ASan and
# UBSan on), seeds each corpus from the generated data tree when build/run
# exists plus a few small files of our own, and runs every target for a
# bounded time. A crash, leak or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:?usage: tests/fuzz/run.sh BUILD_DIR}
seconds=${FUZZ_SECONDS:-30}
targets=(fuzz_tga fuzz_texture_list fuzz_sprite_file fuzz_map_files fuzz_text_file fuzz_snapshot fuzz_profile fuzz_net_packet)

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DKESTROVE_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
ninja -C "$build" "${targets[@]}"

work=$build/fuzz
rm -rf "$work/seeds"
mkdir -p "$work/artifacts"
for t in "${targets[@]}"; do mkdir -p "$work/corpus/$t" "$work/seeds/$t"; done

# Seeds from the generated tree (small files only, so runs stay quick).
tree=build/run
seed_from() {  # target, find expression...
  local t=$1; shift
  [ -d "$tree" ] || return 0
  local files
  files=$(find "$tree" -type f "$@" -size -200k 2>/dev/null | sort | head -40 || true)
  for f in $files; do cp "$f" "$work/seeds/$t/$(echo "$f" | tr '/' '_')"; done
}
seed_from fuzz_tga -name '*.tga'
seed_from fuzz_texture_list \( -name '*.txd' -o -path '*ata/*.dat' \)
seed_from fuzz_sprite_file -path '*scene/episode*' -name '*.dat'
seed_from fuzz_map_files \( -name '*.bg' -o -name '*.pt' -o -name '*.nde' \)
seed_from fuzz_text_file -path '*scene/episode*' -name '*.txt'

# Our own small seeds, one per shape of each format.
s=$work/seeds
printf '\0\0\n\0\0\0\0\0\0\0\0\0\2\0\1\0\30\0\203\377\0\377\1\2\3' >"$s/fuzz_tga/rle"
printf '\0\0\2\0\0\0\0\0\0\0\0\0\2\0\1\0\40\0\1\2\3\4\5\6\7\10' >"$s/fuzz_tga/raw"
printf '2\n0\nData/a/bg\n3\nData/a/sheet\n' >"$s/fuzz_texture_list/list"
printf '64.0\n32.0\n2\n4\n2\n1\n2\n2\n100\n100\n100\n100\n0\n1\n2\n3\n' >"$s/fuzz_texture_list/layout"
{ printf '3\n1\n0\n0\n1\n1\n0\n2\n3\n'
  for v in 0.1 0.2 0.3 0.4 0.1 0.2 0.05 0.05 0 0 1 0 1 1 0 1; do printf '%s\n' $v; done
  printf '2\n5\n2\n1\n1.0\n-1\n3\n46\n1\n0\n0\n0\n0\n0\n0\n-1\n1.0\n0\n'; } >"$s/fuzz_sprite_file/scene"
printf '2\n2\n0\n0\n40\n1\n480\n0\n502\n1\n' >"$s/fuzz_map_files/map"
printf '1\n0.5\n-0.5\n0\n0\n1\n0.0\n0\n2\n4\n0\n0\n' >"$s/fuzz_map_files/points"
printf '2 1 3 0 1 0 5 A1 B1 97 A2 B2\n' >"$s/fuzz_text_file/texts"
# Datagrams: a role byte, a sender byte, then the packet (little-endian floats).
net_seed() {  # name, role byte, sender byte, values...
  local name=$1 role=$2 from=$3; shift 3
  perl -e 'print pack("C C f<*", @ARGV)' "$role" "$from" "$@" >"$s/fuzz_net_packet/$name"
}
net_seed host_lobby 8 0 8 -135 777 -134 1 -139 0 0 0 -133 0 -128 1 -123 4 -129 -120
net_seed host_slot 0 0 9 -135 777 -137 2 -134 1 -139 0 0 0 -133 4 -128 3 -123 4 -129 -120
net_seed client_join 2 1 5 -136 -134 0 -123 4 -129 -120
net_seed client_play 3 1 15 -136 -134 2 -102 11 27 60 3 0 1 5 1 2 7 3 2 0 -108 1 0 0 0 -107 2 1 29 -1 0 12 101 -122 4 3 -125 5 -126 6 2 -131 7 1 -123 2 -129 -130 0 0 0 0 0.5 1 -140 1 2 0 1 2 0 0 -124 1 0.5 0.5 101 -120
net_seed relayed 13 0 5 -134 3 -119 201 -108 0 0 1 0 -105 -120
{ printf '1\n1\n7\n0\n900000\n1\n0\n0\n-1\n-1\n46\n0\n0\n'; for v in $(seq 1 48); do printf '0\n'; done; printf '1\n0.5\n0.5\n0\n0\n1\n0.0\n905000\n5\n0\n0\n0\n0\n'; } >"$s/fuzz_snapshot/level"

printf '\237\0%s' NAME >"$s/fuzz_profile/name_line"
printf '\1\0%s' 7 >"$s/fuzz_profile/episode_line"
printf '0.5\n0.5\n1280\n800\n32\n0.625\n10\n1\n0\n0\n1\n1\n' >"$s/fuzz_profile/settings"

# Two targets at a time, each for its whole time: a target is one process on
# one core, so a two-core machine runs them in half the wall time.
fuzz_one() {  # target
  local t=$1
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "$build/tests/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 \
      -print_final_stats=0 -artifact_prefix="$work/artifacts/$t-" \
      "$work/corpus/$t" "$work/seeds/$t" 2>"$work/$t.log"; then
    echo "$t: finding, see $work/$t.log and $work/artifacts/" >&2
    tail -40 "$work/$t.log" >&2
    return 1
  fi
  echo "$t: $(grep -E '^Done [0-9]+ runs' "$work/$t.log" | tail -1 || true)"
}
status=0
for ((i = 0; i < ${#targets[@]}; i += 2)); do
  pair=("${targets[@]:i:2}")
  echo "== ${pair[*]} (${seconds}s each)"
  pids=()
  for t in "${pair[@]}"; do
    fuzz_one "$t" &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p" || status=1; done
done
exit $status

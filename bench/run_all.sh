#!/bin/bash
# Every benchmark of the project in one go, for a table of today's figures:
# the Google Benchmark programs and the small drivers built into
# BUILD_DIR/bench, then the real-game scripts (start-up, idle, frame cost).
# Each program's output goes to OUT_DIR/<name>.txt; the machine's core count
# and load are written beside them, as every figure depends on them.
# Usage: bench/run_all.sh [BUILD_DIR] [OUT_DIR]   (defaults: build, BUILD_DIR/bench-out)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
out=${2:-$build/bench-out}
mkdir -p "$out"
out=$(cd "$out" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$out"
fi
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
{ echo "cores: $(nproc)"; echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"; date -u; } > "$out/machine.txt"
E2E_HELPERS_ONLY=1 . "$here/../tests/e2e_lib.sh"
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
failed=0
for prog in "$build"/bench/bench_*; do
  [ -x "$prog" ] || continue
  name=$(basename "$prog")
  echo "== $name"
  # The programs read the generated tree from a run directory of their own
  # (some remove scene snapshots or save settings there).
  rm -rf "$run/$name"
  make_run_dir "$build/run" "$run/$name" || exit 1
  if ! (cd "$run/$name" && "$prog") > "$out/$name.txt" 2>&1; then
    echo "   failed (see $out/$name.txt)"
    failed=1
  fi
done
for script in startup idle frame_cost; do
  echo "== $script.sh"
  args=("$build")
  [ "$script" = frame_cost ] && args=(-o "$out/frame_cost" "$build")
  if ! "$here/$script.sh" "${args[@]}" > "$out/$script.txt" 2>&1; then
    echo "   failed (see $out/$script.txt)"
    failed=1
  fi
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)" >> "$out/machine.txt"
exit $failed

#!/bin/bash
# Kestrove set-up on a fresh Debian machine (run as root).
#   ./setup.sh play   install what is missing, build, generate the data tree, start the game
#   ./setup.sh test   the same, then run every test (also under the sanitizers)
set -euo pipefail
cd "$(dirname "$0")"
what=${1:-play}

packages=(build-essential cmake ninja-build pkg-config git
  libsdl2-dev libgl-dev libgl1-mesa-dri libopenal-dev libopenal1 libsndfile1-dev
  libfreetype-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev xvfb xauth x11-utils xdotool imagemagick iproute2 util-linux python3 ccache)
# The seconds each phase took, for the CI log.
t0=$SECONDS
phase() {
  echo "== $1: $((SECONDS - t0)) s"
  t0=$SECONDS
}
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi
phase install

jobs=$(nproc)
# Where the machine keeps ccache's cache (~/.cache/ccache) from one run to the
# next, both builds compile little but what changed; paths are hashed from
# the clone's top, so a fresh clone elsewhere finds the same objects (all but
# the test programs': their batch sources name each file by its full path).
# The depend mode takes the compiler's own list of included files instead of
# running the preprocessor once more on every miss: a cold cache costs no
# more than no cache.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
  # The precompiled headers: ccache serves the sources built on them only
  # when it may take the header's defines and time macros as they are.
  export CCACHE_SLOPPINESS=pch_defines,time_macros
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# Both trees keep line tables only: backtraces and sanitizer reports still
# name files and lines, the code is the same, and the compile takes about a
# third less.
# The test programs' own sources in the normal tree carry no line tables: a
# failed check names its file and line itself, and their compile takes less.
# They stay optimised: at -O0 their copies of the shared inline code are the
# ones linked, and the tests ran 40% longer.
normal_flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DKESTROVE_TEST_CXX_FLAGS=-g0)
build() {  # dir, extra cmake args...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
  ninja -C "$dir" -j "$jobs"
}

# The data tree is generated into the build's run directory; regenerated
# whenever the generator binary changes.
generate() {  # build dir
  local dir=$1 run=$1/run
  mkdir -p "$run"
  if [ ! -f "$run/.generated" ] || [ "$dir/kestrove_gen" -nt "$run/.generated" ]; then
    "$dir/kestrove_gen" "$run"
    touch "$run/.generated"
  fi
}

# Process $1 and every process below it back to the normal priority: each
# parent first, so that a child it starts meanwhile inherits that.
unnice_tree() {
  local child
  renice -n 0 -p "$1" >/dev/null 2>&1 || return 0
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do unnice_tree "$child"; done
}

case "$what" in
  play)
    build build "${normal_flags[@]}"
    generate build
    cd build/run && exec ../kestrove
    ;;
  test)
    # For review, not a gate: public functions whose body does nothing.
    python3 tools/check/empty_bodies.py
    python3 tools/check/include_order.py  # includes against the floor order, for review too
    build build "${normal_flags[@]}"
    generate build
    phase "normal build"
    # The games under test render in software; one rasterising thread costs
    # less processor time than a pool of them on a small machine.
    export LP_NUM_THREADS=${LP_NUM_THREADS:-1}
    # One clang tree serves the sanitizer run and the fuzzers: a third full
    # build would cost CI more than the tests themselves. It is built beside
    # the normal tests at the lowest priority: the end-to-end tests wait on
    # the game's pace much of the time, and the build takes the processor
    # time they leave without slowing a game under test. Its unit tests follow
    # there at once, as soon as the normal unit tests have ended (their
    # timings start the longest first); its end-to-end tests wait for the
    # normal ones, so that no two games crowd one lane.
    # The sanitizer's allocator keeps the pages it frees: handing them back
    # and faulting them in again cost the tests a tenth of their time.
    san_env=(env ASAN_OPTIONS=detect_leaks=0:allocator_release_to_os_interval_ms=-1 UBSAN_OPTIONS=print_stacktrace=1)
    mkdir -p build-san/Testing/Temporary
    rm -f build-san/built.rc build-san/build.pid build/unit.done
    (
      start=$SECONDS
      rc=0
      # Only the build at the lowest priority: tests run so on a machine
      # kept busy by others got a sliver of a processor and ran out of time.
      (
        renice -n 19 -p $BASHPID >/dev/null
        echo $BASHPID > build-san/build.pid
        CC=clang CXX=clang++ build build-san -DCMAKE_BUILD_TYPE=Debug -DKESTROVE_SANITIZE=ON \
          -DKESTROVE_FUZZ=ON -DKESTROVE_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
          -DCMAKE_C_FLAGS_DEBUG=-gline-tables-only > build-san/build.log 2>&1 &&
          generate build-san >> build-san/build.log 2>&1
      ) || rc=$?
      echo "(the sanitizer tree built in $((SECONDS - start)) s)" >> build-san/build.log
      echo $rc > build-san/built.rc
      [ $rc -eq 0 ] || exit $rc
      while [ ! -f build/unit.done ]; do sleep 1; done
      [ -f build-san/Testing/Temporary/CTestCostData.txt ] ||
        cp build/Testing/Temporary/CTestCostData.txt build-san/Testing/Temporary/ 2>/dev/null || true
      start=$SECONDS
      rc=0
      # A unit test's limit only catches a hang: the story's whole walk and
      # the campaign's gates take a minute and a half each under the
      # sanitizers on a quiet machine, near twenty minutes on a busy one.
      "${san_env[@]}" tests/own_x.sh \
        ctest --test-dir build-san -LE e2e -j "$jobs" --output-on-failure --timeout 2400 || rc=$?
      echo "(the sanitizer unit tests ran in $((SECONDS - start)) s)"
      exit $rc
    ) > build-san/unit.log 2>&1 &
    san=$!
    # The end-to-end tests (each under an X server of its own) play the real
    # game at its pace in two lanes; the unit tests run beside them a step
    # lower in priority, so a game under test still gets the processor when
    # it needs it and the unit tests take what the games leave. Their X
    # server too picks its display number itself: xvfb-run's guess could
    # take one a game's server is taking at the same moment.
    ctest --test-dir build -L e2e -j "$jobs" --output-on-failure --timeout 300 > build/e2e.log 2>&1 &
    e2e=$!
    tests=0
    # Their limit only catches a hang: the longest take four minutes on a
    # machine kept busy.
    nice -n 10 tests/own_x.sh ctest --test-dir build -LE e2e -j "$jobs" --output-on-failure --timeout 900 || tests=$?
    touch build/unit.done
    wait $e2e || tests=$?
    cat build/e2e.log
    phase "normal tests"
    # No game of ours is left to give way to: the rest of the sanitizer
    # build goes on at the normal priority (at the lowest, beside other
    # work, it crawled).
    [ -f build-san/built.rc ] || [ ! -f build-san/build.pid ] || unnice_tree "$(cat build-san/build.pid)"
    while [ ! -f build-san/built.rc ] && kill -0 $san 2>/dev/null; do sleep 1; done
    built=$(cat build-san/built.rc 2>/dev/null || echo 1)
    cat build-san/build.log
    if [ "$built" -ne 0 ]; then
      wait $san || true
      exit 1
    fi
    phase "sanitizer build, the part left after the normal tests"
    "${san_env[@]}" ctest --test-dir build-san -L e2e -j "$jobs" --output-on-failure --timeout 600 || tests=$?
    wait $san || tests=$?
    cat build-san/unit.log
    [ $tests -eq 0 ] || exit 1
    phase "sanitizer tests"
    FUZZ_SECONDS=${FUZZ_SECONDS:-15} tests/fuzz/run.sh build-san
    phase fuzz
    ;;
  *)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac

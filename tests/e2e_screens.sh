#!/bin/bash
# Screenshots of the screens players read most (menus, lobby, camp screens,
# card table, talk screen), each at 1024 x 768 and 1280 x 1024, some with the
# pointer on an element so that its caption shows. Each screen is entered
# with the bench scene setting; the game must reach it and keep running. The
# pictures are kept in the shot directory for a look:
# e2e_screens_WxH_NAME.png. A fourth argument shoots that screen alone.
set -u
bin=$(realpath "$1")
rundir=$2
shot_dir=$(realpath "$3")
only=${4:-}
E2E_HELPERS_ONLY=1 . "$(dirname "$0")/e2e_lib.sh"
if [ -z "${E2E_SCREENS_DISPLAY:-}" ]; then
  E2E_SCREENS_DISPLAY=1 OWN_X_SCREEN=1280x1024x24 exec "$(dirname "$0")/own_x.sh" "$0" "$@"
fi
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
rundir=$(cd "$rundir" && pwd) || exit 1
run=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$run"' EXIT
make_run_dir "$rundir" "$run" || exit 1
cd "$run" || exit 1
fail() {
  echo "FAIL: $*"
  tail -20 "$run/game.log"
  exit 1
}

# World point to screen pixel in a window of W x H (two units across).
sx() { awk -v x="$1" -v w="$W" 'BEGIN { printf "%d", (x + 1) * w / 2 }'; }
sy() { awk -v y="$1" -v w="$W" -v h="$H" 'BEGIN { printf "%d", h / 2 - y * w / 2 }'; }

# shoot NAME EPISODE/SCENE [X Y]: starts the game in the scene, lets it fade
# in, puts the pointer on world point X Y (in a corner when not given) and
# keeps the screenshot.
shoot() {
  local name=$1 where=$2 x=${3:-} y=${4:-} k
  [ -n "$only" ] && [ "$only" != "$name" ] && return 0
  printf '0.1\n0.1\n%d\n%d\n32\n%s\n10\n0\n0\n0\n1\n1\n' "$W" "$H" \
    "$(awk -v w="$W" -v h="$H" 'BEGIN { print h / w }')" > data/save/zeru.cfg
  rm -f "$run/state"
  KESTROVE_BENCH_SCENE=$where KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
  pid=$!
  local e=${where%/*} s=${where#*/}
  for k in $(seq 1 120); do
    kill -0 $pid 2>/dev/null || fail "the game exited before $name"
    grep -q "episode $e scene $s\$" "$run/state" 2>/dev/null && break
    sleep 0.25
  done
  grep -q "episode $e scene $s\$" "$run/state" 2>/dev/null || fail "$name ($where) never showed"
  if [ -n "$x" ]; then
    xdotool mousemove "$(sx "$x")" "$(sy "$y")"
  else
    xdotool mousemove $((W - 2)) 2
  fi
  sleep 2.5
  kill -0 $pid 2>/dev/null || fail "the game exited on $name"
  import -window root -crop "${W}x${H}+0+0" +repage "$shot_dir/e2e_screens_${W}x${H}_$name.png" 2>/dev/null
  kill -TERM $pid
  for k in $(seq 1 50); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  pid=
}

for size in 1024x768 1280x1024; do
  W=${size%x*}
  H=${size#*x}
  shoot menu 0/1
  shoot menu_tip 0/1 0.83 -0.59
  shoot files 0/2
  shoot files_tip 0/2 -0.25 0.35
  shoot lobby 0/23
  shoot lobby_tip 0/23 0.68 -0.58
  shoot tent 1/25
  shoot tent_tip 1/25 0.76 0.05
  shoot medals 1/24
  shoot medals_tip 1/24 0.47 0.34
  shoot tunnels 1/31
  shoot tunnels_tip 1/31 0.66 0.07
  shoot album 1/18
  shoot stats 1/52
  shoot tent_stats 1/26
  shoot cards 1/4
  shoot talk 1/122
done
echo "PASS; screenshots in $shot_dir"

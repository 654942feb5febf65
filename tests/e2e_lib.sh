# Shared by the end-to-end scripts that play the real game; sourced after
# bin, rundir, shot_dir and e2e_name (the screenshots' prefix) are set. Runs
# the script under an X server of its own, in a run directory of its own (the
# shared pictures and scenes, but its own settings and saves, and scene
# folders of its own for the snapshots a scene change leaves beside the scene
# files), and gives the screen helpers.

# World point to screen pixel on the 1024 x 768 screen (the view is 2 units
# wide and 1.5 high, centred on the camera, which rests at 0 on these screens).
px() { awk -v x="$1" 'BEGIN { printf "%d", (x + 1) * 512 }'; }
py() { awk -v y="$1" 'BEGIN { printf "%d", 384 - y * 512 }'; }
# Mean colour (0..255) of a world rectangle x0 y0 x1 y1 in a screenshot.
mean() {
  local f=$1 x0 y0 x1 y1
  x0=$(px "$2"); y0=$(py "$5"); x1=$(px "$4"); y1=$(py "$3")
  convert "$f" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" -resize 1x1! -format "%[fx:int(r*255)] %[fx:int(g*255)] %[fx:int(b*255)]" info:
}
between() { awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'; }
# A run directory of the game's own at $2 made from the shared one at $1: the
# pictures and scenes linked file by file, so what the game writes or removes
# there (settings, saves, scene snapshots) stays in it.
make_run_dir() {
  local from=$1 to=$2 d
  mkdir -p "$to/data/save" || return 1
  cp -rs "$from/scene" "$to/scene" || return 1
  for d in "$from"/data/*; do
    [ "$(basename "$d")" = save ] || ln -s "$d" "$to/data/$(basename "$d")"
  done
  # The other picture folders (the tunnel boards' and the front end's).
  for d in "$from"/*; do
    case "$(basename "$d")" in scene | data) ;; *) [ -d "$d" ] && ln -s "$d" "$to/$(basename "$d")" ;; esac
  done
  return 0
}
# A script that runs several copies, each with its own display and run
# directory, takes the helpers above only.
[ -n "${E2E_HELPERS_ONLY:-}" ] && return 0

if [ -z "${E2E_OWN_DISPLAY:-}" ]; then
  E2E_OWN_DISPLAY=1 exec "$(dirname "$0")/own_x.sh" "$0" "$@"
fi
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy

rundir=$(cd "$rundir" && pwd) || exit 1
run=$(mktemp -d)
# Only the game's own process: "kill 0" would take the whole process group.
trap '[ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$run"' EXIT
make_run_dir "$rundir" "$run" || exit 1
cd "$run" || exit 1

fail() {
  echo "FAIL: $*"
  [ -f "$run/state" ] && echo "--- state: $(cat "$run/state")"
  echo "--- game output:"
  tail -20 "$run/game.log"
  exit 1
}
# Fast compression: the picture stays lossless, and the default level takes
# half a second of processor time a shot.
shot() { import -window root -quality 10 "$shot_dir/${e2e_name}_$1.png" 2>/dev/null; }
# The game must end within $1 seconds ($2 says what fails when it does not);
# its exit code is left in game_rc.
wait_game_gone() {
  for _ in $(seq 1 $(($1 * 10))); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  kill -0 $pid 2>/dev/null && fail "$2"
  wait $pid
  game_rc=$?
  pid=
}
# Once asked to quit, the game must end cleanly, with exit code 0, within
# 10 s; $1 says what fails when it does not end.
wait_game_end() {
  wait_game_gone 10 "$1"
  [ $game_rc -eq 0 ] || fail "exit code $game_rc"
}
# A termination signal is a quit request.
quit_game() {
  kill -TERM $pid
  wait_game_end "the game did not end on a quit request"
}
# A click as a hand makes it: the button stays down for a few main ticks.
click() {
  xdotool mousemove "$(px "$1")" "$(py "$2")"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
  sleep 0.5
}
# A shorter click, for the talk screens' Skip and Accept, line after line.
quick_click() {
  xdotool mousemove "$(px "$1")" "$(py "$2")"
  sleep 0.15
  xdotool mousedown 1
  sleep 0.08
  xdotool mouseup 1
  sleep 0.2
}
# Waits up to $1 seconds until the named check (a function) passes, taking a
# screenshot named $2 each time.
wait_for() {
  local limit=$1 name=$2 check=$3
  for _ in $(seq 1 $((limit * 2))); do
    kill -0 $pid 2>/dev/null || fail "the game exited while waiting for $name"
    shot "$name"
    if $check "$shot_dir/${e2e_name}_$name.png"; then return 0; fi
    sleep 0.5
  done
  return 1
}
# The scene the game is in, from the state line its frame counters write a
# few times a second when started with KESTROVE_FRAME_STATS="$run/state".
in_scene() { grep -q "episode $1 scene $2\$" "$run/state" 2>/dev/null; }
# Waits up to $3 seconds for scene $1/$2.
wait_scene() {
  for _ in $(seq 1 $(($3 * 4))); do
    kill -0 $pid 2>/dev/null || fail "the game exited while waiting for scene $1/$2"
    in_scene "$1" "$2" && return 0
    sleep 0.25
  done
  return 1
}
# Holds a key until the scene changes to $2/$3 (up to $4 seconds).
walk_into() {
  xdotool keydown "$1"
  wait_scene "$2" "$3" "$4"
  local found=$?
  xdotool keyup "$1"
  return $found
}
# The hero's place "x y" from the state line (-99 -99 without a hero).
hero_at() { awk '{ for (i = 1; i < NF; ++i) { if ($i == "hero_x") x = $(i + 1); if ($i == "hero_y") y = $(i + 1) } }
  END { print (x == "" ? -99 : x), (y == "" ? -99 : y) }' "$run/state" 2>/dev/null; }
# The world point of map cell column or row $1 (a tenth of a unit each, the
# map centred on 0 and 150 cells a side).
cell() { awk -v c="$1" 'BEGIN { printf "%.3f", -7.45 + c * 0.1 }'; }
# The scene "episode scene" from the state line.
state_scene() { awk '{ for (i = 1; i < NF; ++i) if ($i == "episode") print $(i + 1), $(i + 3) }' "$run/state" 2>/dev/null; }
# Walks the hero along one axis ($1: x or y) to the world coordinate $2 by
# the keys $3 (toward larger values) and $4. A held key aims him 0.3 ahead
# and he walks on to that aim once it is let go. So the key is let go when
# he is that far from the goal, and what is left over is done in taps of
# 0.3, each waited out. Answers 0 within $5 (0.15 by default) of the goal, 1
# when he stops getting nearer for 3 seconds, 2 when the scene changes on
# the way.
walk_axis() {
  local axis=$1 goal=$2 up=$3 down=$4 tol=${5:-0.15} start held="" d ad key best=999 stuck=0 taps=0
  start=$(state_scene)
  # A scene still fading in may have no hero yet: a key held then would
  # aim him far off once he stands there.
  for _ in $(seq 1 100); do
    hero_at | awk '{ exit !($1 > -98) }' && break
    [ "$(state_scene)" != "$start" ] && return 2
    kill -0 $pid 2>/dev/null || fail "the game exited while waiting for the hero"
    sleep 0.2
  done
  offset() { hero_at | awk -v a="$axis" -v g="$goal" '{ print g - (a == "x" ? $1 : $2) }'; }
  for _ in $(seq 1 600); do
    kill -0 $pid 2>/dev/null || fail "the game exited while the hero walked"
    if [ "$(state_scene)" != "$start" ]; then
      [ -n "$held" ] && xdotool keyup $held
      return 2
    fi
    d=$(offset)
    ad=$(awk -v d="$d" 'BEGIN { print (d < 0 ? -d : d) }')
    key=$(awk -v d="$d" -v u="$up" -v w="$down" 'BEGIN { print (d > 0 ? u : w) }')
    if awk -v d="$ad" 'BEGIN { exit !(d <= 0.34) }'; then
      [ -n "$held" ] && xdotool keyup $held
      held=""
      sleep 1  # he walks on to the aim and stops
      [ "$(state_scene)" != "$start" ] && return 2
      d=$(offset)
      awk -v d="$d" -v t="$tol" 'BEGIN { exit !(d <= t && d >= -t) }' && return 0
      taps=$((taps + 1))
      [ $taps -le 4 ] || return 1
      xdotool keydown "$(awk -v d="$d" -v u="$up" -v w="$down" 'BEGIN { print (d > 0 ? u : w) }')"
      sleep 0.05
      xdotool keyup "$(awk -v d="$d" -v u="$up" -v w="$down" 'BEGIN { print (d > 0 ? u : w) }')"
      continue
    fi
    if [ "$key" != "$held" ]; then
      [ -n "$held" ] && xdotool keyup $held
      held=$key
      xdotool keydown $held
    fi
    if awk -v d="$ad" -v b="$best" 'BEGIN { exit !(d < b - 0.02) }'; then
      best=$ad
      stuck=0
    else
      stuck=$((stuck + 1))
      if [ $stuck -ge 30 ]; then
        xdotool keyup $held
        return 1
      fi
    fi
    sleep 0.1
  done
  [ -n "$held" ] && xdotool keyup $held
  return 1
}
# Walks the hero to map cell $1 $2 (column, row): first across, then along;
# $3 the nearness asked (0.15 by default).
walk_to() {
  walk_axis x "$(cell "$1")" d a "${3:-0.15}" || return $?
  walk_axis y "$(cell "$2")" w s "${3:-0.15}"
}
# Walks through the cells "c,r c,r ..." in turn; fails naming the cell the
# hero did not reach.
walk_path() {
  local p
  for p in "$@"; do
    walk_to "${p%,*}" "${p#*,}" || fail "the hero did not reach cell $p (at $(hero_at))"
  done
}
# The value of key $1 on the state line.
state_value() { awk -v k="$1" '{ for (i = 1; i < NF; ++i) if ($i == k) { print $(i + 1); exit } }' "$run/state" 2>/dev/null; }
# The map cell "column row" of world point $1 $2 (the inverse of cell).
cell_of() { awk -v x="$1" -v y="$2" 'BEGIN { printf "%d %d\n", (x + 7.5) / 0.1, (y + 7.5) / 0.1 }'; }
# Waits (up to 4 s) until the point under the pointer holds still: within
# 0.005 over two state lines at least 150 ms of the game's time apart, as
# the view's lean settles at the game's pace, not the test's.
pointer_settled() {
  local ms x y last_ms=-1 last_x=0 last_y=0
  for _ in $(seq 1 40); do
    read -r ms x y < <(awk '{ for (i = 1; i < NF; ++i) { if ($i == "ms") m = $(i + 1); if ($i == "pointer_x") x = $(i + 1)
      if ($i == "pointer_y") y = $(i + 1) } } END { print m + 0, x + 0, y + 0 }' "$run/state" 2>/dev/null)
    if [ "$last_ms" -ge 0 ] && [ "$ms" -ge $((last_ms + 150)) ]; then
      awk -v a="$x" -v b="$last_x" -v c="$y" -v d="$last_y" \
        'BEGIN { exit !((a - b) ^ 2 <= 0.000025 && (c - d) ^ 2 <= 0.000025) }' && return 0
      last_ms=$ms last_x=$x last_y=$y
    elif [ "$last_ms" -lt 0 ]; then
      last_ms=$ms last_x=$x last_y=$y
    fi
    sleep 0.1
  done
  return 1
}
# Puts the pointer on world point $1 $2, within $3 (0.03 by default). The
# view leans toward the pointer, by as much again as the pointer is from the
# middle once it has settled (so 231 pixels a unit from the hero); the
# point under the pointer is read back from the state line and the pointer
# moved again, a few times over. Answers 1 when it does not get there.
point_at() {
  local goal_x=$1 goal_y=$2 tol=${3:-0.03} x y dx dy hx hy k
  near() {
    read -r dx dy < <(awk -v gx="$goal_x" -v gy="$goal_y" -v px="$(state_value pointer_x)" -v py="$(state_value pointer_y)" \
      'BEGIN { print gx - px, gy - py }')
    awk -v dx="$dx" -v dy="$dy" -v t="$tol" 'BEGIN { exit !(dx * dx + dy * dy <= t * t) }'
  }
  near && return 0
  read -r hx hy < <(hero_at)
  x=$(awk -v g="$goal_x" -v h="$hx" 'BEGIN { printf "%d", 512 + (g - h) * 231 }')
  y=$(awk -v g="$goal_y" -v h="$hy" 'BEGIN { printf "%d", 384 - (g - h) * 231 }')
  for k in 1 2 3 4 5; do
    x=$(awk -v x="$x" 'BEGIN { printf "%d", (x < 0 ? 0 : (x > 1023 ? 1023 : x)) }')
    y=$(awk -v y="$y" 'BEGIN { printf "%d", (y < 0 ? 0 : (y > 767 ? 767 : y)) }')
    xdotool mousemove "$x" "$y"
    sleep 0.3
    pointer_settled
    near && return 0
    x=$(awk -v x="$x" -v d="$dx" 'BEGIN { printf "%d", x + d * 231 }')
    y=$(awk -v y="$y" -v d="$dy" 'BEGIN { printf "%d", y - d * 231 }')
  done
  return 1
}
# Shoots the nearest standing crate (the state line names it) with what the
# hero holds: the pointer on it, a click a shot, until fewer crates stand
# (up to $1 shots, 16 by default). Answers 1 when the crate still stands.
shoot_nearest_crate() {
  local before
  before=$(state_value crates)
  for _ in $(seq 1 "${1:-16}"); do
    kill -0 $pid 2>/dev/null || fail "the game exited while the hero shot"
    point_at "$(state_value crate_x)" "$(state_value crate_y)" 0.05
    xdotool mousedown 1
    sleep 0.08
    xdotool mouseup 1
    sleep 0.25
    [ "$(state_value crates)" -lt "$before" ] && return 0
  done
  return 1
}
# Walks the hero up to the nearest standing crate, to stand $1 rows (3 by
# default) below it: near enough that the pointer on it stays clear of the
# screen's panels. Answers as walk_to (1 when something stands in the way).
walk_up_to_crate() {
  local c r
  read -r c r < <(cell_of "$(state_value crate_x)" "$(state_value crate_y)")
  walk_to "$c" $((r - ${1:-3}))
}

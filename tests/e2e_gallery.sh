#!/bin/bash
# The shooting gallery with the real game under its own X server. First the
# vehicle's first stage (1/95): its seven bosses rise one at a time at three
# places, and the pointer fires round those places until the stage is
# cleared and the next stage (1/96, under an evening sky) opens. Then the
# ship's first stage (1/8) left alone: its targets fire back until the
# player falls and the game leaves the gallery. Screenshots of each step are kept
# in the shot directory.
set -u
bin=$1
rundir=$2
shot_dir=$3
e2e_name=e2e_gallery
. "$(dirname "$0")/e2e_lib.sh"

# The HUD panel along the bottom: dark brown while a stage runs.
in_gallery() {
  read -r r g b < <(mean "$1" -0.3 -0.68 -0.1 -0.6)
  between "$r" 30 90 && between "$g" 25 75 && between "$b" 10 55
}
# The sky in the upper left corner, as "r g b".
sky() { mean "$1" -0.9 0.5 -0.6 0.7; }
# The next vehicle stage: still the gallery, under another sky.
next_stage() {
  local r g b
  read -r r g b < <(sky "$1")
  in_gallery "$1" && [ $(((r - r0) * (r - r0) + (g - g0) * (g - g0) + (b - b0) * (b - b0))) -gt 900 ]
}
# The stage is lost: the gallery has gone (a cleared ship stage would lead
# to the next gallery stage), and not for the red flash of a hit.
left_gallery() {
  local r g b
  read -r r g b < <(mean "$1" -0.3 -0.68 -0.1 -0.6)
  ! in_gallery "$1" && ! { [ "$r" -gt 150 ] && [ "$g" -lt 40 ] && [ "$b" -lt 40 ]; }
}
# One round of quick clicks at world points x y x y ..., in one xdotool call
# (each press held for a few main ticks).
volley() {
  local args=()
  while [ $# -ge 2 ]; do
    args+=(mousemove "$(px "$1")" "$(py "$2")" mousedown 1 sleep 0.04 mouseup 1 sleep 0.04)
    shift 2
  done
  xdotool "${args[@]}"
}
stop_game() {
  kill -TERM $pid
  for _ in $(seq 1 20); do kill -0 $pid 2>/dev/null || break; sleep 0.5; done
  kill -9 $pid 2>/dev/null
}

# ---- Cleared: the vehicle's first stage ---------------------------------------------------
KESTROVE_BENCH_SCENE=1/95 "$bin" > "$run/game.log" 2>&1 &
pid=$!
wait_for 60 1_vehicle in_gallery || fail "the vehicle's stage never came into view"
win=$(xdotool search --pid $pid | head -1)
[ -n "$win" ] || fail "no window of the game's own"
xdotool windowfocus --sync "$win" 2>/dev/null
read -r r0 g0 b0 < <(sky "$shot_dir/${e2e_name}_1_vehicle.png")
echo "vehicle stage open"
# The centres of the three places the bosses rise at; each needs three hits.
places="-0.74 0.05 0.01 -0.15 0.76 0.05"
cleared=0
for round in $(seq 1 200); do
  volley $places
  [ "$round" = 40 ] && shot 2_shooting
  if [ $((round % 10)) = 0 ]; then
    shot 3_check
    if next_stage "$shot_dir/${e2e_name}_3_check.png"; then cleared=1; break; fi
    in_gallery "$shot_dir/${e2e_name}_3_check.png" || fail "the stage was lost, not cleared"
  fi
done
[ $cleared = 1 ] || fail "the vehicle's stage was not cleared"
echo "stage cleared: the next stage opens"
stop_game

# ---- Lost: the ship, left alone ---------------------------------------------------------
KESTROVE_BENCH_SCENE=1/8 "$bin" > "$run/game.log" 2>&1 &
pid=$!
wait_for 60 4_ship in_gallery || fail "the ship's stage never came into view"
xdotool mousemove "$(px 0)" "$(py 0.6)"
echo "ship open, no shot fired"
wait_for 60 5_lost left_gallery || fail "the player never fell on the ship"
echo "the player fell: the gallery has gone"
stop_game
echo "PASS"

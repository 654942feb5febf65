#!/bin/bash
# The shooting gallery with the real game under its own X server. First the
# vehicle's first stage (1/95): its seven bosses rise one at a time at three
# places, and the pointer fires at each risen one until the stage is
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
# A shot at the target the state line names (a press held for a few main
# ticks), or, while none is up, a pause for the game to raise one. Only the
# targets are shot: a shot gone wide costs a round of the clip and, on a busy
# machine, the time the player is given.
shoot_target() {
  local x y
  read -r x y < <(state_pair target_x target_y)
  if [ "${x%.*}" = -99 ] || [ "${y%.*}" = -99 ]; then
    sleep 0.1
    return
  fi
  xdotool mousemove "$(px "$x")" "$(py "$y")" mousedown 1 sleep 0.04 mouseup 1 sleep 0.04
}
stop_game() {
  kill -TERM $pid
  for _ in $(seq 1 20); do kill -0 $pid 2>/dev/null || break; sleep 0.5; done
  kill -9 $pid 2>/dev/null
}

# ---- Cleared: the vehicle's first stage ---------------------------------------------------
KESTROVE_BENCH_SCENE=1/95 KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
pid=$!
wait_shown 1 95 120 || fail "the vehicle's stage never came on the screen ($(state_scene))"
wait_for 60 1_vehicle in_gallery || fail "the vehicle's stage never came into view"
focus_game
# The stage's sky, faded in.
read -r r0 g0 b0 < <(sky "$shot_dir/${e2e_name}_1_vehicle.png")
echo "vehicle stage open (${SECONDS} s)"
# The bosses rise at three places; each needs three hits. Clearing them
# takes about a minute: 4 minutes of the game's pace (game_ran), or 5 of the
# test's clock, only catch a stage that never ends.
start=$(game_pace)
end=$((SECONDS + 300))
round=0
while :; do
  shoot_target
  round=$((round + 1))
  [ "$round" = 40 ] && shot 2_shooting
  # The state line names the next stage (1/96) as soon as it is asked for;
  # read once a round, as it may be written again between two reads.
  case "$(state_scene)" in
    "1 96") break ;;
    "1 95") ;;
    *) fail "the stage was left for $(state_scene), not cleared" ;;
  esac
  kill -0 $pid 2>/dev/null || fail "the game exited during the vehicle's stage"
  game_ran $start 240000 && fail "the vehicle's stage was not cleared after 4 minutes of the game's pace"
  [ $SECONDS -lt $end ] || fail "the vehicle's stage was not cleared after 5 minutes"
done
wait_shown 1 96 || fail "the next stage never came on the screen"
wait_for 15 3_next_stage next_stage || fail "the next stage does not show its own sky"
echo "stage cleared: the next stage opens (${SECONDS} s)"
stop_game

# ---- Lost: the ship, left alone ---------------------------------------------------------
KESTROVE_BENCH_SCENE=1/8 KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
pid=$!
wait_shown 1 8 120 || fail "the ship's stage never came on the screen ($(state_scene))"
wait_for 60 4_ship in_gallery || fail "the ship's stage never came into view"
xdotool mousemove "$(px 0)" "$(py 0.6)"
echo "ship open, no shot fired (${SECONDS} s)"
left_ship() { ! in_scene 1 8; }
wait_paced 120 left_ship || fail "the player never fell on the ship"
wait_paced 60 settled || fail "the screen after the ship never settled ($(state_scene))"
wait_for 15 5_lost left_gallery || fail "the game left the ship for $(state_scene), which looks like the gallery"
echo "the player fell: the gallery has gone for $(state_scene) (${SECONDS} s)"
stop_game
echo "PASS"

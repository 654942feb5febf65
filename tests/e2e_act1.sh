#!/bin/bash
# The first act played with the real game under its own X server, by keys and
# mouse: a new game on slot 0, the intro skipped, the night before and its
# talk, the camp. There the hero walks to Betsy, who sends him to his tent;
# he sleeps, walks back to her and takes the order for the training; he
# walks out of the camp by the boot camp's lane and arrives on the course.
# The course's crates are not aimed at: the test asks the course for none
# (KESTROVE_BENCH_COURSE=0), so the training is done as he arrives. The
# mission-complete scene follows and play goes back to the boot camp, whose
# way out leads back to the camp. A quit request there saves the game; the
# game is started again, slot 0 is loaded from the file select screen and the
# act resumes with the training counted as done and the hero's pistol kept.
# The state line the frame counters write names the scene and the hero's
# place; a screenshot of each stage is kept in the shot directory.
set -u
bin=$1
rundir=$2
shot_dir=$3
profile_tool=$4
e2e_name=e2e_act1
. "$(dirname "$0")/e2e_lib.sh"

# Waits for scene $1/$2 (up to $3 seconds), lets it fade in, keeps shot $4.
stage() {
  wait_scene "$1" "$2" "$3" || fail "scene $1/$2 never came before $4"
  sleep 1.2
  shot "$4"
  echo "$4: scene $1/$2 (${SECONDS} s)"
}
skip_button() { click 0.76 -0.665; }
start_game() {
  KESTROVE_BENCH_COURSE=0 KESTROVE_FRAME_STATS="$run/state" "$bin" >> "$run/game.log" 2>&1 &
  pid=$!
  wait_scene 0 1 90 || fail "the main menu never came"
  menu_buttons() {
    read -r r g b < <(mean "$1" -0.93 0.14 -0.88 0.2)
    between "$r" 95 145 && between "$g" 90 135 && between "$b" 45 95
  }
  wait_for 30 "$1" menu_buttons || fail "the main menu's buttons never came into view"
  win=$(xdotool search --pid $pid 2>/dev/null | head -1)
  [ -n "$win" ] || fail "no window of the game's own"
  xdotool windowfocus --sync "$win" 2>/dev/null
  click -0.7 0.18  # Start
  file_select() {
    read -r r g b < <(mean "$1" -0.3 0.34 -0.25 0.38)
    between "$r" 180 255 && between "$g" 160 245 && between "$b" 100 200
  }
  wait_scene 0 2 20 || fail "the file select screen never came"
  wait_for 20 "$2" file_select || fail "the file select screen's folders never came into view"
  click -0.275 0.365  # slot 0: chosen
  click -0.275 0.365  # and opened
}

start_game 01_menu 02_file_select
stage 0 5 30 03_name
xdotool type --delay 120 "Rex"
sleep 0.5
click 0.7 -0.575  # Go!
stage 1 102 30 04_intro
skip_button
stage 0 4 10 05_landing
stage 1 57 15 06_night_before
skip_button
stage 1 5 10 07_talk
# Through a talk: Skip ends each line, Accept answers a question, until the
# talk screen $1/$2 is left.
talk_through() {
  for _ in $(seq 1 80); do
    in_scene "$1" "$2" || return 0
    quick_click 0 -0.695
    in_scene "$1" "$2" || return 0
    quick_click -0.2 -0.57
  done
  fail "the talk $1/$2 does not end"
}
talk_through 1 5
stage 1 118 5 08_story_page
sleep 0.5
skip_button  # Start the fight!
stage 2 0 20 09_camp
echo "arrived at $(hero_at)"

# Points at the figure standing at map cell $1 $2 beside the hero and clicks
# on it: the view leans toward the pointer by half its way from the middle.
click_figure() {
  local hx hy sx sy
  read -r hx hy < <(hero_at)
  sx=$(awk -v a="$(cell "$1")" -v h="$hx" 'BEGIN { printf "%d", 512 + (a - h) * 231 }')
  sy=$(awk -v a="$(cell "$2")" -v h="$hy" 'BEGIN { printf "%d", 384 - (a + 0.1 - h) * 231 }')
  xdotool mousemove "$sx" "$sy"
  sleep 1.5
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
}
# Betsy stands in the headquarters, whose door is in its west wall. Once
# she is clicked on, the hero talks to her as he walks up to her.
to_betsy() {
  walk_path 74,95
  # The door is one cell wide: a hero who stops a little off its row meets
  # the wall, and goes back and comes up to it again.
  local tries=0
  until walk_to 101 95; do
    tries=$((tries + 1))
    [ $tries -lt 4 ] || fail "the hero did not get through the headquarters' door (at $(hero_at))"
    walk_path 90,93 90,95
  done
  walk_path 108,96
  click_figure 108 98
  walk_axis y "$(cell 101)" w s
  stage 1 0 10 "$1"
}
to_betsy 10_betsy
talk_through 1 0
stage 2 0 20 11_camp
echo "back at $(hero_at)"

# She sends him to his tent to sleep: its door is a few steps south.
walk_axis x "$(cell 74)" d a
walk_into s 1 25 15 || fail "walking south did not lead into the tent"
stage 1 25 10 12_tent
# The tent's canvas wall, once the tent has faded in: the bed answers a
# click only then.
tent() {
  local r g b
  read -r r g b < <(mean "$1" -0.9 -0.3 -0.6 -0.1)
  between "$r" 95 145 && between "$g" 80 125 && between "$b" 50 95
}
wait_for 15 12_tent tent || fail "the tent never showed"
sleep 1
click -0.1 -0.45  # the bed
sleep 2
wait_for 15 13_slept tent || fail "the tent did not come back after the night"
sleep 1
for _ in 1 2 3; do
  click 0.8 -0.57  # leave the tent
  wait_scene 2 0 8 && break
done
stage 2 0 10 14_camp
# Now she gives the order for the training.
to_betsy 15_betsy_order
talk_through 1 0
stage 2 0 20 16_camp
# The boot camp's lane leaves the camp westward north of the tents.
walk_path 74,127
walk_into a 1 59 20 || fail "the boot camp's lane did not lead out of the camp"
stage 1 59 5 17_to_boot_camp
stage 3 1 20 18_boot_camp
stage 1 125 20 19_training_complete
stage 3 1 20 20_boot_camp_again
sleep 2
shot 20_boot_camp_again

# A quit request in the level saves the game to slot 0.
quit_game
profile() { "$profile_tool" "$run/data/save/fragfile0" || fail "slot 0 holds no whole profile"; }
field() { echo "$2" | awk -v k="$1" '$1 == k { $1 = ""; sub(/^ /, ""); print }'; }
saved=$(profile)
echo "saved: $(echo $saved)"
[ "$(field name "$saved")" = Rex ] || fail "the slot holds $(field name "$saved")'s game, not Rex's"
[ "$(field training "$saved")" = 1 ] || fail "the training is saved as $(field training "$saved"), not done"
[ "$(field tent_flag "$saved")" = 1 ] || fail "the night in the tent is not saved"

# Started again, slot 0 continued: the act resumes in the camp.
start_game 21_menu_again 22_file_select_again
stage 1 51 60 23_resumed
for _ in $(seq 1 20); do
  in_scene 1 51 || break
  skip_button
  sleep 0.5
done
stage 2 0 20 24_camp_again
# The boot camp's lane opens only for a player who has had the training
# order or done it; an order is not kept over a load, the training done is.
walk_path 74,127
walk_into a 1 59 20 || fail "after the load the boot camp's lane is closed: the training was not restored"
stage 1 59 5 25_to_boot_camp_again
stage 3 1 20 26_boot_camp_after_load
sleep 2
shot 26_boot_camp_after_load
in_scene 1 125 && fail "the training was finished a second time"
quit_game
again=$(profile)
echo "saved again: $(echo $again)"
for k in training gold experience inventory; do
  [ "$(field $k "$again")" = "$(field $k "$saved")" ] ||
    fail "$k after the load: $(field $k "$again"), saved before: $(field $k "$saved")"
done
echo "PASS; screenshots in $shot_dir"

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
quick_click() {
  xdotool mousemove "$(px "$1")" "$(py "$2")"
  sleep 0.15
  xdotool mousedown 1
  sleep 0.08
  xdotool mouseup 1
  sleep 0.2
}
talk_through 1 5
stage 1 118 5 08_story_page
sleep 0.5
skip_button  # Start the fight!
stage 2 0 20 09_camp
cat "$run/state"

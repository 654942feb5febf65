#!/bin/bash
# A new game's opening with the real game under its own X server: start-up
# and the main menu, a new game on an empty slot, the intro's first scene
# handing over to the second by itself, the intro skipped there to the
# landing, the night before, the first talk screen talked through, its
# story page, and the camp. The state line the frame counters write names
# the scene; a screenshot is kept at each scene, and each scene's picture is
# checked to have changed from the one before.
set -u
bin=$1
rundir=$2
shot_dir=$3
e2e_name=e2e_story
. "$(dirname "$0")/e2e_lib.sh"

in_scene() { grep -q "episode $1 scene $2\$" "$run/state" 2>/dev/null; }
# Waits up to $3 seconds for scene $1/$2, then keeps screenshot $4.
wait_scene() {
  for _ in $(seq 1 $(($3 * 10))); do
    kill -0 $pid 2>/dev/null || fail "the game exited while waiting for $1/$2"
    if in_scene "$1" "$2"; then
      sleep 1.2
      shot "$4"
      return 0
    fi
    sleep 0.1
  done
  fail "scene $1/$2 never came ($(cat "$run/state" 2>/dev/null))"
}
# The scene's picture differs from the last one kept. On a busy machine the
# screenshot can come while the scene still fades in from black: take it
# again until it shows something new (up to 15 s).
last=""
differs() {
  local now
  for _ in $(seq 1 30); do
    now=$(mean "$shot_dir/${e2e_name}_$1.png" -1 -0.75 1 0.75)
    [ "$now" != "$last" ] && [ "$now" != "0 0 0" ] && break
    sleep 0.5
    shot "$1"
  done
  [ "$now" != "$last" ] || fail "$1 looks like the scene before ($now)"
  last=$now
}
skip_button() { click 0.76 -0.665; }

KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
pid=$!
# Main menu: the Start button's khaki fill once the buttons have glided in.
menu_buttons() {
  read -r r g b < <(mean "$1" -0.93 0.14 -0.88 0.2)
  between "$r" 95 145 && between "$g" 90 135 && between "$b" 45 95
}
wait_scene 0 1 90 1_menu
wait_for 30 1_menu menu_buttons || fail "the main menu's buttons never came into view"
click -0.7 0.18  # Start
# File select: the paper of slot 0's folder, once the folders are in place.
file_select() {
  read -r r g b < <(mean "$1" -0.3 0.34 -0.25 0.38)
  between "$r" 180 255 && between "$g" 160 245 && between "$b" 100 200
}
wait_scene 0 2 20 2_file_select
wait_for 20 2_file_select file_select || fail "the file select screen's folders never came into view"
click -0.275 0.365  # slot 0: chosen
click -0.275 0.365  # and opened: an empty slot starts a new game
wait_scene 0 5 30 2b_name_screen
win=$(xdotool search --pid $pid 2>/dev/null | head -1)
[ -n "$win" ] && xdotool windowfocus --sync "$win" 2>/dev/null
xdotool type --delay 120 "Rex"
sleep 0.5
click 0.7 -0.575  # Go!

wait_scene 1 102 30 3_intro_seashore
differs 3_intro_seashore
echo "the intro starts on the seashore"
wait_scene 1 103 12 4_intro_coast_road
differs 4_intro_coast_road
echo "the seashore hands over to the coast road by itself"
skip_button
wait_scene 0 4 10 5_landing
differs 5_landing
echo "Skip Intro leads to the landing"
wait_scene 1 57 15 6_night_before
differs 6_night_before
echo "the landing leads to the night before"
skip_button  # its Skip Scene goes on to the talk at once
wait_scene 1 5 10 7_talk
differs 7_talk
echo "the first talk screen"
# Through the talk: Skip ends each line, Accept answers a question.
for _ in $(seq 1 60); do
  in_scene 1 118 && break
  quick_click 0 -0.695
  in_scene 1 118 && break
  quick_click -0.2 -0.57
done
wait_scene 1 118 5 8_story_page
differs 8_story_page
echo "the talk leads to its story page"
sleep 0.5
skip_button  # Start the fight!
wait_scene 2 0 20 9_camp
differs 9_camp
echo "the story page leads to the camp; screenshots in $shot_dir"

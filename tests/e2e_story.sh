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

# Every state line's scene, whether a change is pending and whether it is
# settled ("episode scene changing settled"), kept by a watcher from the
# start. A scene that goes on by itself (the intro's pictures, the landing,
# the night before) may come and go between two looks of a busy test, and on
# a busy machine its fade-in, slower when the game draws fewer frames, may
# take most of the few seconds of the game's clock it lasts: the state lines
# tell that it came.
watcher=
trap '[ -n "$watcher" ] && kill "$watcher" 2>/dev/null; [ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; rm -rf "$run"' EXIT
(while :; do state_values episode scene changing settled >> "$run/seen"; sleep 0.1; done) &
watcher=$!
# Scene $1/$2 was asked for (a state line named it), or was loaded (named
# with no change pending).
named() { grep -q "^$1 $2 " "$run/seen" 2>/dev/null; }
came() { grep -q "^$1 $2 0 " "$run/seen" 2>/dev/null; }
# Scene $1/$2 is on the screen, as one line read says; its count of scene
# changes is kept in shown_changes.
shown_at() {
  local e s changes changing settled
  read -r e s changes changing settled < <(state_values episode scene changes changing settled)
  [ "$e $s $changing $settled" = "$1 $2 0 1" ] && shown_changes=$changes
}
# Scene $1/$2 is on the screen, or it came and the game has gone on from it.
shown_or_gone() { shown_at "$1" "$2" || { came "$1" "$2" && ! in_scene "$1" "$2"; }; }
# Waits up to $3 seconds for scene $1/$2 on the screen, then keeps
# screenshot $4.
arrive() {
  wait_shown "$1" "$2" "$3" || fail "scene $1/$2 never came on the screen ($(cat "$run/state" 2>/dev/null))"
  shot "$4"
}
# As arrive, for a scene that goes on by itself: screenshot $4 is taken as
# soon as a line shows the scene on the screen, and kept as its picture when
# a line written after the shot still shows it, with no change between. One
# that came and went on by itself before the test could look is told, and
# answers 1: there is no picture of it to check.
arrive_passing() {
  shown_changes=
  wait_paced "$3" shown_or_gone "$1" "$2" || fail "scene $1/$2 never came on the screen ($(cat "$run/state" 2>/dev/null))"
  if [ -n "$shown_changes" ]; then
    shot "$4"
    game_wait 1
    state_is episode="$1" scene="$2" changes="$shown_changes" changing=0 settled=1 && return 0
    echo "(scene $1/$2 went on by itself while the test looked at it)"
    return 1
  fi
  came "$1" "$2" || fail "scene $1/$2 never came on the screen ($(cat "$run/state" 2>/dev/null))"
  echo "(scene $1/$2 came and went on by itself before the test could look at it)"
  return 1
}
# The scene's picture differs from the last one kept (and is not black).
last=""
differs() {
  local now
  now=$(mean "$shot_dir/${e2e_name}_$1.png" -1 -0.75 1 0.75)
  [ "$now" != "$last" ] && [ "$now" != "0 0 0" ] || fail "$1 looks like the scene before ($now)"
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
arrive 0 1 90 1_menu
wait_for 30 1_menu menu_buttons || fail "the main menu's buttons never came into view"
act_until "click -0.7 0.18" "in_scene 0 2" || fail "Start did not lead to the file select screen"
# File select: the paper of slot 0's folder, once the folders are in place.
file_select() {
  read -r r g b < <(mean "$1" -0.3 0.34 -0.25 0.38)
  between "$r" 180 255 && between "$g" 160 245 && between "$b" 100 200
}
arrive 0 2 30 2_file_select
wait_for 20 2_file_select file_select || fail "the file select screen's folders never came into view"
# Slot 0 chosen by the first click and opened by the second: an empty slot
# starts a new game. Two clicks a busy game reads as one only choose it:
# the pair goes again.
act_until "click -0.275 0.365; click -0.275 0.365" "in_scene 0 5" || fail "slot 0 did not open the name screen"
arrive 0 5 30 2b_name_screen
focus_game
type_text Rex || fail "the name field holds $(state_value typed), not Rex"
# Go! again while no state line has named the intro (it may have gone on
# to its second picture by the time the test looks).
act_until "click 0.7 -0.575" "named 1 102" || fail "Go! did not start the intro"

arrive_passing 1 102 30 3_intro_seashore && differs 3_intro_seashore
echo "the intro starts on the seashore"
arrive_passing 1 103 30 4_intro_coast_road && differs 4_intro_coast_road
echo "the seashore hands over to the coast road by itself"
# Skip Intro, again while the click has not taken (the intro may go on to
# its next picture meanwhile, which has the button too).
act_until "skip_button" "named 0 4" 8 6 || fail "Skip Intro did not lead to the landing ($(state_scene))"
arrive_passing 0 4 30 5_landing && differs 5_landing
echo "Skip Intro leads to the landing"
arrive_passing 1 57 30 6_night_before && differs 6_night_before
echo "the landing leads to the night before"
# Its Skip Scene goes on to the talk at once.
act_until "skip_button" "in_scene 1 5" || fail "Skip Scene did not lead to the talk"
arrive 1 5 30 7_talk
differs 7_talk
echo "the first talk screen"
# Through the talk: Skip ends each line, Accept answers a question, the two
# in turn until the story page is asked for (up to 90 s of the game's pace).
talked_through() {
  in_scene 1 118 && return 0
  quick_click 0 -0.695
  in_scene 1 118 && return 0
  quick_click -0.2 -0.57
  in_scene 1 118
}
wait_paced 90 talked_through || fail "the talk did not lead to its story page ($(state_scene))"
arrive 1 118 30 8_story_page
differs 8_story_page
echo "the talk leads to its story page"
act_until "skip_button" "in_scene 2 0" || fail "Start the fight! did not lead to the camp"
arrive 2 0 30 9_camp
differs 9_camp
echo "the story page leads to the camp; screenshots in $shot_dir"

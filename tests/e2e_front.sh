#!/bin/bash
# The front end by mouse, with the real game under its own X server: start-up
# leads to the main menu and its buttons glide into view; Start opens the
# file select screen, a slot clicked twice opens the name screen; a name is
# typed, the control scheme and the difficulty are chosen (what Go! starts
# is e2e_story's); then Back, Back and Quit leave the game with exit code 0,
# its settings saved. Screenshots of each step are kept in the shot directory.
set -u
bin=$1
rundir=$2
shot_dir=$3
e2e_name=e2e_front
. "$(dirname "$0")/e2e_lib.sh"
# Share of the rectangle's pixels in the selected-frame green.
green() {
  local f=$1 x0 y0 x1 y1
  x0=$(px "$2"); y0=$(py "$5"); x1=$(px "$4"); y1=$(py "$3")
  convert "$f" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" -fuzz 12% -fill black +opaque "rgb(120,230,120)" \
    -fill white -opaque "rgb(120,230,120)" -colorspace Gray -format "%[fx:mean]" info:
}

# Main menu: the Start button's khaki fill and the Quit button's red fill.
menu_buttons() {
  read -r r g b < <(mean "$1" -0.93 0.14 -0.88 0.2)
  between "$r" 95 145 && between "$g" 90 135 && between "$b" 45 95 || return 1
  read -r r g b < <(mean "$1" -0.93 -0.42 -0.88 -0.36)
  between "$r" 105 160 && between "$g" 30 75 && between "$b" 20 65
}
# File select: the paper of slot 0's folder.
file_select() {
  read -r r g b < <(mean "$1" -0.3 0.34 -0.25 0.38)
  between "$r" 180 255 && between "$g" 160 245 && between "$b" 100 200
}
# Name screen: its Back button's khaki fill bottom left, the dark board above it.
name_screen() {
  read -r r g b < <(mean "$1" -0.93 -0.6 -0.9 -0.57)
  between "$r" 95 145 && between "$g" 90 135 && between "$b" 45 95 || return 1
  read -r r g b < <(mean "$1" -0.9 0.4 -0.7 0.5)
  between "$g" 20 110
}

KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
pid=$!

wait_shown 0 1 120 || fail "the main menu never came ($(state_scene))"
wait_for 90 1_menu menu_buttons || fail "the main menu's buttons never came into view"
echo "main menu with its buttons"

act_until "click -0.7 0.18" "in_scene 0 2" || fail "Start did not open the file select screen"
wait_shown 0 2 || fail "the file select screen never came on the screen"
wait_for 20 2_file_select file_select || fail "the file select screen does not show its folders"
echo "file select"

# Slot 0 chosen by the first click and opened by the second: an empty slot
# starts a new game. Two clicks a busy game reads as one only choose it.
act_until "click -0.275 0.365; click -0.275 0.365" "in_scene 0 5" || fail "the empty slot did not open the name screen"
wait_shown 0 5 || fail "the name screen never came on the screen"
wait_for 20 3_name_screen name_screen || fail "the name screen does not show its board"
echo "name screen"

focus_game
xdotool mousemove "$(px 0.8)" "$(py -0.1)"
game_wait 300
shot 4_before_name
before=$(mean "$shot_dir/e2e_front_4_before_name.png" -0.07 0.24 0.03 0.32)
type_text Rex || fail "the name field holds $(state_value typed), not Rex"
# What the state line says the field holds is drawn by the next frames.
game_wait 300
shot 5_name
after=$(mean "$shot_dir/e2e_front_5_name.png" -0.07 0.24 0.03 0.32)
[ "$before" != "$after" ] || fail "the typed name does not show (field $before before, $after after)"
echo "name typed"

# Mouse only and easy are chosen; the defaults were mouse and keys, normal.
# Each is clicked again while its frame does not show green.
mouse_only() { between "$(green "$1" -0.5 0.0 -0.1 0.1)" 0.01 1; }
easy() { between "$(green "$1" -0.5 -0.2 -0.1 -0.1)" 0.01 1; }
# Looked at with the pointer away, so that no caption covers the frames.
away_seen() {
  xdotool mousemove "$(px 0.8)" "$(py -0.1)"
  game_wait 300
  seen "$1" "$2"
}
act_until "click -0.3 0.05" "away_seen 6_mouse_only mouse_only" || fail "mouse only does not show as chosen"
act_until "click -0.3 -0.15" "away_seen 6_choices easy" || fail "easy does not show as chosen"
f="$shot_dir/e2e_front_6_choices.png"
mouse_only "$f" || fail "mouse only does not show as chosen"
between "$(green "$f" -0.05 0.0 0.35 0.1)" 0 0.002 || fail "mouse and keys still shows as chosen"
easy "$f" || fail "easy does not show as chosen"
between "$(green "$f" -0.05 -0.2 0.35 -0.1)" 0 0.002 || fail "normal still shows as chosen"
echo "scheme and difficulty chosen"

act_until "click -0.79 -0.585" "in_scene 0 2" || fail "Back did not return to the file select screen"
wait_shown 0 2 || fail "the file select screen never came on the screen again"
wait_for 20 9_file_select_again file_select || fail "the file select screen does not show its folders again"
act_until "click 0.54 -0.575" "in_scene 0 1" || fail "Back did not return to the main menu"
wait_shown 0 1 || fail "the main menu never came on the screen again"
wait_for 60 10_menu_again menu_buttons || fail "the main menu's buttons never came into view again"
act_until "click -0.7 -0.38" game_gone 20 3 || fail "Quit did not end the game"
wait_game_end "Quit did not end the game"
[ -s "$run/data/save/zeru.cfg" ] || fail "the settings were not saved on quitting"
echo "quit with exit code 0, settings saved; screenshots in $shot_dir"

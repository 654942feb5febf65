#!/bin/bash
# Starts the real game under the X server, waits until the start-up scene has
# led on to the main menu (its view come to rest, its buttons in view under
# the sky), keeps the screenshot, then presses Escape and expects the game to
# quit with exit code 0.
set -u
bin=$1
rundir=$2
shot_dir=$3
e2e_name=e2e_menu
# Its own X server (windows of tests running beside it must not take the
# keyboard focus) and its own run directory (the game saves its settings
# on quitting).
. "$(dirname "$0")/e2e_lib.sh"
KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
pid=$!
shot="$shot_dir/e2e_menu.png"
# The start-up scene and the logo scene lead on to the menu by themselves.
wait_shown 0 1 120 || fail "the main menu never came on the screen ($(state_scene))"
# The menu's view glides down from the clouds and comes to rest with the
# buttons at the left and the sky above them: the Start button's khaki fill,
# the Quit button's red and the sky in the top left corner, each looked at
# where it stands at rest. Nothing that moves by itself comes there: the leaf
# falls and swings right of x -0.38 (at any pace the game ticks), the walking
# figure, the sergeant, the dog, the flag and the bullet holes' puffs stay
# right of x -0.2, the logo plays in its own box (x -0.55 to 0.55), the
# clouds drift above the resting view (y 0.95 and higher), and the pointer
# rests mid-screen where the X server put it. The buttons come only once the
# figure has walked in; a view still gliding shows sky or hills where they
# stand.
start_fill=- quit_fill=- sky=-
menu_showing() {
  import -window root -quality 10 "$shot" 2>/dev/null || return 1
  start_fill=$(mean "$shot" -0.93 0.14 -0.88 0.2)
  quit_fill=$(mean "$shot" -0.93 -0.42 -0.88 -0.36)
  sky=$(mean "$shot" -0.95 0.45 -0.6 0.72)
  local r g b
  read -r r g b <<< "$start_fill"
  between "$r" 95 145 && between "$g" 90 135 && between "$b" 45 95 || { sleep 0.4; return 1; }
  read -r r g b <<< "$quit_fill"
  between "$r" 105 160 && between "$g" 30 75 && between "$b" 20 65 || { sleep 0.4; return 1; }
  read -r r g b <<< "$sky"
  [ "$b" -ge 170 ] && [ $((b - r)) -ge 60 ] || { sleep 0.4; return 1; }
}
wait_paced 30 menu_showing || fail "the main menu never showed (Start $start_fill, Quit $quit_fill, sky $sky)"
echo "main menu reached; screenshot in $shot"
focus_game
act_until "xdotool key Escape" game_gone 20 3 || fail "Escape did not quit"
wait_game_end "Escape did not quit"
echo "exit code 0"

#!/bin/bash
# Starts the real game under the X server, waits until the start-up scene has
# led on to the main menu (its sky fills the screen), keeps the screenshot,
# then presses Escape and expects the game to quit with exit code 0.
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
r=- g=- b=- bright=-
menu_showing() {
  sleep 0.4
  import -window root -quality 10 "$shot" 2>/dev/null || return 1
  # Mean red, green, blue of the frame, 0..1.
  read -r r g b < <(convert "$shot" -resize 64x48! -format "%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]" info:)
  # The menu's sky fills the frame and, once it has faded in, its bright
  # clouds stand out of it.
  bright=$(convert "$shot" -colorspace Gray -threshold 85% -format "%[fx:mean]" info:)
  awk -v r="$r" -v b="$b" -v w="$bright" 'BEGIN { exit !(b > 0.4 && b > r + 0.15 && w > 0.02) }'
}
wait_paced 30 menu_showing || fail "the main menu never showed (last means: $r $g $b, bright $bright)"
echo "main menu reached; screenshot in $shot"
focus_game
act_until "xdotool key Escape" game_gone 20 3 || fail "Escape did not quit"
wait_game_end "Escape did not quit"
echo "exit code 0"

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
"$bin" > "$run/game.log" 2>&1 &
pid=$!
shot="$shot_dir/e2e_menu.png"
reached=""
# The start-up scene, the logo scene and the menu's fade-in take a few seconds.
for _ in $(seq 1 240); do
  sleep 0.5
  kill -0 $pid 2>/dev/null || fail "the game exited early"
  import -window root -quality 10 "$shot" 2>/dev/null || continue
  # Mean red, green, blue of the frame, 0..1.
  read -r r g b < <(convert "$shot" -resize 64x48! -format "%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]" info:)
  # The menu's sky fills the frame and, once it has faded in, its bright
  # clouds stand out of it.
  bright=$(convert "$shot" -colorspace Gray -threshold 85% -format "%[fx:mean]" info:)
  if awk -v r="$r" -v b="$b" -v w="$bright" 'BEGIN { exit !(b > 0.4 && b > r + 0.15 && w > 0.02) }'; then
    reached=1
    break
  fi
done
[ -n "$reached" ] || fail "the main menu never showed (last means: $r $g $b, bright $bright)"
echo "main menu reached; screenshot in $shot"
win=$(xdotool search --pid "$pid" | head -1)
[ -n "$win" ] && xdotool windowfocus --sync "$win" 2>/dev/null
xdotool key Escape
wait_game_end "Escape did not quit"
echo "exit code 0"

#!/bin/bash
# Full screen and back by F1 in a level, the game windowed at 1024 x 768 on a
# 1280 x 1024 screen: after each press the game still runs and presents
# frames of the new size, and it ends cleanly on a quit request. The
# screenshots of both modes are kept.
set -u
bin=$1
rundir=$2
shot_dir=$3
e2e_name=e2e_fullscreen
# A screen larger than the window, so full screen changes the size.
if [ -z "${E2E_OWN_DISPLAY:-}" ]; then
  E2E_OWN_DISPLAY=1 OWN_X_SCREEN=1280x1024x24 exec "$(dirname "$0")/own_x.sh" "$0" "$@"
fi
. "$(dirname "$0")/e2e_lib.sh"

# Windowed, 1024 x 768, at the screen's corner.
printf '0.5\n0.5\n1024\n768\n32\n0.75\n10\n0\n0\n0\n1\n0\n' > "$run/data/save/zeru.cfg"
KESTROVE_BENCH_SCENE=2/0 KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
pid=$!
wait_shown 2 0 120 || fail "the level did not come ($(state_scene))"
win=$(xdotool search --pid $pid --name '^Kestrove' | head -1)
[ -n "$win" ] || fail "no window of the game's own"

# Waits up to 20 s of the game's pace (wait_paced) until the game presents
# frames of $1 pixels.
presents_at() {
  wait_paced 20 presenting "$1" "$(state_value presented)"
}
# Frames of $1 pixels, more than 3 frames after frame $2.
presenting() {
  local screen presented
  read -r screen presented < <(state_values screen presented)
  [ "$screen" = "$1" ] && [ "$presented" -gt "$(($2 + 3))" ]
}
# Mean grey level of the 1024 x 768 top-left corner of screenshot $1.
lit_of() { convert "$shot_dir/${e2e_name}_$1.png" -crop 1024x768+0+0 -colorspace Gray -format "%[fx:mean]" info:; }
# Shoots $1 until the picture is lit (not a black or empty frame), up to
# $2 half seconds of the game's pace (wait_paced); the last mean is left in
# $lit.
shot_lit() {
  wait_paced $((($2 + 1) / 2)) lit_shot "$1"
}
lit_shot() {
  shot "$1"
  lit=$(lit_of "$1")
  awk -v m="$lit" 'BEGIN { exit !(m > 0.05) }' && return 0
  sleep 0.4
  return 1
}
presents_at $((1024 * 768)) || fail "the windowed game presents no frames"
# The level fades in from black; on a busy machine that takes seconds, so
# F1 waits for the lit picture: a dark shot after it is then the mode change's.
shot_lit 01_windowed 40 || fail "the windowed level is never drawn lit"

for k in 1 2; do
  [ $k = 1 ] && size=$((1280 * 1024)) && name=02_full_screen
  [ $k = 2 ] && size=$((1024 * 768)) && name=03_windowed_again
  # F1 again only while no frame of the new size has come: a second press
  # taken would turn the mode back.
  for press in 1 2 3; do
    xdotool windowfocus --sync "$win" 2>/dev/null
    xdotool key --window "$win" F1
    presents_at $size && break
    [ $press -lt 3 ] || fail "after F1 number $k no frames of $size pixels ($(cat "$run/state"))"
    echo "(F1 number $k, press $press: no frames of $size pixels yet)"
  done
  # The picture covers the window again within a few frames: not a black
  # or empty frame.
  game_wait 300
  shot_lit $name 10 || fail "after F1 number $k the screen stays dark (mean $lit)"
  echo "F1 number $k: frames of $size pixels"
done
# Xlib's own report, or ours of an error the game went on past.
grep -qi "X Error" "$run/game.log" && fail "X errors in the game's output"
quit_game
echo "exit code 0"

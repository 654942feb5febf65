#!/bin/bash
# Starts the real game under the X server, waits until the start-up scene has
# led on to the main menu (its sky fills the screen), keeps the screenshot,
# then presses Escape and expects the game to quit with exit code 0.
set -u
bin=$1
rundir=$2
shot_dir=$3
cd "$rundir" || exit 1
# Its own X server: windows of tests running beside it must not take the
# keyboard focus.
if [ -z "${E2E_OWN_DISPLAY:-}" ]; then
  E2E_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
"$bin" &
pid=$!
trap 'kill -9 $pid 2>/dev/null' EXIT
shot="$shot_dir/e2e_menu.png"
reached=""
# The start-up scene, the logo scene and the menu's fade-in take a few seconds.
for _ in $(seq 1 240); do
  sleep 0.5
  kill -0 $pid 2>/dev/null || { echo "game exited early"; exit 1; }
  import -window root "$shot" 2>/dev/null || continue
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
[ -n "$reached" ] || { echo "the main menu never showed (last means: $r $g $b, bright $bright)"; exit 1; }
echo "main menu reached; screenshot in $shot"
win=$(xdotool search --name Kestrove | head -1)
[ -n "$win" ] && xdotool windowfocus --sync "$win" 2>/dev/null
xdotool key Escape
for _ in $(seq 1 300); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 $pid 2>/dev/null; then echo "Escape did not quit"; exit 1; fi
wait $pid
rc=$?
trap - EXIT
echo "exit code $rc"
[ $rc -eq 0 ]

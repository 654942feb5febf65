# Shared by the end-to-end scripts that play the real game by mouse; sourced
# after bin, rundir, shot_dir and e2e_name (the screenshots' prefix) are set. Runs the script under an X server
# of its own, in a run directory of its own (the shared pictures and scenes,
# but its own settings and saves), and gives the screen helpers.

# World point to screen pixel on the 1024 x 768 screen (the view is 2 units
# wide and 1.5 high, centred on the camera, which rests at 0 on these screens).
px() { awk -v x="$1" 'BEGIN { printf "%d", (x + 1) * 512 }'; }
py() { awk -v y="$1" 'BEGIN { printf "%d", 384 - y * 512 }'; }
# Mean colour (0..255) of a world rectangle x0 y0 x1 y1 in a screenshot.
mean() {
  local f=$1 x0 y0 x1 y1
  x0=$(px "$2"); y0=$(py "$5"); x1=$(px "$4"); y1=$(py "$3")
  convert "$f" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" -resize 1x1! -format "%[fx:int(r*255)] %[fx:int(g*255)] %[fx:int(b*255)]" info:
}
between() { awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'; }
# A script that runs several copies, each with its own display and run
# directory, takes the helpers above only.
[ -n "${E2E_HELPERS_ONLY:-}" ] && return 0

if [ -z "${E2E_OWN_DISPLAY:-}" ]; then
  E2E_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy

run=$(mktemp -d)
trap 'kill -9 ${pid:-0} 2>/dev/null; rm -rf "$run"' EXIT
ln -s "$rundir/scene" "$run/scene"
mkdir -p "$run/data/save"
for d in "$rundir"/data/*; do
  [ "$(basename "$d")" = save ] || ln -s "$d" "$run/data/$(basename "$d")"
done
cd "$run" || exit 1

fail() {
  echo "FAIL: $*"
  echo "--- game output:"
  tail -20 "$run/game.log"
  exit 1
}
shot() { import -window root "$shot_dir/${e2e_name}_$1.png" 2>/dev/null; }
# A click as a hand makes it: the button stays down for a few main ticks.
click() {
  xdotool mousemove "$(px "$1")" "$(py "$2")"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
  sleep 0.5
}
# Waits up to $1 seconds until the named check (a function) passes, taking a
# screenshot named $2 each time.
wait_for() {
  local limit=$1 name=$2 check=$3
  for _ in $(seq 1 $((limit * 2))); do
    kill -0 $pid 2>/dev/null || fail "the game exited while waiting for $name"
    shot "$name"
    if $check "$shot_dir/${e2e_name}_$name.png"; then return 0; fi
    sleep 0.5
  done
  return 1
}

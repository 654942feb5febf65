#!/bin/bash
# Leaving the game from the camp's tent keeps the progress: a profile of the
# test's own (slot 0, no death yet) is played from the standard death
# screen, which counts a death and leads to the tent; a quit request there
# (as the window's close) must save the slot, the death in it.
set -u
bin=$1
rundir=$2
shot_dir=$3
profile_tool=$4
e2e_name=e2e_quit_save
. "$(dirname "$0")/e2e_lib.sh"

"$profile_tool" write "$run/data/save/fragfile0" || fail "the profile could not be written"
deaths() { "$profile_tool" show "$run/data/save/fragfile0" | awk '$1 == "deaths" { print $2 }'; }
[ "$(deaths)" = 0 ] || fail "the profile starts with a death"
KESTROVE_BENCH_SLOT=0 KESTROVE_BENCH_SCENE=0/8 KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
pid=$!
wait_scene 0 8 60 || fail "the death screen did not come"
# A skip before the screen's first step (after its fade-in) counts no death:
# give it that step first.
sleep 3
win=$(xdotool search --pid $pid | head -1)
[ -n "$win" ] && xdotool windowfocus --sync "$win" 2>/dev/null
# Its skip button, unless the screen has already ended by itself.
for _ in $(seq 1 20); do
  in_scene 0 8 || break
  click 0.8 -0.57
done
wait_scene 1 25 30 || fail "the tent did not come"
sleep 1
shot 01_tent
quit_game
[ "$(deaths)" = 1 ] || fail "the death is not in the saved profile (deaths: $(deaths))"
echo "the tent's quit saved the death"

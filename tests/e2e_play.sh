#!/bin/bash
# A play level with the real game under its own X server. The game starts in
# the camp (the frame benchmark's scene setting, which asks for the scene as a
# new game asks for its first one); the hero walks north up the camp's road
# into its exit and the game's own scene change takes him to the roadway,
# where he arrives at the south end of the road. There a click on the pistol
# supply beside him takes the pistol (the supply leaves the ground, the pistol
# shows in the inventory); clicks shoot the sentry asleep nearby until he
# lies dead; the hero walks west by the keyboard scheme's keys (in this game
# the mouse aims, fires and takes, the keys walk); he walks south into the
# exit and is back in the camp; a quit request ends the game cleanly. The state
# line the frame counters write every quarter second names the scene; every
# other step is checked on the screen. Screenshots of each step are kept in
# the shot directory.
set -u
bin=$1
rundir=$2
shot_dir=$3
e2e_name=e2e_play
. "$(dirname "$0")/e2e_lib.sh"
file() { echo "$shot_dir/e2e_play_$1.png"; }
# Mean colour (0..255) of a screen rectangle x0 y0 x1 y1 (pixels, y down).
mean_px() {
  convert "$1" -crop "$(($4 - $2))x$(($5 - $3))+$2+$3" -resize 1x1! \
    -format "%[fx:int(r*255)] %[fx:int(g*255)] %[fx:int(b*255)]" info:
}
# Distance between two colours "r g b".
dist() { awk -v a="$1" -v b="$2" 'BEGIN { split(a, p); split(b, q)
  printf "%d", sqrt((p[1]-q[1])^2 + (p[2]-q[2])^2 + (p[3]-q[3])^2) }'; }
at_least() { awk -v v="$1" -v lo="$2" 'BEGIN { exit !(v >= lo) }'; }
# What changes on these screens by itself, and why the looks below hold
# against it: the weather the game's clock brings (from 8:00, an hour a
# minute: night, at 22:00, lies past any run of this test) is thin light rain
# streaks, never the road's dark grey nor blood red, or cloud shadows, which
# darken by an eighth at most; the hero's thoughts show in a bubble above his
# head; the sleeping sentry's Z's are white. No unit stands within reach of
# the road's south end but the sentry, and the roadway sends no new ones.
# Takes shot $1 until the view has faded in and holds still: a band across
# the screen is lit and the road's edge stays put between two shots (rain
# streaks move on a still view; up to 10 seconds of the game's pace).
steady_shot() {
  last_edge="" edge=""
  wait_paced 10 steady "$1" || fail "the view did not settle for $1 (road edge at $edge)"
}
steady() {
  local lit
  shot "$1"
  edge=$(road_edge "$(file "$1")")
  lit=$(mean_px "$(file "$1")" 0 440 1024 460 | awk '{ print $1 + $2 + $3 }')
  [ "$edge" = "$last_edge" ] && [ "$edge" -gt 0 ] && at_least "$lit" 150 && return 0
  last_edge=$edge
  sleep 0.1
  return 1
}
# Screen places. The view leans half way toward the pointer: at this end of
# the map it stays against the south edge (its centre at y -6.669) while the
# pointer is below the hero, and across it moves by half the pointer's
# distance from the screen's middle, so there the pointer reaches one and a
# half times as far from the hero as it sits from the middle.
# 462 pixels a unit. $3 is the x the view centres on with the pointer resting
# straight below the hero.
point() {
  awk -v x="$1" -v y="$2" -v hero="$3" 'BEGIN { printf "%d %d", 512 + (x - hero) / 1.5 * 462, 384 - (y + 6.669) * 462 }'
}
at() { awk -v x="$1" -v y="$2" -v hero="$HERO_X" 'BEGIN { printf "%d %d", 512 + (x - hero) * 462, 384 - (y + 6.669) * 462 }'; }
cell() { awk -v c="$1" 'BEGIN { printf "%.3f", -7.45 + c * 0.1 }'; }
# Points at a world point, lets the view settle (the point under the
# pointer holds still on the state line), then clicks there.
click_at() {
  local sx sy
  read -r sx sy < <(point "$1" "$2" "$HERO_X")
  xdotool mousemove "$sx" "$sy"
  pointer_settled || echo "(the view did not settle before the click at $1 $2)"
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
  sleep 0.3
}
# The pointer rests straight below the hero, the view settled after it.
rest() {
  xdotool mousemove 512 650
  pointer_settled || echo "(the view did not settle with the pointer below the hero)"
}
# The road's west edge on a row of the screen clear of everything else: the
# first dark grey pixel right of the portrait.
road_edge() {
  convert "$1" -crop 680x1+340+600 -depth 8 txt:- |
    awk -F'[,:() ]+' 'NR > 1 && $3 < 90 && $4 < 90 && $5 < 90 && $4 - $3 < 12 && $3 - $4 < 12 { print $1 + 340; found = 1; exit }
      END { if (!found) print -1 }'
}
KESTROVE_BENCH_SCENE=2/0 KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
pid=$!
wait_shown 2 0 90 || fail "the camp never came up"
shot 1_camp
echo "camp"

focus_game
xdotool mousemove 512 150
pointer_settled
walk_into w 2 4 || fail "walking north in the camp did not lead to the roadway"
# The state line names the roadway as soon as the exit is taken; the
# screen shows it once the camp has faded out and the roadway in.
wait_shown 2 4 || fail "the roadway never came on the screen ($(state_scene))"
rest
steady_shot 2_roadway
grep -q "could not be loaded" "$run/game.log" && fail "a scene could not be loaded"
echo "the camp's exit leads to the roadway"

HERO_X=$(cell 74)

f=$(file 2_roadway)
read -r sx sy < <(at "$(cell 75)" "$(cell 7)")
supply_box() { echo $((sx - 15)) $((sy - 8)) $((sx + 15)) $((sy + 8)); }
supply=$(mean_px "$f" $(supply_box))
grass=$(mean_px "$f" 640 420 700 470)
slot0=$(mean_px "$f" 793 90 833 130)
at_least "$(dist "$supply" "$grass")" 40 || fail "no supply beside the hero ($supply, grass $grass)"
# A click the game did not take leaves the supply there: clicked again. A
# supply taken comes back 30 s of the game's clock later (it restocks), so
# only a look within those 30 s tells whether the click took it: the look's
# time is that of a state line written after the shot, the click's that of
# one read before it. A look that came later is no answer, and the supply
# (by then back, or never taken) is clicked again.
taken=""
for _ in 1 2 3; do
  clicked=$(state_value ms)
  click_at "$(cell 75)" "$(cell 7)"
  rest
  game_wait 300
  steady_shot 3_pistol_taken
  game_wait 1
  looked=$(state_value ms)
  f=$(file 3_pistol_taken)
  if [ $((looked - clicked)) -ge 30000 ]; then
    echo "(the look came $((looked - clicked)) ms of the game's clock after the click: the supply may be back)"
    continue
  fi
  at_least "$(dist "$(mean_px "$f" $(supply_box))" "$supply")" 40 && taken=1 && break
  echo "(the supply is still there after a click)"
done
[ -n "$taken" ] || fail "the supply is still on the ground (or no look came within 30 s of the game's clock of a click)"
at_least "$(dist "$(mean_px "$f" 793 90 833 130)" "$slot0")" 20 || fail "the pistol does not show in the inventory"
in_scene 2 4 || fail "the hero is no longer on the roadway"
echo "pistol taken from the supply: gone from the ground, in the inventory"

# The sentry, asleep west of the hero, beyond a guard's sight: shot in the
# head from where the hero stands until he lies dead in his blood (and stays so).
in_scene 2 4 || fail "the hero is no longer on the roadway"
sentry_x=$(cell 61)
head_y=$(awk -v y="$(cell 7)" 'BEGIN { print y + 0.15 }')
# With the pointer resting at the screen's west edge the view leans half
# that way (0.545 units), which brings the sentry on screen.
rest_west() {
  xdotool mousemove 5 650
  pointer_settled || echo "(the view did not settle with the pointer west)"
}
around() {
  local x y
  read -r x y < <(at "$(awk -v x="$sentry_x" 'BEGIN { print x + 0.545 }')" "$(cell 7)")
  echo $((x - 80)) $((y - 50)) $((x + 80)) $((y + 30))
}
# Pixels of blood red about the sentry.
blood() {
  local x0 y0 x1 y1
  read -r x0 y0 x1 y1 < <(around)
  convert "$1" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" -depth 8 txt:- |
    awk -F'[,:() ]+' 'NR > 1 && $3 > 80 && $4 < 40 && $5 < 40 && $3 > $4 + 50 { n++ } END { print n + 0 }'
}
rest_west
steady_shot 3_sentry_asleep
[ "$(blood "$(file 3_sentry_asleep)")" -lt 10 ] || fail "blood about the sentry before a shot"
# Each look comes a second of the game's clock after the shot: a unit shot
# dead blinks out and in for a fifth of a second, and the one clicked on
# blinks for 0.3 s, either of which could hide the body from a look. A hit
# leaves nothing that goes again and a miss a puff of dust, neither of it
# red: the blood a look counts is the dead sentry's.
dead=""
for n in $(seq 1 6); do
  click_at "$sentry_x" "$head_y"
  rest_west
  game_wait 1000
  steady_shot 4_sentry
  in_scene 2 4 || fail "the hero is no longer on the roadway (killed?)"
  if [ "$(blood "$(file 4_sentry)")" -ge 40 ]; then dead=$n; break; fi
done
[ -n "$dead" ] || fail "the sentry is not dead after 6 shots"
# He stays so: looked at again a second later.
game_wait 1000
steady_shot 4_sentry_dead
[ "$(blood "$(file 4_sentry_dead)")" -ge 40 ] || fail "the sentry's blood is gone: he was only hit"
echo "sentry killed by shot $dead"

# The view follows the hero across: the road moves the other way.
rest
steady_shot 4_view_on_hero
f=$(file 4_view_on_hero)
e0=$(road_edge "$f")
# A key pressed at all sends the hero 0.3 on, and on for as long as it is
# held: the boot camp road's and the beach road's exits lie 0.45 west and
# east of where he stands. So each walk is one short tap, pressed again only
# when the state line shows he did not move (a busy machine's game may not
# see a tap), and each ends once the state line shows him standing.
hero_x() { hero_at | awk '{ print $1 }'; }
tap_walk() {  # key, sign of the x change, what fails
  local x0 x at
  x0=$(hero_x)
  for _ in 1 2 3; do
    at=$(game_pace)
    xdotool keydown "$1"
    sleep 0.05
    xdotool keyup "$1"
    # The game's frames since the tap, not the test's time: a busy game
    # that has not read the tap yet would look as if it stood, and a
    # second tap would take him into an exit.
    wait_paced 60 game_ran $at 300
    hero_settled || fail "the hero does not come to a stand after the tap on $1"
    in_scene 2 4 || fail "the hero walked off the roadway (x $x0, scene $(state_scene))"
    x=$(hero_x)
    awk -v a="$x0" -v b="$x" -v s="$2" 'BEGIN { exit !(s * (b - a) >= 0.1) }' && return 0
  done
  fail "$3 (x $x0, now $x)"
}
tap_walk a -1 "the hero did not walk west on the key"
rest
steady_shot 5_walked
f=$(file 5_walked)
e1=$(road_edge "$f")
[ "$e0" -gt 0 ] && [ "$e1" -gt 0 ] || fail "the road is not in view ($e0, $e1)"
# Before the walk the view rests on the hero where he arrived, the road's
# edge 0.25 west of him.
[ $((e0 - 396)) -le 8 ] && [ $((396 - e0)) -le 8 ] || fail "the view does not rest on the hero (road edge at x $e0)"
[ $((e1 - e0)) -ge 40 ] || fail "the hero did not walk west (road edge at x $e0 before, $e1 after)"
in_scene 2 4 || fail "the hero is no longer on the roadway"
echo "walked west by about $(((e1 - e0 + 23) / 46)) cells"

# Back east about as far, then south down the road into the exit: the scene
# change takes him back to the camp.
tap_walk d 1 "the hero did not walk back east on the key"
walk_into s 2 0 || fail "walking south on the roadway did not lead through the exit to the camp"
wait_shown 2 0 || fail "the camp never came on the screen again"
shot 6_back_in_camp
grep -q "could not be loaded" "$run/game.log" && fail "a scene could not be loaded"
echo "the roadway's south exit leads back to the camp"

# A termination signal is a quit request: the game ends cleanly.
quit_game
echo "quit with exit code 0; screenshots in $shot_dir"
exit 0

#!/bin/bash
# Where the walk-in exits of the town (2/13), the highway (2/1), the boot
# camp (3/1) and the first camp (2/0) stand, as a player sees them. For each
# exit the real game starts in its level (the frame benchmark's scene
# setting, which asks for the level as a new game asks for its first one)
# with the hero put a few steps from it: this run's own copy of the level's
# points has the start moved there. Its copy of the level's sprites has every
# unit on the hero's side: a look takes longer of the game's time the busier
# the machine, and soldiers left to fight would shoot him down before it
# ended. Once the state line names the level and the hero stands there, the
# view is left to settle and a screenshot is kept; on it the exit's mark must
# show where the exit stands: the mark's yellow over much of the exit's place
# on the screen, and hardly any in the same patch mirrored across the hero,
# where no exit is.
set -u
bin=$1
rundir=$2
shot_dir=$3
tool=$4
e2e_name=e2e_exits
. "$(dirname "$0")/e2e_lib.sh"

PX_PER_UNIT=462  # pixels a world unit on the play view of the 1024 x 768 screen
# Pixels of the mark's yellow (its chevrons, 250 206 40 by day) in the
# screen rectangle x0 y0 x1 y1 of picture $1, clipped to the screen.
yellow() {
  local f=$1 x0 y0 x1 y1
  x0=$(($2 < 0 ? 0 : $2)) y0=$(($3 < 0 ? 0 : $3)) x1=$(($4 > 1023 ? 1023 : $4)) y1=$(($5 > 767 ? 767 : $5))
  [ $x1 -gt $x0 ] && [ $y1 -gt $y0 ] || { echo 0; return; }
  convert "$f" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" -depth 8 txt:- |
    awk -F'[,:() ]+' 'NR > 1 { r = $3 + 0; g = $4 + 0; b = $5 + 0; if (r >= 235 && g >= 190 && g <= 225 && b <= 60) n++ }
      END { print n + 0 }'
}
# The screen rectangle "x0 y0 x1 y1" of world box $1..$4, the pointer
# resting on screen pixel ($mouse_x, $mouse_y) over world point $5 $6.
on_screen() {
  awk -v a="$1" -v b="$2" -v c="$3" -v d="$4" -v px="$5" -v py="$6" -v mx="$mouse_x" -v my="$mouse_y" \
    -v s=$PX_PER_UNIT 'BEGIN { printf "%d %d %d %d", mx + (a - px) * s, my - (d - py) * s, mx + (c - px) * s, my - (b - py) * s }'
}
# The hero stands within 0.15 of world point $1 $2.
hero_near() {
  read -r hx hy < <(hero_at)
  awk -v x="$hx" -v y="$hy" -v c="$1" -v r="$2" 'BEGIN { exit !((x - c) ^ 2 + (y - r) ^ 2 < 0.15 ^ 2) }'
}

# One look at an exit: the game started in its level with the hero by the
# exit, the view settled and shot, the game ended, the mark checked.
look_at_exit() {
  # The view leans toward the pointer: up, over the hero's words, to an
  # exit ahead of him; else it rests on him. The pointer rests there before
  # the game starts: its window opens under it, and the level's view reads
  # it once the level is in. The test moves nothing while the hero stands.
  mouse_x=512 mouse_y=384
  [ "$arrow" = up ] && mouse_y=224
  xdotool mousemove $mouse_x $mouse_y
  # The last game's line names the same level, settled: not this game's.
  rm -f "$run/state"
  KESTROVE_BENCH_SCENE=$level KESTROVE_FRAME_STATS="$run/state" "$bin" < /dev/null > "$run/game.log" 2>&1 &
  pid=$!
  wait_shown "$ep" "$sc" || fail "$level never came up for $what"
  # The hero stands where the moved start puts him.
  wait_paced 60 hero_near "$(cell "$stand_c")" "$(cell "$stand_r")" ||
    fail "the hero does not stand by $what (at $(hero_at))"
  pointer_settled || fail "the view did not take the pointer and hold still by $what"
  shot "$what"
  f="$shot_dir/${e2e_name}_$what.png"
  # Still the level, the hero where he stood: the shot shows the look.
  shown "$ep" "$sc" && hero_near "$(cell "$stand_c")" "$(cell "$stand_r")" ||
    fail "the level or the hero's place changed during the look at $what (now $(state_scene), the hero at $(hero_at))"
  read -r px py < <(state_pair pointer_x pointer_y)
  read -r hx hy < <(hero_at)
  grep -q "could not be loaded" "$run/game.log" && fail "a scene could not be loaded"
  quit_game
  read -r sx0 sy0 sx1 sy1 < <(on_screen "$x0" "$y0" "$x1" "$y1" "$px" "$py")
  # The same patch mirrored across the hero: open ground with no exit.
  read -r mx0 my0 mx1 my1 < <(on_screen "$(awk -v h="$hx" -v a="$x1" 'BEGIN { print 2 * h - a }')" \
    "$(awk -v h="$hy" -v a="$y1" 'BEGIN { print 2 * h - a }')" "$(awk -v h="$hx" -v a="$x0" 'BEGIN { print 2 * h - a }')" \
    "$(awk -v h="$hy" -v a="$y0" 'BEGIN { print 2 * h - a }')" "$px" "$py")
  mark=$(yellow "$f" "$sx0" "$sy0" "$sx1" "$sy1")
  bare=$(yellow "$f" "$mx0" "$my0" "$mx1" "$my1")
  echo "$what: the hero at $hx $hy; the exit at screen $sx0,$sy0-$sx1,$sy1: $mark pixels of the mark; mirrored: $bare"
  [ "$mark" -ge 600 ] || fail "$level: no mark to see where exit $index ($name) stands ($mark pixels)"
  [ $((bare * 5)) -lt "$mark" ] || fail "$level: the mark's yellow shows as much where no exit is, across the hero from $index ($bare pixels)"
}

looked=0
for level in 2/13 2/1 3/1 2/0; do
  ep=${level%/*} sc=${level#*/}
  points=scene/episode$ep/scene$sc.pt
  sprites=scene/episode$ep/scene$sc.dat
  exits=$("$tool" list "scene/episode$ep/scene$sc") || fail "the exits of $level do not read"
  [ -n "$exits" ] || fail "$level has no walk-in exit"
  "$tool" sides "scene/episode$ep/scene$sc" "$run/sides.dat" || fail "the units of $level could not be put on the hero's side"
  rm -f "$sprites" && cp "$run/sides.dat" "$sprites"
  while read -r index name x0 y0 x1 y1 stand_c stand_r arrow <&3; do
    what="${ep}_${sc}_exit${index}_$name"
    "$tool" stand "scene/episode$ep/scene$sc" "$index" "$run/stand.pt" || fail "no place to stand by $what"
    rm -f "$points" && cp "$run/stand.pt" "$points"
    look_at_exit
    looked=$((looked + 1))
  done 3<<< "$exits"
  for copy in "$points" "$sprites"; do
    rm -f "$copy" && ln -s "$rundir/$copy" "$copy"
  done
done
[ $looked -ge 12 ] || fail "only $looked exits looked at"
echo "the marks of $looked exits seen where they stand"

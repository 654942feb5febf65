# Shared by the end-to-end scripts that play the real game; sourced after
# bin, rundir, shot_dir and e2e_name (the screenshots' prefix) are set. Runs
# the script under an X server of its own, in a run directory of its own (the
# shared pictures and scenes, but its own settings and saves, and scene
# folders of its own for the snapshots a scene change leaves beside the scene
# files), and gives the screen helpers.

# World point to screen pixel on the 1024 x 768 screen (the view is 2 units
# wide and 1.5 high, centred on the camera, which rests at 0 on these screens).
px() { awk -v x="$1" 'BEGIN { printf "%d", (x + 1) * 512 }'; }
py() { awk -v y="$1" 'BEGIN { printf "%d", 384 - y * 512 }'; }
# ImageMagick's crop geometry of world rectangle x0 y0 x1 y1.
world_rect() {
  local x0 y0 x1 y1
  x0=$(px "$1"); y0=$(py "$4"); x1=$(px "$3"); y1=$(py "$2")
  echo "$((x1 - x0))x$((y1 - y0))+$x0+$y0"
}
# Mean colour (0..255) of a world rectangle x0 y0 x1 y1 in a screenshot.
mean() {
  convert "$1" -crop "$(world_rect "$2" "$3" "$4" "$5")" -resize 1x1! -format "%[fx:int(r*255)] %[fx:int(g*255)] %[fx:int(b*255)]" info:
}
# World rectangle x0 y0 x1 y1 of screenshot $1 cut out into file $6, for
# differ to count how two differ.
crop() { convert "$1" -crop "$(world_rect "$2" "$3" "$4" "$5")" +repage "$6"; }
between() { awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'; }
# The pixels in which pictures $1 and $2 differ by more than a shade of $3
# (8% by default), or "unreadable" (and why, on standard error) when they
# cannot be compared: a count read from an error message would pass for
# pictures alike. A large count comes as 1.31072e+06.
differ() {
  local n
  n=$(compare -metric AE -fuzz "${3:-8%}" "$1" "$2" null: 2>&1)
  if [[ $n =~ ^[0-9]+(\.[0-9]+)?(e\+[0-9]+)? ]]; then
    awk -v n="${BASH_REMATCH[0]}" 'BEGIN { printf "%d\n", n }'
  else
    echo "($1 and $2 cannot be compared: $n)" >&2
    echo unreadable
  fi
}
# A run directory of the game's own at $2 made from the shared one at $1: the
# pictures and scenes linked file by file, so what the game writes or removes
# there (settings, saves, scene snapshots) stays in it.
make_run_dir() {
  local from=$1 to=$2 d
  mkdir -p "$to/data/save" || return 1
  cp -rs "$from/scene" "$to/scene" || return 1
  for d in "$from"/data/*; do
    [ "$(basename "$d")" = save ] || ln -s "$d" "$to/data/$(basename "$d")"
  done
  # The other picture folders (the tunnel boards' and the front end's).
  for d in "$from"/*; do
    case "$(basename "$d")" in scene | data) ;; *) [ -d "$d" ] && ln -s "$d" "$to/$(basename "$d")" ;; esac
  done
  return 0
}
# The state line (the game's KESTROVE_FRAME_STATS file: $state_file, by
# default $run/state) holds each KEY=VALUE given, all read from one line.
state_is() {
  awk -v want="$*" '{ for (i = 1; i < NF; ++i) v[$i] = $(i + 1) }
    END { if (NR == 0) exit 1; n = split(want, w, " ")
      for (k = 1; k <= n; ++k) { split(w[k], kv, "="); if (v[kv[1]] != kv[2]) exit 1 } }' \
    "${state_file:-${run:-.}/state}" 2>/dev/null
}
# The value of key $1 on the state line.
state_value() {
  awk -v k="$1" '{ for (i = 1; i < NF; ++i) if ($i == k) { print $(i + 1); exit } }' \
    "${state_file:-${run:-.}/state}" 2>/dev/null
}
# The values of the keys given, from one line, on one line (0 for one not
# there, or all without a line yet).
state_values() {
  cat "${state_file:-${run:-.}/state}" 2>/dev/null | awk -v keys="$*" '{ for (i = 1; i < NF; ++i) v[$i] = $(i + 1) }
    END { n = split(keys, k, " "); for (j = 1; j <= n; ++j) printf "%s%s", (v[k[j]] == "" ? 0 : v[k[j]]), (j < n ? " " : "\n") }'
}
# The game's own clock and the frames it has gone through, "ms frames", from
# one line: those presented and those skipped as the same picture (a still
# screen presents none, yet its loop runs on at the game's pace).
game_pace() { state_values ms presented skipped | awk '{ print $1, $2 + $3 }'; }
# The game has run $3 ms of its clock since the pace "$1 $2" (as game_pace
# gave it), and drawn as many frames as 15 a second make meanwhile: on a busy
# machine the game draws fewer frames and walks, glides and fades slower, so
# a stretch measured by its clock alone would be too short. A line from a
# game started since (its clock behind the pace) counts from that start.
game_ran() {
  local ms frames
  read -r ms frames < <(game_pace)
  [ "$ms" -lt "$1" ] && set -- 0 0 "$3"
  [ $((ms - $1)) -ge "$3" ] && [ $((frames - $2)) -ge $(($3 * 15 / 1000)) ]
}
# A script that runs several copies, each with its own display and run
# directory, takes the helpers above only.
[ -n "${E2E_HELPERS_ONLY:-}" ] && return 0

if [ -z "${E2E_OWN_DISPLAY:-}" ]; then
  E2E_OWN_DISPLAY=1 exec "$(dirname "$0")/own_x.sh" "$0" "$@"
fi
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy

rundir=$(cd "$rundir" && pwd) || exit 1
run=$(mktemp -d)
# Only the game's own process: "kill 0" would take the whole process group.
trap '[ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$run"' EXIT
make_run_dir "$rundir" "$run" || exit 1
cd "$run" || exit 1

fail() {
  echo "FAIL: $*"
  [ -f "$run/state" ] && echo "--- state: $(cat "$run/state")"
  [ -n "${shot_dir:-}" ] && shot zz_failed && echo "--- the screen: $shot_dir/${e2e_name}_zz_failed.png"
  echo "--- game output:"
  tail -20 "$run/game.log"
  exit 1
}
# Fast compression: the picture stays lossless, and the default level takes
# half a second of processor time a shot.
shot() { import -window root -quality 10 "$shot_dir/${e2e_name}_$1.png" 2>/dev/null; }
# The game must end within $1 seconds ($2 says what fails when it does not);
# its exit code is left in game_rc.
wait_game_gone() {
  for _ in $(seq 1 $(($1 * 10))); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  kill -0 $pid 2>/dev/null && fail "$2"
  wait $pid
  game_rc=$?
  pid=
}
# Once asked to quit, the game must end cleanly, with exit code 0, within
# 2 minutes (only a hang takes that long; it draws no frames to pace a wait
# by); $1 says what fails when it does not end.
wait_game_end() {
  wait_game_gone 120 "$1"
  [ $game_rc -eq 0 ] || fail "exit code $game_rc"
}
# A termination signal is a quit request.
quit_game() {
  kill -TERM $pid
  wait_game_end "the game did not end on a quit request"
}
# A click as a hand makes it: the button stays down for a few main ticks.
click() {
  xdotool mousemove "$(px "$1")" "$(py "$2")"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
  sleep 0.5
}
# A shorter click, for the talk screens' Skip and Accept, line after line.
quick_click() {
  xdotool mousemove "$(px "$1")" "$(py "$2")"
  sleep 0.15
  xdotool mousedown 1
  sleep 0.08
  xdotool mouseup 1
  sleep 0.2
}
# Waits up to $1 seconds of the game's pace (wait_paced) until the named
# check (a function) passes, taking a screenshot named $2 each time.
wait_for() {
  wait_paced "$1" shot_passes "$2" "$3"
}
shot_passes() {
  shot "$1"
  $2 "$shot_dir/${e2e_name}_$1.png" && return 0
  sleep 0.4
  return 1
}
# The scene the game is in, from the state line its frame counters write a
# few times a second when started with KESTROVE_FRAME_STATS="$run/state".
in_scene() { grep -q "episode $1 scene $2\$" "$run/state" 2>/dev/null; }
# Waits up to $3 seconds of the game's pace (wait_paced) for scene $1/$2.
wait_scene() { wait_paced "$3" in_scene "$1" "$2"; }
# The scene the state line names is on the screen: no change pending, its
# fade-in over and a whole frame drawn since. While a change is pending the
# line already names the scene asked for and the screen still shows the one
# being left: an input then is lost, a screenshot shows the old scene.
settled() { state_is changing=0 settled=1; }
# Scene $1/$2 is on the screen, settled as above.
shown() { state_is episode="$1" scene="$2" changing=0 settled=1; }
# Waits up to $1 seconds until the command after it passes; the test fails
# when the game exits meanwhile. Answers 1 at the deadline.
wait_until() {
  local end=$((SECONDS + $1))
  shift
  while :; do
    "$@" && return 0
    kill -0 $pid 2>/dev/null || fail "the game exited while waiting for: $*"
    [ $SECONDS -lt $end ] || return 1
    sleep 0.1
  done
}
# Waits until the command after it passes, up to $1 seconds of the game's
# pace: its clock, and as many frames as 15 a second make (game_ran). A busy
# machine's game draws fewer frames and fades, walks and answers slower than
# the test's clock runs. The test fails when the game exits meanwhile.
# Answers 1 at that limit, or after 5 minutes of the test's clock (a hang;
# longer for a longer limit).
wait_paced() {
  local limit=$1 start end
  shift
  end=$((SECONDS + (limit > 300 ? limit : 300)))
  start=$(game_pace)
  while :; do
    "$@" && return 0
    kill -0 $pid 2>/dev/null || fail "the game exited while waiting for: $*"
    game_ran $start $((limit * 1000)) && return 1
    [ $SECONDS -lt $end ] || return 1
    sleep 0.1
  done
}
# Waits up to $3 seconds (60 by default) of the game's pace until scene
# $1/$2 is on the screen.
wait_shown() { wait_paced "${3:-60}" shown "$1" "$2"; }
# Does the action (the command line $1) until the check (the command line
# $2) passes: an input the game may miss (in a fade, before a screen takes
# it, in a batch of events a busy game reads late) is repeated. Each try
# waits for the screen to settle, then up to $3 seconds (8 by default) of
# the game's pace (wait_paced) for the check; at most $4 tries (4). Answers 1
# when the check never passed.
act_until() {
  local action=$1 check=$2 limit=${3:-8} tries=${4:-4} k
  for k in $(seq 1 "$tries"); do
    eval "$check" && return 0
    wait_paced 60 settled
    eval "$check" && return 0
    eval "$action"
    wait_paced "$limit" eval "$check" && return 0
    echo "(try $k: \"$action\" has not led to \"$check\"; the state: $(state_scene), settled $(state_value settled))"
  done
  return 1
}
# Takes screenshot $1 and answers whether the check $2 (a function given
# the shot's file) passes on it: a screen's own look as act_until's check.
seen() {
  shot "$1"
  "$2" "$shot_dir/${e2e_name}_$1.png"
}
# The game has ended (a check for act_until: the quit asked again while
# the game is still there).
game_gone() { ! kill -0 $pid 2>/dev/null; }
# The state line counts more scene changes than $1 (a screen that reloads
# itself, as the tent after a night, keeps its name).
changed_since() { [ "$(state_value changes)" -gt "$1" ] 2>/dev/null || [ "$(state_value changing)" = 1 ]; }
# Lets the game run $1 ms of its own time (a busy machine's game runs slower
# than the test's clock); up to 60 s of the test's.
game_wait() { wait_until 60 game_time_past $(($(state_value ms) + $1)); }
game_time_past() { [ "$(state_value ms)" -ge "$1" ] 2>/dev/null; }
# Gives the game's window the keyboard (no window manager does).
focus_game() {
  local win
  win=$(xdotool search --pid $pid 2>/dev/null | head -1)
  [ -n "$win" ] || fail "no window of the game's own"
  xdotool windowfocus --sync "$win" 2>/dev/null
}
# Types $1 into the text field a key at a time, each checked on the state
# line's typed text: a key the game has not taken yet is waited for, a lost
# one typed again, a doubled or misplaced one taken back by BackSpace (a busy
# game may read several keys in one pass, in its own order). Answers 1 when
# the field does not come to hold the text.
type_text() {
  local want=$1 have
  for _ in $(seq 1 $((4 * ${#want} + 8))); do
    have=$(state_value typed)
    [ "$have" = "-" ] && have=""
    [ "$have" = "$want" ] && return 0
    if [ "${want:0:${#have}}" = "$have" ]; then
      xdotool type "${want:${#have}:1}"
    else
      xdotool key BackSpace
    fi
    wait_paced 5 typed_not "${have:--}"
  done
  return 1
}
typed_not() { [ "$(state_value typed)" != "$1" ]; }
# Waits while the hero walks, until the command line $1 passes (answers 0)
# or he stands still, moving less than 0.01, for 3 s of the game's pace as
# game_ran counts it (answers 1). Only a hang meets the deadline: 5 minutes
# of the test's clock.
hero_walks_until() {
  local check=$1 end=$((SECONDS + 300)) x y at_x=-999 at_y=-999 since=""
  while :; do
    eval "$check" && return 0
    kill -0 $pid 2>/dev/null || fail "the game exited while the hero walked"
    read -r x y < <(hero_at)
    if awk -v a="$x" -v b="$at_x" -v c="$y" -v d="$at_y" 'BEGIN { exit !((a - b) ^ 2 + (c - d) ^ 2 >= 0.0001) }'; then
      at_x=$x at_y=$y since=$(game_pace)
    elif game_ran $since 3000; then
      echo "(the hero stands at $x $y)"
      return 1
    fi
    [ $SECONDS -lt $end ] || { echo "(the hero still walks after 5 minutes)"; return 1; }
    sleep 0.1
  done
}
# Holds a key until the scene changes to $2/$3, as long as the hero walks
# (hero_walks_until).
walk_into() {
  xdotool keydown "$1"
  hero_walks_until "in_scene $2 $3"
  local found=$?
  xdotool keyup "$1"
  return $found
}
# The hero's place "x y" from the state line (-99 -99 without a hero).
hero_at() { state_pair hero_x hero_y; }
# The values "x y" of keys $1 and $2, both from one line (-99 for one not
# there): the line may be written again between two reads.
state_pair() {
  awk -v kx="$1" -v ky="$2" '{ for (i = 1; i < NF; ++i) { if ($i == kx) x = $(i + 1); if ($i == ky) y = $(i + 1) } }
    END { print (x == "" ? -99 : x), (y == "" ? -99 : y) }' "$run/state" 2>/dev/null
}
# Waits until the state line's values $1 and $2 hold still: within $3 over
# two lines at least 150 ms of the game's time apart, as things settle at the
# game's pace, not the test's. Answers 1 when they still move after $4
# tenths of a second of the game's pace (as game_ran counts it), or after
# 5 minutes of the test's clock (a hang).
holds_still() {
  local ms x y last_ms=-1 last_x=0 last_y=0 start end=$((SECONDS + 300))
  start=$(game_pace)
  while :; do
    read -r ms x y < <(state_values ms "$1" "$2")
    if [ "$last_ms" -ge 0 ] && [ "$ms" -ge $((last_ms + 150)) ]; then
      awk -v a="$x" -v b="$last_x" -v c="$y" -v d="$last_y" -v t="$3" \
        'BEGIN { exit !((a - b) ^ 2 <= t * t && (c - d) ^ 2 <= t * t) }' && return 0
      last_ms=$ms last_x=$x last_y=$y
    elif [ "$last_ms" -lt 0 ]; then
      last_ms=$ms last_x=$x last_y=$y
    fi
    game_ran $start $(($4 * 100)) && return 1
    [ $SECONDS -lt $end ] || return 1
    sleep 0.1
  done
}
# Waits (up to 10 s of the game's pace) until the hero stands.
hero_settled() { holds_still hero_x hero_y 0 100; }
# The world point of map cell column or row $1 (a tenth of a unit each, the
# map centred on 0 and 150 cells a side).
cell() { awk -v c="$1" 'BEGIN { printf "%.3f", -7.45 + c * 0.1 }'; }
# The scene "episode scene" from the state line.
state_scene() { awk '{ for (i = 1; i < NF; ++i) if ($i == "episode") print $(i + 1), $(i + 3) }' "$run/state" 2>/dev/null; }
# The hero stands in the scene, or the scene is no longer $1.
hero_or_left() { hero_at | awk '{ exit !($1 > -98) }' || [ "$(state_scene)" != "$1" ]; }
# A tap of key $1: pressed and let go by one xdotool, so that the X server's
# clock, not this script's, times the hold. A busy script would see him set
# off late and hold the key all that while, and he walks on as long as it is
# held: taps of uneven length can step over the goal and back for ever. A
# busy game may read the press and the release in one pass and not move him
# at all; then the hold doubles, up to 1.6 s (also what a wall gets).
tap_key() {
  local x y h frames
  read -r x y < <(hero_at)
  for h in 0.05 0.1 0.2 0.4 0.8 1.6; do
    xdotool keydown "$1" sleep "$h" keyup "$1"
    # Two passes of the game after the let-go: the one that read the key
    # has moved him.
    read -r _ frames < <(game_pace)
    wait_paced 5 frames_past $((frames + 2))
    hero_moved_from "$x" "$y" && return 0
  done
  return 0
}
# The game has gone through more than $1 frames (as game_pace counts them).
frames_past() { game_pace | awk -v f="$1" '{ exit !($2 > f) }'; }
hero_moved_from() {
  hero_at | awk -v a="$1" -v b="$2" '{ exit !(($1 - a) ^ 2 + ($2 - b) ^ 2 >= 0.00002) }'
}
# Walks the hero along one axis ($1: x or y) to the world coordinate $2 by
# the keys $3 (toward larger values) and $4. A held key aims him 0.3 ahead
# and he walks on to that aim once it is let go. So the key is let go when
# he is that far from the goal, and what is left over is done in short taps,
# each waited out. A let-go read late leaves him past the goal: the way back
# is walked and measured afresh. Answers 0 within $5 (0.15 by default) of the
# goal, 1 when he stops getting nearer for 3 seconds of the game's pace
# (game_ran), after 8 taps, or when he still walks after 5 minutes of the
# test's clock (a hang), 2 when the scene changes on the way.
walk_axis() {
  local axis=$1 goal=$2 up=$3 down=$4 tol=${5:-0.15} start held="" d ad key best=999 best_at="" taps=0
  local end=$((SECONDS + 300))
  start=$(state_scene)
  # A scene still fading in may have no hero yet: a key held then would
  # aim him far off once he stands there.
  wait_until 60 hero_or_left "$start"
  [ "$(state_scene)" != "$start" ] && return 2
  offset() { hero_at | awk -v a="$axis" -v g="$goal" '{ print g - (a == "x" ? $1 : $2) }'; }
  while [ $SECONDS -lt $end ]; do
    kill -0 $pid 2>/dev/null || fail "the game exited while the hero walked"
    if [ "$(state_scene)" != "$start" ]; then
      [ -n "$held" ] && xdotool keyup $held
      return 2
    fi
    d=$(offset)
    ad=$(awk -v d="$d" 'BEGIN { print (d < 0 ? -d : d) }')
    key=$(awk -v d="$d" -v u="$up" -v w="$down" 'BEGIN { print (d > 0 ? u : w) }')
    if awk -v d="$ad" 'BEGIN { exit !(d <= 0.34) }'; then
      [ -n "$held" ] && xdotool keyup $held
      held=""
      # He walks on to the aim and stops, at the game's pace.
      hero_settled || echo "(the hero does not come to a stand at $(hero_at))"
      [ "$(state_scene)" != "$start" ] && return 2
      best=999
      d=$(offset)
      awk -v d="$d" -v t="$tol" 'BEGIN { exit !(d <= t && d >= -t) }' && return 0
      taps=$((taps + 1))
      [ $taps -le 8 ] || return 1
      tap_key "$(awk -v d="$d" -v u="$up" -v w="$down" 'BEGIN { print (d > 0 ? u : w) }')"
      continue
    fi
    if [ "$key" != "$held" ]; then
      [ -n "$held" ] && xdotool keyup $held
      held=$key
      xdotool keydown $held
    fi
    if awk -v d="$ad" -v b="$best" 'BEGIN { exit !(d < b - 0.02) }'; then
      best=$ad
      best_at=$(game_pace)
    elif game_ran $best_at 3000; then
      xdotool keyup $held
      return 1
    fi
    sleep 0.1
  done
  [ -n "$held" ] && xdotool keyup $held
  return 1
}
# Walks the hero to map cell $1 $2 (column, row): first across, then along;
# $3 the nearness asked (0.15 by default). When something stands in the
# way, along first, then across.
walk_to() {
  local x y tol=${3:-0.15} found
  x=$(cell "$1")
  y=$(cell "$2")
  walk_axis x "$x" d a "$tol" && walk_axis y "$y" w s "$tol"
  found=$?
  [ $found = 1 ] || return $found
  echo "(the way to cell $1,$2 across first is blocked at $(hero_at); along first)"
  walk_axis y "$y" w s "$tol" && walk_axis x "$x" d a "$tol" && walk_axis y "$y" w s "$tol"
}
# Walks through the cells "c,r c,r ..." in turn; fails naming the cell the
# hero did not reach.
walk_path() {
  local p
  for p in "$@"; do
    walk_to "${p%,*}" "${p#*,}" || fail "the hero did not reach cell $p (at $(hero_at))"
  done
}
# The map cell "column row" of world point $1 $2 (the inverse of cell).
cell_of() { awk -v x="$1" -v y="$2" 'BEGIN { printf "%d %d\n", (x + 7.5) / 0.1, (y + 7.5) / 0.1 }'; }
# Waits (up to 15 s of the game's pace) until the point under the pointer
# holds still, within 0.005, as the view's lean settles.
pointer_settled() { holds_still pointer_x pointer_y 0.005 150; }
# Puts the pointer on world point $1 $2, within $3 (0.03 by default). The
# view leans toward the pointer, by as much again as the pointer is from the
# middle once it has settled (so 231 pixels a unit from the hero); the
# point under the pointer is read back from the state line and the pointer
# moved again, a few times over. Answers 1 when it does not get there.
point_at() {
  local goal_x=$1 goal_y=$2 tol=${3:-0.03} x y dx dy hx hy k
  near() {
    read -r dx dy < <(awk -v gx="$goal_x" -v gy="$goal_y" -v px="$(state_value pointer_x)" -v py="$(state_value pointer_y)" \
      'BEGIN { print gx - px, gy - py }')
    awk -v dx="$dx" -v dy="$dy" -v t="$tol" 'BEGIN { exit !(dx * dx + dy * dy <= t * t) }'
  }
  near && return 0
  read -r hx hy < <(hero_at)
  x=$(awk -v g="$goal_x" -v h="$hx" 'BEGIN { printf "%d", 512 + (g - h) * 231 }')
  y=$(awk -v g="$goal_y" -v h="$hy" 'BEGIN { printf "%d", 384 - (g - h) * 231 }')
  for k in 1 2 3 4 5; do
    x=$(awk -v x="$x" 'BEGIN { printf "%d", (x < 0 ? 0 : (x > 1023 ? 1023 : x)) }')
    y=$(awk -v y="$y" 'BEGIN { printf "%d", (y < 0 ? 0 : (y > 767 ? 767 : y)) }')
    xdotool mousemove "$x" "$y"
    sleep 0.3
    pointer_settled
    near && return 0
    x=$(awk -v x="$x" -v d="$dx" 'BEGIN { printf "%d", x + d * 231 }')
    y=$(awk -v y="$y" -v d="$dy" 'BEGIN { printf "%d", y - d * 231 }')
  done
  return 1
}
# Shoots the nearest standing crate (the state line names it) with what the
# hero holds: the pointer on it, a click a shot, until fewer crates stand
# (up to $1 shots, 16 by default). Answers 1 when the crate still stands.
shoot_nearest_crate() {
  local before
  before=$(state_value crates)
  for _ in $(seq 1 "${1:-16}"); do
    kill -0 $pid 2>/dev/null || fail "the game exited while the hero shot"
    point_at "$(state_value crate_x)" "$(state_value crate_y)" 0.05
    xdotool mousedown 1
    sleep 0.08
    xdotool mouseup 1
    # The shot's flight and the crate's fall, at the game's pace: a shot
    # fired before the count falls could hit the next crate.
    wait_until 60 fewer_or_ran "$before" $(($(state_value ms) + 400))
    [ "$(state_value crates)" -lt "$before" ] && return 0
  done
  return 1
}
# Fewer crates stand than $1, or the game's clock has passed $2 ms.
fewer_or_ran() { [ "$(state_value crates)" -lt "$1" ] || game_time_past "$2"; }
# Walks the hero up to the nearest standing crate, to stand $1 rows (3 by
# default) below it: near enough that the pointer on it stays clear of the
# screen's panels. Answers as walk_to (1 when something stands in the way).
walk_up_to_crate() {
  local c r
  read -r c r < <(cell_of "$(state_value crate_x)" "$(state_value crate_y)")
  walk_to "$c" $((r - ${1:-3}))
}

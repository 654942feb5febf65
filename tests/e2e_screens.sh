#!/bin/bash
# Screenshots of the screens players read most (menus, lobby and match
# settings, camp screens and the shop, the level-up and a training page, card
# table, talk screen, the camp), each at 1024 x 768, 1280 x 1024 and the wide
# 1280 x 800, some with the pointer on an element so that its caption shows.
# The three sizes run side by side, each under an X server of its size. Each
# screen is entered with the bench scene setting; the game must show it (its
# state line names it, faded in) and keep running, and a shot is kept once
# the screen holds still; where the pointer rests on an element (the main
# menu's Start and Options among them), the game must see the pointer there
# and the screen answer it. A real talk
# (Betsy's first, on a profile of the test's own, so that she names the
# hero) is shot once its first line shows and checked on the picture: light
# letters on a dark fill, none past the box. The camp at night on that
# profile is shot and checked lit enough to find one's way. The pictures
# are kept in the shot directory for a look: e2e_screens_WxH_NAME.png. A
# fifth argument shoots that screen alone.
set -u
bin=$(realpath "$1")
rundir=$2
shot_dir=$(realpath "$3")
profile_tool=$(realpath "$4")
only=${5:-}
if [ -z "${E2E_SCREENS_SIZE:-}" ]; then
  logs=$(mktemp -d)
  pids=
  trap 'kill $pids 2>/dev/null; rm -rf "$logs"' EXIT
  for size in 1024x768 1280x1024 1280x800; do
    E2E_SCREENS_SIZE=$size E2E_OWN_DISPLAY=1 OWN_X_SCREEN=${size}x24 "$(dirname "$0")/own_x.sh" "$0" "$@" \
      > "$logs/$size" 2>&1 &
    pids="$pids $!"
  done
  rc=0
  for p in $pids; do wait "$p" || rc=1; done
  pids=
  for size in 1024x768 1280x1024 1280x800; do sed "s/^/$size: /" "$logs/$size"; done
  [ $rc -eq 0 ] && echo "PASS; screenshots in $shot_dir"
  exit $rc
fi
# One size, under its own X server: the shared helpers make the run
# directory (this script then works in it) and give the state line's waits.
e2e_name=e2e_screens_$E2E_SCREENS_SIZE
. "$(dirname "$0")/e2e_lib.sh"
# Slot 0: a hero named REX in act 1, at two in the night.
"$profile_tool" write "$run/data/save/fragfile0" || fail "the profile could not be written"

# World point to screen pixel in a window of W x H: the view is 2 Z units
# across (Z 1.2 in the wide modes), centred on 0.
sx() { awk -v x="$1" -v w="$W" -v z="$Z" 'BEGIN { printf "%d", (x + z) * w / (2 * z) }'; }
sy() { awk -v y="$1" -v w="$W" -v h="$H" -v z="$Z" 'BEGIN { printf "%d", h / 2 - y * w / (2 * z) }'; }
set_size() {
  W=${1%x*}
  H=${1#*x}
  case $1 in 1280x768 | 1280x800) Z=1.2 ;; *) Z=1.0 ;; esac
}
shot_file() { echo "$shot_dir/e2e_screens_${W}x${H}_$1.png"; }
# The pixels in which two shots differ by more than a faint shade.
# Where a screen moves on its own (the rectangles shoot draws here), both
# shots are blacked out before the count: a screen that never holds still
# there can still hold still, and a caption is not taken for what moved.
moving=()
changed() {
  local a=$1 b=$2
  if [ ${#moving[@]} -gt 0 ]; then
    convert "$1" -fill black "${moving[@]}" "$run/changed_a.ppm"
    convert "$2" -fill black "${moving[@]}" "$run/changed_b.ppm"
    a=$run/changed_a.ppm b=$run/changed_b.ppm
  fi
  compare -metric AE -fuzz 4% "$a" "$b" null: 2>&1 | awk '{ printf "%d", $1 }'
}
# Grey levels of world rectangle x0 y0 x1 y1 of a picture, "count level" a line.
levels() {
  local x0 y0 x1 y1
  x0=$(sx "$2"); y0=$(sy "$5"); x1=$(sx "$4"); y1=$(sy "$3")
  convert "$1" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage -colorspace gray -format %c histogram:info:- |
    sed -n 's/^ *\([0-9]*\): *(\([0-9.]*\),.*/\1 \2/p'
}
# Mean grey level (0..255) of a world rectangle.
grey() { levels "$@" | awk '{ n += $1; s += $1 * $2 } END { print (n ? int(s / n) : 0) }'; }

# Starts the game in EPISODE/SCENE ($1; on slot 0's profile when $2 is
# "profile") and waits until it shows.
start() {
  local where=$1 e=${1%/*} s=${1#*/} slot=
  # Written afresh each time: a quit saves the slot, and the clock the last
  # start left there would carry the next one's night on toward dawn.
  if [ "${2:-}" = profile ]; then
    slot=0
    "$profile_tool" write "$run/data/save/fragfile0" || fail "the profile could not be written"
  fi
  printf '0.1\n0.1\n%d\n%d\n32\n%s\n10\n0\n0\n0\n1\n1\n' "$W" "$H" \
    "$(awk -v w="$W" -v h="$H" 'BEGIN { print h / w }')" > data/save/zeru.cfg
  rm -f "$run/state"
  KESTROVE_BENCH_SLOT=$slot KESTROVE_BENCH_SCENE=$where KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
  pid=$!
  # On the screen: loaded, faded in and drawn whole.
  wait_shown "$e" "$s" 60 || fail "$where never showed"
}
snap() {
  kill -0 $pid 2>/dev/null || fail "the game exited on $1"
  shot "$1"
}
# The game is done with: nothing it would save on a quit is wanted.
stop() {
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  pid=
}
# The game's counts of frames drawn and of frames it skipped as equal to
# the one on screen ("drawn skipped"), from its state line.
frames() { awk '{ for (i = 1; i < NF; ++i) { if ($i == "drawn") d = $(i + 1); if ($i == "skipped") s = $(i + 1) } }
  END { print d + 0, s + 0 }' "$run/state" 2>/dev/null; }
drawn() { frames | cut -d' ' -f1; }
# Waits up to $1 seconds of the game's pace (wait_paced) until the game has
# skipped ten frames in a row as unchanged: the picture holds still. False
# while it keeps drawing new ones (something on the screen moves).
idle() {
  idle_drawn=-1 idle_from=0
  wait_paced "$1" idle_now
}
# The drawn count has held since the last look with ten frames skipped.
idle_now() {
  local d s
  read -r d s < <(frames)
  if [ "$d" != "$idle_drawn" ]; then
    idle_drawn=$d idle_from=$s
    return 1
  fi
  [ $((s - idle_from)) -ge 10 ]
}
# Waits up to $1 seconds of the game's pace until the screen holds still
# and keeps it as shot $2; check $3, when given, must pass on it too.
# Still: the game idle before the shot and drawing nothing new over it;
# where something keeps moving, two shots in a row that differ in fewer
# than one pixel in 300 (a fading screen changes all over).
still() {
  local f n
  f=$(shot_file "$2")
  if idle 4; then
    n=$(drawn)
    snap "$2"
    [ "$(drawn)" = "$n" ] && { [ -z "${3:-}" ] || $3 "$f"; } && return 0
  fi
  snap "$2"
  wait_paced "$1" shot_held "$2" "${3:-}"
}
# Shot $1 taken again differs from the last in fewer than one pixel in 300
# and passes check $2, when given.
shot_held() {
  local f
  f=$(shot_file "$1")
  cp "$f" "$run/last.png"
  snap "$1"
  [ "$(changed "$f" "$run/last.png")" -lt $((W * H / 300)) ] && { [ -z "${2:-}" ] || $2 "$f"; }
}
# The game has seen the pointer within $3 of world point $1 $2 (the point
# under it on the state line).
pointer_near() {
  awk -v x="$1" -v y="$2" -v r="$3" -v px="$(state_value pointer_x)" -v py="$(state_value pointer_y)" \
    'BEGIN { exit !(px != "" && px != -99 && (x - px) ^ 2 + (y - py) ^ 2 <= r * r) }'
}
# Puts the pointer on world point $1 $2 until the game sees it there, within
# 0.03. The main menu's view rests up to a step of its glide off the middle,
# and a slow frame makes the step long: the pointer is moved again by what
# the game saw it miss, a few times.
aim() {
  local x=$1 y=$2 ax=$1 ay=$2 k px py
  for k in 1 2 3 4; do
    xdotool mousemove "$(sx "$ax")" "$(sy "$ay")"
    # Seen once the point under it is near the one aimed at.
    wait_paced 10 pointer_near "$x" "$y" 0.2 || return 1
    pointer_near "$x" "$y" 0.03 && return 0
    # A few more frames of the game's, in case the view was still moving.
    game_wait 100
    pointer_near "$x" "$y" 0.03 && return 0
    px=$(state_value pointer_x) py=$(state_value pointer_y)
    ax=$(awk -v a="$ax" -v t="$x" -v p="$px" 'BEGIN { print a + t - p }')
    ay=$(awk -v a="$ay" -v t="$y" -v p="$py" 'BEGIN { print a + t - p }')
  done
  return 1
}
# The screen answered the pointer (its element's caption is up, dark on a
# dark page as it may be): the shot differs from the screen before the
# pointer came by one pixel in 2000 or more.
captioned() { [ "$(changed "$1" "$run/base.png")" -ge $((W * H / 2000)) ]; }
# Mean colour "r g b" of a world rectangle.
colour() {
  local x0 y0 x1 y1
  x0=$(sx "$2"); y0=$(sy "$5"); x1=$(sx "$4"); y1=$(sy "$3")
  convert "$1" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" -resize 1x1! \
    -format "%[fx:int(r*255)] %[fx:int(g*255)] %[fx:int(b*255)]" info:
}
# The main menu glides down from the sky, then its buttons come: the khaki
# of Start where the sky and the green hills were.
menu_buttons() {
  local r g b
  read -r r g b < <(colour "$1" -0.93 0.14 -0.88 0.2)
  between "$r" 95 145 && between "$g" 90 135 && between "$b" 45 95
}

# shoot NAME EPISODE/SCENE [moving X0 Y0 X1 Y1]... [TIP X Y]...: starts
# the game in the scene, lets it settle with the pointer in a corner and
# keeps the screenshot NAME; for each TIP, puts the pointer on world point
# X Y and, once the game has seen it there and the element's caption is up,
# keeps a shot NAME_TIP. A world rectangle after "moving" changes on its
# own and is left out of every comparison.
shoot() {
  local name=$1 where=$2 tip x y
  [ -n "$only" ] && [ "$only" != "$name" ] && return 0
  shift 2
  moving=()
  while [ "${1:-}" = moving ]; do
    moving+=(-draw "rectangle $(sx "$2"),$(sy "$5") $(sx "$4"),$(sy "$3")")
    shift 5
  done
  start "$where"
  xdotool mousemove $((W - 2)) 2
  # The main menu never holds still (clouds drift): its buttons in view do.
  if [ "$where" = 0/1 ]; then
    wait_paced 25 seen "$name" menu_buttons || fail "the main menu's buttons never came into view"
  else
    still 25 "$name" || fail "$name never held still"
  fi
  cp "$(shot_file "$name")" "$run/base.png"
  # A caption is told by what changed once the pointer came: whatever moves
  # on its own must be one of the screen's moving rectangles.
  if [ $# -ge 3 ]; then
    game_wait 2000 || fail "the game's clock stands still on $name"
    snap "${name}_again"
    local noise
    noise=$(changed "$(shot_file "${name}_again")" "$run/base.png")
    echo "$name: $noise pixels moved on their own"
    [ "$noise" -lt $((W * H / 4000)) ] || fail "$name: $noise pixels moved on their own, a caption would not be told"
  fi
  while [ $# -ge 3 ]; do
    tip=$1 x=$2 y=$3
    shift 3
    aim "$x" "$y" ||
      fail "$name: the game does not see the pointer at $x $y ($(state_value pointer_x) $(state_value pointer_y))"
    if [ "$where" = 0/1 ]; then
      wait_paced 10 seen "${name}_$tip" captioned
    else
      still 10 "${name}_$tip" captioned
    fi || fail "$name: no caption under the pointer at $x $y"
  done
  moving=()
  stop
}

# Betsy's first talk once faded in (the backdrop right of the boxes lit)
# and the upper box popped in (sprite 3, at -0.31 0.1, 0.82 by 0.56): its
# inner fill dark (about 50 with its letters; the wooden wall behind, with
# no box yet, about 85).
talk_verdict() {
  levels "$1" -0.23 0.22 0.43 0.6 | awk '
    function lin(v) { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ^ 2.4 }
    { n += $1; if ($2 >= 150) { light += $1; ls += $1 * $2 } else if ($2 <= 70) { dark += $1; ds += $1 * $2 } }
    END {
      if (!n || !light || !dark) { print "no letters or no fill"; exit }
      c = (lin(ls / light) + 0.05) / (lin(ds / dark) + 0.05)
      if (light / n < 0.01) print "too few letters: " light / n
      else if (dark / n < 0.6) print "the fill is not dark: " dark / n
      else if (c < 7) print "contrast " c
      else print "ok"
    }'
}
# Shown: the backdrop faded in and letters on the box (a wall still fading
# in passes for a dark fill, but carries no letters).
talk_box_dark() {
  [ "$(grey "$1" 0.54 0.22 0.76 0.6)" -ge 60 ] && [ "$(grey "$1" -0.2 0.3 0.3 0.6)" -le 68 ] &&
    [ "$(talk_verdict "$1")" != "no letters or no fill" ]
}
# Readable: letters light on the dark fill, with the contrast of black text
# on white paper's grey (7:1 or more between the two levels' means), and
# no letter past the box on the right (there only the backdrop, far
# darker than the letters).
talk_readable() {
  local f=$1 verdict
  verdict=$(talk_verdict "$f")
  [ "$verdict" = ok ] || fail "$f: talk text: $verdict"
  [ "$(levels "$f" 0.54 0.22 0.76 0.6 | awk '$2 >= 200 { n += $1 } END { print n + 0 }')" -eq 0 ] ||
    fail "$f: talk text runs past its box"
}
shoot_talk() {
  [ -n "$only" ] && [ "$only" != talk_line ] && return 0
  start 1/0 profile
  xdotool mousemove $((W - 2)) 2
  wait_paced 25 seen talk_line talk_box_dark || fail "Betsy's first line never showed"
  stop
  talk_readable "$(shot_file talk_line)"
}

# The camp at two in the night, the pointer in the middle so that the view
# rests on the hero: lit enough to find one's way, the view as a whole and
# the hero in its middle (a moonless night leaves both near black). The
# view glides to the hero once the camp shows: shots are taken, after a
# second of the game's time, until one is lit enough (up to 25 s of the
# game's pace); a night too dark stays so.
camp_lit() { [ "$(grey "$1" -1 -0.75 1 0.75)" -ge 45 ] && [ "$(grey "$1" -0.06 0.02 0.06 0.24)" -ge 40 ]; }
shoot_camp() {
  [ -n "$only" ] && [ "$only" != camp_night ] && return 0
  local f
  f=$(shot_file camp_night)
  start 2/0 profile
  xdotool mousemove $((W / 2)) $((H / 2))
  game_wait 1000 || fail "the game's clock stands still in the camp"
  wait_paced 25 seen camp_night camp_lit
  stop
  [ "$(grey "$f" -1 -0.75 1 0.75)" -ge 45 ] || fail "$f: the camp is too dark to find one's way"
  [ "$(grey "$f" -0.06 0.02 0.06 0.24)" -ge 40 ] || fail "$f: the hero is lost in the dark"
}

set_size "$E2E_SCREENS_SIZE"
shoot_talk
shoot_camp
# The main menu's logo shines, its flag waves, the soldier by the jeep and
# the sergeant breathe and shots strike the camp sign.
shoot menu 0/1 moving -0.58 0.4 0.6 0.68 moving 0.03 -0.14 0.29 0.14 moving 0.16 -0.7 0.44 -0.31 \
  moving 0.58 -0.68 0.84 -0.26 moving 0.38 -0.07 1.02 0.46 tip 0.83 0.5 start_tip -0.6 0.18 options_tip -0.5 0.04
# The file screen's pictures come and go every few seconds, its clock's
# hands go round and the radio's light blinks.
shoot files 0/2 moving 0.15 -0.4 0.95 -0.12 moving -0.97 0.47 -0.78 0.68 moving -0.97 -0.45 -0.76 -0.2 \
  tip -0.25 0.35
shoot lobby 0/23 tip 0.68 -0.58
shoot settings 0/26 tip 0.78 0.05
shoot tent 1/25 tip 0.76 0.05
shoot medals 1/24 tip 0.47 0.34
# The tunnel board: a closed stop, the summer camp sign (its button hidden
# over the sign the board paints) and a page button, each with its caption up.
# A drop falls from its ceiling every few seconds.
shoot tunnels 1/31 moving -0.33 0.38 -0.21 0.66 tip 0.66 0.07 camp_tip 0.76 -0.57 beach_tip -0.76 -0.57
shoot album 1/18
shoot stats 1/52
shoot tent_stats 1/26
shoot levelup 1/141 tip -0.8 0.4
shoot shop 1/7 tip 0.3 0.45
shoot training 1/120 tip 0.86 -0.66
shoot cards 1/4
echo "PASS at $W x $H"

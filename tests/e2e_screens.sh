#!/bin/bash
# Screenshots of the screens players read most (menus, lobby and match
# settings, camp screens and the shop, the level-up and a training page, card
# table, talk screen, the camp), each at 1024 x 768, 1280 x 1024 and the wide
# 1280 x 800, some with the pointer on an element so that its caption shows.
# The three sizes run side by side, each under an X server of its size. Each
# screen is entered with the bench scene setting; the game must show it (its
# state line names it, faded in) and keep running, and a shot is kept once
# the screen holds still but for what the game's log of what it redrew names
# as moving on its own (and the element under the pointer, which may go on
# answering it); where the pointer rests on an element (the main
# menu's Start and Options among them), the game must see the pointer there
# and the element answer it: its caption shows, drawn by the game where
# nothing else changed, or the element lights. A real talk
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
# A shot's file: those named with a leading dot are the test's own, the
# others are kept for a look.
shot_file() {
  case $1 in
    .*) echo "$run/$1.png" ;;
    *) echo "$shot_dir/e2e_screens_${W}x${H}_$1.png" ;;
  esac
}
# The shot's name from its file.
shot_name() {
  local n=${1##*/}
  n=${n%.png}
  echo "${n#e2e_screens_${W}x${H}_}"
}
# What moves is known from the game: its log of what it redrew (the
# KESTROVE_FRAME_MOVES file, run/moves) names, frame by frame, who drew
# each part of the picture that changed, where it was and where it is. A
# shot shows a frame from the one the state line named when it was asked
# for to the last one the log holds just after it (snap notes both in
# shot_frames).
declare -A shot_frames
# The owners that move on their own on this screen (an awk pattern over the
# log's names, from shoot's "moving" words; none matches by default).
moving='^$'
# The log's last frame.
logged_frame() { tail -n 1 "$run/moves" 2>/dev/null | awk '{ print $1 + 0 }'; }
# Where the owners matching pattern $3 ($4 "not": those not matching) may
# be drawn in shots $1 and $2 (names), of those that changed from the first
# shot to the second ($4 "all": of all of them): for each shot, where each
# was at the first frame it may show and where it went until the last;
# "x0 y0 x1 y1" a line (image pixels, the ends excluded). "whole" when a
# frame from the first shot on was drawn without a comparison (it may
# differ anywhere). Between the two shots a mover may go anywhere: neither
# shot shows it there.
drawn_at() {
  local la ha lb hb
  read -r la ha <<< "${shot_frames[$1]}"
  read -r lb hb <<< "${shot_frames[$2]}"
  if [ "$lb" -lt "$la" ]; then
    read -r la ha lb hb <<< "$lb $hb $la $ha"
  fi
  awk -v l1="$la" -v h1="$ha" -v l2="$lb" -v h2="$hb" -v re="$3" -v negate="${4:-}" '
    BEGIN { lo[1] = l1; hi[1] = h1; lo[2] = l2; hi[2] = h2 }
    function keep(o, box) { if (box != "") out[o] = out[o] box "\n" }
    $2 == "whole" { if ($1 > l1 && $1 <= h2) whole = 1; next }
    {
      f = $1
      delete was; delete now; delete named
      for (i = 2; i + 5 <= NF; i += 6) {
        o = $i
        if ((o ~ re) == (negate == "not")) continue
        named[o] = 1
        box = $(i + 2) " " $(i + 3) " " $(i + 4) " " $(i + 5)
        if ($(i + 1) == "now") now[o] = box; else was[o] = box
      }
      for (o in named) {
        # Only what changed from the first shot on can differ in the two.
        if ((f > l1 && f <= h2) || negate == "all") changed[o] = 1
        for (r = 1; r <= 2; ++r) {
          if (f <= lo[r]) {
            # Its latest change up to the first frame: where it stands then.
            at[r, o] = (o in now) ? now[o] : ""
          } else {
            # Its first change after the first frame starts where it stood,
            # and every change until the last frame goes somewhere new.
            if (!((r, o) in after)) keep(o, was[o])
            after[r, o] = 1
            if (f <= hi[r]) { keep(o, now[o]); keep(o, was[o]) }
          }
        }
      }
    }
    END {
      for (k in at) { split(k, ro, SUBSEP); keep(ro[2], at[k]) }
      for (o in changed) printf "%s", out[o]
      if (whole) print "whole"
    }' "$run/moves" | sort -u
}
# ImageMagick drawing of the boxes on standard input (its rectangles take
# their ends in).
boxes_mvg() { awk '{ printf "rectangle %d,%d %d,%d\n", $1, $2, $3 - 1, $4 - 1 }'; }
# The pixels in which shots $1 and $2 (names) differ by more than a faint
# shade, leaving out where what moves on its own on this screen (or the
# owners matching pattern $3) may be in either; "whole" when the game drew
# a frame whole meanwhile (it may differ anywhere), "unreadable" when a
# shot cannot be read.
changed() {
  drawn_at "$1" "$2" "${3:-$moving}" > "$run/moved"
  if grep -qx whole "$run/moved"; then
    echo whole
    return
  fi
  boxes_mvg < "$run/moved" > "$run/moved.mvg"
  rm -f "$run/changed_1.ppm" "$run/changed_2.ppm"
  local k
  for k in 1 2; do
    if [ -s "$run/moved.mvg" ]; then
      convert "$(shot_file "${!k}")" -fill black -draw "$(cat "$run/moved.mvg")" "$run/changed_$k.ppm"
    else
      convert "$(shot_file "${!k}")" "$run/changed_$k.ppm"
    fi
  done
  differ "$run/changed_1.ppm" "$run/changed_2.ppm" 4%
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
  rm -f "$run/state" "$run/moves"
  shot_frames=()
  KESTROVE_BENCH_SLOT=$slot KESTROVE_BENCH_SCENE=$where KESTROVE_FRAME_STATS="$run/state" \
    KESTROVE_FRAME_MOVES="$run/moves" "$bin" > "$run/game.log" 2>&1 &
  pid=$!
  # On the screen: loaded, faded in and drawn whole.
  wait_shown "$e" "$s" 60 || fail "$where never showed"
}
snap() {
  local line end=$((SECONDS + 300))
  kill -0 $pid 2>/dev/null || fail "the game exited on $1"
  # The frame a state line names reaches the X server only at the game's
  # next turn: the shot waits for the line after it.
  line=$(cat "$run/state" 2>/dev/null)
  while [ "$(cat "$run/state" 2>/dev/null)" = "$line" ]; do
    kill -0 $pid 2>/dev/null || fail "the game exited on $1"
    [ $SECONDS -lt $end ] || fail "the game's state line stands still on $1"
    sleep 0.02
  done
  shot "$1" || fail "no screenshot $1 could be taken"
  shot_frames[$1]="$(frames - <<< "$line" | cut -d' ' -f1) $(logged_frame)"
}
# The game is done with: nothing it would save on a quit is wanted.
stop() {
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  pid=
}
# The game's counts of frames drawn and of frames it skipped as equal to
# the one on screen ("drawn skipped"), from its state line (or from the
# line on standard input, given "-").
frames() { awk '{ for (i = 1; i < NF; ++i) { if ($i == "drawn") d = $(i + 1); if ($i == "skipped") s = $(i + 1) } }
  END { print d + 0, s + 0 }' "${1:-$run/state}" 2>/dev/null; }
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
# Waits $1 seconds of the game's pace for the screen to hold still and
# keeps it as shot $2; check $3, when given, must pass on it too.
# Still: the game idle before the shot and drawing nothing new over it;
# on a screen where something moves on its own (which is seldom idle), two
# shots in a row alike in every pixel but where it is in either. A busy
# machine takes few shots in that time, and the last may have come before
# what is awaited was drawn: once it is up, the first pair of shots from
# then on that holds still decides.
still() {
  local f n
  f=$(shot_file "$2")
  if [ "$moving" = '^$' ] && idle 4; then
    n=$(drawn)
    snap "$2"
    [ "$(drawn)" = "$n" ] && { [ -z "${3:-}" ] || $3 "$f"; } && return 0
  fi
  snap "$2"
  wait_paced "$1" shot_held "$2" "${3:-}" && return 0
  wait_paced 120 shot_settled "$2" "${3:-}" && [ "$settled_verdict" = 0 ]
}
# Shot $1 taken again is alike the last (changed; held set then) and passes
# check $2, when given.
# With the pointer resting on an element, that element may go on answering
# it as long as it rests there (a file slot flickers): it is left out too.
shot_held() {
  local mask=$moving
  held=
  [ -n "$pointer_at" ] && mask="$moving|$(under_pointer)"
  cp "$(shot_file "$1")" "$(shot_file .last)"
  shot_frames[.last]=${shot_frames[$1]}
  snap "$1"
  [ "$(changed "$1" .last "$mask")" = 0 ] || return 1
  held=1
  [ -z "${2:-}" ] || $2 "$(shot_file "$1")"
}
# As shot_held, but true once the shots hold still, whatever check $2 says
# (its verdict kept in settled_verdict).
shot_settled() {
  settled_verdict=1
  shot_held "$@" && settled_verdict=0
  [ -n "$held" ]
}
# Where the pointer rests ("x y", image pixels), none while it is away.
pointer_at=
# The scene's sprites drawn over the pointer's pixel since the screen's
# first shot, as the log has them: "sN area" (of the box it was drawn in) a
# line, in the order drawn.
drawn_under_pointer() {
  local x y
  read -r x y <<< "$pointer_at"
  awk -v from="${shot_frames[$base]% *}" -v x="$x" -v y="$y" '$1 > from {
      for (i = 2; i + 5 <= NF; i += 6) {
        if ($i !~ /^s[0-9]+$/ || $(i + 1) != "now") continue
        if ($(i + 2) <= x && x < $(i + 4) && $(i + 3) <= y && y < $(i + 5))
          print $i, ($(i + 4) - $(i + 2)) * ($(i + 5) - $(i + 3))
      }
    }' "$run/moves"
}
# Those sprites as a pattern of the log's names ('^$' when none was).
under_pointer() {
  drawn_under_pointer | awk '{ under[$1] = 1 }
    END {
      for (o in under) names = names "|" o
      print names == "" ? "^$" : "^(" substr(names, 2) ")$"
    }'
}
# The game has seen the pointer within $3 of world point $1 $2 (the point
# under it on the state line).
pointer_near() {
  awk -v x="$1" -v y="$2" -v r="$3" -v px="$(state_value pointer_x)" -v py="$(state_value pointer_y)" \
    'BEGIN { exit !(px != "" && px != -99 && (x - px) ^ 2 + (y - py) ^ 2 <= r * r) }'
}
# Puts the pointer on world point $1 $2 until the game sees it there, within
# 0.03, and notes its pixel in pointer_at. The main menu's view rests up to
# a step of its glide off the middle, and a slow frame makes the step long:
# the pointer is moved again by what the game saw it miss, a few times.
aim() {
  local x=$1 y=$2 ax=$1 ay=$2 k px py
  for k in 1 2 3 4; do
    pointer_at="$(sx "$ax") $(sy "$ay")"
    xdotool mousemove $pointer_at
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
# Of the box where element $2 (tip, the caption, or sN, the scene's sprite
# N) is drawn in shot $1 (a file), leaving out wherever anything else may
# be drawn in it or in the screen's first shot ($base: the pointer, what
# moves on its own), the pixels that differ from that first shot, and how
# many there are to differ: "count area" (nothing when the element was not
# redrawn since). What is counted the element alone has drawn.
redrawn_pixels() {
  local name
  name=$(shot_name "$1")
  awk -v from="${shot_frames[$base]% *}" -v el="$2" '$1 > from && $2 != "whole" {
      for (i = 2; i + 5 <= NF; i += 6) if ($i == el) found = 1
    }
    END { exit !found }' "$run/moves" || return 0
  drawn_at "$name" "$name" "^$2\$" all > "$run/element"
  drawn_at "$base" "$name" "^$2\$" not > "$run/others"
  grep -qx whole "$run/others" && return 0
  [ -s "$run/element" ] || return 0
  {
    echo "fill white"
    boxes_mvg < "$run/element"
    echo "fill black"
    boxes_mvg < "$run/others"
  } > "$run/redrawn.mvg"
  rm -f "$run/redrawn_mask.png" "$run/redrawn_1.ppm" "$run/redrawn_2.ppm"
  convert -size "${W}x${H}" xc:black -draw "$(cat "$run/redrawn.mvg")" "$run/redrawn_mask.png"
  convert "$1" "$run/redrawn_mask.png" -compose multiply -composite "$run/redrawn_1.ppm"
  convert "$(shot_file "$base")" "$run/redrawn_mask.png" -compose multiply -composite "$run/redrawn_2.ppm"
  echo "$(differ "$run/redrawn_1.ppm" "$run/redrawn_2.ppm" 4%)" \
    "$(convert "$run/redrawn_mask.png" -format '%[fx:int(mean * w * h + 0.5)]' info:)"
}
# The caption is up in shot $1 (a file): the game has drawn its caption
# (the log's tip) since the screen's first shot, and a tenth or more of its
# box, where nothing else was redrawn, differs from that shot (its frame and
# letters; its fill may be as dark as a dark page).
captioned() {
  local count area
  read -r count area < <(redrawn_pixels "$1" tip)
  echo "($(shot_name "$1"): the caption differs in ${count:-0} of its ${area:-0} pixels)"
  [[ ${count:-} =~ ^[0-9]+$ ]] && [ "${area:-0}" -gt 0 ] && [ $((count * 10)) -ge "$area" ]
}
# The element under the pointer answers it in shot $1 (a file): the
# smallest of the sprites redrawn since the screen's first shot whose box
# holds the pointer's pixel ($pointer_at), not one that moves on its own,
# differs from that shot in a twentieth or more of its box where nothing
# else was redrawn (lit, outlined).
lit() {
  local element count area
  element=$(drawn_under_pointer | awk -v re="$moving" '$1 !~ re && (el == "" || $2 < best) { el = $1; best = $2 }
    END { print el }')
  [ -n "$element" ] || return 1
  read -r count area < <(redrawn_pixels "$1" "$element")
  echo "($(shot_name "$1"): $element differs in ${count:-0} of its ${area:-0} pixels)"
  [[ ${count:-} =~ ^[0-9]+$ ]] && [ "${area:-0}" -gt 0 ] && [ $((count * 20)) -ge "$area" ]
}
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

# shoot NAME EPISODE/SCENE [moving OWNER...] [TIP X Y]...: starts the
# game in the scene, lets it settle with the pointer in a corner and keeps
# the screenshot NAME; for each TIP, puts the pointer on world point X Y
# and, once the game has seen it there and the element answers it (its
# caption is up, or, for a TIP named lit..., it lights), keeps a shot
# NAME_TIP. An OWNER after "moving" (a name of the game's log of what it
# redrew: sN the scene's sprite N, hN the HUD's object N, tN text slot N, f
# any effect) moves on its own: where it is in a shot is left out of every
# comparison, and nothing else may change while the pointer is away.
shoot() {
  local name=$1 where=$2 tip x y owners=
  [ -n "$only" ] && [ "$only" != "$name" ] && return 0
  shift 2
  if [ "${1:-}" = moving ]; then
    shift
    while [[ ${1:-} =~ ^([sht][0-9]+|f)$ ]]; do
      case $1 in f) owners="$owners|f[0-9]+" ;; *) owners="$owners|$1" ;; esac
      shift
    done
  fi
  moving="^(${owners#|})\$"
  [ -n "$owners" ] || moving='^$'
  start "$where"
  xdotool mousemove $((W - 2)) 2
  # The main menu glides down from the sky, then its buttons come.
  local check=
  [ "$where" = 0/1 ] && check=menu_buttons
  still 25 "$name" $check || fail "$name never held still"
  base=$name
  # A caption is told from the game's own drawing of it; before the pointer
  # comes, nothing but what moves on its own may change the screen.
  if [ $# -ge 3 ]; then
    game_wait 2000 || fail "the game's clock stands still on $name"
    snap "${name}_again"
    local noise
    noise=$(changed "${name}_again" "$name")
    case $noise in
      0) ;;
      whole) fail "$name: the game drew the screen whole with the pointer away" ;;
      unreadable) fail "$name: its shots cannot be compared" ;;
      *) fail "$name: $noise pixels changed with the pointer away, where nothing moves on its own" ;;
    esac
  fi
  while [ $# -ge 3 ]; do
    tip=$1 x=$2 y=$3
    shift 3
    aim "$x" "$y" ||
      fail "$name: the game does not see the pointer at $x $y ($(state_value pointer_x) $(state_value pointer_y))"
    case $tip in
      lit*)
        still 10 "${name}_$tip" lit || fail "$name: the element under the pointer at $x $y does not answer it"
        ;;
      *) still 10 "${name}_$tip" captioned || fail "$name: no caption under the pointer at $x $y" ;;
    esac
  done
  moving='^$' pointer_at=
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
# The main menu's logo (sprite 15) shines, its flag (10) waves, the soldier
# by the jeep (4) and the sergeant (19) breathe, a leaf (20) falls across
# the screen, and shots strike the camp sign: its holes (16, 17, 22 to 24)
# show and the effects puff.
shoot menu 0/1 moving s4 s10 s15 s19 s20 s16 s17 s22 s23 s24 f \
  tip 0.83 0.5 start_tip -0.6 0.18 options_tip -0.5 0.04
# The file screen's pictures (17 to 20) come and go every few seconds, its
# clock's hands (1) go round and the radio's light (14) blinks.
shoot files 0/2 moving s1 s14 s17 s18 s19 s20 tip -0.25 0.35
shoot lobby 0/23 lit 0.68 -0.58
shoot settings 0/26 tip 0.78 0.05
shoot tent 1/25 tip 0.76 0.05
shoot medals 1/24 tip 0.47 0.34
# The tunnel board: a closed stop, the summer camp sign (its button hidden
# over the sign the board paints) and a page button, each with its caption up.
# A drop falls from its ceiling every few seconds.
shoot tunnels 1/31 moving s3 tip 0.66 0.07 camp_tip 0.76 -0.57 beach_tip -0.76 -0.57
shoot album 1/18
# The statistics pages' game time (text slot 0) counts the seconds.
shoot stats 1/52 moving t0
shoot tent_stats 1/26 moving t0
shoot levelup 1/141 tip -0.8 0.4
shoot shop 1/7 lit 0.3 0.45
shoot training 1/120 tip 0.86 -0.66
shoot cards 1/4
echo "PASS at $W x $H"

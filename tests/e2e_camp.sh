#!/bin/bash
# The camp's screens with the real game under its own X server, played on a
# profile of the test's own (slot 0 of its own run directory: act 1, two in
# the night, a card carried, two skill points). The game starts on the
# standard death screen, as a death in an act-1 level leads there; its skip
# button leads back to the camp's tent, which takes the card in. From the
# tent: the card album shows the card, sleep turns the night into day, the
# medal box and the statistics page, each with its way back; the tent's exit
# to the camp; the hero walks east into the tunnels and the board's summer
# camp sign brings him back; the Tab key opens the level-up page, where a
# click on the life icon spends a skill point, and takes him back; he walks
# south into the tent and out again, and the game quits. The profile the game
# saved on quit is read back: the point spent, the skill bought, the death
# counted, the card in the album, the clock past six hours of sleep. Each
# screen is checked on its screenshot; the screenshots are kept in the shot
# directory.
set -u
bin=$1
rundir=$2
shot_dir=$3
profile_tool=$4
e2e_name=e2e_camp
. "$(dirname "$0")/e2e_lib.sh"

# Colour tests on a screenshot's world rectangle x0 y0 x1 y1.
# The colour rises above the other two by at least $6.
leans() {
  local r g b
  read -r r g b < <(mean "$1" "$2" "$3" "$4" "$5")
  case $7 in
    r) [ $((r - g)) -ge "$6" ] && [ $((r - b)) -ge "$6" ] ;;
    g) [ $((g - r)) -ge "$6" ] && [ $((g - b)) -ge "$6" ] ;;
    b) [ $((b - r)) -ge "$6" ] && [ $((b - g)) -ge "$6" ] ;;
  esac
}
brightness() { mean "$@" | awk '{ print int(($1 + $2 + $3) / 3) }'; }
shot_file() { echo "$shot_dir/${e2e_name}_$1.png"; }

# What each screen shows, checked once it has faded in.
death_screen() { leans "$1" -0.95 0.5 -0.5 0.7 20 b && [ "$(brightness "$1" -0.95 0.5 -0.5 0.7)" -ge 60 ]; }
# The tent's canvas wall, and the picture in its window: night or day.
tent() {
  local r g b
  read -r r g b < <(mean "$1" -0.9 -0.3 -0.6 -0.1)
  between "$r" 95 145 && between "$g" 80 125 && between "$b" 50 95
}
night_window() { tent "$1" && leans "$1" -0.06 0.39 0.16 0.51 25 b && [ "$(brightness "$1" -0.06 0.39 0.16 0.51)" -le 80 ]; }
day_window() { tent "$1" && [ "$(brightness "$1" -0.06 0.39 0.16 0.51)" -ge 160 ]; }
# The album's button, shown once the card handed in has stopped flashing.
album_button() {
  tent "$1" || return 1
  local r g b
  read -r r g b < <(mean "$1" 0.66 0.32 0.95 0.38)
  [ $((r - g)) -ge 25 ] && [ $((b - g)) -ge 8 ]
}
# The card album: the card taken in shows its face; the next slot is empty.
album() {
  local r g b
  read -r r g b < <(mean "$1" -0.9 -0.1 -0.78 0.1)
  [ $((b - r)) -ge 25 ] && [ $((g - r)) -ge 15 ] || return 1
  read -r r g b < <(mean "$1" -0.6 -0.1 -0.5 0.1)
  [ $((b - r)) -lt 15 ]
}
medal_box() { leans "$1" -0.9 -0.6 -0.3 -0.4 20 g; }
stats_page() {
  local r g b
  read -r r g b < <(mean "$1" -0.9 -0.6 -0.3 -0.4)
  [ $((g - r)) -ge 6 ] && [ $((g - b)) -ge 2 ] && [ $((g - b)) -le 15 ]
}
# The camp's grass about the hero.
camp() { leans "$1" 0.2 -0.3 0.6 -0.1 15 g; }
# The tunnel board: the summer camp sign in its corner, the rock above it,
# and no longer the camp (the camp's own picture can pass the first two while
# the board fades in).
tunnels() {
  local r g b
  camp "$1" && return 1
  read -r r g b < <(mean "$1" 0.65 -0.6 0.95 -0.54)
  [ $((g - b)) -ge 12 ] && [ $(((r + g + b) / 3)) -ge 70 ] && [ "$(brightness "$1" -0.9 0.2 -0.3 0.4)" -le 60 ]
}
# The level-up page: the gold coin with the points left on it.
levelup() {
  local r g b
  read -r r g b < <(mean "$1" 0.19 0.34 0.27 0.42)
  [ $((r - b)) -ge 80 ] && [ $((g - b)) -ge 50 ] && [ "$(brightness "$1" -0.3 -0.6 0.5 -0.4)" -le 50 ]
}

# A click as the library's, with shorter pauses: the pointer rests on the
# button for a few main ticks before and after the press.
press() {
  xdotool mousemove "$(px "$1")" "$(py "$2")"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
  sleep 0.3
}
# Waits for scene $1/$2 on the screen (up to $5 seconds, 60 by default),
# then for its screen check $4 to pass, shot $3 kept.
arrive() {
  wait_shown "$1" "$2" "${5:-60}" || fail "scene $1/$2 did not come ($3; the state: $(state_scene))"
  wait_for 15 "$3" "$4" || fail "scene $1/$2 does not show what it should ($3)"
  echo "$3 (${SECONDS} s)"
}
# Presses the button at $1 $2 until the state line names scene $3/$4.
press_to() { act_until "press $1 $2" "in_scene $3 $4" || fail "the button at $1 $2 did not lead to $3/$4"; }
# The pointer away from every button, so that no caption covers a check.
rest() { xdotool mousemove "$(px 0.0)" "$(py 0.7)"; }
BACK="0.66 -0.57"  # every screen's way back, and the tent's exit

"$profile_tool" write "$run/data/save/fragfile0" || fail "the profile could not be written"
KESTROVE_BENCH_SLOT=0 KESTROVE_BENCH_SCENE=0/8 KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
pid=$!

arrive 0 8 01_death_screen death_screen 90
focus_game
# Skipped, unless it has already ended by itself on a slow machine.
act_until "press $BACK" "! in_scene 0 8" || fail "the death screen's skip button did not lead on"
arrive 1 25 02_tent night_window
wait_for 10 03_tent_album album_button || fail "the card was not taken in: no album button"

press_to 0.8 0.35 1 18
rest
arrive 1 18 04_album album
press_to $BACK 1 25
arrive 1 25 05_tent night_window

# The bed: the night is a change to the tent again.
changes=$(state_value changes)
act_until "press -0.1 -0.45" "changed_since $changes" || fail "the bed did not take the hero to sleep"
rest
wait_shown 1 25 || fail "the tent did not come back after the night"
wait_for 15 06_slept day_window || fail "sleeping did not turn the night into day"
echo "06_slept (${SECONDS} s)"

press_to 0.8 0.05 1 24
rest
arrive 1 24 07_medal_box medal_box
press_to $BACK 1 25
arrive 1 25 08_tent tent

press_to 0.8 -0.1 1 26
rest
arrive 1 26 09_stats stats_page
press_to $BACK 1 25
arrive 1 25 10_tent tent

press_to $BACK 2 0  # leave the tent
arrive 2 0 11_camp camp
xdotool mousemove 512 384
# The way into the tunnels lies south-east of the tents, off the camp's ways.
walk_path 74,64 96,64 96,58
walk_into s 1 31 || fail "walking south to the tunnels' mouth in the camp did not lead into the tunnels"
rest
arrive 1 31 12_tunnels tunnels
press_to $BACK 2 0  # the summer camp sign
arrive 2 0 13_camp camp

act_until "xdotool key Tab" "in_scene 1 141" || fail "Tab did not open the level-up page"
# The pointer was left on the tunnel board's sign, where the page has its
# way back: its caption would cover the page's dark foot.
rest
arrive 1 141 14_levelup levelup
crop "$(shot_file 14_levelup)" -0.9 0.3 -0.7 0.5 "$run/life_before.png"
crop "$(shot_file 14_levelup)" 0.15 0.3 0.31 0.46 "$run/points_before.png"
# The points left on the coin have changed since the page came.
point_spent() {
  shot 15_point_spent
  crop "$(shot_file 15_point_spent)" 0.15 0.3 0.31 0.46 "$run/points_after.png"
  [ "$(differ "$run/points_before.png" "$run/points_after.png")" -ge 30 ]
}
# The life icon; pressed again only while the page has shown no change for
# 10 s of the game's pace: a busy game may take a press late, and a second
# press taken too would spend the other point.
act_until "press -0.8 0.4; rest" point_spent 10 3 || fail "the points left did not change"
crop "$(shot_file 15_point_spent)" -0.9 0.3 -0.7 0.5 "$run/life_after.png"
[ "$(differ "$run/life_before.png" "$run/life_after.png")" -ge 30 ] || fail "the life icon shows no new level"
echo "15_point_spent (${SECONDS} s)"
act_until "xdotool key Tab" "in_scene 2 0" || fail "Tab did not close the level-up page"
arrive 2 0 16_camp camp

xdotool mousemove 512 700
# Out of the tunnels the hero stands by their mouth: back to the road above
# the tent, lined up with its doorway (five cells wide) near enough.
walk_to 96 64 0.25 || fail "the hero did not reach cell 96,64 (at $(hero_at))"
walk_to 74 64 0.2 || fail "the hero did not reach cell 74,64 (at $(hero_at))"
walk_into s 1 25 || fail "walking south in the camp did not lead into the tent"
rest
arrive 1 25 17_tent tent
press_to $BACK 2 0
arrive 2 0 18_camp camp

# A quit request in the camp saves the profile and ends the game cleanly.
quit_game
saved=$("$profile_tool" show "$run/data/save/fragfile0") || fail "the saved profile is not whole"
field() { echo "$saved" | awk -v k="$1" '$1 == k { print $2 }'; }
[ "$(field level_up_points)" = 1 ] || fail "skill points saved: $(field level_up_points), not 1"
[ "$(field heart)" = 1 ] || fail "life skill saved: $(field heart), not 1"
[ "$(field deaths)" = 1 ] || fail "deaths saved: $(field deaths), not 1"
[ "$(field album_card)" = 1 ] || fail "the card is not in the saved album"
[ "$(field cards_carried)" = 0 ] || fail "the card is still carried"
# The clock ran on while the game played (a minute a second): six hours of
# sleep on top of that, give or take the minute the two counts may differ by.
awake=$(((2 + $(field played_minutes) / 60) % 24))
slept=$(((awake + 6) % 24))
hours=$(field hours)
[ $(((hours - slept + 24) % 24)) -le 1 ] || [ $(((slept - hours + 24) % 24)) -le 1 ] ||
  fail "the clock saved at $hours h; $awake h without sleep, $slept h with it"
echo "profile saved: $(echo $saved)"
echo "PASS; screenshots in $shot_dir"

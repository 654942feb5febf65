#!/bin/bash
# The first act played with the real game under its own X server, by keys and
# mouse: a new game on slot 0, the intro skipped, the night before and its
# talk, the camp. There the hero walks to Betsy, who sends him to his tent;
# he sleeps, walks back to her and takes the order for the training; he
# walks out of the camp by the boot camp's lane. In the boot camp he walks
# up to the sergeant and is briefed (the pistol and its rounds, the course's
# pages), arrives at the course's start and shoots its crates with the
# pistol, the pointer on each. The game asks the course for fewer crates
# than its nine (KESTROVE_BENCH_COURSE, below), so that the test stays short;
# those it asks for are shot. The mission-complete scene follows, play goes
# back to the boot camp and the sergeant debriefs him. A quit request there
# saves the game. The game is started again, slot 0 is loaded from the file
# select screen, the act resumes in the camp and Betsy, walked up to, closes
# the training and gives the next mission (the radio antennas): only a game
# whose training and night in the tent were restored gets that talk. A quit
# request saves again, and the profile shows it.
# The state line the frame counters write names the scene, the hero's place,
# the point under the pointer and the nearest standing crate; a screenshot of
# each stage is kept in the shot directory.
set -u
bin=$1
rundir=$2
shot_dir=$3
profile_tool=$4
e2e_name=e2e_act1
. "$(dirname "$0")/e2e_lib.sh"

# Crates the course asks for: the first room's nearest ones.
course=2
# Waits for scene $1/$2 on the screen (up to $3 seconds, at least a
# minute); shot $4 is taken while the test goes on.
stage() {
  wait_shown "$1" "$2" "$(($3 > 60 ? $3 : 60))" || fail "scene $1/$2 never came on the screen before $4 ($(state_scene))"
  shot "$4" &
  echo "$4: scene $1/$2 (${SECONDS} s)"
}
# The state line names one of the scenes given ("e/s").
in_one_of() {
  local sc w
  sc=$(state_scene | tr ' ' /)
  for w in "$@"; do [ "$sc" = "$w" ] && return 0; done
  return 1
}
# One of the scenes given ("e/s") is on the screen, settled (one line read).
shown_one_of() {
  local e s changing settled w
  read -r e s changing settled < <(state_values episode scene changing settled)
  [ "$changing $settled" = "0 1" ] || return 1
  for w in "$@"; do [ "$e/$s" = "$w" ] && return 0; done
  return 1
}
# As stage, for scenes that go on by themselves (the intro's pictures, the
# landing, the night before, the alarm, the mission-complete scene): waits
# up to $2 seconds (at least a minute) until one of the scenes $3 ("e/s
# ...") is on the screen, when shot $1 is taken, or the game has gone on by
# itself to one of the scenes after them, $4. On a busy machine such a
# scene's fade-in, slower when the game draws fewer frames, may take most of
# the few seconds of the game's clock it lasts, and a look may come too late.
stage_passing() {
  wait_paced "$(($2 > 60 ? $2 : 60))" eval "shown_one_of $3 || in_one_of $4" ||
    fail "none of the scenes $3 came on the screen before $1 ($(state_scene))"
  if shown_one_of $3; then
    shot "$1" &
    echo "$1: scene $(state_scene | tr ' ' /) (${SECONDS} s)"
  else
    echo "($1: the game went on by itself to scene $(state_scene | tr ' ' /) before a look)"
  fi
}
skip_button() { click 0.76 -0.665; }
# Clicks a page's Skip (or Start) button until page $1/$2 is left.
skip_page() {
  act_until skip_button "! in_scene $1 $2" 8 6 || fail "the page $1/$2 does not go"
}
# Starts the game and opens slot 0 from the file select screen; $3 is the
# check that the slot opened (an empty one leads to the name screen).
start_game() {
  KESTROVE_BENCH_COURSE=$course KESTROVE_FRAME_STATS="$run/state" "$bin" >> "$run/game.log" 2>&1 &
  pid=$!
  wait_shown 0 1 120 || fail "the main menu never came"
  menu_buttons() {
    read -r r g b < <(mean "$1" -0.93 0.14 -0.88 0.2)
    between "$r" 95 145 && between "$g" 90 135 && between "$b" 45 95
  }
  wait_for 30 "$1" menu_buttons || fail "the main menu's buttons never came into view"
  focus_game
  act_until "click -0.7 0.18" "in_scene 0 2" || fail "Start did not lead to the file select screen"
  file_select() {
    read -r r g b < <(mean "$1" -0.3 0.34 -0.25 0.38)
    between "$r" 180 255 && between "$g" 160 245 && between "$b" 100 200
  }
  wait_shown 0 2 || fail "the file select screen never came"
  wait_for 20 "$2" file_select || fail "the file select screen's folders never came into view"
  # The first click chooses the slot, the second opens it; two a busy game
  # reads as one only choose it, and the pair goes again.
  act_until "click -0.275 0.365; click -0.275 0.365" "$3" || fail "slot 0 did not open"
}

start_game 01_menu 02_file_select "in_scene 0 5"
stage 0 5 30 03_name
type_text Rex || fail "the name field holds $(state_value typed), not Rex"
# The intro's eight pictures, each a few seconds, and what follows them.
intro="1/102 1/103 1/104 1/105 1/106 1/107 1/108 1/109"
act_until "click 0.7 -0.575" "in_one_of $intro 0/4 1/57 1/5" || fail "Go! did not start the intro"
stage_passing 04_intro 30 "$intro" "0/4 1/57 1/5"
# The intro goes on by itself meanwhile; each of its pictures has the button.
act_until skip_button "in_one_of 0/4 1/57 1/5" 8 6 || fail "Skip Intro did not lead to the landing ($(state_scene))"
stage_passing 05_landing 10 0/4 "1/57 1/5"
stage_passing 06_night_before 15 1/57 1/5
act_until skip_button "in_scene 1 5" || fail "Skip Scene did not lead to the talk"
stage 1 5 10 07_talk
# Through a talk: Skip ends each line, Accept answers a question, until the
# talk screen $1/$2 is left.
talk_through() {
  for _ in $(seq 1 80); do
    in_scene "$1" "$2" || return 0
    quick_click 0 -0.695
    in_scene "$1" "$2" || return 0
    quick_click -0.2 -0.57
  done
  fail "the talk $1/$2 does not end"
}
talk_through 1 5
stage 1 118 5 08_story_page
skip_page 1 118  # Start the fight!
stage 2 0 20 09_camp
echo "arrived at $(hero_at)"

# Clicks on the figure standing at map cell $1 $2: the pointer is put on
# him by what the state line reads back, and the click waits until the
# view has settled with the pointer on him (a hero with a gun who clicks
# beside a figure fires at it). Clicked on, a figure is talked to as the
# hero walks up to him. Answers 1, without a click, when the pointer does
# not come to rest on him.
click_figure() {
  local x y try
  x=$(cell "$1")
  y=$(awk -v y="$(cell "$2")" 'BEGIN { print y + 0.1 }')
  for try in 1 2 3; do
    point_at "$x" "$y" 0.04 && pointer_settled && point_at "$x" "$y" 0.04 && break
    [ $try -lt 3 ] && continue
    echo "the pointer is not on the figure at $1 $2 (at $(state_value pointer_x) $(state_value pointer_y))"
    return 1
  done
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
}
# Betsy stands in the headquarters, whose door is in its west wall. Once
# she is clicked on, the hero talks to her as he walks up to her.
to_betsy() {
  # Only the row matters here: the door's own walk below lines him up.
  walk_to 74 95 0.25 || fail "the hero did not reach cell 74,95 (at $(hero_at))"
  # The door is one cell wide: a hero who stops a little off its row meets
  # the wall, and goes back and comes up to it again.
  local tries=0
  until walk_to 101 95; do
    tries=$((tries + 1))
    [ $tries -lt 4 ] || fail "the hero did not get through the headquarters' door (at $(hero_at))"
    walk_path 90,93 90,95
  done
  local try
  for try in 1 2 3; do
    walk_to 108 96 || walk_to 108 96
    click_figure 108 98
    # Near enough, the click itself opens her talk; keys sent to walk on
    # would go to the talk, so the hero walks up only once he stands
    # outside it.
    hero_walks_until "in_scene 1 0" || walk_axis y "$(cell 101)" w s
    hero_walks_until "in_scene 1 0" && break
    shot "$1_missed_$try"
    echo "Betsy did not answer (the hero at $(hero_at))"
  done
  stage 1 0 10 "$1"
}
to_betsy 10_betsy
talk_through 1 0
stage 2 0 20 11_camp
echo "back at $(hero_at)"

# She sends him to his tent to sleep: its door is a few steps south.
walk_axis x "$(cell 74)" d a
walk_into s 1 25 || fail "walking south did not lead into the tent"
stage 1 25 10 12_tent
# The tent's canvas wall, once the tent has faded in: the bed answers a
# click only then.
tent() {
  local r g b
  read -r r g b < <(mean "$1" -0.9 -0.3 -0.6 -0.1)
  between "$r" 95 145 && between "$g" 80 125 && between "$b" 50 95
}
wait_for 15 12_tent tent || fail "the tent never showed"
# The bed: the night is a change to the tent again.
changes=$(state_value changes)
act_until "click -0.1 -0.45" "changed_since $changes" || fail "the bed did not take the hero to sleep"
stage 1 25 30 13_slept
wait_for 15 13_slept tent || fail "the tent did not come back after the night"
act_until "click 0.66 -0.57" "in_scene 2 0" || fail "the tent's exit did not lead to the camp"
stage 2 0 10 14_camp
# Now she gives the order for the training.
to_betsy 15_betsy_order
talk_through 1 0
stage 2 0 20 16_camp
# The boot camp's lane leaves the camp westward north of the tents.
walk_path 74,127
walk_into a 1 59 || fail "the boot camp's lane did not lead out of the camp"
# Its title card goes on to the boot camp by itself.
stage 3 1 60 18_boot_camp

# The sergeant stands in the first room, north-west of the way in; clicked
# on, he is talked to as the hero walks up to him. From the course's rooms
# the way back is the corridor on row 37.
# A hero who walked by without talking goes back and tries again.
to_sergeant() {
  local tries
  walk_axis y "$(cell 37)" w s
  for tries in 1 2 3; do
    # Short steps by the keys sometimes fall short; the try as a whole is
    # what counts.
    walk_to 38 37 || walk_to 38 37
    walk_to 38 34 || walk_to 38 34
    click_figure 34 34
    # Near enough, the click itself opens his talk; keys sent to walk on
    # would go to the talk, so the hero walks up only once he stands
    # outside it.
    hero_walks_until "in_scene 1 1" || walk_axis x "$(cell 34)" d a
    hero_walks_until "in_scene 1 1" && break
    shot "$1_missed_$tries"
    echo "the sergeant did not answer (the hero at $(hero_at))"
  done
  stage 1 1 10 "$1"
}
to_sergeant 19_briefing
talk_through 1 1
# Two pages: the first goes by Skip, the second by its "Start" button.
stage 1 119 10 20_course_page
skip_page 1 119
stage 1 120 10 21_course_start_page
skip_page 1 120
stage 3 1 20 22_course
read -r hx hy < <(hero_at)
read -r sc sr < <(cell_of "$hx" "$hy")
[ "$sc $sr" = "65 38" ] || fail "the briefing left the hero at cell $sc $sr, not at the course's start"
echo "crates standing: $(state_value crates)"
for k in $(seq 1 $course); do
  walk_up_to_crate || echo "crate $k: the hero stopped short at $(hero_at)"
  shoot_nearest_crate || fail "crate $k still stands (the pointer at $(state_value pointer_x) $(state_value pointer_y))"
  echo "crate $k down (${SECONDS} s)"
  shot "23_crate_$k"
done
stage_passing 24_training_complete 20 1/125 3/1
stage 3 1 20 25_boot_camp_again
echo "back at $(hero_at)"
# The sergeant's debriefing: the training reported.
to_sergeant 26_debriefing
talk_through 1 1
stage 3 1 20 27_reported

# A quit request in the level saves the game to slot 0.
quit_game
profile() { "$profile_tool" "$run/data/save/fragfile0" || fail "slot 0 holds no whole profile"; }
field() { echo "$2" | awk -v k="$1" '$1 == k { $1 = ""; sub(/^ /, ""); print }'; }
saved=$(profile)
echo "saved: $(echo $saved)"
expect() {  # field, profile, value, what it means
  [ "$(field "$1" "$2")" = "$3" ] || fail "$4: $1 is $(field "$1" "$2"), not $3"
}
expect name "$saved" Rex "the slot holds someone else's game"
expect tent_flag "$saved" 1 "the night in the tent is not saved"
expect training "$saved" 1 "the training is not saved as done"
expect reported_flag "$saved" 1 "the sergeant's debriefing is not saved"
# The sergeant's pistol is kept, and each crate shot is worth experience.
expect pistol "$saved" 1 "the pistol is not in the saved inventory"
[ "$(field experience "$saved")" -gt 0 ] || fail "no experience for the crates shot"

# Started again, slot 0 continued: the act resumes in the camp.
start_game 28_menu_again 29_file_select_again "! in_scene 0 2"
stage_passing 30_resumed 60 1/51 2/0
skip_page 1 51
stage 2 0 20 31_camp_again
# Betsy closes the training and gives the radio antennas: a game whose
# training or tent night was lost would hear the prelude again.
to_betsy 32_betsy_next_mission
talk_through 1 0
# The order taken, the camp's page sends him back to the camp.
stage 1 121 20 33_camp_return
skip_page 1 121
stage 2 0 20 34_camp_mission2
quit_game
again=$(profile)
echo "saved again: $(echo $again)"
expect training "$again" 3 "the training is not closed after Betsy's talk"
expect mission2 "$again" 2 "Betsy did not give the next mission after the load"
expect current_main "$again" 2 "the next mission is not the current one"
expect experience "$again" "$(field experience "$saved")" "experience changed over the load"
echo "PASS; screenshots in $shot_dir"

#!/bin/bash
# The camp shop by mouse, with the real game under its own X server: the
# game starts straight in the shop with 1200 gold (the bench settings); the
# Sell tab lists nothing; a click on the Weston pistol's row opens the
# confirmation panel, OK buys it; the gold counter shows less and the Sell
# tab now lists the pistol and its rounds. Screenshots of each step are kept
# in the shot directory.
set -u
bin=$1
rundir=$2
shot_dir=$3
e2e_name=e2e_shop
. "$(dirname "$0")/e2e_lib.sh"

# The tab banner over the list: green on Buy, brown on Sell.
buy_tab() {
  read -r r g b < <(mean "$1" -0.08 0.63 -0.06 0.67)
  between "$r" 40 90 && between "$g" 90 140 && between "$b" 40 90
}
sell_tab() {
  read -r r g b < <(mean "$1" -0.08 0.63 -0.06 0.67)
  between "$r" 100 160 && between "$g" 55 110 && between "$b" 20 70
}
# The confirmation panel's cream face in the middle of the screen.
panel_open() {
  read -r r g b < <(mean "$1" -0.33 0.03 -0.31 0.08)
  between "$r" 200 255 && between "$g" 190 245 && between "$b" 150 215
}
panel_closed() { ! panel_open "$1"; }

KESTROVE_BENCH_SCENE=1/7 KESTROVE_BENCH_GOLD=1200 KESTROVE_FRAME_STATS="$run/state" "$bin" > "$run/game.log" 2>&1 &
pid=$!

echo "started; waiting for the shop"
wait_shown 1 7 120 || fail "the shop never came on the screen ($(state_scene))"
wait_for 60 1_shop buy_tab || fail "the shop never came into view"
focus_game
echo "shop with its tabs"

# Where the first row's name and the gold counter stand.
first_row() { crop "$1" -0.18 0.44 0.5 0.52 "$2"; }
gold() { crop "$1" 0.58 0.6 0.95 0.68 "$2"; }
# The pointer away from the list and the counter, the frames after drawn.
rest() {
  xdotool mousemove "$(px 0.8)" "$(py -0.6)"
  game_wait 300
}

# Each click again while the screen does not show what it leads to.
act_until "click -0.55 0.64" "seen 2_sell_empty sell_tab" || fail "the Sell tab did not open"
first_row "$shot_dir/e2e_shop_2_sell_empty.png" "$run/row_before.png"
act_until "click -0.82 0.64" "seen 3_buy buy_tab" || fail "the Buy tab did not open again"
rest
shot 4_before
gold "$shot_dir/e2e_shop_4_before.png" "$run/gold_before.png"

# The Weston pistol's row (500 gold).
act_until "click 0.34 -0.11" "seen 5_panel panel_open" || fail "a click on the pistol's row did not open the panel"
echo "confirmation panel"
act_until "click -0.2 -0.04" "seen 6_bought panel_closed" || fail "OK did not close the panel"
rest
shot 7_after
gold "$shot_dir/e2e_shop_7_after.png" "$run/gold_after.png"
changed=$(differ "$run/gold_before.png" "$run/gold_after.png")
[ "${changed:-0}" -gt 40 ] || fail "the gold counter did not change after the purchase ($changed pixels)"
echo "gold counter changed ($changed pixels)"

act_until "click -0.55 0.64" "seen 8_sell_bought sell_tab" || fail "the Sell tab did not open after the purchase"
first_row "$shot_dir/e2e_shop_8_sell_bought.png" "$run/row_after.png"
listed=$(differ "$run/row_before.png" "$run/row_after.png")
[ "${listed:-0}" -gt 100 ] || fail "the Sell tab does not list the bought pistol ($listed pixels)"
echo "the Sell tab lists the pistol ($listed pixels)"

quit_game
echo "PASS"

#!/bin/bash
# Two copies of the real game play a LAN match on one machine, inside a
# private network namespace (only loopback, brought up here): each has its
# own X server and run directory; the host binds 127.0.0.1 and announces to
# 127.0.0.2, the client binds 127.0.0.2. By mouse: both open the network
# menu, one hosts, one joins; the client finds the host and both show the two
# players in the lobby; the host starts the match; both pass the map intro
# and play the beach map, and the client keeps its host while they play.
# Screenshots of each step are kept in the shot directory.
set -u
bin=$1
rundir=$2
shot_dir=$3
if [ -z "${E2E_IN_NETNS:-}" ]; then
  E2E_IN_NETNS=1 exec unshare -rn /bin/sh -c 'ip link set lo up && exec "$0" "$@"' "$0" "$@"
fi
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
# Nothing may leave the namespace: only the loopback interface exists.
[ "$(ip -o link | awk -F': ' '{ print $2 }')" = "lo" ] || { echo "FAIL: not in a private network namespace"; exit 1; }

work=$(mktemp -d)
pids=()
xpids=()
cleanup() {
  for p in "${pids[@]}" "${xpids[@]}"; do kill -9 "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# A run directory of its own for each copy: the shared pictures and scenes,
# its own settings, saves and network settings.
make_run() {
  local run=$work/$1
  mkdir -p "$run/data/save"
  ln -s "$rundir/scene" "$run/scene"
  for d in "$rundir"/data/*; do
    [ "$(basename "$d")" = save ] || ln -s "$d" "$run/data/$(basename "$d")"
  done
  printf '%s\n25000\n%s\n' "$2" "$3" > "$run/data/save/lan.cfg"
}
make_run host 127.0.0.1 127.0.0.2
make_run client 127.0.0.2 127.0.0.1

# A free X display of our own for each copy; a number another server took
# meanwhile makes ours exit, and the next one is tried.
start_x() {
  local d=$1 x
  for _ in $(seq 1 40); do
    while [ -e "/tmp/.X$d-lock" ] || [ -e "/tmp/.X11-unix/X$d" ]; do d=$((d + 1)); done
    Xvfb ":$d" -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb$d.log" 2>&1 &
    x=$!
    for _ in $(seq 1 100); do
      kill -0 "$x" 2>/dev/null || break
      if DISPLAY=":$d" xdpyinfo > /dev/null 2>&1; then
        xpids+=("$x")
        display=$d
        return 0
      fi
      sleep 0.1
    done
    kill -9 "$x" 2>/dev/null
    d=$((d + 1))
  done
  return 1
}
start_x 70 || { echo "FAIL: no X display for the host"; exit 1; }
dh=$display
start_x $((dh + 1)) || { echo "FAIL: no X display for the client"; exit 1; }
dc=$display

fail() {
  echo "FAIL: $*"
  for who in host client; do
    echo "--- $who output:"
    tail -15 "$work/$who/game.log"
  done
  exit 1
}

# World point to screen pixel on the 1024 x 768 screen (the front screens'
# view is 2 units wide and 1.5 high, centred on 0).
px() { awk -v x="$1" 'BEGIN { printf "%d", (x + 1) * 512 }'; }
py() { awk -v y="$1" 'BEGIN { printf "%d", 384 - y * 512 }'; }
# on DISPLAY-number command...: runs an X client against one copy's screen.
on() {
  local d=$1
  shift
  DISPLAY=":$d" "$@"
}
shot() { on "$1" import -window root "$shot_dir/e2e_lan_$2.png" 2>/dev/null; }
# Mean colour (0..255) of a world rectangle x0 y0 x1 y1 in a screenshot.
mean() {
  local f=$1 x0 y0 x1 y1
  x0=$(px "$2"); y0=$(py "$5"); x1=$(px "$4"); y1=$(py "$3")
  convert "$f" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" -resize 1x1! -format "%[fx:int(r*255)] %[fx:int(g*255)] %[fx:int(b*255)]" info:
}
between() { awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'; }
near() {  # near "r g b" R G B tolerance
  local r g b
  read -r r g b <<< "$1"
  between "$r" $(($2 - $5)) $(($2 + $5)) && between "$g" $(($3 - $5)) $(($3 + $5)) &&
    between "$b" $(($4 - $5)) $(($4 + $5))
}
click() {
  on "$1" xdotool mousemove "$(px "$2")" "$(py "$3")"
  sleep 0.3
  on "$1" xdotool mousedown 1
  sleep 0.1
  on "$1" xdotool mouseup 1
  sleep 0.4
}
# wait_for SECONDS DISPLAY NAME CHECK: screenshots until the check passes.
wait_for() {
  local limit=$1 d=$2 name=$3 check=$4
  for _ in $(seq 1 $((limit * 2))); do
    for p in "$hp" "$cp"; do kill -0 "$p" 2>/dev/null || fail "a copy exited while waiting for $name"; done
    shot "$d" "$name"
    if $check "$shot_dir/e2e_lan_$name.png"; then return 0; fi
    sleep 0.5
  done
  return 1
}

# Main menu: the Start button's khaki fill and the Quit button's red fill.
menu_buttons() {
  read -r r g b < <(mean "$1" -0.93 0.14 -0.88 0.2)
  between "$r" 95 145 && between "$g" 90 135 && between "$b" 45 95 || return 1
  read -r r g b < <(mean "$1" -0.93 -0.42 -0.88 -0.36)
  between "$r" 105 160 && between "$g" 30 75 && between "$b" 20 65
}
# Network menu: the Host button's steel fill.
network_menu() { near "$(mean "$1" -0.45 -0.27 -0.4 -0.23)" 70 86 110 25; }
# Lobby: player 1's slot in green and player 2's in blue, both taking part.
lobby_two() {
  near "$(mean "$1" 0.81 0.19 0.83 0.24)" 70 130 60 25 && near "$(mean "$1" 0.81 0.06 0.83 0.11)" 60 90 170 25
}
# Map intro: the beach's sketch, sand in the middle of the picture.
map_intro() { near "$(mean "$1" -0.5 -0.05 -0.4 0.05)" 196 170 100 25; }
# Play: neither the intro's sketch nor the lobby's board fills the middle.
in_play() { ! map_intro "$1" && ! network_menu "$1" && ! lobby_two "$1"; }

(cd "$work/host" && DISPLAY=":$dh" exec "$bin" > game.log 2>&1) &
hp=$!
pids+=($hp)
(cd "$work/client" && DISPLAY=":$dc" exec "$bin" > game.log 2>&1) &
cp=$!
pids+=($cp)

wait_for 120 "$dh" 1_host_menu menu_buttons || fail "the host's main menu never showed its buttons"
wait_for 60 "$dc" 1_client_menu menu_buttons || fail "the client's main menu never showed its buttons"
echo "both main menus"

click "$dh" -0.7 -0.1
click "$dc" -0.7 -0.1
wait_for 30 "$dh" 2_host_network network_menu || fail "the host's network menu did not open"
wait_for 30 "$dc" 2_client_network network_menu || fail "the client's network menu did not open"
echo "both network menus"

click "$dh" -0.3 -0.25  # Host
click "$dh" 0.71 -0.58  # Launch: the host opens the lobby and announces it
click "$dc" 0.3 -0.25   # Join
click "$dc" 0.71 -0.58  # Launch: the client listens for a host
wait_for 60 "$dc" 3_client_lobby lobby_two || fail "the client never reached the lobby with both players"
wait_for 30 "$dh" 3_host_lobby lobby_two || fail "the host's lobby never showed the client"
echo "both in the lobby, two players each"

sleep 1
click "$dh" 0.67 -0.58  # Start match
wait_for 30 "$dh" 4_host_intro map_intro || fail "the host did not show the map intro"
wait_for 30 "$dc" 4_client_intro map_intro || fail "the client did not follow into the map intro"
echo "both in the map intro"

wait_for 40 "$dh" 5_host_play in_play || fail "the host never left the map intro for the map"
wait_for 40 "$dc" 5_client_play in_play || fail "the client never left the map intro for the map"
echo "both on the map"
# The client keeps its host while they play: losing it would send it back
# to the network menu within seconds.
sleep 10
shot "$dc" 6_client_still_playing
in_play "$shot_dir/e2e_lan_6_client_still_playing.png" || fail "the client left the map"
for p in "$hp" "$cp"; do kill -0 "$p" 2>/dev/null || fail "a copy exited during the match"; done
echo "the client still plays after 10 s; screenshots in $shot_dir"

#!/bin/bash
# tests/e2e_lan.sh GAME RUNDIR SHOTDIR [COPIES]: two (or four) copies of the
# real game play a LAN match on one machine, inside a private network
# namespace made here, each with its own X server and run directory.
# Two copies share the namespace's loopback: the host binds 127.0.0.1 and
# announces to 127.0.0.2, the client binds 127.0.0.2. Four copies each get a
# namespace of their own, joined by a bridge on 10.77.0.0/24 that exists only
# inside the outer namespace; the host announces to 10.77.0.255.
# Every copy starts on the network menu (the start-up screens are skipped).
# By mouse: one hosts, the others join; the clients find the host and every
# lobby shows all players; the host chooses the second map, which the
# clients' lobbies then show; the host starts the match; all pass that map's
# intro and reach the map. The host's kill limit is 0 (a test setting), so
# the match ends at once: every copy comes to the result screen, the host's
# showing a win and the clients' a loss, and the clients keep their host
# there. On the map each client's HUD portrait wears his own colour. At the
# end the host leaves, and every client is told so on the network menu.
# Where each copy is after the start comes from the state file it writes
# (episode and scene). Screenshots of each step are kept in the shot directory.
set -u
bin=$1
rundir=$2
shot_dir=$3
copies=${4:-2}
if [ -z "${E2E_IN_NETNS:-}" ]; then
  E2E_IN_NETNS=1 exec unshare -rn /bin/sh -c 'ip link set lo up && exec "$0" "$@"' "$0" "$@"
fi
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
E2E_HELPERS_ONLY=1 . "$(dirname "$0")/e2e_lib.sh"
# Nothing may leave the namespace: only the loopback interface exists.
[ "$(ip -o link | awk -F': ' '{ print $2 }')" = "lo" ] || { echo "FAIL: not in a private network namespace"; exit 1; }

work=$(mktemp -d)
pids=()
xpids=()
watcher=0
cleanup() {
  for p in "${pids[@]}" "${xpids[@]}" "$watcher"; do kill -9 "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Copy k (0 the host): its run directory with the shared pictures and scenes
# and its own settings, saves and network settings; its X display.
names=(host client1 client2 client3)
disp=()
make_run() {
  local run=$work/${names[$1]}
  make_run_dir "$rundir" "$run" || { echo "FAIL: no run directory"; exit 1; }
  printf '%s\n25000\n%s\n' "$2" "$3" > "$run/data/save/lan.cfg"
}
if [ "$copies" -eq 2 ]; then
  make_run 0 127.0.0.1 127.0.0.2
  make_run 1 127.0.0.2 127.0.0.1
else
  ip link add br0 type bridge && ip link set br0 up || { echo "FAIL: no bridge"; exit 1; }
  make_run 0 0.0.0.0 10.77.0.255
  for k in 1 2 3; do make_run $k 0.0.0.0 10.77.0.1; done
fi

# A free X display of our own for each copy; a number another server took
# meanwhile makes ours exit, and the next one is tried.
start_x() {
  local d=$1 x
  for _ in $(seq 1 40); do
    while [ -e "/tmp/.X$d-lock" ] || [ -e "/tmp/.X11-unix/X$d" ]; do d=$((d + 1)); done
    # No reset as the probe below leaves: the game connecting then could be dropped.
    Xvfb ":$d" -screen 0 1024x768x24 -nolisten tcp -noreset > "$work/xvfb$d.log" 2>&1 &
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
next=70
for k in $(seq 0 $((copies - 1))); do
  start_x $next || { echo "FAIL: no X display for ${names[$k]}"; exit 1; }
  disp[$k]=$display
  next=$((display + 1))
done

fail() {
  echo "FAIL: $*"
  for k in $(seq 0 $((copies - 1))); do
    echo "--- ${names[$k]} output:"
    tail -15 "$work/${names[$k]}/game.log"
  done
  exit 1
}

# on COPY command...: runs an X client against that copy's screen.
on() {
  local k=$1
  shift
  DISPLAY=":${disp[$k]}" "$@"
}
shot() { on "$1" import -window root -quality 10 "$shot_dir/e2e_lan${copies}_$2.png" 2>/dev/null; }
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
  sleep 0.25  # a slow frame must still see the button down (600 ms is a hold)
  on "$1" xdotool mouseup 1
  sleep 0.4
}
alive() {
  for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null || return 1; done
}
# copy_pace COPY: that copy's game_pace. copy_ran COPY PACE SECONDS: that
# copy has run the seconds of its own pace since PACE (game_ran): the copies
# share a machine that may be busy, and draw fewer frames and fade and
# answer slower than the test's clock runs then.
copy_pace() { state_file="$work/${names[$1]}/state" game_pace; }
copy_ran() { state_file="$work/${names[$1]}/state" game_ran "$2" "$3" $(($4 * 1000)); }
# The test's clock ends a wait only at 5 minutes, or at its own limit $1 if
# longer: a hang.
hang_end() { echo $((SECONDS + ($1 > 300 ? $1 : 300))); }
# wait_shot COPY SECONDS NAME CHECK: screenshots of one copy until the check
# passes, up to the seconds of that copy's pace.
wait_shot() {
  local k=$1 end since f="$shot_dir/e2e_lan${copies}_${names[$1]}_$3.png"
  end=$(hang_end "$2")
  since=$(copy_pace "$k")
  while :; do
    alive || fail "a copy exited while waiting for $3"
    shot "$k" "${names[$k]}_$3"
    $4 "$f" && return 0
    ! copy_ran "$k" $since "$2" && [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.3
  done
}
# copy_is COPY KEY=VALUE...: that copy's state line holds each (one line).
copy_is() {
  local k=$1
  shift
  state_file="$work/${names[$k]}/state" state_is "$@"
}
# wait_copy SECONDS COPY KEY=VALUE...: until that copy's state line holds
# them, up to the seconds of that copy's pace.
wait_copy() {
  local limit=$1 end since
  shift
  end=$(hang_end "$limit")
  since=$(copy_pace "$1")
  while :; do
    alive || fail "a copy exited while waiting for ${names[$1]} to show $*"
    copy_is "$@" && return 0
    ! copy_ran "$1" $since "$limit" && [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}
# clicks_until COPY SECONDS CHECK X,Y...: that copy clicks the points in
# turn until the check (a command line) passes, up to the seconds of that
# copy's pace a try and three tries; each try waits for the copy's screen to
# settle first (a click in a fade is lost).
clicks_until() {
  local k=$1 limit=$2 check=$3 p try end since
  shift 3
  for try in 1 2 3; do
    eval "$check" && return 0
    wait_copy 60 "$k" changing=0 settled=1
    eval "$check" && return 0
    for p in "$@"; do click "$k" "${p%,*}" "${p#*,}"; done
    end=$(hang_end "$limit")
    since=$(copy_pace "$k")
    while ! copy_ran "$k" $since "$limit" && [ "$SECONDS" -lt "$end" ]; do
      alive || fail "a copy exited while ${names[$k]} waited for $check"
      eval "$check" && return 0
      sleep 0.2
    done
    echo "(try $try: ${names[$k]}'s clicks at $* have not led to \"$check\")"
  done
  return 1
}
# every SECONDS NAME CHECK WHAT: screenshots of every copy in turn until the
# check has passed once on each (a copy may move on meanwhile), up to the
# seconds of the host's pace.
every() {
  local limit=$1 name=$2 check=$3 what=$4 k seen=() left=$copies end since
  end=$(hang_end "$limit")
  since=$(copy_pace 0)
  while [ "$left" -gt 0 ]; do
    alive || fail "a copy exited while waiting for $name"
    for k in $(seq 0 $((copies - 1))); do
      [ -n "${seen[$k]:-}" ] && continue
      shot "$k" "${names[$k]}_$name"
      if $check "$shot_dir/e2e_lan${copies}_${names[$k]}_$name.png"; then
        seen[$k]=1
        left=$((left - 1))
      fi
    done
    [ "$left" -eq 0 ] && break
    ! copy_ran 0 $since "$limit" && [ "$SECONDS" -lt "$end" ] || fail "$what: $(for k in $(seq 0 $((copies - 1))); do [ -z "${seen[$k]:-}" ] && printf '%s ' "${names[$k]}"; done)"
    sleep 0.5
  done
}

# Network menu: the Host button's steel fill.
network_menu() { near "$(mean "$1" -0.45 -0.27 -0.4 -0.23)" 70 86 110 25; }
# Lobby: the slot of each player in its colour (taking part), right edge.
slot_colours=("70 130 60" "60 90 170" "190 160 70" "170 50 50")
lobby_full() {
  local k y
  for k in $(seq 0 $((copies - 1))); do
    y=$(awk -v k="$k" 'BEGIN { print 0.19 - 0.13 * k }')
    near "$(mean "$1" 0.81 "$y" 0.83 "$(awk -v y="$y" 'BEGIN { print y + 0.05 }')")" ${slot_colours[$k]} 25 || return 1
  done
}
# The map chosen: the second (grey), in place of the beach (sand): the
# strip below its name on the lobby's map button.
map_button=(-0.675 0.22)
map_choice=(-0.005 0.33)
lobby_map() { near "$(mean "$1" -0.9 0.142 -0.45 0.16)" 96 100 104 20; }
# Map choice screen: the second map's button, top middle (its right half:
# the pointer's label box may cover the left).
map_screen() { near "$(mean "$1" 0.0 0.24 0.22 0.255)" 96 100 104 20; }
# Result screen: its dark backdrop between the badge and the soldier, and
# the badge's middle: a gold medal on a win, a broken grey helmet on a loss.
results_backdrop() { near "$(mean "$1" -0.1 -0.09 0.0 -0.02)" 49 58 41 15; }
won() { results_backdrop "$1" && near "$(mean "$1" -0.55 -0.09 -0.45 -0.02)" 237 187 62 30; }
lost() { results_backdrop "$1" && near "$(mean "$1" -0.55 -0.09 -0.45 -0.02)" 86 85 79 15; }
result_screen() { won "$1" || lost "$1"; }

# Only the host's kill limit ends a match; the clients keep the default.
# The ended match stays on the map 45 s of the host's clock rather than 4
# before the result screen: the clients' portraits are looked at there, a
# screenshot of each in turn, and the game does not wait for the test. Each
# client has those seconds less its fade-in (slower on a busy machine, where
# a look also takes longer); 15 s left only a few looks at each of three
# clients under load, 45 s leave tens.
limit=("0,45000" "" "" "")
for k in $(seq 0 $((copies - 1))); do
  run=$work/${names[$k]}
  if [ "$copies" -eq 2 ]; then
    (cd "$run" && DISPLAY=":${disp[$k]}" KESTROVE_BENCH_SCENE=0/22 KESTROVE_BENCH_KILL_LIMIT=${limit[$k]} \
      KESTROVE_FRAME_STATS=state exec "$bin" > game.log 2>&1) &
    pids+=($!)
  else
    # A namespace of its own, on the bridge as 10.77.0.(k+1) once its end
    # of the cable has arrived.
    (cd "$run" && DISPLAY=":${disp[$k]}" exec unshare -n /bin/sh -c '
      for _ in $(seq 1 100); do ip link show "$1" > /dev/null 2>&1 && break; sleep 0.1; done
      ip link set lo up && ip addr add "$0/24" broadcast 10.77.0.255 dev "$1" && ip link set "$1" up &&
        KESTROVE_BENCH_SCENE=0/22 KESTROVE_BENCH_KILL_LIMIT=$3 KESTROVE_FRAME_STATS=state exec "$2" > game.log 2>&1' "10.77.0.$((k + 1))" "c$k" "$bin" "${limit[$k]}") &
    p=$!
    pids+=($p)
    for _ in $(seq 1 100); do  # until unshare has made the namespace
      [ "$(readlink /proc/$p/ns/net)" != "$(readlink /proc/self/ns/net)" ] && break
      sleep 0.05
    done
    ip link add "v$k" type veth peer name "c$k" && ip link set "c$k" netns "$p" && ip link set "v$k" master br0 &&
      ip link set "v$k" up || fail "no cable for ${names[$k]}"
  fi
done

# Each copy writes the scene it shows to its state file a few times a
# second; every scene seen there is kept, so that a scene a screenshot may
# miss (a copy passing through the map while another is looked at) still counts.
(while :; do
  for k in $(seq 0 $((copies - 1))); do
    f=$work/${names[$k]}/state
    [ -f "$f" ] && awk '{ for (i = 1; i < NF; ++i) if ($i == "episode") e = $(i + 1); else if ($i == "scene") s = $(i + 1)
      print e "/" s }' "$f" >> "$work/${names[$k]}/scenes" 2>/dev/null
  done
  sleep 0.1
done) &
watcher=$!
visited() { grep -qx "$2" "$work/${names[$1]}/scenes" 2>/dev/null; }

every 120 1_network network_menu "the network menu did not open"
echo "every network menu"

# Host, then Launch: the host opens the lobby (0/23) and announces it.
clicks_until 0 20 "copy_is 0 episode=0 scene=23" -0.3,-0.25 0.71,-0.58 || fail "the host did not open the lobby"
# Join, then Launch: the client listens for a host, and the host's lobby
# order takes it to the lobby.
for k in $(seq 1 $((copies - 1))); do
  clicks_until "$k" 60 "copy_is $k episode=0 scene=23" 0.3,-0.25 0.71,-0.58 ||
    fail "${names[$k]} did not join the host's lobby"
done
every 90 2_lobby lobby_full "the lobby never showed all $copies players"
echo "every lobby shows $copies players"

# The host chooses the map (on 0/24) and goes back; its lobby, then every
# lobby, shows it. A choice the host missed is made again.
for _ in 1 2 3; do
  clicks_until 0 20 "copy_is 0 episode=0 scene=24" "${map_button[0]},${map_button[1]}" ||
    fail "the map choice did not open"
  wait_shot 0 30 3_maps map_screen || fail "the map choice does not show its maps"
  clicks_until 0 20 "copy_is 0 episode=0 scene=23" "${map_choice[0]},${map_choice[1]}" -0.79,-0.585 ||
    fail "the map choice did not lead back to the lobby"
  wait_shot 0 30 4_host_map_chosen lobby_map && break
done
every 40 4_map_chosen lobby_map "the lobby does not show the chosen map"
echo "every lobby shows the chosen map"

# Start match: the host's state names the map's intro (1/160) at once.
clicks_until 0 20 "copy_is 0 episode=1 scene=160" 0.67,-0.58 || fail "Start match did not start the match"
# From here each copy's own state tells where it is: screenshots taken in
# turn miss a copy that passes through the eight seconds of intro or the
# match while the others are looked at. The host's kill limit is 0 (a test
# setting), so its first tick on the map ends the match, and 45 s later (a
# test setting too) it sends everyone to the result screen.
# wait_state SECONDS SCENE WHAT: until every copy has shown the scene, up to
# the seconds of the host's pace.
wait_state() {
  local end since k missing
  end=$(hang_end "$1")
  since=$(copy_pace 0)
  while :; do
    alive || fail "a copy exited while waiting for $2"
    missing=""
    for k in $(seq 0 $((copies - 1))); do visited "$k" "$2" || missing+="${names[$k]} "; done
    [ -z "$missing" ] && return 0
    ! copy_ran 0 $since "$1" && [ "$SECONDS" -lt "$end" ] || fail "$3: $missing"
    sleep 0.5
  done
}
wait_state 60 1/160 "no map intro"
echo "every copy in the chosen map's intro"
# On the map each client's portrait wears his own colour (the host's is
# the game's own hero, green either way). The host ends the match on its
# first tick there, so a client has some seconds on the map: screenshots
# of the clients on it, as fast as they come, until each has shown his.
current() {
  awk '{ for (i = 1; i < NF; ++i) if ($i == "episode") e = $(i + 1); else if ($i == "scene") s = $(i + 1)
    print e "/" s }' "$work/${names[$1]}/state" 2>/dev/null
}
# The nearest player colour, by shares of red, green and blue (the frame
# may still be fading in), of the portrait's shirt; 0 for a frame too dark.
portrait_player() {
  local rgb
  rgb=$(mean "$1" -0.84 -0.578 -0.758 -0.555)
  awk -v rgb="$rgb" -v cols="${slot_colours[*]}" 'BEGIN {
    split(rgb, c, " "); split(cols, p, " ")
    sum = c[1] + c[2] + c[3]; if (sum < 60) { print 0; exit }
    best = 0; bestd = 9
    for (k = 0; k < 4; ++k) {
      ps = p[3 * k + 1] + p[3 * k + 2] + p[3 * k + 3]; d = 0
      for (j = 1; j <= 3; ++j) { e = c[j] / sum - p[3 * k + j] / ps; d += e * e }
      if (d < bestd) { bestd = d; best = k + 1 }
    }
    print best }'
}
end=$(hang_end 120)
portraits=()
left=$((copies - 1))
while [ "$left" -gt 0 ]; do
  alive || fail "a copy exited while its portrait was looked for"
  for k in $(seq 1 $((copies - 1))); do
    [ -n "${portraits[$k]:-}" ] && continue
    if [ "$(current "$k")" = 3/53 ]; then
      f="$shot_dir/e2e_lan${copies}_${names[$k]}_5_portrait.png"
      shot "$k" "${names[$k]}_5_portrait"
      [ "$(portrait_player "$f")" = $((k + 1)) ] && portraits[$k]=1 && left=$((left - 1))
    elif visited "$k" 0/25; then
      fail "${names[$k]} left the map before a screenshot showed its portrait in player $((k + 1))'s colour"
    fi
  done
  [ "$SECONDS" -lt "$end" ] || fail "no client portrait seen on the map"
done
echo "every client's portrait in its own colour"
wait_state 90 3/53 "the map intro never gave way to the map"
echo "every copy on the map"
wait_state 120 0/25 "the result screen never came"
# The host has won (0 kills reach its limit of 0); the clients' limit is the
# lobby's 5, so they have lost.
for k in $(seq 0 $((copies - 1))); do
  if [ "$k" -eq 0 ]; then wait_shot 0 30 7_results won || fail "the host's result screen does not show a win"
  else wait_shot "$k" 30 7_results lost || fail "${names[$k]}'s result screen does not show a loss"; fi
done
echo "every copy on the result screen, the host victorious"
# The clients keep their host after the match: losing it (8 s of silence)
# would send them back to the network menu. Each copy's own clock runs 9 s.
copy_ms() { state_file="$work/${names[$1]}/state" state_value ms; }
since=()
for k in $(seq 0 $((copies - 1))); do since[$k]=$(copy_ms "$k"); done
end=$(hang_end 120)
for k in $(seq 0 $((copies - 1))); do
  until [ "$(copy_ms "$k")" -ge $((since[k] + 9000)) ] 2>/dev/null; do
    alive || fail "a copy exited after the match"
    [ "$SECONDS" -lt "$end" ] || fail "${names[$k]}'s clock did not run on 9 s"
    sleep 0.2
  done
done
for k in $(seq 0 $((copies - 1))); do
  shot "$k" "${names[$k]}_8_still_results"
  result_screen "$shot_dir/e2e_lan${copies}_${names[$k]}_8_still_results.png" || fail "${names[$k]} left the result screen"
done
alive || fail "a copy exited after the match"
echo "every copy still on the result screen after 9 s"
# The host leaves: its clients land on the network menu, which tells them
# why in a box of its own (its plain cream fill between the words and its
# buttons); the host, who left himself, gets no box.
host_left_box() { near "$(mean "$1" -0.29 -0.095 0.28 -0.05)" 230 218 186 20; }
clicks_until 0 20 "! copy_is 0 episode=0 scene=25" -0.75,-0.58 || fail "the host's Leave did not leave the result screen"
for k in $(seq 1 $((copies - 1))); do
  wait_shot "$k" 60 9_host_left host_left_box || fail "${names[$k]} was not told that the host left"
done
wait_copy 60 0 changing=0 settled=1 || fail "the host's next screen never settled"
wait_shot 0 60 9_left network_menu || fail "the host did not go to the network menu"
host_left_box "$shot_dir/e2e_lan${copies}_host_9_left.png" && fail "the host who left was told the host left"
echo "every client told the host left; screenshots in $shot_dir"

#!/bin/bash
# The desktop program loses its display: the X server is killed under it on
# the game screen, during the start tune and on the closing screen, RUNS
# times each, each time on a fresh server (the three screens side by side).
# Every time the program must end within a second of the kill, with exit
# code 1 and a word on stderr, not hang or spin on the dead connection.
#
#   bash lost_display_test.sh QUORVEL TMPDIR [CLOSE_HELPER] [RUNS]
# (the close helper, which every window test is given, is not needed here)
set -u

quorvel=$1
tmp=$2
runs=${4:-20}
case $runs in
  '' | *[!0-9]*) echo "FAIL: RUNS must be a number, not '$runs'"; exit 1 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=display.sh
source "$here/display.sh"

blue='#0000AA' grey='#AAAAAA'
message='quorvel: lost the connection to the display'

# A fresh game on a fresh display, brought to screen $1: game (waiting for
# a click), tune (the start tune a few notes in) or closing.
bring_to() {
  start_display
  start_game QUORVEL_TRACE=1 SDL_AUDIODRIVER=dummy
  wait_for_colour 150 400 '#5555FF' "question about instructions"
  click_at 420 390  # No
  wait_for_colour 60 450 "$grey" "Setup dialog"
  if [ "$1" = tune ]; then
    click_at 235 375  # Sound: Beeps -> Music
    wait_for_colour 210 372 '#00AAAA' "Music in Setup"
  fi
  click_at 320 450  # Done
  if [ "$1" = tune ]; then
    for _ in $(seq 600); do
      [ "$(grep -c 'quorvel-trace tone ' "$work/game.out")" -ge 3 ] && return 0
      kill -0 "$game_pid" 2>/dev/null || fail "quorvel ended before the start tune"
      sleep 0.05
    done
    fail "the start tune did not begin"
  fi
  wait_for_colour 630 8 "$grey" "game screen"
  [ "$1" = game ] && return 0
  click_at 520 155  # Quit
  wait_for_colour 65 205 "$blue" "Exit to DOS? box"
  click_at 140 270  # Yes
  wait_for_colour 18 240 '#000000' "closing screen"
}

# Kills the X server and waits for the game to end, 5 s at most: its exit
# code (or "hung") in $code, the time from the kill to its end in $ms.
kill_display() {
  local guard ended t0 t1
  sleep 5 >/dev/null 2>&1 &
  guard=$!
  t0=$EPOCHREALTIME
  kill -9 "$xvfb_pid"
  wait -n -p ended "$game_pid" "$guard" 2>/dev/null  # not "Killed" for the server
  code=$?
  t1=$EPOCHREALTIME
  if [ "$ended" = "$guard" ]; then
    kill -9 "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    code=hung
  else
    kill "$guard" 2>/dev/null
    wait "$guard" 2>/dev/null
  fi
  ms=$(( (10#${t1//[.,]/} - 10#${t0//[.,]/}) / 1000 ))
  game_pid=
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
}

# The runs on one screen, in a shell of their own beside the other
# screens': "RUN CODE MS SAID" lines into $results/SCREEN.
lane() {
  work=$(mktemp -d "$tmp/lost_display.XXXXXX")
  xvfb_pid="" game_pid=""
  trap cleanup EXIT
  local run said
  for run in $(seq "$runs"); do
    bring_to "$1"
    kill_display
    said=yes
    grep -qF "$message" "$work/game.out" || said=no
    echo "$run $code $ms $said" >>"$results/$1"
    if [ "$code" != 1 ] || [ "$said" = no ]; then echo "run $run:"; tail -5 "$work/game.out"; fi
  done
}

results=$work
screens="game tune closing"
lanes=
for screen in $screens; do
  (lane "$screen") >"$work/$screen.log" 2>&1 &
  lanes+=" $!"
done
lost_lane=
for pid in $lanes; do wait "$pid" || lost_lane=yes; done

: >"$work/bad"
for screen in $screens; do
  [ -s "$work/$screen.log" ] && sed "s/^/  $screen: /" "$work/$screen.log"
  # Every kill must have been made: a lane that made fewer fails.
  kills=$(cat "$results/$screen" 2>/dev/null | wc -l)
  [ "$kills" -eq "$runs" ] || echo "  $screen: $kills kills of $runs" >>"$work/bad"
  [ -f "$results/$screen" ] || continue
  times=$(awk '{ printf " %s", $3 }' "$results/$screen")
  echo "$screen: $(wc -l <"$results/$screen") kills, ended after" \
    "$(sort -n -k3 "$results/$screen" | awk 'NR == 1 { a = $3 } END { print a ".." $3 }') ms (ms:$times)"
  awk -v s="$screen" '$2 != 1 || $3 > 1000 || $4 != "yes" {
    printf "  %s, run %s: exit code %s after %s ms, message on stderr: %s\n", s, $1, $2, $3, $4 }' \
    "$results/$screen" >>"$work/bad"
done
[ -z "$lost_lane" ] || fail "a run could not be brought to its screen (see above)"
[ -s "$work/bad" ] && { cat "$work/bad"; fail "not every run ended with exit code 1 and the message within a second"; }
echo PASS

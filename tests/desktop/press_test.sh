#!/bin/bash
# The desktop program under a virtual display, played with the presses a
# person makes: xdotool's clicks (down and up at once) answer the start-up
# questions and place a stone that the computer answers, and a 150 ms press
# on "No" to "Exit to DOS?" leaves the game as it was, and so does a double
# click on it; at the closing screen a shift or lock key alone is no key. On
# the way the start tune plays, and its notes keep their lengths; M mutes
# and the window's title tells it.
#
#   bash press_test.sh QUORVEL TMPDIR
set -u

quorvel=$1
tmp=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=display.sh
source "$here/display.sh"

start_display
start_game QUORVEL_TRACE=1 SDL_AUDIODRIVER=dummy

play_the_tunes

timing=$(start_tune_timing "$work/game.out")
[ "$timing" != bad ] || fail "the trace does not hold the start tune's 44 notes and its end"
read -r tune_ms worst_ms <<<"$timing"
echo "start tune: ${tune_ms} ms (written: 10000), the note furthest off by ${worst_ms} ms"
# Generous for a loaded machine; scripts/tune_timing.sh measures it closely.
awk -v t="$tune_ms" 'BEGIN { exit !(t >= 9700 && t <= 10300) }' || fail "the start tune lasts ${tune_ms} ms"

# A click (down and up within one poll) on a vacant point: a Green stone,
# and the computer's Yellow reply.
sleep 0.5
click_at 216 216
green='#00AA00' yellow='#FFFF55' blue='#0000AA'
placed=false
for _ in $(seq 120); do
  sleep 0.25
  shot || continue
  yellows=$(convert "$work/shot.png" -crop 960x960+0+0 -format %c histogram:info:- | grep -ci 'FFFF55' || true)
  if [ "$(colour_at 210 210)" = "$green" ] && [ "$yellows" -ge 1 ]; then placed=true; break; fi
done
$placed || fail "a click on (6, 6) placed no stone or got no reply (colour $(colour_at 210 210))"
echo "a click on a point: the stone and the reply"

# M mutes for the run, and the window's title says so; M again sounds.
# Pressed during play it is no key: the closing screen below still waits.
title_is() {
  for _ in $(seq 50); do
    [ "$(xdotool getwindowname "$wid")" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the window's title is \"$(xdotool getwindowname "$wid")\", not \"$1\""
}
xdotool key --window "$wid" m
title_is "VGA-Quorvel (muted)"
xdotool key --window "$wid" m
title_is "VGA-Quorvel"
echo "M mutes and sounds again, as the title shows"

# Quit, and its question up.
ask_quit() {
  click_at 520 155
  wait_for_colour 65 205 "$blue" "Exit to DOS? box"
}

# The screen as it was before Quit, after the answer $1: waited for (a
# loaded machine may take a while to put it back), some 10 s at most.
as_before() {
  local diff
  for _ in $(seq 100); do
    shot
    diff=$(compare -metric AE "$work/before.png" "$work/shot.png" null: 2>&1 || true)
    [ "$diff" = 0 ] && break
    sleep 0.1
  done
  [ "$diff" = 0 ] || fail "after $1 the screen differs from before Quit in $diff pixels"
  echo "$1: the screen as it was"
}

# "Exit to DOS?" answered No with a 150 ms press: the game exactly as it was.
sleep 0.5
shot && cp "$work/shot.png" "$work/before.png"
ask_quit
press_at 340 270 0.15
sleep 0.8
as_before "a 150 ms press on No"

# A double click on No, 80 ms apart, as the window system reports it: one
# answer; the second click places no stone under the box.
ask_quit
xdotool mousemove --window "$wid" $((340 * scale + 1)) $((270 * scale + 1)) click --repeat 2 --delay 80 1
sleep 1.2
as_before "a double click on No"

# Yes with a 150 ms press: the closing screen stays for its key.
ask_quit
press_at 140 270 0.15
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the press on Yes also ended the closing screen"
# A shift, control, alt or lock key alone is no key: the closing screen stays.
for key in Shift_L Control_R Alt_L Super_L Caps_Lock Caps_Lock Num_Lock Num_Lock; do
  xdotool key --window "$wid" "$key"
done
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "a shift, control, alt or lock key alone ended the closing screen"
xdotool key --window "$wid" Return
for _ in $(seq 300); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
wait "$game_pid"
code=$?
game_pid=
[ "$code" = 0 ] || fail "quorvel exited with code $code after the key"
echo PASS

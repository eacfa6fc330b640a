#!/bin/bash
# The desktop program under a virtual display, played with the keyboard
# alone: the arrows and Enter answer the opening question and Setup, place
# a stone that the computer answers, and Quit and Yes lead to the closing
# screen, which all those keys do not end: a key pressed there does.
#
#   bash keys_test.sh QUORVEL TMPDIR
set -u

quorvel=$1
tmp=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=display.sh
source "$here/display.sh"

start_display
start_game SDL_AUDIODRIVER=dummy
# The hand leaves the pointer at the picture's top left corner and keeps
# off the mouse: the keys alone move it from there.
xdotool mousemove --window "$wid" 1 1

keys() {
  local k
  for k in "$@"; do
    xdotool key --window "$wid" "$k"
    sleep 0.1
  done
}
green='#00AA00' blue='#0000AA' cyan='#00AAAA' grey='#AAAAAA'

# The question, after the title screen's example game: to the right lie
# Yes and then No.
wait_for_colour 400 372 "$cyan" "the opening question"
sleep 0.5
keys Right Right Return
wait_for_colour 303 442 "$cyan" "Setup's Done"
sleep 0.7
# Down from No to Done, and the game.
keys Down space
wait_for_colour 54 54 "$grey" "the board"
sleep 0.7
# From Done left to the point (12, 8), up to (7, 8): a stone, and the reply.
keys Left Up Up Up Up Up Return
placed=false
for _ in $(seq 120); do
  sleep 0.25
  shot || continue
  yellows=$(convert "$work/shot.png" -crop 960x960+0+0 -format %c histogram:info:- | grep -ci 'FFFF55' || true)
  if [ "$(colour_at 282 246)" = "$green" ] && [ "$yellows" -ge 1 ]; then placed=true; break; fi
done
$placed || fail "the keys placed no stone on (7, 8) or got no reply (colour $(colour_at 282 246))"
echo "arrows and Enter: the stone and the reply"

# Along the row and off the board to Help, up to Back and Quit; then left
# to No and on to Yes.
keys Right Right Right Right Right Up Up Return
wait_for_colour 65 205 "$blue" "Exit to DOS? box"
sleep 0.5
keys Left Left Escape Return
# The closing screen is the text screen: no grey board left.
for _ in $(seq 100); do
  sleep 0.1
  shot || continue
  [ "$(colour_at 54 54)" != "$grey" ] && break
done
[ "$(colour_at 54 54)" != "$grey" ] || fail "Yes by the keys did not leave the game"
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the keys that played the game also ended the closing screen"
echo "the closing screen waits after a game played by keys"
keys Right
for _ in $(seq 300); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
wait "$game_pid"
code=$?
game_pid=
[ "$code" = 0 ] || fail "quorvel exited with code $code after the key"
echo PASS

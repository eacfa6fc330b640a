#!/bin/bash
# The real window keeps an unfinished game: with keep-game on, three moves
# and their replies, the window closed; the next start, after the opening
# question, shows the same screen pixel for pixel, and Back takes back the
# last move and its reply.
#
#   bash kept_game_test.sh QUORVEL TMPDIR CLOSE-HELPER
#
# CLOSE-HELPER is the built x11_close_window (tests/CMakeLists.txt).
set -u

quorvel=$1
tmp=$2
closer=$3
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=display.sh
source "$here/display.sh"
[ -x "$closer" ] || fail "no close helper at $closer"

home=$work/home
mkdir -p "$home/.config/quorvel"
printf 'keep-game = yes\n' >"$home/.config/quorvel/settings.conf"
record=$home/.local/state/quorvel/unfinished-game.txt

waits() { grep -c '^quorvel-trace wait ' "$work/game.out"; }
# Until the game waits for the player once more than `since`.
wait_again() {
  for _ in $(seq 1200); do
    [ "$(waits)" -gt "$1" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "quorvel ended before $2"
    sleep 0.1
  done
  fail "the game did not wait again after $2"
}
# Until the window stays the same for three looks in a row.
wait_still() {
  local same=0
  shot && cp "$work/shot.png" "$work/last.png"
  for _ in $(seq 600); do
    sleep 0.1
    shot
    if [ "$(compare -metric AE "$work/last.png" "$work/shot.png" null: 2>&1)" = 0 ]; then
      same=$((same + 1))
      [ "$same" -ge 3 ] && return 0
    else
      same=0
      cp "$work/shot.png" "$work/last.png"
    fi
  done
  fail "the window never came to rest"
}
# Until the window shows what $1 holds, pixel for pixel.
wait_for_shot() {
  local diff=
  for _ in $(seq 600); do
    shot && diff=$(compare -metric AE "$1" "$work/shot.png" null: 2>&1) && [ "$diff" = 0 ] && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "quorvel ended before $2"
    sleep 0.1
  done
  fail "$2: $diff pixels differ"
}

start_display 1280x1024
start_game HOME="$home" QUORVEL_TRACE=1 SDL_AUDIODRIVER=dummy
wait_for_colour 420 390 "#00AAAA" "the opening question"
n=$(waits); click_at 420 390; wait_again "$n" "the answer No"
wait_for_colour 298 438 "#00AAAA" "Setup's Done"
n=$(waits); click_at 320 450; wait_again "$n" "Setup's Done"
# Each move and its reply end a pass of the click loop, which writes the
# record: the next move waits for its two stones there.
stones() { grep -cE '^(green|yellow) ' "$record" 2>/dev/null; }
wait_for_record() {
  for _ in $(seq 1200); do
    [ "$(stones)" = "$1" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "quorvel ended before $3"
    sleep 0.1
  done
  fail "the record does not hold $3"
}
k=0
for point in "108 108" "324 324" "180 360"; do
  # shellcheck disable=SC2086
  click_at $point
  k=$((k + 2))
  wait_for_record "$k" "the move at $point and its reply"
done
# The click loop's wait, with the reply's dot, once the record is written.
wait_still
shot && cp "$work/shot.png" "$work/before.png"
grep -q '^green 3 3' "$record" || fail "no record of the game in $record"

"$closer" "$wid" || fail "could not send the close request"
for _ in $(seq 600); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
wait "$game_pid"; code=$?
game_pid=
[ "$code" = 0 ] || fail "the closed window ended with $code"
grep -q '^green 3 3' "$record" || fail "the record went with the window"

mv "$work/game.out" "$work/first.out"
start_game HOME="$home" QUORVEL_TRACE=1 SDL_AUDIODRIVER=dummy
wait_for_colour 420 390 "#00AAAA" "the opening question again"
click_at 420 390
wait_for_shot "$work/before.png" "the game as it was left"

# Back: the last move and its reply go, from the screen and the record.
click_at 520 205
wait_for_record 4 "the Back"
wait_still
# Beside each point's centre, clear of the grid lines and the dot.
[ "$(colour_at 174 354)" = "#AAAAAA" ] || fail "Back left the last move at (10, 5)"
[ "$(colour_at 102 102)" = "#00AA00" ] || fail "Back took the first move too"
echo "kept_game: all checks passed"

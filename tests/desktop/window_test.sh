#!/bin/bash
# The desktop program under a virtual display: its window shows the game
# screen at a whole scale, pixel for pixel the picture of the scripted host,
# also after resizes; it loads no GL driver, idles while it waits for a
# click, and a close request from the window manager ends it with exit
# code 0.
#
#   bash window_test.sh QUORVEL TMPDIR [CLOSE-HELPER]
#
# CLOSE-HELPER is the built x11_close_window; without it the helper is
# compiled here from its source next to this script. The scripted host's
# tool is quorvel-script beside QUORVEL, or QUORVEL_SCRIPT.
set -u

quorvel=$1
tmp=$2
closer=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
script_tool=${QUORVEL_SCRIPT:-$(dirname "$quorvel")/quorvel-script}

mkdir -p "$tmp"
work=$(mktemp -d "$tmp/window.XXXXXX")
# shellcheck source=display.sh
source "$here/display.sh"
[ -x "$script_tool" ] || fail "no quorvel-script at $script_tool"

# The scripted host's picture of the screen the window test reaches: the
# opening question answered No, Setup's Done.
printf '%s\n' "wait 1300" "click 420 390" "wait 500" "click 320 450" "wait 1000" "shot $work/expected.png" \
  >"$work/game_screen.txt"
"$script_tool" "$work/game_screen.txt" >"$work/script.out" 2>&1 ||
  { cat "$work/script.out"; fail "quorvel-script could not draw the game screen"; }

if [ -z "$closer" ]; then
  closer=$work/x11_close_window
  ${CXX:-c++} -std=c++20 -O1 -o "$closer" "$here/x11_close_window.cpp" -lX11 ||
    fail "cannot build the close helper"
fi

start_display
start_game

# 640 x 480 doubled is the largest whole scale on a 1280 x 1024 screen.
info=$(xwininfo -id "$wid")
width=$(sed -n 's/^ *Width: *//p' <<<"$info")
height=$(sed -n 's/^ *Height: *//p' <<<"$info")
echo "window $wid: ${width}x${height}"
if [ "$width" != 1280 ] || [ "$height" != 960 ]; then fail "window is ${width}x${height}, expected 1280x960"; fi

blue='#0000AA' red='#AA0000' grey='#AAAAAA'
# point  colour  what
checks="
18,240    $blue  board
240,460   $blue  board
0,240     $red   board frame
240,0     $red   board frame
54,54     $grey  grid square
414,414   $grey  grid square
630,8     $grey  logo panel
560,420   $grey  message area
"

# A run starts with the question about instructions and the Setup dialog:
# answer them as a player does, No and then Done.
sleep 1
click_at 420 390
sleep 0.5
click_at 320 450
sleep 0.5

# The game draws its screen after the window appears; give it time.
picture_ok=false
report=
for _ in $(seq 30); do
  sleep 0.5
  kill -0 "$game_pid" 2>/dev/null || fail "quorvel ended before showing its screen"
  import -window "$wid" "$work/shot.png" 2>/dev/null || continue
  report=
  all=true
  while read -r point want what; do
    [ -n "$point" ] || continue
    got=$(colour_at "${point%,*}" "${point#*,}")
    [ "$got" = "$want" ] || all=false
    report+="  $what at $point: $got (want $want)"$'\n'
  done <<<"$checks"
  if $all; then picture_ok=true; break; fi
done
printf '%s' "$report"
$picture_ok || fail "the window does not show the game screen"

# Every pixel as the scripted host draws it: each picture pixel a whole
# square, the picture centred in black.
same_as_script() {
  local w=$1 h=$2 s=$3 differ
  convert "$work/expected.png" -sample "$((s * 100))%" -background black -gravity center \
    -extent "${w}x${h}" "$work/want.png"
  for _ in $(seq 20); do
    import -window "$wid" "$work/shot.png" 2>/dev/null &&
      differ=$(compare -metric AE "$work/shot.png" "$work/want.png" null: 2>&1) && [ "$differ" = 0 ] &&
      { echo "window ${w}x${h}: every pixel as the scripted host's picture at scale $s"; return 0; }
    sleep 0.25
  done
  fail "window ${w}x${h}: ${differ:-?} pixels differ from the scripted host's picture at scale $s"
}
same_as_script 1280 960 2
# Smaller: 1:1, then 1:1 in a larger window with black bars.
for size in "640 480" "1000 700" "1280 960"; do
  read -r w h <<<"$size"
  xdotool windowsize "$wid" "$w" "$h"
  same_as_script "$w" "$h" $((w / 640 < h / 480 ? w / 640 : h / 480))
done
# Below 1:1 each window pixel is the mean of the picture pixels it covers
# (to rounding): all of the picture stays in view, thin lines fade.
xdotool windowsize "$wid" 320 240
convert "$work/expected.png" -scale 50% "$work/want.png"
for _ in $(seq 20); do
  import -window "$wid" "$work/shot.png" 2>/dev/null &&
    differ=$(compare -metric AE -fuzz 1% "$work/shot.png" "$work/want.png" null: 2>&1) && [ "$differ" = 0 ] && break
  sleep 0.25
done
[ "$differ" = 0 ] || fail "window 320x240: ${differ:-?} pixels differ from the picture's half-size means"
echo "window 320x240: the picture at half size, each pixel the mean of four"
xdotool windowsize "$wid" 1280 960

# The picture goes out through plain memory: no GL library or DRI driver
# is loaded. (Debian's SDL links libdrm and libgbm itself; they load no
# driver unless asked to.)
gl=$(awk '{ print $6 }' "/proc/$game_pid/maps" | sort -u |
  grep -E '/(libGL|libGLX|libGLES|libEGL|libOpenGL|libGLdispatch|libglapi|libLLVM|libgallium|libvulkan)[^/]*\.so|/dri/|_dri\.so')
[ -z "$gl" ] || fail "quorvel loaded GL: $(echo $gl)"
echo "no GL library or DRI driver loaded"

# Waiting for a click must not spin.
ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
hz=$(getconf CLK_TCK)
start=$(ticks)
sleep 2
used=$(( $(ticks) - start ))
percent=$(( used * 100 / (2 * hz) ))
echo "CPU while waiting: ${percent}% of one core"
[ "$percent" -le 50 ] || fail "quorvel spins while it waits (${percent}% CPU)"

# Close the window as a user does and expect a clean exit.
running() { [ -e "/proc/$game_pid" ] && [ "$(awk '{ print $3 }' "/proc/$game_pid/stat")" != Z ]; }
"$closer" "$wid" || fail "could not send the close request"
for _ in $(seq 50); do
  running 2>/dev/null || break
  sleep 0.1
done
running 2>/dev/null && fail "quorvel still runs 5 s after the close request"
wait "$game_pid"
code=$?
game_pid=
[ "$code" = 0 ] || fail "quorvel exited with code $code after the close request"
echo "closed with exit code 0"
echo PASS

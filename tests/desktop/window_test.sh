#!/bin/bash
# The desktop program under a virtual display: its window shows the game
# screen at a whole scale, pixel for pixel the picture of the scripted host,
# also after resizes; a click lands on the picture point under it, also
# when it comes together with a resize; it loads no GL driver, idles while
# it waits for a click, and a close request from the window manager ends it
# with exit code 0. Run with QUORVEL_SDL_SURFACE=1 too, for SDL's surface.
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

# shellcheck source=display.sh
source "$here/display.sh"
[ -x "$script_tool" ] || fail "no quorvel-script at $script_tool"

# The scripted host's picture of the screen the window test reaches (the
# opening question answered No, Setup's Done), as a window of W x H shows
# it, into $work/want.png.
printf '%s\n' "wait 1300" "click 420 390" "wait 500" "click 320 450" "wait 1000" "shot $work/want.png" \
  >"$work/game_screen.txt"
expected_at() {
  "$script_tool" --window "$1x$2" "$work/game_screen.txt" >"$work/script.out" 2>&1 ||
    { cat "$work/script.out"; fail "quorvel-script could not draw the game screen at $1x$2"; }
}
expected_at 640 480
# The closing screen after Quit and Yes, in both blink phases (267 ms apart),
# into $work/blink_a.png and $work/blink_b.png.
printf '%s\n' "wait 1300" "click 420 390" "wait 500" "click 320 450" "wait 1000" "click 520 155" "wait 500" \
  "click 140 270" "wait 1000" "shot $work/blink_a.png" "wait 267" "shot $work/blink_b.png" >"$work/closing_screen.txt"
closing_at() {
  "$script_tool" --window "$1x$2" "$work/closing_screen.txt" >"$work/script.out" 2>&1 ||
    { cat "$work/script.out"; fail "quorvel-script could not draw the closing screen at $1x$2"; }
}

if [ -z "$closer" ]; then
  closer=$work/x11_close_window
  ${CXX:-c++} -std=c++20 -O1 -o "$closer" "$here/x11_close_window.cpp" -lX11 ||
    fail "cannot build the close helper"
fi

start_display
start_window_manager
start_game QUORVEL_TRACE=1

# With openbox's frame the window opens just below scale 2 here
# (first_size_test.sh); the checks below are made at scale 2.
window_size() { xwininfo -id "$wid" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }'; }
xdotool windowsize "$wid" 1280 960
for _ in $(seq 300); do [ "$(window_size)" = "1280 960" ] && break; sleep 0.1; done
[ "$(window_size)" = "1280 960" ] || fail "window is $(window_size), not 1280 960 after a resize"
echo "window $wid: 1280x960"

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
answer_no_and_setup

# The game draws its screen after the window appears; give it time.
picture_ok=false
report=
for _ in $(seq 180); do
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
# On X11 the picture goes out with Xlib, unless QUORVEL_SDL_SURFACE=1 asks
# for SDL's window surface; the checks below hold for both.
want_output=xlib
[ "${QUORVEL_SDL_SURFACE:-}" = 1 ] && want_output=sdl-surface
output=$(grep -o 'quorvel-trace output .* kind=[a-z-]*' "$work/game.out" | sed 's/.*kind=//')
[ "$output" = "$want_output" ] || fail "the picture went out through '$output', not $want_output"
echo "the picture goes out through $output"

# Every pixel as the scripted host's picture, scaled by the hosts' rule
# for a window of W x H: whole scales, a scale between them (sharp
# bilinear), below 1:1.
same_as_script() {
  local w=$1 h=$2 differ
  expected_at "$w" "$h"
  for _ in $(seq 120); do
    import -window "$wid" "$work/shot.png" 2>/dev/null &&
      differ=$(compare -metric AE "$work/shot.png" "$work/want.png" null: 2>&1) && [ "$differ" = 0 ] &&
      { echo "window ${w}x${h}: every pixel as the scripted host's picture"; return 0; }
    sleep 0.25
  done
  fail "window ${w}x${h}: ${differ:-?} pixels differ from the scripted host's picture"
}
same_as_script 1280 960
for size in "640 480" "1366 657" "1000 700" "320 240" "1280 960"; do
  read -r w h <<<"$size"
  xdotool windowsize "$wid" "$w" "$h"
  same_as_script "$w" "$h"
done

# F11 and Alt+Enter: fullscreen, the picture scaled by the rule, and back.
toggle_fullscreen() {
  xdotool windowfocus --sync "$wid" 2>/dev/null
  xdotool key --clearmodifiers "$1"
  for _ in $(seq 240); do
    [ "$(window_size)" = "$2" ] && return 0
    sleep 0.1
  done
  fail "after $1 the window is $(window_size), expected $2"
}
toggle_fullscreen F11 "1280 1024"
same_as_script 1280 1024
toggle_fullscreen F11 "1280 960"
toggle_fullscreen alt+Return "1280 1024"
toggle_fullscreen alt+Return "1280 960"
echo "F11 and Alt+Enter: fullscreen and back"

# The hosts' rule (picture_scale.h) in awk: where the picture lies in a
# window of w x h, its corner (fx, fy) and size fw x fh.
fit_rule='
  function fit(w, h,   full, whole) {
    full = w / 640 < h / 480 ? w / 640 : h / 480; whole = int(full)
    if (whole >= 1 && whole >= 0.9 * full) { fw = 640 * whole; fh = 480 * whole }
    else if (w * 480 <= h * 640) { fw = w; fh = int(w * 480 / 640 + 0.5) }
    else { fh = h; fw = int(h * 640 / 480 + 0.5) }
    fx = int((w - fw) / 2); fy = int((h - fh) / 2)
  }'
window_point() {  # W H X Y: the window pixel of picture point (X, Y)
  awk -v w="$1" -v h="$2" -v x="$3" -v y="$4" "$fit_rule"'
    BEGIN { fit(w, h); printf "%d %d\n", fx + (x + 0.5) * fw / 640, fy + (y + 0.5) * fh / 480 }'
}
picture_point() {  # W H WX WY: the picture point at window pixel (WX, WY)
  awk -v w="$1" -v h="$2" -v x="$3" -v y="$4" "$fit_rule"'
    function clamp(v, top) { return v < 0 ? 0 : v > top ? top : v }
    BEGIN { fit(w, h); printf "%d %d\n", clamp(int((x - fx) * 640 / fw), 639), clamp(int((y - fy) * 480 / fh), 479) }'
}
to_window() {
  read -r w h <<<"$(window_size)"
  window_point "$w" "$h" "$1" "$2"
}
# The size of the last frame the game showed, from its trace.
shown_size() { grep -o 'quorvel-trace shown-size .* size=[0-9x]*' "$work/game.out" | tail -1 | sed 's/.*size=//'; }
# A click is mapped through the picture on the screen: wait for the frame
# at the window's size before working out where to click.
wait_for_frame() {
  for _ in $(seq 600); do
    [ "$(shown_size)" = "$(window_size | tr ' ' x)" ] && return 0
    sleep 0.05
  done
  fail "the game showed no frame at $(window_size | tr ' ' x) (last: $(shown_size))"
}
# Clicks land on their points at a scale between whole ones and in
# fullscreen: the window pixel of picture point (x, y) by the same rule.
green='#00AA00'
yellow_pixels() { convert "$work/shot.png" -format %c histogram:info:- | awk '/#FFFF55/ { n += $1 } END { print n + 0 }'; }
# The computer's reply to a move: more Yellow than $1 pixels, and its
# flash (375 ms) over: three shots alike, 0.2 s apart. Only then does the
# game wait for the next click; a press on the board before it is dropped.
wait_for_reply() {
  local alike=0 last="" now
  for _ in $(seq 300); do
    sleep 0.2
    shot || continue
    now=$(identify -format %# "$work/shot.png")
    if [ "$(yellow_pixels)" -gt "$1" ] && [ "$now" = "$last" ]; then
      alike=$((alike + 1))
      [ "$alike" = 2 ] && return 0
    else
      alike=0
    fi
    last=$now
  done
  fail "window $(window_size): no reply from the computer"
}
play_at() {  # a click on point (row, col) of the 12-line board places Green there
  local wx wy yellow
  wait_for_frame
  shot
  yellow=$(yellow_pixels)
  read -r wx wy <<<"$(to_window $(($2 * 36)) $(($1 * 36)))"
  xdotool mousemove --window "$wid" "$wx" "$wy" click 1
  read -r wx wy <<<"$(to_window $(($2 * 36 - 6)) $(($1 * 36 - 6)))"
  for _ in $(seq 120); do
    sleep 0.25
    shot || continue
    got=$(convert "$work/shot.png" -crop "1x1+$wx+$wy" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | tr a-f A-F)
    if [ "$got" = "$green" ]; then
      echo "window $(window_size | tr ' ' x): a click on ($1, $2) placed its stone"
      wait_for_reply "$yellow"
      return 0
    fi
  done
  fail "window $(window_size): a click on ($1, $2) left $got there"
}
xdotool windowsize "$wid" 1366 657
play_at 6 6
toggle_fullscreen F11 "1280 1024"
play_at 2 2
toggle_fullscreen F11 "1366 657"
xdotool windowsize "$wid" 1280 960

# A click sent with a resize, the game taking both in at once (it is
# stopped meanwhile, as a busy game would be): the click's window point was
# on the picture as the old size showed it, and lands on that picture
# point, 20 times of 20. Old size, new size, and points that do nothing in
# the game (off the board's points and the panel's buttons), the first
# whose window pixel lies in both sizes.
sizes=(1280x960 1280x800 1100x960 1200x900 960x720)
points="560,420 600,390 470,20 10,300"
for _ in $(seq 120); do [ "$(window_size)" = "1280 960" ] && break; sleep 0.1; done
wait_for_frame
landed=0
for i in $(seq 0 19); do
  read -r ow oh <<<"${sizes[i % 5]/x/ }"
  read -r nw nh <<<"${sizes[(i + 1) % 5]/x/ }"
  wx=
  for p in $points; do
    read -r wx wy <<<"$(window_point "$ow" "$oh" "${p%,*}" "${p#*,}")"
    [ "$wx" -lt "$nw" ] && [ "$wy" -lt "$nh" ] && break
    wx=
  done
  [ -n "$wx" ] || fail "no point of ($points) at ${ow}x$oh lies in ${nw}x$nh"
  read -r want_x want_y <<<"$(picture_point "$ow" "$oh" "$wx" "$wy")"
  presses=$(grep -c 'quorvel-trace press ' "$work/game.out")
  kill -STOP "$game_pid"
  xdotool windowsize --sync "$wid" "$nw" "$nh"
  xdotool mousemove --window "$wid" "$wx" "$wy" click 1
  kill -CONT "$game_pid"
  got=
  for _ in $(seq 600); do
    got=$(grep 'quorvel-trace press ' "$work/game.out" | sed -n "$((presses + 1))p" | sed 's/.* x=\([0-9]*\) y=\([0-9]*\).*/\1 \2/')
    [ -n "$got" ] && break
    sleep 0.05
  done
  [ -n "$got" ] || fail "the click at window ($wx, $wy) with the resize to ${nw}x$nh never came"
  [ "$(window_size)" = "$nw $nh" ] || fail "the window is $(window_size), not $nw $nh"
  if [ "$got" = "$want_x $want_y" ]; then
    landed=$((landed + 1))
  else
    echo "  ${ow}x$oh -> ${nw}x$nh: window ($wx, $wy) landed on ($got), not ($want_x $want_y)"
  fi
  wait_for_frame
done
echo "clicks with a resize: $landed of 20 on the point under them"
[ "$landed" = 20 ] || fail "clicks with a resize landed elsewhere"

# The game never saw those keys: the closing screen, which any key ends,
# stays after Quit and Yes. Each answer waits for its screen: a loaded
# machine may be slow to put it up, and a press made before is no answer.
click_at 520 155
wait_for_colour 65 205 "$blue" "the Exit to DOS? box"
click_at 140 270
wait_for_colour 18 240 "#000000" "the closing screen"
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the closing screen ended at once: a fullscreen key reached the game"
shot
whites=$(convert "$work/shot.png" -format %c histogram:info:- | grep -i 'FFFFFF' | grep -o '^ *[0-9]*' | tr -d ' ')
[ "$(colour_at 18 240)" = "#000000" ] && [ "${whites:-0}" -gt 1000 ] || fail "Quit and Yes did not bring the closing screen"
echo "F11 and Alt+Enter never reached the game"

# The blinking goes on pixel for pixel as the scripted host shows it, in
# both phases: screenshots until each phase has been seen whole (a shot
# between the two blinking rows' updates matches neither and is retried).
blinks_as_script() {
  local w=$1 h=$2 seen_a=false seen_b=false
  closing_at "$w" "$h"
  for _ in $(seq 360); do
    if import -window "$wid" "$work/shot.png" 2>/dev/null; then
      [ "$(compare -metric AE "$work/shot.png" "$work/blink_a.png" null: 2>&1)" = 0 ] && seen_a=true
      [ "$(compare -metric AE "$work/shot.png" "$work/blink_b.png" null: 2>&1)" = 0 ] && seen_b=true
      if $seen_a && $seen_b; then echo "window ${w}x$h: the closing screen blinks as the scripted host's"; return 0; fi
    fi
    sleep 0.1
  done
  fail "window ${w}x$h: blink phases seen as the scripted host's: $seen_a, $seen_b"
}
blinks_as_script 1280 960
xdotool windowsize "$wid" 1000 700
wait_for_frame
blinks_as_script 1000 700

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
for _ in $(seq 300); do
  running 2>/dev/null || break
  sleep 0.1
done
running 2>/dev/null && fail "quorvel still runs 30 s after the close request"
wait "$game_pid"
code=$?
game_pid=
[ "$code" = 0 ] || fail "quorvel exited with code $code after the close request"
echo "closed with exit code 0"
echo PASS

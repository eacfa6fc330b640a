#!/bin/bash
# How light the desktop program is, measured under a virtual display of its
# own: CPU while it waits for a click, time to its first frame, peak memory,
# and the delay from a press to the frames that answer it; beside it the CPU
# of a window that busy-polls the mouse as a DOS wait loop would.
#
#   bash scripts/bench_desktop.sh [QUORVEL [CLOSE-HELPER]]
#
# Without QUORVEL the game is built in BENCH_BUILD_DIR (build/bench). RUNS (default 3) sets how
# many runs, IDLE_SECONDS (default 10) the length of each CPU measurement.
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
quorvel=${1:-}
closer=${2:-}
runs=${RUNS:-3}
secs=${IDLE_SECONDS:-10}
hz=$(getconf CLK_TCK)

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_desktop.XXXXXX")
xvfb_pid=
game_pid=
wrapper_pid=
base_pid=

cleanup() {
  for pid in $game_pid $wrapper_pid $base_pid; do kill -9 "$pid" 2>/dev/null; done
  for pid in $wrapper_pid $base_pid; do wait "$pid" 2>/dev/null; done
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/game.err" ] && { echo "--- quorvel stderr:" >&2; tail -20 "$work/game.err" >&2; }
  exit 1
}

for tool in Xvfb xdotool xwininfo python3 ${CXX:-c++} pkg-config; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

if [ -z "$quorvel" ]; then
  build=${BENCH_BUILD_DIR:-$root/build/bench}
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DQUORVEL_BENCHMARKS=OFF >/dev/null || fail "cmake failed"
  cmake --build "$build" -j"$(nproc)" --target quorvel >/dev/null || fail "build failed"
  quorvel=$build/quorvel
fi
[ -x "$quorvel" ] || fail "$quorvel is not a program"
if [ -z "$closer" ]; then
  closer=$work/x11_close_window
  ${CXX:-c++} -std=c++20 -O1 -o "$closer" "$root/tests/desktop/x11_close_window.cpp" -lX11 ||
    fail "cannot build the close helper"
fi
baseline=$work/busy_poll_baseline
# shellcheck disable=SC2046
${CXX:-c++} -std=c++20 -O2 -o "$baseline" "$root/tools/busy_poll_baseline.cpp" \
  $(pkg-config --cflags --libs sdl2) || fail "cannot build the busy-polling baseline"
gnu_time=
[ -x /usr/bin/time ] && /usr/bin/time -v true 2>/dev/null && gnu_time=/usr/bin/time

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  grep -q '^[0-9]' "$work/display" 2>/dev/null && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
  sleep 0.1
done
grep -q '^[0-9]' "$work/display" || fail "Xvfb gave no display number"
DISPLAY=:$(head -1 "$work/display")
export DISPLAY SDL_VIDEODRIVER=x11
# No sound device under the benchmark: the tone thread would only add noise.
export SDL_AUDIODRIVER=dummy

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Per cent of one core that PID uses over the next $secs seconds.
cpu_over() {
  local start end
  start=$(ticks "$1") || return 1
  sleep "$secs"
  end=$(ticks "$1") || return 1
  awk -v d=$((end - start)) -v hz="$hz" -v s="$secs" 'BEGIN { printf "%.2f", 100 * d / (hz * s) }'
}
# The clock reading of the first trace line of EVENT, in microseconds.
trace_us() { grep -m1 "^quorvel-trace $1 " "$work/game.err" | sed 's/.*mono_us=\([0-9]*\).*/\1/'; }
ms() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "") print "-"; else printf "%.1f", (b - a) / 1000 }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

one_run() {
  : >"$work/game.err"
  : >"$work/start"
  # The wrapper notes the monotonic clock, then becomes the timed game.
  QUORVEL_TRACE=1 python3 -c '
import os, sys, time
open(sys.argv[1], "w").write(str(time.monotonic_ns() // 1000))
os.execv(sys.argv[2], sys.argv[2:])' "$work/start" ${gnu_time:+$gnu_time -v -o "$work/time.out"} "$quorvel" \
    >/dev/null 2>"$work/game.err" &
  wrapper_pid=$!
  game_pid=$wrapper_pid
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^VGA-Quorvel$' 2>/dev/null | head -1)
  [ -n "$wid" ] || fail "no window titled VGA-Quorvel appeared"
  if [ -n "$gnu_time" ]; then
    game_pid=$(awk '{ print $1 }' "/proc/$wrapper_pid/task/$wrapper_pid/children" 2>/dev/null)
    [ -n "$game_pid" ] || fail "cannot find the game under time"
  fi
  scale=$(( $(sed -n 's/^ *Width: *//p' <<<"$(xwininfo -id "$wid")") / 640 ))
  [ "$scale" -ge 1 ] || fail "odd window width"
  click_at() { xdotool mousemove --window "$wid" $(($1 * scale + 1)) $(($2 * scale + 1)) click 1; }

  sleep 1
  cpu_question=$(cpu_over "$game_pid") || fail "quorvel ended at the opening question"
  click_at 420 390  # No: no instructions
  sleep 1
  cpu_setup=$(cpu_over "$game_pid") || fail "quorvel ended in the Setup dialog"
  click_at 320 450  # Done
  sleep 1
  cpu_game=$(cpu_over "$game_pid") || fail "quorvel ended at the game screen"

  # A board click opens the move; the next press on a free point places the
  # stone there (6, 6 on the 12-line board of pitch 36).
  click_at 216 216
  sleep 1
  click_at 216 216
  sleep 2
  hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$game_pid/status")

  "$closer" "$wid" || fail "could not send the close request"
  wait "$wrapper_pid"
  code=$?
  wrapper_pid=
  game_pid=
  [ "$code" = 0 ] || fail "quorvel exited with code $code after the close request"

  local start first_present first_picture press first_after stone stone_line stone_colour rss
  start=$(cat "$work/start")
  first_present=$(trace_us first-present)
  first_picture=$(trace_us first-picture)
  # The frames after the press on the board tell the colour under it: the
  # grid's before, black while the stone flashes, then the stone's own.
  awk '/^quorvel-trace press / { kept = "" } { kept = kept $0 "\n" } END { printf "%s", kept }' \
    "$work/game.err" >"$work/after"
  [ -n "${BENCH_TRACE:-}" ] && cat "$work/after" >&2
  grep -q '^quorvel-trace press mono_us=[0-9]* x=216 y=216$' "$work/after" ||
    fail "the press on the board did not reach the host"
  press=$(sed -n '1s/.*mono_us=\([0-9]*\).*/\1/p' "$work/after")
  first_after=$(grep -m1 '^quorvel-trace present-after-press' "$work/after" |
    sed 's/.*mono_us=\([0-9]*\).*/\1/')
  stone_line=$(grep '^quorvel-trace present-after-press' "$work/after" | grep -v 'colour=#000000' |
    grep -v 'colour=#AAAAAA' | grep -v 'colour=#AA0000' | head -1)
  stone=${stone_line#*mono_us=}
  stone=${stone%% *}
  stone_colour=$(sed -n 's/.*colour=\(#[0-9A-F]*\).*/\1/p' <<<"$stone_line")
  if [ -n "$gnu_time" ]; then
    rss=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.out")
  else
    rss=$hwm
  fi
  printf '%-10s %7s %7s %7s %9s %9s %8s %8s %8s %s\n' "quorvel" "$cpu_question" "$cpu_setup" "$cpu_game" \
    "$(ms "$start" "$first_present")" "$(ms "$start" "$first_picture")" "$(mib "$rss")" \
    "$(ms "$press" "$first_after")" "$(ms "$press" "$stone")" "${stone_colour:-no stone}"
}

baseline_run() {
  "$baseline" &
  base_pid=$!
  timeout 20 xdotool search --sync --onlyvisible --name '^busy-poll-baseline$' >/dev/null 2>&1 ||
    fail "the baseline window did not appear"
  sleep 1
  local cpu hwm
  cpu=$(cpu_over "$base_pid") || fail "the baseline ended early"
  hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$base_pid/status")
  kill "$base_pid"
  wait "$base_pid" 2>/dev/null
  base_pid=
  printf '%-10s %7s %7s %7s %9s %9s %8s %8s %8s\n' "busy-poll" "$cpu" "-" "-" "-" "-" "$(mib "$hwm")" "-" "-"
}

echo "CPU: % of one core over ${secs} s while waiting (question, Setup, game screen);"
echo "start: ms from exec to the first present / first non-black present;"
if [ -n "$gnu_time" ]; then peak_from="GNU time"; else peak_from=VmHWM; fi
echo "peak: MiB resident ($peak_from); press: ms from the host taking a left press"
echo "to the next present / to the present showing the stone in its colour."
printf '%-10s %7s %7s %7s %9s %9s %8s %8s %8s %s\n' program "cpu-q%" "cpu-s%" "cpu-g%" "1st-frm" "1st-pic" \
  "peakMiB" "press>fr" "press>st" "stone"
for _ in $(seq "$runs"); do
  one_run
  baseline_run
done

#!/bin/bash
# How light the desktop program is, measured under a virtual display of its
# own: CPU and wake-ups while it waits for a click (at the opening question,
# in Setup, at the game screen), threads, peak memory, time to its first
# frame, and the delay from a press to the frame that answers it, for an
# instant click and for a press of human length; beside it a window that
# busy-polls the mouse as a DOS wait loop would.
#
#   bash scripts/bench_desktop.sh [[NAME=]QUORVEL ...]
#
# Several programs (NAME=PATH, say before=... after=...) are measured in
# turns, each run followed by the baseline, and a table of medians ends the
# report. Without QUORVEL the game is built in BENCH_BUILD_DIR (build/bench).
# RUNS (default 3) sets how many runs, IDLE_SECONDS (default 10) the length
# of each waiting measurement; CLOSE_HELPER may name a built x11_close_window.
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-3}
secs=${IDLE_SECONDS:-10}
closer=${CLOSE_HELPER:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_desktop.XXXXXX")
xvfb_pid=
game_pid=
base_pid=

cleanup() {
  for pid in $game_pid $base_pid; do kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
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

labels=()
programs=()
if [ $# -eq 0 ]; then
  build=${BENCH_BUILD_DIR:-$root/build/bench}
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DQUORVEL_BENCHMARKS=OFF >/dev/null || fail "cmake failed"
  cmake --build "$build" -j"$(nproc)" --target quorvel >/dev/null || fail "build failed"
  set -- "$build/quorvel"
fi
for arg in "$@"; do
  if [[ $arg == *=* ]]; then labels+=("${arg%%=*}"); programs+=("${arg#*=}"); else labels+=(quorvel); programs+=("$arg"); fi
  [ -x "${programs[-1]}" ] || fail "${programs[-1]} is not a program"
done
if [ -z "$closer" ]; then
  closer=$work/x11_close_window
  ${CXX:-c++} -std=c++20 -O1 -o "$closer" "$root/tests/desktop/x11_close_window.cpp" -lX11 ||
    fail "cannot build the close helper"
fi
baseline=$work/busy_poll_baseline
# shellcheck disable=SC2046
${CXX:-c++} -std=c++20 -O2 -o "$baseline" "$root/tools/busy_poll_baseline.cpp" \
  $(pkg-config --cflags --libs sdl2) || fail "cannot build the busy-polling baseline"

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
# No sound device under the benchmark; SDL's dummy driver still runs the
# tone thread once a tone plays.
export SDL_AUDIODRIVER=dummy

# CPU nanoseconds and voluntary context switches (sleeps that ended: wake-ups)
# of all of PID's threads.
usage() {
  local ns=0 cs=0 t v
  for t in /proc/"$1"/task/*; do
    v=$(awk '{ print $1 }' "$t/schedstat" 2>/dev/null) && ns=$((ns + v))
    v=$(awk '/^voluntary_ctxt_switches:/ { print $2 }' "$t/status" 2>/dev/null) && cs=$((cs + v))
  done
  [ -d "/proc/$1" ] && echo "$ns $cs"
}
# "CPU% WAKEUPS/s" of PID over the next $secs seconds.
waiting_over() {
  local a b
  a=$(usage "$1") || return 1
  sleep "$secs"
  b=$(usage "$1") || return 1
  awk -v a="$a" -v b="$b" -v s="$secs" 'BEGIN {
    split(a, x, " "); split(b, y, " ")
    printf "%.3f %.1f", 100 * (y[1] - x[1]) / (s * 1e9), (y[2] - x[2]) / s }'
}
status_of() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status"; }
ms() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "") print "-"; else printf "%.1f", (b - a) / 1000 }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
trace_us() { grep -m1 "^quorvel-trace $1 " "$work/game.err" | sed 's/.*mono_us=\([0-9]*\).*/\1/'; }

# For the left press at picture point X Y: "PRESS FIRST-FRAME STONE-FRAME
# COLOUR", the frames being the first present after it and the first showing
# under it a colour other than the board's grey, red grid and the dark flash.
press_figures() {
  awk -v at=" x=$1 y=$2" '
    /^quorvel-trace press / {
      mine = index($0, at) > 0 && p == ""
      if (mine) { p = $0; sub(/.*mono_us=/, "", p); sub(/ .*/, "", p) }
      next
    }
    mine && /^quorvel-trace present-after-press / {
      t = $0; sub(/.*mono_us=/, "", t); sub(/ .*/, "", t)
      c = $0; sub(/.*colour=/, "", c)
      if (f == "") f = t
      if (s == "" && c != "#000000" && c != "#AAAAAA" && c != "#AA0000") { s = t; sc = c }
    }
    END { printf "%s %s %s %s\n", p, (f == "" ? "-" : f), (s == "" ? "-" : s), (sc == "" ? "none" : sc) }
  ' "$work/game.err"
}

row() { printf '%-10s %6s %6s %6s %6s %6s %6s %4s %7s %7s %7s %7s %7s %7s %7s %s\n' "$@"; }

one_run() {
  local label=$1 quorvel=$2
  : >"$work/game.err"
  : >"$work/start"
  # The wrapper notes the monotonic clock, then becomes the timed game (same pid).
  QUORVEL_TRACE=1 python3 -c '
import os, sys, time
open(sys.argv[1], "w").write(str(time.monotonic_ns() // 1000))
os.execv(sys.argv[2], sys.argv[2:])' "$work/start" "$quorvel" >/dev/null 2>"$work/game.err" &
  game_pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^VGA-Quorvel$' 2>/dev/null | head -1)
  [ -n "$wid" ] || fail "no window titled VGA-Quorvel appeared"
  scale=$(( $(sed -n 's/^ *Width: *//p' <<<"$(xwininfo -id "$wid")") / 640 ))
  [ "$scale" -ge 1 ] || fail "odd window width"
  at() { echo $(($1 * scale + 1)) $(($2 * scale + 1)); }
  # shellcheck disable=SC2046
  click_at() { xdotool mousemove --window "$wid" $(at "$1" "$2") click 1; }
  # shellcheck disable=SC2046
  press_at() { xdotool mousemove --window "$wid" $(at "$1" "$2") mousedown 1 sleep 0.12 mouseup 1; }

  local q s g threads t
  sleep 1
  q=$(waiting_over "$game_pid") || fail "quorvel ended at the opening question"
  threads=$(status_of "$game_pid" Threads)
  click_at 420 390  # No: no instructions
  sleep 1
  s=$(waiting_over "$game_pid") || fail "quorvel ended in the Setup dialog"
  t=$(status_of "$game_pid" Threads); [ "$t" -gt "$threads" ] && threads=$t
  click_at 320 450  # Done
  sleep 1
  g=$(waiting_over "$game_pid") || fail "quorvel ended at the game screen"
  t=$(status_of "$game_pid" Threads); [ "$t" -gt "$threads" ] && threads=$t

  # Two stones on the 12-line board (pitch 36): an instant click at (6, 6),
  # and after the computer's reply a 120 ms press at (10, 2).
  click_at 216 216
  sleep 2
  press_at 72 360
  sleep 2
  t=$(status_of "$game_pid" Threads); [ "$t" -gt "$threads" ] && threads=$t
  local hwm
  hwm=$(status_of "$game_pid" VmHWM)

  "$closer" "$wid" || fail "could not send the close request"
  wait "$game_pid"
  local code=$?
  game_pid=
  [ "$code" = 0 ] || fail "quorvel exited with code $code after the close request"
  [ -n "${BENCH_TRACE:-}" ] && grep -A30 '^quorvel-trace press' "$work/game.err" >&2

  local start tap hold
  start=$(cat "$work/start")
  read -r -a tap <<<"$(press_figures 216 216)"
  read -r -a hold <<<"$(press_figures 72 360)"
  [ -n "${tap[0]}" ] && [ -n "${hold[0]}" ] || fail "the presses on the board did not reach the host"
  local stone=${tap[3]}
  [ "${hold[3]}" = "$stone" ] || stone="${tap[3]}/${hold[3]}"
  read -r qc qw <<<"$q"
  read -r sc sw <<<"$s"
  read -r gc gw <<<"$g"
  row "$label" "$qc" "$sc" "$gc" "$qw" "$sw" "$gw" "$threads" "$(mib "$hwm")" \
    "$(ms "$start" "$(trace_us first-present)")" "$(ms "$start" "$(trace_us first-picture)")" \
    "$(ms "${tap[0]}" "${tap[1]}")" "$(ms "${tap[0]}" "${tap[2]}")" \
    "$(ms "${hold[0]}" "${hold[1]}")" "$(ms "${hold[0]}" "${hold[2]}")" "$stone" | tee -a "$work/rows"
}

baseline_run() {
  "$baseline" &
  base_pid=$!
  timeout 20 xdotool search --sync --onlyvisible --name '^busy-poll-baseline$' >/dev/null 2>&1 ||
    fail "the baseline window did not appear"
  sleep 1
  local w c r threads hwm
  w=$(waiting_over "$base_pid") || fail "the baseline ended early"
  read -r c r <<<"$w"
  threads=$(status_of "$base_pid" Threads)
  hwm=$(status_of "$base_pid" VmHWM)
  kill "$base_pid"
  wait "$base_pid" 2>/dev/null
  base_pid=
  row busy-poll "$c" - - "$r" - - "$threads" "$(mib "$hwm")" - - - - - - | tee -a "$work/rows"
}

echo "cpu: % of one core and wake: voluntary context switches a second, over ${secs} s"
echo "  while waiting at the opening question (q), in Setup (s), at the game screen (g);"
echo "thr: most threads seen; peak: VmHWM in MiB; 1st-frm / 1st-pic: ms from exec to the first"
echo "  frame / the first non-black frame; tap / press: ms from the host taking an instant click /"
echo "  a 120 ms press on a board point to the next frame (fr) and to the stone in its colour (st)."
header() {
  row program cpu-q cpu-s cpu-g wake-q wake-s wake-g thr peakMiB 1st-frm 1st-pic tap-fr tap-st \
    press-fr press-st stone
}
header
for _ in $(seq "$runs"); do
  for i in "${!programs[@]}"; do
    one_run "${labels[$i]}" "${programs[$i]}"
    baseline_run
  done
done

echo
echo "medians of $runs runs:"
header
python3 - "$work/rows" <<'EOF'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    f = line.split()
    rows.setdefault(f[0], []).append(f[1:])
for name, runs in rows.items():
    out = []
    for col in range(len(runs[0])):
        vals = [r[col] for r in runs]
        try:
            places = len(vals[0].partition(".")[2])
            out.append("%.*f" % (places, statistics.median(float(v) for v in vals)))
        except ValueError:
            out.append(vals[0])
    out += [""] * (15 - len(out))
    print("%-10s %6s %6s %6s %6s %6s %6s %4s %7s %7s %7s %7s %7s %7s %7s %s" % tuple([name] + out))
EOF

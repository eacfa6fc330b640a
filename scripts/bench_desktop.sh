#!/bin/bash
# How light the desktop program is, measured under a virtual display of its
# own, as a player meets it: CPU and wake-ups while it waits for the player
# (at the opening question, in Setup, at the game screen, at the game screen
# again after a tune, at the closing screen with its blinking line),
# threads, peak memory, time to the first frame, and the delay from a press
# to the frame that answers it, for an instant click and for a press of human
# length. Beside it a window that busy-polls the mouse as a DOS wait loop
# would (tools/busy_poll_baseline.cpp), and the floor on X11: a plain Xlib
# window showing one picture and sleeping in XNextEvent
# (tools/xlib_floor_baseline.c), against which the game's start-up and
# memory are set at the end; and the floor of the closing screen on X11, a
# plain Xlib window doing only what a blink step must
# (tools/x11_blink_floor.c), against which the game's closing screen is set.
#
#   bash scripts/bench_desktop.sh [[NAME=]QUORVEL ...]
#
# Several programs (NAME=PATH, say before=... after=...) are measured in
# turns, each run followed by the three baselines, and a table of medians ends
# the report. Without QUORVEL the game is built in BENCH_BUILD_DIR (build/bench).
# RUNS (default 3) sets how many runs, IDLE_SECONDS (default 10) the length
# of each waiting measurement.
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-3}
secs=${IDLE_SECONDS:-10}

# display.sh makes the scratch directory $work under $tmp.
tmp=${TMPDIR:-/tmp}
# shellcheck source=../tests/desktop/display.sh
source "$root/tests/desktop/display.sh"
base_pid=
floor_pid=
watch_pid=

# The baselines' windows go too, and the reports go to stderr.
cleanup() {
  for pid in $game_pid $base_pid $floor_pid $watch_pid; do kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
  rm -rf "$work"
}

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/game.err" ] && { echo "--- quorvel stderr:" >&2; grep -v present-after-press "$work/game.err" | tail -20 >&2; }
  exit 1
}

for tool in Xvfb xdotool xwininfo python3 ${CXX:-c++} ${CC:-cc} pkg-config; do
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
baseline=$work/busy_poll_baseline
# shellcheck disable=SC2046
${CXX:-c++} -std=c++20 -O2 -o "$baseline" "$root/tools/busy_poll_baseline.cpp" \
  $(pkg-config --cflags --libs sdl2) || fail "cannot build the busy-polling baseline"
floor=$work/xlib_floor_baseline
# shellcheck disable=SC2046
${CC:-cc} -std=c11 -O2 -o "$floor" "$root/tools/xlib_floor_baseline.c" \
  $(pkg-config --cflags --libs x11 xext) || fail "cannot build the Xlib floor"
blink_floor=$work/x11_blink_floor
# shellcheck disable=SC2046
${CC:-cc} -std=c11 -O2 -o "$blink_floor" "$root/tools/x11_blink_floor.c" \
  $(pkg-config --cflags --libs x11) || fail "cannot build the blinking floor"

# The moment a window is mapped, as the server tells it: a client listening
# on the root window prints "ready", then "WINDOW MONO_US" at the MapNotify
# of the first window with that name (no window manager here, so top-level
# windows stay children of the root).
cat >"$work/map_watch.py" <<'EOF'
import ctypes, select, sys, time
x = ctypes.CDLL("libX11.so.6")
p, ul, i = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int
x.XOpenDisplay.restype, x.XOpenDisplay.argtypes = p, [ctypes.c_char_p]
x.XDefaultRootWindow.restype, x.XDefaultRootWindow.argtypes = ul, [p]
x.XSelectInput.argtypes = [p, ul, ctypes.c_long]
x.XSync.argtypes = [p, i]
x.XPending.argtypes = [p]
x.XNextEvent.argtypes = [p, p]
x.XConnectionNumber.argtypes = [p]
x.XFetchName.argtypes = [p, ul, ctypes.POINTER(ctypes.c_char_p)]
class Map(ctypes.Structure):  # XMapEvent
    _fields_ = [("type", i), ("serial", ul), ("send_event", i), ("display", p),
                ("event", ul), ("window", ul), ("override_redirect", i)]
class Event(ctypes.Union):
    _fields_ = [("map", Map), ("pad", ctypes.c_long * 24)]
name, deadline = sys.argv[1].encode(), time.monotonic() + float(sys.argv[2])
d = x.XOpenDisplay(None)
if not d:
    sys.exit(1)
x.XSelectInput(d, x.XDefaultRootWindow(d), 1 << 19)  # SubstructureNotifyMask
x.XSync(d, 0)
print("ready", flush=True)
e = Event()
while time.monotonic() < deadline:
    while x.XPending(d):
        x.XNextEvent(d, ctypes.byref(e))
        t = time.monotonic_ns() // 1000  # before the name's round trip
        got = ctypes.c_char_p()
        if e.map.type == 19 and x.XFetchName(d, e.map.window, ctypes.byref(got)) and got.value == name:
            print(e.map.window, t, flush=True)
            sys.exit(0)
    select.select([x.XConnectionNumber(d)], [], [], max(0, deadline - time.monotonic()))
sys.exit(1)
EOF

start_display
# No sound device under the benchmark; SDL's dummy driver still runs its
# audio thread while a device is open, as a real one does.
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
ms() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "-" || b == "") print "-"; else printf "%.1f", (b - a) / 1000 }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
trace_us() { grep -m1 "^${3:-quorvel}-trace $1 " "${2:-$work/game.err}" | sed 's/.*mono_us=\([0-9]*\).*/\1/'; }

# launch_watched NAME OUT ERR PROGRAM ARGS...: the program in the background,
# its pid in $launched, the monotonic clock just before its exec in
# $work/start (the wrapper becomes the program, same pid); then "WINDOW
# MAPPED_US" of its window NAME in $mapped, or fail.
launch_watched() {
  local name=$1 out=$2 err=$3 watch_fd line
  shift 3
  : >"$work/start"
  exec {watch_fd}< <(exec python3 "$work/map_watch.py" "$name" 20)
  watch_pid=$!
  read -r -t 20 -u "$watch_fd" line
  [ "$line" = ready ] || fail "cannot watch the display for $name"
  python3 -c '
import os, sys, time
fd = os.open(sys.argv[1], os.O_WRONLY | os.O_TRUNC)
t = time.monotonic_ns() // 1000
os.write(fd, b"%d" % t)
os.execv(sys.argv[2], sys.argv[2:])' "$work/start" "$@" >"$out" 2>"$err" {watch_fd}<&- &
  launched=$!
  read -r -t 20 -u "$watch_fd" mapped || mapped=
  exec {watch_fd}<&-
  wait "$watch_pid" 2>/dev/null
  watch_pid=
  [ -n "$mapped" ] && return
  kill -9 "$launched" 2>/dev/null
  fail "no window titled $name appeared"
}

# Waits up to 5 s for PID to end, or to be a zombie; false if it still runs.
ends() {
  for _ in $(seq 500); do
    [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" = Z ] && return 0
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.01
  done
  return 1
}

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

row() { printf '%-9s %6s %6s %6s %6s %6s %5s %5s %5s %5s %5s %3s %3s %6s %6s %6s %6s %6s %6s %6s %6s\n' "$@"; }
header() {
  row program cpu-q cpu-s cpu-g cpu-t cpu-c wk-q wk-s wk-g wk-t wk-c thr th+ peak map 1st-fr 1st-pc \
    tap-fr tap-st prs-fr prs-st
}

one_run() {
  local label=$1 quorvel=$2
  local launched mapped map_us
  QUORVEL_TRACE=1 launch_watched VGA-Quorvel /dev/null "$work/game.err" "$quorvel"
  game_pid=$launched
  read -r wid map_us <<<"$mapped"
  scale=$(( $(sed -n 's/^ *Width: *//p' <<<"$(xwininfo -id "$wid")") / 640 ))
  [ "$scale" -ge 1 ] || fail "odd window width"
  at() { echo $(($1 * scale + 1)) $(($2 * scale + 1)); }
  # shellcheck disable=SC2046
  click_at() { xdotool mousemove --window "$wid" $(at "$1" "$2") click 1; sleep 0.7; }
  # shellcheck disable=SC2046
  press_at() { xdotool mousemove --window "$wid" $(at "$1" "$2") mousedown 1 sleep 0.12 mouseup 1; }
  local threads=0 tune_threads t
  waiting() {  # NAME WHERE: measures into NAME, notes the threads
    local r
    r=$(waiting_over "$game_pid") || fail "quorvel ended $2"
    printf -v "$1" '%s' "$r"
    t=$(status_of "$game_pid" Threads)
    [ "$t" -gt "$threads" ] && threads=$t
  }

  local q s g tn c
  sleep 1
  waiting q "at the opening question"
  click_at 420 390  # No: no instructions
  waiting s "in the Setup dialog"
  click_at 320 450  # Done
  waiting g "at the game screen"

  # Two stones on the 12-line board (pitch 36): an instant click at (6, 6),
  # and after the computer's reply a 120 ms press at (10, 2).
  xdotool mousemove --window "$wid" $(at 216 216) click 1
  sleep 2
  press_at 72 360
  sleep 2

  # A new game with music: Setup, Yes, the sound box to Music, Done; the
  # start tune plays for about 11 s, then the game waits again.
  click_at 600 205
  click_at 140 260
  click_at 235 370
  click_at 320 450
  sleep 5
  tune_threads=$(status_of "$game_pid" Threads)
  sleep 9
  waiting tn "after the start tune"

  # Quit, Yes: the closing screen blinks while it waits for a key.
  click_at 520 155
  click_at 140 270
  sleep 1
  waiting c "at the closing screen"
  local hwm
  hwm=$(status_of "$game_pid" VmHWM)
  xdotool key space
  ends "$game_pid" || fail "quorvel still runs after a key at the closing screen"
  wait "$game_pid"
  local code=$?
  game_pid=
  [ "$code" = 0 ] || fail "quorvel exited with code $code after the closing screen"
  [ -n "${BENCH_TRACE:-}" ] && grep -v present-after-press "$work/game.err" >&2

  local start tap hold
  start=$(cat "$work/start")
  read -r -a tap <<<"$(press_figures 216 216)"
  read -r -a hold <<<"$(press_figures 72 360)"
  [ "${tap[3]}" = "#00AA00" ] && [ "${hold[3]}" = "#00AA00" ] ||
    fail "the presses on the board did not both show a Green stone (${tap[3]}, ${hold[3]})"
  read -r qc qw <<<"$q"
  read -r sc sw <<<"$s"
  read -r gc gw <<<"$g"
  read -r tc tw <<<"$tn"
  read -r cc cw <<<"$c"
  row "$label" "$qc" "$sc" "$gc" "$tc" "$cc" "$qw" "$sw" "$gw" "$tw" "$cw" "$threads" "$tune_threads" \
    "$(mib "$hwm")" "$(ms "$start" "$map_us")" \
    "$(ms "$start" "$(trace_us first-present)")" "$(ms "$start" "$(trace_us first-picture)")" \
    "$(ms "${tap[0]}" "${tap[1]}")" "$(ms "${tap[0]}" "${tap[2]}")" \
    "$(ms "${hold[0]}" "${hold[1]}")" "$(ms "${hold[0]}" "${hold[2]}")" | tee -a "$work/rows"
}

# A settled baseline's CPU and wake-ups while it waits, its threads and its
# peak memory, on one line; fails when it ends meanwhile.
idle_figures() {
  sleep 1
  local w
  w=$(waiting_over "$1") || return 1
  echo "$w $(status_of "$1" Threads) $(status_of "$1" VmHWM)"
}

# A waiting baseline (PROGRAM, its window's TITLE, WHAT it is in a failure):
# started, measured by idle_figures into the caller's $figures, ended.
baseline_figures() {
  "$1" &
  base_pid=$!
  timeout 20 xdotool search --sync --onlyvisible --name "^$2\$" >/dev/null 2>&1 ||
    fail "the window of $3 did not appear"
  figures=$(idle_figures "$base_pid") || fail "$3 ended early"
  kill "$base_pid"
  wait "$base_pid" 2>/dev/null
  base_pid=
}

baseline_run() {
  local figures c r threads hwm
  baseline_figures "$baseline" busy-poll-baseline "the baseline"
  read -r c r threads hwm <<<"$figures"
  row busy-poll "$c" - - - - "$r" - - - - "$threads" - "$(mib "$hwm")" - - - - - - - | tee -a "$work/rows"
}

# The floor: exec to mapped and to its first frame, which is its first
# non-black one too, then its wait (columns q) and peak memory.
floor_run() {
  local launched mapped wid map_us shown=
  launch_watched xlib-floor-baseline /dev/null "$work/floor.err" "$floor"
  floor_pid=$launched
  read -r wid map_us <<<"$mapped"
  for _ in $(seq 1000); do
    shown=$(trace_us first-present "$work/floor.err" xlib-floor) && [ -n "$shown" ] && break
    kill -0 "$floor_pid" 2>/dev/null || fail "the Xlib floor ended before its first frame"
    sleep 0.01
  done
  [ -n "$shown" ] || fail "the Xlib floor showed no frame"
  grep -q 'first-present .* shm=1' "$work/floor.err" || echo "note: the Xlib floor has no MIT-SHM here" >&2
  local figures c r threads hwm
  figures=$(idle_figures "$floor_pid") || fail "the Xlib floor ended early"
  read -r c r threads hwm <<<"$figures"
  # It ends at the key press; the release then finds no window, so xdotool's complaint goes.
  xdotool key --window "$wid" q 2>/dev/null
  ends "$floor_pid" || fail "the Xlib floor still runs after a key"
  wait "$floor_pid"
  local code=$?
  floor_pid=
  [ "$code" = 0 ] || fail "the Xlib floor exited with code $code"
  local start
  start=$(cat "$work/start")
  row x11-floor "$c" - - - - "$r" - - - - "$threads" - "$(mib "$hwm")" "$(ms "$start" "$map_us")" \
    "$(ms "$start" "$shown")" "$(ms "$start" "$shown")" - - - - | tee -a "$work/rows"
}

# The blinking floor's wait, in the columns c.
blink_floor_run() {
  local figures c r threads hwm
  baseline_figures "$blink_floor" x11-blink-floor "the blinking floor"
  read -r c r threads hwm <<<"$figures"
  row x11-blink - - - - "$c" - - - - "$r" "$threads" - "$(mib "$hwm")" - - - - - - - | tee -a "$work/rows"
}

echo "cpu: % of one core, wk: wake-ups (voluntary context switches of all threads) a second,"
echo "  over ${secs} s while waiting at the opening question (q), in Setup (s), at the game screen (g),"
echo "  at the game screen after the start tune (t) and at the blinking closing screen (c);"
echo "thr: most threads while waiting; th+: threads while the tune plays; peak: VmHWM in MiB;"
echo "map / 1st-fr / 1st-pc: ms from exec to the window mapped (the server's MapNotify) /"
echo "  the first frame / the first non-black frame;"
echo "tap / prs: ms from the host taking an instant click / a 120 ms press on a board point"
echo "  to the next frame (fr) and to the frame showing the stone in its colour (st);"
echo "busy-poll: the busy-polling window, waiting in q; x11-floor: the plain Xlib window, waiting in q;"
echo "x11-blink: a plain Xlib window doing only a blink step's poll, two XCopyArea and XFlush, in c."
header
for _ in $(seq "$runs"); do
  for i in "${!programs[@]}"; do
    one_run "${labels[$i]}" "${programs[$i]}"
    baseline_run
    floor_run
    blink_floor_run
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
cols = ("cpu-q cpu-s cpu-g cpu-t cpu-c wk-q wk-s wk-g wk-t wk-c thr th+ peak map 1st-fr 1st-pc"
        " tap-fr tap-st prs-fr prs-st").split()
medians = {}
for name, runs in rows.items():
    out = []
    for col in range(len(runs[0])):
        vals = [r[col] for r in runs]
        try:
            places = len(vals[0].partition(".")[2])
            out.append("%.*f" % (places, statistics.median(float(v) for v in vals)))
        except ValueError:
            out.append(vals[0])
    medians[name] = dict(zip(cols, out))
    widths = [9, 6, 6, 6, 6, 6, 5, 5, 5, 5, 5, 3, 3, 6, 6, 6, 6, 6, 6, 6, 6]
    cells = [name] + out
    print(" ".join(("%-*s" if i == 0 else "%*s") % (w, c) for i, (w, c) in enumerate(zip(widths, cells))))

floor = medians.get("x11-floor")
games = [n for n in medians if n not in ("busy-poll", "x11-floor", "x11-blink")]
blink = medians.get("x11-blink", {})
if floor and games:
    print()
    print("each game against the floor (x11-floor, its only wait in q), medians:")
    form = "%-9s %17s %24s %20s %19s %17s"
    print(form % ("program", "exec to mapped", "exec to first frame", "peak memory",
                  "CPU at c", "wake-ups at c"))
    print("  (at c against x11-blink, the blinking floor)")
    for name in games:
        g = medians[name]
        try:
            ratio = " = %.1fx" % (float(g["1st-fr"]) / float(floor["1st-fr"]))
        except (ValueError, ZeroDivisionError):
            ratio = ""
        print(form % (name, "%s / %s ms" % (g["map"], floor["map"]),
                      "%s / %s ms%s" % (g["1st-fr"], floor["1st-fr"], ratio),
                      "%s / %s MiB" % (g["peak"], floor["peak"]),
                      "%s / %s %%" % (g["cpu-c"], blink.get("cpu-c", "-")),
                      "%s / %s /s" % (g["wk-c"], blink.get("wk-c", "-"))))
EOF

# The closing screens side by side: every program and the blinking floor
# at once, each on a display of its own, measured over the same spans of
# time, so that the machine's own unrest (other work, the host of a virtual
# machine) falls on all of them alike. Their turns above differ by more
# than a closing screen's step costs.
side_pids=()
side_servers=()
side_cleanup() {
  for pid in "${side_pids[@]}" "${side_servers[@]}"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
  cleanup
}
trap side_cleanup EXIT
side_display() {  # a fresh Xvfb; its number in $side_number
  : >"$work/side_display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/side_display" 2>/dev/null &
  side_servers+=($!)
  for _ in $(seq 200); do grep -q '^[0-9]' "$work/side_display" && break; sleep 0.05; done
  side_number=$(head -1 "$work/side_display")
  [ -n "$side_number" ] || fail "no display for the side-by-side closing screens"
  for _ in $(seq 200); do DISPLAY=:$side_number xprop -root >/dev/null 2>&1 && return; sleep 0.05; done
  fail "display :$side_number never answered"
}
side_labels=()
for i in "${!programs[@]}"; do
  side_display
  QUORVEL_TRACE= DISPLAY=:$side_number "${programs[$i]}" >/dev/null 2>&1 &
  side_pids+=($!)
  wid=$(DISPLAY=:$side_number timeout 20 xdotool search --sync --onlyvisible --name '^VGA-Quorvel$' 2>/dev/null | head -1)
  [ -n "$wid" ] || fail "${labels[$i]}: no window for the side-by-side closing screen"
  sleep 1
  for point in "420 390" "320 450" "520 155" "140 270"; do  # No, Done, Quit, Yes
    read -r x y <<<"$point"
    DISPLAY=:$side_number xdotool mousemove --window "$wid" $((x * 2 + 1)) $((y * 2 + 1)) click 1
    sleep 0.7
  done
  side_labels+=("${labels[$i]}")
done
side_display
DISPLAY=:$side_number "$blink_floor" &
side_pids+=($!)
side_labels+=(x11-blink)
sleep 2
cpu_ns() {
  local ns=0 t v
  for t in /proc/"$1"/task/*; do v=$(awk '{ print $1 }' "$t/schedstat" 2>/dev/null) && ns=$((ns + v)); done
  echo "$ns"
}
: >"$work/side"
for _ in $(seq "$runs"); do
  before=()
  for pid in "${side_pids[@]}"; do before+=("$(cpu_ns "$pid")"); done
  sleep "$secs"
  line=
  for j in "${!side_pids[@]}"; do
    kill -0 "${side_pids[$j]}" 2>/dev/null || fail "${side_labels[$j]} ended at its closing screen"
    line+=" $(awk -v a="${before[$j]}" -v b="$(cpu_ns "${side_pids[$j]}")" -v s="$secs" \
      'BEGIN { printf "%.4f", 100 * (b - a) / (s * 1e9) }')"
  done
  echo "$line" >>"$work/side"
done
echo
echo "the closing screens side by side (CPU, % of one core, over $runs spans of $secs s at once):"
python3 - "$work/side" "${side_labels[@]}" <<'PY'
import statistics, sys
rows = [[float(v) for v in line.split()] for line in open(sys.argv[1])]
for i, name in enumerate(sys.argv[2:]):
    cpu = [r[i] for r in rows]
    ratio = statistics.median(r[i] / r[-1] for r in rows if r[-1] > 0)
    print("%-9s median %.4f %%   spans %s   against x11-blink %.2fx" %
          (name, statistics.median(cpu), " ".join("%.4f" % v for v in cpu), ratio))
PY

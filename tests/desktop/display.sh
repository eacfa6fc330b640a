# Sourced by the desktop tests: a virtual display of our own, the game in
# a window on it, and a player's hand on the mouse. The caller sets
# `quorvel` and `tmp` first; `work` is then a scratch directory of this
# run's own under `tmp`, gone at exit.
#
#   start_display [WxH]    Xvfb at 1280 x 1024 (or W x H), DISPLAY exported
#   start_window_manager   openbox on it, as a desktop has one (fullscreen
#                          is the window manager's to give)
#   stop_display           the game, openbox and Xvfb ended, for the next
#   start_game [ENV...]    the game, its window id in $wid, scale 2
#   shot                   a screenshot of the window into $work/shot.png
#   colour_at X Y          the colour at a picture point of the last shot
#   click_at X Y           a click as xdotool makes it: down and up at once
#   press_at X Y SECONDS   a press held that long
#   wait_for_colour X Y COLOUR WHAT
#                          screenshots until picture point (X, Y) shows
#                          COLOUR; fails after some 10 s, naming WHAT
#   answer_no_and_setup [POINT ...]
#                          No to the question, the points pressed in Setup
#                          and Done, each once its screen is up
#   play_the_tunes         No to the question, Music in Setup, Done, and
#                          wait for the start and ready tunes to end
#   start_tune_timing OUT  from the game's trace: the start tune's length
#                          and its note furthest from its written length,
#                          in ms ("bad" if the trace lacks it)
mkdir -p "$tmp"
work=$(mktemp -d "$tmp/$(basename "$0" .sh).XXXXXX")
xvfb_pid=
wm_pid=
game_pid=
scale=2

cleanup() {
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
  echo "FAIL: $*"
  if [ -f "$work/shot.png" ] && [ -n "${tmp:-}" ]; then
    cp "$work/shot.png" "$tmp/${0##*/}_failed.png" && echo "last screenshot: $tmp/${0##*/}_failed.png"
  fi
  if [ -s "$work/game.out" ]; then
    echo "--- quorvel output:"
    tail -40 "$work/game.out"
  fi
  exit 1
}

start_display() {
  for tool in Xvfb xdotool xwininfo import convert compare xprop; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
  done
  # Xvfb picks a free number and writes it once ready. A server killed
  # under another test (the lost display's) can leave its number looking
  # free while a client cannot reach it yet: wait until a client can, and
  # start another server if this one ends. A loaded machine (CI building
  # beside it) can take long: each wait lasts while the server lives, up
  # to two minutes.
  display_size=${1:-1280x1024}
  local attempt
  for attempt in 1 2 3; do
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "${display_size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 1200); do
      grep -q '^[0-9]' "$work/display" 2>/dev/null && break
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    if grep -q '^[0-9]' "$work/display"; then
      DISPLAY=:$(head -1 "$work/display")
      export DISPLAY
      for _ in $(seq 1200); do
        xprop -root >/dev/null 2>&1 && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
      done
      if xprop -root >/dev/null 2>&1; then
        export SDL_VIDEODRIVER=x11
        return 0
      fi
    fi
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  done
  cat "$work/xvfb.log"
  fail "Xvfb gave no display a client could open, in $attempt tries"
}

stop_display() {
  if [ -n "$game_pid" ]; then kill -9 "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; fi
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
  game_pid= wm_pid= xvfb_pid=
}

start_window_manager() {
  command -v openbox >/dev/null || fail "openbox is not installed"
  # A display that a client could open may still go from under the next
  # one while other tests' servers end beside it (openbox then cannot open
  # it): such a display is replaced by a fresh one, up to three times.
  local attempt
  for attempt in 1 2 3; do
    openbox --config-file /dev/null >"$work/wm.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 1200); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      kill -0 "$wm_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$wm_pid" 2>/dev/null && fail "openbox did not start in two minutes"
    cat "$work/wm.log"
    wait "$wm_pid" 2>/dev/null
    wm_pid=
    stop_display
    start_display "$display_size"
  done
  fail "openbox ended, on $attempt displays"
}

start_game() {
  # Under AddressSanitizer the leak check would report what D-Bus and the
  # display libraries keep at exit; they are not ours.
  env "$@" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$quorvel" >"$work/game.out" 2>&1 &
  game_pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^VGA-Quorvel$' 2>/dev/null | head -1)
  [ -n "$wid" ] || fail "no window titled VGA-Quorvel appeared"
}

shot() { import -window "$wid" "$work/shot.png" 2>/dev/null; }

colour_at() {
  convert "$work/shot.png" -crop "1x1+$(($1 * scale + scale / 2))+$(($2 * scale + scale / 2))" \
    -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | tr a-f A-F
}

click_at() { xdotool mousemove --window "$wid" $(($1 * scale + 1)) $(($2 * scale + 1)) click 1; }

press_at() {
  xdotool mousemove --window "$wid" $(($1 * scale + 1)) $(($2 * scale + 1)) mousedown 1
  sleep "$3"
  xdotool mouseup 1
}

wait_for_colour() {
  local got=
  for _ in $(seq 600); do
    shot && got=$(colour_at "$1" "$2") && [ "$got" = "$3" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "quorvel ended before $4"
    sleep 0.1
  done
  fail "no $4: ($1, $2) is ${got:-?}, not $3"
}

# No to the opening question, and once Setup is up a press on each place
# given (x and y in one word each: "235 375"), then Done. Each screen is
# waited for: a loaded machine may be slow to put it up, and a press made
# before it is up answers nothing.
answer_no_and_setup() {
  wait_for_colour 150 400 '#5555FF' "the question about instructions"
  click_at 420 390  # No
  wait_for_colour 60 450 '#AAAAAA' "the Setup dialog"
  local point
  for point in "$@"; do
    # shellcheck disable=SC2086
    click_at $point
  done
  click_at 320 450  # Done
}

play_the_tunes() {
  # Sound: Beeps -> Music; Done: the start tune, the opening, the ready tune.
  answer_no_and_setup "235 375"
  # Both tunes end with the tone off.
  for _ in $(seq 1800); do
    [ "$(grep -c 'quorvel-trace tone-off' "$work/game.out")" -ge 2 ] && return
    kill -0 "$game_pid" 2>/dev/null || fail "quorvel ended during the tunes"
    sleep 0.1
  done
  fail "the tunes did not end"
}

start_tune_timing() {
  local notes="200 200 200 200 200 200 200 300 400 200 200 300 200 200 200 200 200 300 400 200 300 200
200 200 200 200 200 200 200 200 200 200 200 200 200 200 200 200 300 200 200 200 300 400"
  grep -o 'quorvel-trace tone[-a-z]* mono_us=[0-9]*' "$1" | head -45 |
    awk -v notes="$notes" '
      BEGIN { split(notes, want, /[ \n]+/) }
      { at[NR] = $3; sub("mono_us=", "", at[NR]); off[NR] = ($2 == "tone-off") }
      END {
        if (NR != 45 || !off[45]) { print "bad"; exit }
        worst = 0
        for (i = 1; i <= 44; ++i) {
          d = (at[i + 1] - at[i]) / 1000 - want[i]
          if (d < 0) d = -d
          if (d > worst) worst = d
        }
        printf "%.1f %.2f\n", (at[45] - at[1]) / 1000, worst
      }'
}

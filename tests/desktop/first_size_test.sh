#!/bin/bash
# The window's first size on screens of 1366 x 768, 1280 x 1024 and
# 1920 x 1080 under a window manager: with the frame the window manager
# reports, the window is whole on the screen, it is the largest the
# scaling rule gives for the usable area less that frame (the picture
# whole and sharp, no bars), and the game shows its frames at that size.
#
#   bash first_size_test.sh QUORVEL TMPDIR
set -u

quorvel=$1
tmp=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=display.sh
source "$here/display.sh"

# The hosts' rule (picture_scale.h) for an area of w x h: the picture's
# size there.
fit() {
  awk -v w="$1" -v h="$2" 'BEGIN {
    full = w / 640 < h / 480 ? w / 640 : h / 480; whole = int(full)
    if (whole >= 1 && whole >= 0.9 * full) { fw = 640 * whole; fh = 480 * whole }
    else if (w * 480 <= h * 640) { fw = w; fh = int(w * 480 / 640 + 0.5) }
    else { fh = h; fw = int(h * 640 / 480 + 0.5) }
    print fw, fh }'
}
# "X Y W H" of the window's client area, from xwininfo.
geometry() {
  xwininfo -id "$wid" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }'
}
# "LEFT RIGHT TOP BOTTOM" as the window manager reports its frame.
frame() { xprop -id "$wid" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ','; }
# "X Y W H" of the usable area: the window manager's work area, or the screen.
usable() {
  local area
  area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',' | awk '{ print $1, $2, $3, $4 }')
  [ -n "$area" ] && echo "$area" || echo 0 0 "${1%x*}" "${1#*x}"
}
shown_size() { grep -o 'quorvel-trace shown-size .* size=[0-9x]*' "$work/game.out" | tail -1 | sed 's/.*size=//'; }

for screen in 1366x768 1280x1024 1920x1080; do
  start_display "$screen"
  start_window_manager
  start_game QUORVEL_TRACE=1 SDL_AUDIODRIVER=dummy
  # The window manager may take the window and tell its frame a little
  # after it appears: wait for the size the rule gives with that frame.
  ok=false
  for _ in $(seq 600); do
    read -r ux uy uw uh <<<"$(usable "$screen")"
    read -r x y w h <<<"$(geometry)"
    read -r left right top bottom <<<"$(frame)"
    if [ -n "${bottom:-}" ] && [ -n "$h" ]; then
      read -r want_w want_h <<<"$(fit $((uw - left - right)) $((uh - top - bottom)))"
      fx=$((x - left)) fy=$((y - top)) fw=$((w + left + right)) fh=$((h + top + bottom))
      if [ "$w $h" = "$want_w $want_h" ] && [ "$fx" -ge "$ux" ] && [ "$fy" -ge "$uy" ] &&
        [ $((fx + fw)) -le $((ux + uw)) ] && [ $((fy + fh)) -le $((uy + uh)) ] &&
        [ "$(shown_size)" = "${w}x$h" ]; then
        ok=true
        break
      fi
    fi
    kill -0 "$game_pid" 2>/dev/null || fail "quorvel ended on the $screen screen"
    sleep 0.1
  done
  echo "screen $screen (usable ${uw:-?}x${uh:-?}+${ux:-?}+${uy:-?}, frame ${left:-?} ${right:-?} ${top:-?} ${bottom:-?}):" \
    "window ${w:-?}x${h:-?} at ${x:-?},${y:-?}, framed ${fw:-?}x${fh:-?} at ${fx:-?},${fy:-?}," \
    "the rule's largest ${want_w:-?}x${want_h:-?}, last frame shown $(shown_size)"
  $ok || fail "on the $screen screen the window is not the largest the rule gives, whole on the screen"
  stop_display
done
echo PASS

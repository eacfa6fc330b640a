/* The floor of a blinking closing screen for scripts/bench_desktop.sh: the
 * least an Xlib program can do per blink step. One 1280 x 960 window, two
 * areas of the closing screen's blinking rows at scale 2, each phase kept in
 * a pixmap; every 267 ms (on the clock, as the game steps) a poll on the
 * connection until the step's deadline, two XCopyArea and an XFlush. A key
 * or a close ends it. Built by the script alone, not by the game's CMake. */
#define _POSIX_C_SOURCE 200809L /* clock_gettime under -std=c11 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <stdint.h>
#include <time.h>

enum { Width = 1280, Height = 960, StepUs = 267000 };

static int64_t nowUs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (int64_t)t.tv_sec * 1000000 + t.tv_nsec / 1000;
}

int main(void) {
  Display* d = XOpenDisplay(NULL);
  if (!d) return 1;
  const int s = DefaultScreen(d);
  const Window w = XCreateSimpleWindow(d, RootWindow(d, s), 0, 0, Width, Height, 0, 0, BlackPixel(d, s));
  XStoreName(d, w, "x11-blink-floor");
  Atom close = XInternAtom(d, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(d, w, &close, 1);
  XSelectInput(d, w, KeyPressMask | ExposureMask);
  XGCValues values = {0};
  values.graphics_exposures = False;
  GC gc = XCreateGC(d, w, GCGraphicsExposures, &values);
  /* The two rows: 38 and 28 cells of 8 x 16, doubled; the shown phase red,
   * the hidden one black. */
  const int areas[2][4] = {{160, 200, 608, 32}, {160, 880, 448, 32}};
  Pixmap phase[2][2];
  for (int a = 0; a < 2; ++a)
    for (int p = 0; p < 2; ++p) {
      phase[a][p] = XCreatePixmap(d, w, (unsigned)areas[a][2], (unsigned)areas[a][3], (unsigned)DefaultDepth(d, s));
      XSetForeground(d, gc, p == 0 ? 0xFF5555 : 0);
      XFillRectangle(d, phase[a][p], gc, 0, 0, (unsigned)areas[a][2], (unsigned)areas[a][3]);
    }
  XMapWindow(d, w);
  XFlush(d);
  struct pollfd connection = {ConnectionNumber(d), POLLIN, 0};
  for (;;) {
    const int64_t now = nowUs(), step = now / StepUs;
    const int64_t until = (step + 1) * StepUs + 2000; /* a little late rather than twice */
    if (XEventsQueued(d, QueuedAlready) > 0 || poll(&connection, 1, (int)((until - now + 999) / 1000)) != 0) {
      while (XPending(d)) { /* read only when something came */
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == KeyPress || (e.type == ClientMessage && (Atom)e.xclient.data.l[0] == close)) {
          XCloseDisplay(d);
          return 0;
        }
      }
      continue;
    }
    const int p = (int)(((step + 1) % 2));
    for (int a = 0; a < 2; ++a)
      XCopyArea(d, phase[a][p], w, gc, 0, 0, (unsigned)areas[a][2], (unsigned)areas[a][3], areas[a][0], areas[a][1]);
    XFlush(d);
  }
}

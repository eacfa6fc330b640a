/* The floor for scripts/bench_desktop.sh: the least a program can do to show
 * a 640 x 480 picture at scale 2 with Xlib. One 1280 x 960 window, one image
 * filled once (in shared memory when the server offers MIT-SHM), put on the
 * window at each Expose; otherwise it sleeps in XNextEvent. A key or a close
 * ends it. Built by the script alone, not by the game's CMake.
 *
 * On stderr, CLOCK_MONOTONIC in microseconds, as the game's QUORVEL_TRACE:
 *   xlib-floor-trace mapped mono_us=N           its MapNotify read (it is
 *                                               read after the filling)
 *   xlib-floor-trace first-present mono_us=N shm=0|1
 *                                               first image put and synced */
#define _POSIX_C_SOURCE 200809L /* clock_gettime under -std=c11 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>

enum { Width = 640, Height = 480, Scale = 2 };

static void trace(const char* what, const char* more) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  fprintf(stderr, "xlib-floor-trace %s mono_us=%lld%s\n", what,
          (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000, more);
}

static int attachFailed;
static int noteError(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  attachFailed = 1;
  return 0;
}

/* A channel value 0..255 placed in a visual's mask. */
static unsigned long channel(unsigned v, unsigned long mask) {
  int shift = 0, bits = 0;
  while (mask && !(mask & 1)) mask >>= 1, ++shift;
  while (mask & 1) mask >>= 1, ++bits;
  return (unsigned long)(bits >= 8 ? v << (bits - 8) : v >> (8 - bits)) << shift;
}

/* The shared image, or NULL when the server cannot share memory with us
 * (no extension, or a display on another machine). */
static XImage* sharedImage(Display* d, Visual* v, int depth, XShmSegmentInfo* info) {
  if (!XShmQueryExtension(d)) return NULL;
  XImage* img = XShmCreateImage(d, v, depth, ZPixmap, NULL, info, Width * Scale, Height * Scale);
  if (!img) return NULL;
  info->shmid = shmget(IPC_PRIVATE, (size_t)img->bytes_per_line * img->height, IPC_CREAT | 0600);
  if (info->shmid < 0) return XDestroyImage(img), NULL;
  info->shmaddr = img->data = shmat(info->shmid, NULL, 0);
  info->readOnly = True;
  XErrorHandler old = XSetErrorHandler(noteError);
  attachFailed = 0;
  if (info->shmaddr != (char*)-1) {
    XShmAttach(d, info);
    XSync(d, False); /* an attach refused comes back as an error */
  } else {
    attachFailed = 1;
  }
  XSetErrorHandler(old);
  shmctl(info->shmid, IPC_RMID, NULL); /* gone with the last detach */
  if (attachFailed) {
    if (info->shmaddr != (char*)-1) shmdt(info->shmaddr);
    img->data = NULL;
    XDestroyImage(img);
    return NULL;
  }
  return img;
}

int main(void) {
  Display* d = XOpenDisplay(NULL);
  if (!d) return 1;
  const int screen = DefaultScreen(d);
  Visual* visual = DefaultVisual(d, screen);
  const int depth = DefaultDepth(d, screen);

  /* No background: the server would clear to it before each Expose, only
   * for the picture to cover it. */
  XSetWindowAttributes attrs;
  attrs.event_mask = ExposureMask | StructureNotifyMask | KeyPressMask;
  Window w = XCreateWindow(d, RootWindow(d, screen), 0, 0, Width * Scale, Height * Scale, 0,
                           CopyFromParent, InputOutput, CopyFromParent, CWEventMask, &attrs);
  XStoreName(d, w, "xlib-floor-baseline");
  Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(d, w, &deleteWindow, 1);
  XMapWindow(d, w); /* before the filling: the server maps meanwhile */

  XShmSegmentInfo info;
  XImage* img = sharedImage(d, visual, depth, &info);
  const int shared = img != NULL;
  if (!img) {
    img = XCreateImage(d, visual, depth, ZPixmap, 0, NULL, Width * Scale, Height * Scale, 32, 0);
    if (!img) return 1;
    img->data = malloc((size_t)img->bytes_per_line * img->height);
    if (!img->data) return 1;
  }

  /* The picture: VGA blue with a light grey grid every 40 points. */
  const unsigned long blue = channel(0xAA, visual->blue_mask);
  const unsigned long grey = channel(0xAA, visual->red_mask) | channel(0xAA, visual->green_mask) |
                             channel(0xAA, visual->blue_mask);
  const int lsbHost = *(const char*)&(int){1};
  const int direct =
      img->bits_per_pixel == 32 && img->byte_order == (lsbHost ? LSBFirst : MSBFirst);
  for (int y = 0; y < Height; ++y) {
    char* row = img->data + (size_t)y * Scale * img->bytes_per_line;
    for (int x = 0; x < Width; ++x) {
      const unsigned long p = x % 40 == 0 || y % 40 == 0 ? grey : blue;
      for (int i = 0; i < Scale; ++i) {
        if (direct)
          ((uint32_t*)row)[x * Scale + i] = (uint32_t)p;
        else
          for (int j = 0; j < Scale; ++j) XPutPixel(img, x * Scale + i, y * Scale + j, p);
      }
    }
    if (direct) /* the scale's other rows are copies of its first */
      for (int j = 1; j < Scale; ++j)
        memcpy(row + (size_t)j * img->bytes_per_line, row, img->bytes_per_line);
  }

  const GC gc = DefaultGC(d, screen);
  int shown = 0;
  for (;;) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == MapNotify) {
      trace("mapped", "");
    } else if (e.type == Expose) {
      const XExposeEvent* x = &e.xexpose;
      if (shared)
        XShmPutImage(d, w, gc, img, x->x, x->y, x->x, x->y, x->width, x->height, False);
      else
        XPutImage(d, w, gc, img, x->x, x->y, x->x, x->y, x->width, x->height);
      if (!shown) {
        XSync(d, False); /* the frame is on the screen, not in our buffer */
        trace("first-present", shared ? " shm=1" : " shm=0");
        shown = 1;
      }
    } else if (e.type == KeyPress ||
               (e.type == ClientMessage && (Atom)e.xclient.data.l[0] == deleteWindow)) {
      break;
    }
  }
  if (shared) XShmDetach(d, &info);
  XCloseDisplay(d);
  return 0;
}

#include "host/desktop/xlib_output.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/socket.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

namespace host {
namespace {

struct XlibOutput {
  Display* display = nullptr;
  ::Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  std::vector<uint32_t> pixels;  // the window's picture, w pixels a row
  int w = 0, h = 0;
  XImage* image = nullptr;  // over pixels
};
XlibOutput xo;

// Each XPutImage goes out in a write of its own, and before each write
// Xlib waits until the socket is writable: a local socket is not while a
// quarter of its buffer lies unread by the server, and the game would
// sleep there. So the socket's buffer is made as big as the system lets
// (twice the default on Linux), and the rectangles of a frame go as their
// bounding box, one request, while it is at most RequestBytes. A blink
// step at scale 2 (two rows of 77 and 57 KiB) then costs no wait. Bigger
// rectangles go in strips of RequestBytes, which also bounds the scratch
// copy that Xlib makes, and keeps for good, of one narrower than the buffer.
constexpr int RequestBytes = 96 * 1024;
constexpr int SocketBytes = 4 * 1024 * 1024;  // the system caps it

void DropImage() {
  if (!xo.image) return;
  xo.image->data = nullptr;  // the pixels are ours, not Xlib's to free
  XDestroyImage(xo.image);
  xo.image = nullptr;
}

// An image of w x h in the window's pixel layout over `data`, in this
// machine's byte order (Xlib swaps for a server of the other); null when
// the layout is not 32 bits a pixel.
XImage* MakeImage(char* data, int w, int h) {
  XImage* image = XCreateImage(xo.display, xo.visual, xo.depth, ZPixmap, 0, data, w, h, 32, w * 4);
  if (!image) return nullptr;
  if (image->bits_per_pixel != 32) {
    image->data = nullptr;
    XDestroyImage(image);
    return nullptr;
  }
  image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  return image;
}

}  // namespace

bool OpenXlibOutput(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  XWindowAttributes a;
  if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a)) return false;
  // On a DirectColor visual (Xvfb's default at depth 24) SDL gives the
  // window a colormap of straight ramps, so its pixels mean what
  // TrueColor's do; SDL's own surface counts on that too.
  const Visual* v = a.visual;
  if (!v || (v->c_class != TrueColor && v->c_class != DirectColor) || v->red_mask != 0xFF0000 ||
      v->green_mask != 0xFF00 || v->blue_mask != 0xFF)
    return false;
  xo.display = info.info.x11.display;
  xo.window = info.info.x11.window;
  xo.visual = a.visual;
  xo.depth = a.depth;
  XImage* probe = MakeImage(nullptr, 1, 1);
  if (!probe) return false;
  probe->data = nullptr;
  XDestroyImage(probe);
  const int socketBytes = SocketBytes;
  setsockopt(ConnectionNumber(xo.display), SOL_SOCKET, SO_SNDBUF, &socketBytes, sizeof socketBytes);
  XGCValues values{};
  values.graphics_exposures = False;  // XPutImage makes none; nothing to wait for
  xo.gc = XCreateGC(xo.display, xo.window, GCGraphicsExposures, &values);
  return xo.gc != nullptr;
}

void CloseXlibOutput() {
  DropImage();
  if (xo.gc) XFreeGC(xo.display, xo.gc);
  xo = XlibOutput{};
}

uint32_t* XlibPixels(int w, int h) {
  if (w != xo.w || h != xo.h || !xo.image) {
    DropImage();
    std::vector<uint32_t>().swap(xo.pixels);  // the old one goes before the new one comes
    xo.pixels.resize(static_cast<size_t>(w) * h);
    xo.w = w;
    xo.h = h;
    xo.image = MakeImage(reinterpret_cast<char*>(xo.pixels.data()), w, h);
  }
  return xo.pixels.data();
}

void PutXlibRects(const PixelRect* rects, int count) {
  if (!xo.image || count <= 0) return;
  // The buffer holds the whole picture, so the box between the rectangles
  // is right to send too.
  int x0 = rects[0].X, y0 = rects[0].Y, x1 = x0 + rects[0].W, y1 = y0 + rects[0].H;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, rects[i].X);
    y0 = std::min(y0, rects[i].Y);
    x1 = std::max(x1, rects[i].X + rects[i].W);
    y1 = std::max(y1, rects[i].Y + rects[i].H);
  }
  const PixelRect box{x0, y0, x1 - x0, y1 - y0};
  if (static_cast<int64_t>(box.W) * box.H * 4 <= RequestBytes) {
    rects = &box;
    count = 1;
  }
  for (int i = 0; i < count; ++i) {
    const PixelRect& r = rects[i];
    const int strip = std::max(1, RequestBytes / (r.W * 4));
    for (int y = r.Y; y < r.Y + r.H; y += strip)
      XPutImage(xo.display, xo.window, xo.gc, xo.image, r.X, y, r.X, y, r.W, std::min(strip, r.Y + r.H - y));
  }
  XFlush(xo.display);
}

}  // namespace host

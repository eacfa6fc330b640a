#include "host/desktop/xlib_output.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

// Xlib copies a rectangle narrower than the buffer into a scratch buffer
// it keeps at its largest size for good; sent in strips of this many bytes
// at most, that copy stays small.
constexpr int StripBytes = 64 * 1024;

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
  if (!xo.image) return;
  for (int i = 0; i < count; ++i) {
    const PixelRect& r = rects[i];
    // Whole rows go out from the buffer itself, in one piece.
    const int strip = r.W == xo.w ? r.H : std::max(1, StripBytes / (r.W * 4));
    for (int y = r.Y; y < r.Y + r.H; y += strip)
      XPutImage(xo.display, xo.window, xo.gc, xo.image, r.X, y, r.X, y, r.W, std::min(strip, r.Y + r.H - y));
  }
  XFlush(xo.display);
}

}  // namespace host

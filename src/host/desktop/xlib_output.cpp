#include "host/desktop/xlib_output.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

#include "host/host.h"

// _XSend, for a flush that reads nothing; after the C++ headers, whose
// min and max it would take for its macros.
#include <X11/Xlibint.h>
#undef min
#undef max

namespace host {
namespace {

// A blink phase of a blinking area as the window shows it, kept on the
// server: a blink step then sends a copy request instead of the pixels.
struct BlinkShot {
  PixelRect Out;
  int Phase = 0;
  Pixmap Map = 0;
};

struct XlibOutput {
  Display* display = nullptr;
  ::Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  std::vector<uint32_t> strip;  // scaled pixels on their way, RequestBytes at most
  std::vector<BlinkShot> blinks;  // for blinkVersion of video memory at blinkFit
  unsigned blinkVersion = 0;
  PixelRect blinkFit;
  unsigned long flushedBefore = 0;  // the requests before this one are sent
};
XlibOutput xo;

// The picture is scaled a strip at a time into a small buffer and sent
// from there, so the program keeps no copy of the window's pixels. Each
// XPutImage goes out in a write of its own, and before each write Xlib
// waits until the socket is writable: a local socket is not while a
// quarter of its buffer lies unread by the server, and the game would
// sleep there. So the socket's buffer is made as big as the system lets
// (twice the default on Linux), and a strip is at most RequestBytes. A
// strip of one colour goes as a filled rectangle: a few bytes instead of
// its pixels (the first frame is black).
constexpr int RequestBytes = 96 * 1024;
constexpr int SocketBytes = 4 * 1024 * 1024;  // the system caps it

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

bool SameRect(const PixelRect& a, const PixelRect& b) { return a.X == b.X && a.Y == b.Y && a.W == b.W && a.H == b.H; }

bool OneColour(const uint32_t* pixels, size_t count) {
  return std::all_of(pixels, pixels + count, [first = pixels[0]](uint32_t p) { return p == first; });
}

void Fill(Drawable to, uint32_t colour, int x, int y, int w, int h) {
  XSetForeground(xo.display, xo.gc, colour);  // the pixel value is 0xRRGGBB on these visuals
  XFillRectangle(xo.display, to, xo.gc, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h));
}

// Whether picture area `area` and the points round it that a scaled pixel
// of it may blend in are all of rgb's first colour there.
bool OneColourArea(const uint32_t* rgb, const PixelRect& fit, const PixelRect& area) {
  const int margin = ScreenWidth / std::max(fit.W, 1) + 1;
  const int x0 = std::max(0, area.X - margin), x1 = std::min(ScreenWidth, area.X + area.W + margin);
  const int y0 = std::max(0, area.Y - margin), y1 = std::min(ScreenHeight, area.Y + area.H + margin);
  const uint32_t first = rgb[y0 * ScreenWidth + x0];
  for (int y = y0; y < y1; ++y) {
    const uint32_t* row = rgb + y * ScreenWidth;
    if (!std::all_of(row + x0, row + x1, [first](uint32_t p) { return p == first; })) return false;
  }
  return true;
}

// Output rectangle `out` of the picture rgb lying at `fit`, drawn at (x, y) of `to`.
void PutScaled(const uint32_t* rgb, const PixelRect& fit, const PixelRect& out, Drawable to, int x, int y) {
  const int rows = std::max(1, RequestBytes / (out.W * 4));
  xo.strip.resize(static_cast<size_t>(out.W) * std::min(rows, out.H));
  for (int top = out.Y; top < out.Y + out.H; top += rows) {
    const PixelRect part{out.X, top, out.W, std::min(rows, out.Y + out.H - top)};
    ScalePicture(rgb, fit, part, xo.strip.data(), part.W);
    const int at = y + top - out.Y;
    if (OneColour(xo.strip.data(), static_cast<size_t>(part.W) * part.H)) {
      Fill(to, xo.strip[0], x, at, part.W, part.H);
      continue;
    }
    XImage* image = MakeImage(reinterpret_cast<char*>(xo.strip.data()), part.W, part.H);
    if (!image) return;
    XPutImage(xo.display, to, xo.gc, image, 0, 0, x, at, static_cast<unsigned>(part.W), static_cast<unsigned>(part.H));
    image->data = nullptr;  // the pixels are ours, not Xlib's to free
    XDestroyImage(image);
  }
}

// Sends what Xlib holds, only when something is unsent, without reading
// the connection: XFlush reads it too, twice while a request of SDL's is
// not yet known done (nothing comes from the server at the closing screen
// to tell it), and a waiting game polls the connection anyway.
void Flush() {
  LockDisplay(xo.display);
  _XSend(xo.display, nullptr, 0);
  UnlockDisplay(xo.display);
  xo.flushedBefore = XNextRequest(xo.display);
}

void DropBlinks() {
  for (const BlinkShot& b : xo.blinks) XFreePixmap(xo.display, b.Map);
  xo.blinks.clear();
}

const BlinkShot* KeptBlink(const PixelRect& out, int phase) {
  for (const BlinkShot& b : xo.blinks)
    if (b.Phase == phase && SameRect(b.Out, out)) return &b;
  return nullptr;
}

void CopyBlink(const BlinkShot& shot) {
  XCopyArea(xo.display, shot.Map, xo.window, xo.gc, 0, 0, static_cast<unsigned>(shot.Out.W),
            static_cast<unsigned>(shot.Out.H), shot.Out.X, shot.Out.Y);
}

// A blink step: each phase of an area is sent once into a pixmap of the
// server's and copied from there at every later step.
void ShowBlink(const uint32_t* rgb, const PixelRect& fit, const PixelRect& out, int phase) {
  if (const BlinkShot* kept = KeptBlink(out, phase)) {
    CopyBlink(*kept);
    return;
  }
  const Pixmap map = XCreatePixmap(xo.display, xo.window, static_cast<unsigned>(out.W), static_cast<unsigned>(out.H),
                                   static_cast<unsigned>(xo.depth));
  PutScaled(rgb, fit, out, map, 0, 0);
  xo.blinks.push_back({out, phase, map});
  CopyBlink(xo.blinks.back());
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
  if (!xo.display) return;
  DropBlinks();
  if (xo.gc) XFreeGC(xo.display, xo.gc);
  xo = XlibOutput{};
}

void ShowXlibChange(const ShownPicture& shown, const ShownChange& change, const PixelRect& fit, int w, int h) {
  if (!xo.gc || change.Areas.empty()) return;
  if (shown.Version != xo.blinkVersion || !SameRect(fit, xo.blinkFit)) {
    DropBlinks();
    xo.blinkVersion = shown.Version;
    xo.blinkFit = fit;
  }
  if (change.All) {
    const PixelRect bars[4] = {{0, 0, w, fit.Y}, {0, fit.Y + fit.H, w, h - fit.Y - fit.H}, {0, fit.Y, fit.X, fit.H},
                               {fit.X + fit.W, fit.Y, w - fit.X - fit.W, fit.H}};
    for (const PixelRect& bar : bars)
      if (!bar.Empty()) Fill(xo.window, 0, bar.X, bar.Y, bar.W, bar.H);
  }
  const int phase = static_cast<int>(shown.BlinkStep % 2);
  for (const PixelRect& area : change.Areas) {
    const PixelRect out = OutputArea(fit, area);
    if (out.Empty()) continue;
    if (change.BlinkOnly) ShowBlink(shown.Rgb.data(), fit, out, phase);
    else if (OneColourArea(shown.Rgb.data(), fit, area)) Fill(xo.window, shown.Rgb[area.Y * ScreenWidth + area.X], out.X, out.Y, out.W, out.H);
    else PutScaled(shown.Rgb.data(), fit, out, xo.window, out.X, out.Y);
  }
  Flush();
}

bool XlibKeepsBlinkPhases(const ShownPicture& shown, const PixelRect& fit) {
  if (!xo.gc || shown.Version != xo.blinkVersion || !SameRect(fit, xo.blinkFit)) return false;
  for (const BlinkCopy& blink : shown.Blinks) {
    const PixelRect out = OutputArea(fit, blink.Area);
    if (!KeptBlink(out, 0) || !KeptBlink(out, 1)) return false;
  }
  return true;
}

void ShowXlibBlinkStep(const ShownPicture& shown, const PixelRect& fit) {
  const int phase = static_cast<int>(shown.BlinkStep % 2);
  for (const BlinkCopy& blink : shown.Blinks)
    if (const BlinkShot* kept = KeptBlink(OutputArea(fit, blink.Area), phase)) CopyBlink(*kept);
  Flush();
}

bool WaitForXlibInput(int timeoutMs) {
  if (!xo.display) return true;
  if (XNextRequest(xo.display) != xo.flushedBefore) Flush();  // SDL's requests since
  if (XEventsQueued(xo.display, QueuedAlready) > 0) return true;
  pollfd connection{ConnectionNumber(xo.display), POLLIN, 0};
  return poll(&connection, 1, timeoutMs) != 0;  // a signal too: SDL turns it into an event
}

}  // namespace host

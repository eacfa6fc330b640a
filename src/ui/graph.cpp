#include "ui/graph.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "host/host.h"
#include "ui/graph_state.h"

// The driver image: the kernel drives the host's video memory, so the
// image is only a tag that registration can check.
const unsigned char VgaDriverImage[] = {'Q', 'V', 'G', 'A', 0x02, 0x80};

GraphState::GraphState()
    : Colour(15), FillColour(15), Thickness(NormWidth), Font(TriplexFont), CharSize(1), HorizJustify(LeftText),
      VertJustify(TopText), ViewX1(0), ViewY1(0), ViewX2(host::ScreenWidth - 1), ViewY2(host::ScreenHeight - 1),
      ViewClip(ClipOn), Result(grOk) {}

GraphState& Graph() {
  static GraphState state;
  return state;
}

namespace {

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

void Fail(int code, const std::string& reason = {}) {
  Graph().Result = code;
  Graph().ResultReason = reason;
}

// Columns x1..x2 (x1 <= x2) of row y, given in viewport coordinates, as
// screen coordinates cut down to what may be touched: the screen, and the
// viewport when clip is set. False when nothing is left. The one place the
// screen's edges are tested.
bool ToScreen(int& x1, int& x2, int& y, bool clip) {
  const GraphState& g = Graph();
  x1 += g.ViewX1;
  x2 += g.ViewX1;
  y += g.ViewY1;
  int left = 0, top = 0, right = host::ScreenWidth - 1, bottom = host::ScreenHeight - 1;
  if (clip) {
    left = std::max(left, g.ViewX1);
    top = std::max(top, g.ViewY1);
    right = std::min(right, g.ViewX2);
    bottom = std::min(bottom, g.ViewY2);
  }
  if (y < top || y > bottom) return false;
  x1 = std::max(x1, left);
  x2 = std::min(x2, right);
  return x1 <= x2;
}

// One row of one colour: what every primitive but PutImage draws with.
void HLine(int x1, int x2, int y, int colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (!ToScreen(x1, x2, y, Graph().ViewClip)) return;
  std::memset(&host::Video().Pixel[y][x1], colour & 15, x2 - x1 + 1);
}

void Plot(int x, int y, int colour) { HLine(x, x, y, colour); }

// The caller bumps the version once per primitive.
void Touch() { ++host::Video().Version; }

// One-pixel line, both ends included.
void ThinLine(int x1, int y1, int x2, int y2, int colour, bool thick) {
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  const bool flat = dx >= dy;
  int err = dx - dy;
  for (;;) {
    Plot(x1, y1, colour);
    if (thick) {
      // Three pixels across the line's run.
      if (flat) {
        Plot(x1, y1 - 1, colour);
        Plot(x1, y1 + 1, colour);
      } else {
        Plot(x1 - 1, y1, colour);
        Plot(x1 + 1, y1, colour);
      }
    }
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x1 += sx;
    }
    if (e2 < dx) {
      err += dx;
      y1 += sy;
    }
  }
}

// Half-widths of an ellipse's rows, dy = 0..ry: the pixels with
// dx^2 / (rx^2 + rx) + dy^2 / (ry^2 + ry) <= 1, which for a circle is
// dx^2 + dy^2 <= r (r + 1) and so the same whichever way it is turned.
std::vector<int> EllipseSpans(int rx, int ry) {
  std::vector<int> w(ry + 1);
  const double ax = static_cast<double>(rx) * rx + rx, ay = static_cast<double>(ry) * ry + ry;
  for (int dy = 0; dy <= ry; ++dy) {
    int dx = rx;
    while (dx > 0 && (dx * dx) / ax + (static_cast<double>(dy) * dy) / (ay == 0 ? 1 : ay) > 1.0 + 1e-9) --dx;
    w[dy] = dx;
  }
  return w;
}

// The rim of an ellipse: on each row the pixels from the span's end in to
// just past the next row's end, so the outline stays closed.
void EllipseRim(int x, int y, int rx, int ry, int colour) {
  if (rx < 0 || ry < 0) return;
  const std::vector<int> w = EllipseSpans(rx, ry);
  for (int dy = 0; dy <= ry; ++dy) {
    const int outer = w[dy];
    const int inner = dy == ry ? -outer : std::min(outer, w[dy + 1] + 1);
    for (int s : {-1, 1}) {
      if (dy == 0 && s == 1) continue;
      const int row = y + s * dy;
      if (inner <= -outer) {
        HLine(x - outer, x + outer, row, colour);
      } else {
        HLine(x - outer, x - inner, row, colour);
        HLine(x + inner, x + outer, row, colour);
      }
    }
  }
}

}  // namespace

int RegisterBGIdriver(const void* image) {
  if (image == nullptr || std::memcmp(image, VgaDriverImage, sizeof VgaDriverImage) != 0) {
    Fail(grInvalidDriver);
    return grInvalidDriver;
  }
  Graph().DriverRegistered = true;
  return VGA;
}

void DetectGraph(int& driver, int& mode) {
  if (!host::VgaPresent()) {
    driver = grNotDetected;
    mode = 0;
    Fail(grNotDetected);
    return;
  }
  driver = VGA;
  mode = VGAHi;
}

void InitGraph(int& driver, int& mode, const std::string& path) {
  (void)path;  // everything is held in memory
  GraphState& g = Graph();
  if (driver == Detect) DetectGraph(driver, mode);
  if (driver < 0) return;
  if (driver != VGA || !g.DriverRegistered) {
    Fail(grInvalidDriver);
    driver = grInvalidDriver;
    return;
  }
  if (mode != VGAHi) {
    Fail(grInvalidMode);
    driver = grInvalidMode;
    return;
  }
  std::string reason;
  if (!host::EnterGraphics(reason)) {
    Fail(grNotDetected, reason);
    driver = grNotDetected;
    return;
  }
  // A fresh kernel: start values, black screen, normal palette.
  g.Colour = 15;
  g.FillColour = 15;
  g.Thickness = NormWidth;
  g.HorizJustify = LeftText;
  g.VertJustify = TopText;
  g.ViewX1 = g.ViewY1 = 0;
  g.ViewX2 = GetMaxX();
  g.ViewY2 = GetMaxY();
  g.ViewClip = ClipOn;
  g.Active = true;
  host::VideoMemory& v = host::Video();
  std::memset(v.Pixel, 0, sizeof v.Pixel);
  for (int i = 0; i < 16; ++i) v.ShownAs[i] = static_cast<uint8_t>(i);
  v.GraphicsMode = true;
  Touch();
}

int GraphResult() {
  const int code = Graph().Result;
  Graph().Result = grOk;
  return code;
}

std::string GraphErrorMsg(int code) {
  std::string text;
  switch (code) {
    case grOk: return "No error";
    case grNotDetected: text = "Graphics hardware not detected"; break;
    case grInvalidDriver: text = "Invalid device driver file"; break;
    case grInvalidMode: text = "Invalid graphics mode for selected driver"; break;
    case grInvalidFont: text = "Invalid font file"; break;
    case grInvalidFontNum: text = "Invalid font number"; break;
    default: text = "Graphics error (" + std::to_string(code) + ")"; break;
  }
  const std::string& reason = Graph().ResultReason;
  if (!reason.empty()) text += " (" + reason + ")";
  return text;
}

void CloseGraph() {
  if (!Graph().Active) return;
  Graph().Active = false;
  host::LeaveGraphics();
  host::Video().GraphicsMode = false;
  Touch();
}

void SetColor(int colour) { Graph().Colour = colour & 15; }
int GetColor() { return Graph().Colour; }

void SetBkColor(int colour) {
  host::Video().ShownAs[0] = static_cast<uint8_t>(colour & 15);
  Touch();
}

void SetLineStyle(int style, unsigned pattern, int thickness) {
  (void)style;  // only solid lines are drawn
  (void)pattern;
  Graph().Thickness = thickness == ThickWidth ? ThickWidth : NormWidth;
}

void SetFillStyle(int pattern, int colour) {
  (void)pattern;  // only solid fills are drawn
  Graph().FillColour = colour & 15;
}

void SetTextStyle(int font, int direction, int size) {
  (void)direction;  // always horizontal
  GraphState& g = Graph();
  if (font < TriplexFont || font > GothicFont || g.Fonts[font] == nullptr) {
    Fail(grInvalidFontNum);
    return;
  }
  g.Font = font;
  g.CharSize = Clamp(size, 1, 10);
}

void SetTextJustify(int horiz, int vert) {
  Graph().HorizJustify = horiz;
  Graph().VertJustify = vert;
}

void SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  if (x1 > x2 || y1 > y2) {
    Fail(grError);
    return;
  }
  GraphState& g = Graph();
  g.ViewX1 = x1;
  g.ViewY1 = y1;
  g.ViewX2 = x2;
  g.ViewY2 = y2;
  g.ViewClip = clip;
}

void PutPixel(int x, int y, int colour) {
  Plot(x, y, colour);
  Touch();
}

int GetPixel(int x, int y) {
  int x2 = x;
  if (!ToScreen(x, x2, y, ClipOff)) return 0;
  return host::Video().Pixel[y][x];
}

void Line(int x1, int y1, int x2, int y2) {
  const GraphState& g = Graph();
  ThinLine(x1, y1, x2, y2, g.Colour, g.Thickness == ThickWidth);
  Touch();
}

void Rectangle(int x1, int y1, int x2, int y2) {
  const GraphState& g = Graph();
  const bool thick = g.Thickness == ThickWidth;
  ThinLine(x1, y1, x2, y1, g.Colour, thick);
  ThinLine(x2, y1, x2, y2, g.Colour, thick);
  ThinLine(x2, y2, x1, y2, g.Colour, thick);
  ThinLine(x1, y2, x1, y1, g.Colour, thick);
  Touch();
}

void Circle(int x, int y, int radius) {
  const GraphState& g = Graph();
  EllipseRim(x, y, radius, radius, g.Colour);
  if (g.Thickness == ThickWidth) {
    EllipseRim(x, y, radius - 1, radius - 1, g.Colour);
    EllipseRim(x, y, radius + 1, radius + 1, g.Colour);
  }
  Touch();
}

void Bar(int x1, int y1, int x2, int y2) {
  if (y1 > y2) std::swap(y1, y2);
  for (int y = y1; y <= y2; ++y) HLine(x1, x2, y, Graph().FillColour);
  Touch();
}

void FillPoly(int count, const PointType* points) {
  if (count < 2 || points == nullptr) return;
  const GraphState& g = Graph();
  int top = points[0].Y, bottom = points[0].Y;
  for (int i = 1; i < count; ++i) {
    top = std::min(top, points[i].Y);
    bottom = std::max(bottom, points[i].Y);
  }
  // Even-odd scan fill sampled at pixel centres, edges included; the
  // outline drawn afterwards covers the boundary.
  std::vector<double> xs;
  for (int y = top; y <= bottom; ++y) {
    xs.clear();
    for (int i = 0; i < count; ++i) {
      const PointType a = points[i], b = points[(i + 1) % count];
      if (a.Y == b.Y) {
        if (a.Y == y) HLine(a.X, b.X, y, g.FillColour);
        continue;
      }
      const int lo = std::min(a.Y, b.Y), hi = std::max(a.Y, b.Y);
      if (y < lo || y >= hi) continue;
      xs.push_back(a.X + static_cast<double>(y - a.Y) * (b.X - a.X) / (b.Y - a.Y));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      HLine(static_cast<int>(std::ceil(xs[i])), static_cast<int>(std::floor(xs[i + 1])), y, g.FillColour);
  }
  // The bottom row of a polygon with a flat bottom is drawn by its edge.
  for (int i = 0; i < count; ++i) {
    const PointType a = points[i], b = points[(i + 1) % count];
    ThinLine(a.X, a.Y, b.X, b.Y, g.Colour, g.Thickness == ThickWidth);
  }
  Touch();
}

void FillEllipse(int x, int y, int xRadius, int yRadius) {
  if (xRadius < 0 || yRadius < 0) return;
  const GraphState& g = Graph();
  const std::vector<int> w = EllipseSpans(xRadius, yRadius);
  for (int dy = 0; dy <= yRadius; ++dy) {
    HLine(x - w[dy], x + w[dy], y - dy, g.FillColour);
    HLine(x - w[dy], x + w[dy], y + dy, g.FillColour);
  }
  EllipseRim(x, y, xRadius, yRadius, g.Colour);
  Touch();
}

void ClearViewPort() {
  const GraphState& g = Graph();
  for (int y = 0; y <= g.ViewY2 - g.ViewY1; ++y) HLine(0, g.ViewX2 - g.ViewX1, y, 0);
  Touch();
}

int GetMaxX() { return host::ScreenWidth - 1; }
int GetMaxY() { return host::ScreenHeight - 1; }

// An image is its width and height (16 bits each, little-endian) followed
// by one palette index per pixel, row by row.
unsigned ImageSize(int x1, int y1, int x2, int y2) {
  const unsigned w = static_cast<unsigned>(std::abs(x2 - x1) + 1);
  const unsigned h = static_cast<unsigned>(std::abs(y2 - y1) + 1);
  return 4 + w * h;
}

void GetImage(int x1, int y1, int x2, int y2, void* bitmap) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  auto* out = static_cast<unsigned char*>(bitmap);
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  out[0] = static_cast<unsigned char>(w & 0xFF);
  out[1] = static_cast<unsigned char>(w >> 8);
  out[2] = static_cast<unsigned char>(h & 0xFF);
  out[3] = static_cast<unsigned char>(h >> 8);
  unsigned char* p = out + 4;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) *p++ = static_cast<unsigned char>(GetPixel(x, y));
}

void PutImage(int x, int y, const void* bitmap, int mode) {
  const auto* in = static_cast<const unsigned char*>(bitmap);
  const int w = in[0] | (in[1] << 8), h = in[2] | (in[3] << 8);
  const int left = x + Graph().ViewX1;
  host::VideoMemory& v = host::Video();
  for (int row = 0; row < h; ++row) {
    int x1 = x, x2 = x + w - 1, py = y + row;
    if (!ToScreen(x1, x2, py, Graph().ViewClip)) continue;
    const unsigned char* p = in + 4 + row * w + (x1 - left);
    for (int px = x1; px <= x2; ++px, ++p) {
      uint8_t& dst = v.Pixel[py][px];
      dst = static_cast<uint8_t>(mode == XORPut ? (dst ^ *p) & 15 : *p & 15);
    }
  }
  Touch();
}

DrawingState GetDrawingState() {
  const GraphState& g = Graph();
  return {g.Colour, g.FillColour, g.Thickness, g.Font, g.CharSize, g.HorizJustify, g.VertJustify,
          g.ViewX1, g.ViewY1, g.ViewX2, g.ViewY2, g.ViewClip};
}

void SetDrawingState(const DrawingState& d) {
  GraphState& g = Graph();
  g.Colour = d.Colour;
  g.FillColour = d.FillColour;
  g.Thickness = d.Thickness;
  g.Font = d.Font;
  g.CharSize = d.CharSize;
  g.HorizJustify = d.HorizJustify;
  g.VertJustify = d.VertJustify;
  g.ViewX1 = d.ViewX1;
  g.ViewY1 = d.ViewY1;
  g.ViewX2 = d.ViewX2;
  g.ViewY2 = d.ViewY2;
  g.ViewClip = d.ViewClip;
}

/*
 * Places the picture in the output, maps points and areas between the two, and writes the scaled
 * pixels, all from the rectangle FitPicture makes. ScalePicture chooses one of three scalers by
 * that rectangle's size; OutputArea applies the same tests to know whether blending reaches past
 * an area, so the two must agree. The scalers write only the part asked for but count from the
 * picture's own corner, so a part comes out as it would in a full drawing. RowDiffers and
 * ChangedRows gather where two pictures differ.
 */
#include "host/common/picture_scale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "host/host.h"

namespace host {

namespace {

bool WholeScale(const PixelRect& fit) {
  // The height is tested too, because ScaleWhole takes its one factor from the width: 1280 x 960
  // passes, 1280 x 959 does not.
  return fit.W >= ScreenWidth && fit.W % ScreenWidth == 0 && fit.H == fit.W / ScreenWidth * ScreenHeight;
}

bool Squeezed(const PixelRect& fit) { return fit.W < ScreenWidth || fit.H < ScreenHeight; }

// Along one side: output pixel j of n shows source pixel A[j] blended with
// B[j], B's share Share[j] of 256. The output pixel's centre, placed on the
// source blown up m times (m the next whole factor), falls between two of
// the blown-up pixels; both lie in one source pixel except at its edges.
struct Blend {
  std::vector<int> A, B, Share;
};

// Blends for `count` output pixels starting at `first`, out of n that show `side` source pixels.
// With side 640 and n 960, m is 2 and the centres fall at 0.17, 1.5 and 2.83 on the doubled
// source: output 0 is source 0, output 1 is half 0 and half 1, output 2 is source 1.
Blend SharpBilinear(int first, int count, int n, int side) {
  Blend b;
  b.A.resize(count);
  b.B.resize(count);
  b.Share.resize(count);
  const int m = (n + side - 1) / side;
  const int big = side * m;
  for (int k = 0; k < count; ++k) {
    const double v = (first + k + 0.5) * big / n - 0.5;
    const int i = static_cast<int>(std::floor(v));
    // At the picture's borders a neighbour can fall outside the source; it is held to the edge
    // pixel.
    const int i0 = std::clamp(i, 0, big - 1), i1 = std::clamp(i + 1, 0, big - 1);
    b.A[k] = i0 / m;
    b.B[k] = i1 / m;
    b.Share[k] = b.A[k] == b.B[k] ? 0 : static_cast<int>(std::lround((v - i) * 256));
  }
  return b;
}

uint32_t Mix(uint32_t p, uint32_t q, int share) {
  if (share == 0) return p;
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int a = (p >> shift) & 0xFF, b = (q >> shift) & 0xFF;
    // The shares add up to 256, so the shift divides them out again; 128 is half of that and
    // rounds to nearest.
    out |= static_cast<uint32_t>((a * (256 - share) + b * share + 128) >> 8) << shift;
  }
  return out;
}

void ScaleSharp(const uint32_t* rgb, const PixelRect& fit, const PixelRect& out, uint32_t* dest, int pitch) {
  // The column and row blends depend on one side each, so they are worked out once rather than for
  // each pixel.
  const Blend cols = SharpBilinear(out.X - fit.X, out.W, fit.W, ScreenWidth);
  const Blend rows = SharpBilinear(out.Y - fit.Y, out.H, fit.H, ScreenHeight);
  for (int y = 0; y < out.H; ++y) {
    const uint32_t* top = rgb + rows.A[y] * ScreenWidth;
    const uint32_t* bottom = rgb + rows.B[y] * ScreenWidth;
    uint32_t* row = dest + static_cast<ptrdiff_t>(y) * pitch;
    for (int x = 0; x < out.W; ++x) {
      const uint32_t upper = Mix(top[cols.A[x]], top[cols.B[x]], cols.Share[x]);
      const uint32_t lower = Mix(bottom[cols.A[x]], bottom[cols.B[x]], cols.Share[x]);
      row[x] = Mix(upper, lower, rows.Share[y]);
    }
  }
}

// The source pixels that output pixel j of n covers along a side of `side`
// source pixels, each with the length it covers, in units of 1/n pixel;
// the lengths add up to `side`.
struct Span {
  int First = 0, Count = 0;
  int Weight[8] = {};
};

// With n 480 and side 640, output pixel 1 covers units 640 to 1280. Source pixel 1 spans 480 to
// 960 and gives 320, source pixel 2 gives the other 320, so each counts half.
Span Cover(int j, int n, int side) {
  Span s;
  const int64_t lo = static_cast<int64_t>(j) * side, hi = lo + side;  // output pixel, in 1/n source pixels
  s.First = static_cast<int>(lo / n);
  for (int i = s.First; i < side && static_cast<int64_t>(i) * n < hi && s.Count < 8; ++i)
    s.Weight[s.Count++] = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(i + 1) * n, hi) -
                                           std::max<int64_t>(static_cast<int64_t>(i) * n, lo));
  return s;
}

void ScaleWhole(const uint32_t* rgb, const PixelRect& fit, const PixelRect& out, uint32_t* dest, int pitch) {
  const int s = fit.W / ScreenWidth;
  for (int oy = out.Y; oy < out.Y + out.H; ++oy) {
    uint32_t* row = dest + static_cast<ptrdiff_t>(oy - out.Y) * pitch;
    const int ry = oy - fit.Y;
    // The first line written is drawn even in the middle of a repeated row, since `dest` has no
    // line above it to copy.
    if (ry % s != 0 && oy > out.Y) {  // the same picture row as the line above
      std::memcpy(row, row - pitch, sizeof(uint32_t) * out.W);
      continue;
    }
    const uint32_t* src = rgb + (ry / s) * ScreenWidth;
    // The area may begin inside a repeated pixel; rem counts how many of its s copies are already
    // past.
    int sx = (out.X - fit.X) / s, rem = (out.X - fit.X) % s;
    for (int i = 0; i < out.W; ++i) {
      row[i] = src[sx];
      if (++rem == s) {
        rem = 0;
        ++sx;
      }
    }
  }
}

void ScaleDown(const uint32_t* rgb, const PixelRect& fit, const PixelRect& out, uint32_t* dest, int pitch) {
  const uint64_t total = static_cast<uint64_t>(ScreenWidth) * ScreenHeight;
  for (int oy = out.Y; oy < out.Y + out.H; ++oy) {
    const Span rows = Cover(oy - fit.Y, fit.H, ScreenHeight);
    uint32_t* row = dest + static_cast<ptrdiff_t>(oy - out.Y) * pitch;
    for (int ox = out.X; ox < out.X + out.W; ++ox) {
      const Span cols = Cover(ox - fit.X, fit.W, ScreenWidth);
      uint64_t r = 0, g = 0, b = 0;
      for (int y = 0; y < rows.Count; ++y) {
        const uint32_t* src = rgb + (rows.First + y) * ScreenWidth + cols.First;
        for (int x = 0; x < cols.Count; ++x) {
          const uint64_t w = static_cast<uint64_t>(rows.Weight[y]) * cols.Weight[x];
          r += w * ((src[x] >> 16) & 0xFF);
          g += w * ((src[x] >> 8) & 0xFF);
          b += w * (src[x] & 0xFF);
        }
      }
      // Half the divisor is added before dividing, so each channel rounds to nearest instead of
      // darkening.
      row[ox - out.X] = static_cast<uint32_t>(((r + total / 2) / total) << 16 | ((g + total / 2) / total) << 8 |
                                              ((b + total / 2) / total));
    }
  }
}

}  // namespace

PixelRect FitPicture(int outW, int outH) {
  PixelRect r;
  // A size of zero or less counts as 1, so the result has at least one pixel each way and
  // OutputToPicture can divide by it.
  outW = std::max(outW, 1);
  outH = std::max(outH, 1);
  const int whole = std::min(outW / ScreenWidth, outH / ScreenHeight);
  const double full = std::min(static_cast<double>(outW) / ScreenWidth, static_cast<double>(outH) / ScreenHeight);
  // At 1300 x 1000 whole is 2 and full about 2.03, so the picture is 1280 x 960 at (10, 20). At
  // 1366 x 768 whole is 1 but full 1.6, below the share, so the height is filled: 1024 x 768 at
  // (171, 0).
  if (whole >= 1 && whole >= WholeScaleShare * full) {
    r.W = ScreenWidth * whole;
    r.H = ScreenHeight * whole;
  } else if (outW * ScreenHeight <= outH * ScreenWidth) {  // the width limits
    r.W = outW;
    r.H = std::clamp(static_cast<int>(std::lround(static_cast<double>(outW) * ScreenHeight / ScreenWidth)), 1, outH);
  } else {
    r.H = outH;
    r.W = std::clamp(static_cast<int>(std::lround(static_cast<double>(outH) * ScreenWidth / ScreenHeight)), 1, outW);
  }
  r.X = (outW - r.W) / 2;
  r.Y = (outH - r.H) / 2;
  return r;
}

void OutputToPicture(const PixelRect& fit, double ox, double oy, int& px, int& py) {
  // Floor, not a plain cast, keeps points left of the picture negative until the clamp; a point in
  // the border gives the nearest edge pixel.
  px = std::clamp(static_cast<int>(std::floor((ox - fit.X) * ScreenWidth / fit.W)), 0, ScreenWidth - 1);
  py = std::clamp(static_cast<int>(std::floor((oy - fit.Y) * ScreenHeight / fit.H)), 0, ScreenHeight - 1);
}

PixelRect OutputArea(const PixelRect& fit, const PixelRect& area) {
  if (area.Empty() || fit.Empty()) return {};
  const auto down = [](int v, int n, int side) { return static_cast<int>(static_cast<int64_t>(v) * n / side); };
  // The near edge rounds down and the far edge up, so an output pixel that shows only part of the
  // area is still included.
  const auto up = [](int v, int n, int side) {
    return static_cast<int>((static_cast<int64_t>(v) * n + side - 1) / side);
  };
  PixelRect r;
  r.X = fit.X + down(area.X, fit.W, ScreenWidth);
  r.Y = fit.Y + down(area.Y, fit.H, ScreenHeight);
  r.W = fit.X + up(area.X + area.W, fit.W, ScreenWidth) - r.X;
  r.H = fit.Y + up(area.Y + area.H, fit.H, ScreenHeight) - r.Y;
  if (!WholeScale(fit) && !Squeezed(fit)) {
    // A blended edge pixel beside the area reads from it too.
    const int x0 = std::max(fit.X, r.X - 1), y0 = std::max(fit.Y, r.Y - 1);
    const int x1 = std::min(fit.X + fit.W, r.X + r.W + 1), y1 = std::min(fit.Y + fit.H, r.Y + r.H + 1);
    r = {x0, y0, x1 - x0, y1 - y0};
  }
  return r;
}

void ScalePicture(const uint32_t* rgb, const PixelRect& fit, const PixelRect& out, uint32_t* dest, int pitch) {
  if (out.Empty()) return;
  if (WholeScale(fit))
    ScaleWhole(rgb, fit, out, dest, pitch);
  else if (Squeezed(fit))
    ScaleDown(rgb, fit, out, dest, pitch);
  else
    ScaleSharp(rgb, fit, out, dest, pitch);
}

namespace {
constexpr int JoinGap = 4;  // rows: closer bands are sent as one
}  // namespace

bool RowDiffers(const uint32_t* a, const uint32_t* b, int& x0, int& x1) {
  if (std::memcmp(a, b, sizeof(uint32_t) * ScreenWidth) == 0) return false;
  x0 = 0;
  // The rows are known to differ here, so both scans stop at a differing pixel without a bounds
  // check.
  x1 = ScreenWidth - 1;
  while (a[x0] == b[x0]) ++x0;
  while (a[x1] == b[x1]) --x1;
  return true;
}

void ChangedRows::Close() {
  // top_ below 0 means no band is open, so closing twice adds nothing. Columns and rows are
  // inclusive, hence the + 1.
  if (top_ >= 0) areas_.push_back({left_, top_, right_ - left_ + 1, bottom_ - top_ + 1});
  top_ = -1;
}

void ChangedRows::Add(int y, int x0, int x1) {
  // After row 10, row 14 still joins the band and row 15 starts a new one. Rows must come in
  // rising order, as bottom_ simply takes the latest.
  if (top_ >= 0 && y - bottom_ > JoinGap) Close();
  if (top_ < 0) {
    top_ = y;
    left_ = x0;
    right_ = x1;
  }
  bottom_ = y;
  left_ = std::min(left_, x0);
  right_ = std::max(right_, x1);
}

std::vector<PixelRect> ChangedRows::Areas() {
  Close();
  std::vector<PixelRect> areas;
  // The swap leaves the object empty, ready to gather the next picture's differences.
  areas.swap(areas_);
  if (static_cast<int>(areas.size()) > MaxChangedAreas) {  // scattered: one box round them all
    PixelRect all = areas.front();
    for (const PixelRect& r : areas) {
      // Bands run downwards, so the latest one's bottom is the lowest and needs no max; left and
      // right can vary and do.
      const int x1 = std::max(all.X + all.W, r.X + r.W), y1 = r.Y + r.H;
      all.X = std::min(all.X, r.X);
      all.W = x1 - all.X;
      all.H = y1 - all.Y;
    }
    areas.assign(1, all);
  }
  return areas;
}

}  // namespace host

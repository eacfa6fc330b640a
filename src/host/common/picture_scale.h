// The 640 x 480 picture on an output of any size: where it lies, which
// picture point an output pixel shows, and the scaled pixels themselves.
// Hosts that draw their own output (the desktop window's surface) share
// this, so every host scales the same way.
#pragma once

#include <cstdint>
#include <vector>

namespace host {

// A rectangle of pixels; empty when W or H is 0.
struct PixelRect {
  int X = 0, Y = 0, W = 0, H = 0;
  bool Empty() const { return W <= 0 || H <= 0; }
};

// Where the picture lies in an output of outW x outH pixels, centred: the
// largest whole scale that fits, when it fills at least WholeScaleShare of
// what the output's limiting side allows; otherwise the picture fills that
// side exactly (a scale between two whole ones, or below 1:1).
constexpr double WholeScaleShare = 0.9;
PixelRect FitPicture(int outW, int outH);

// The picture point shown at output pixel (ox, oy), clamped to the picture.
void OutputToPicture(const PixelRect& fit, double ox, double oy, int& px, int& py);

// The output pixels that show picture area `area`, given where the picture lies.
PixelRect OutputArea(const PixelRect& fit, const PixelRect& area);

// Writes the output pixels of `out` (as OutputArea gave it) from the picture
// rgb (ScreenWidth x ScreenHeight, 0xRRGGBB): whole scales repeat each pixel;
// a scale between two whole ones is "sharp bilinear": the picture blown up
// by the next whole factor with nearest pixels, then smoothly down to the
// output, so edges stay sharp (one blended pixel at most) and no line is a
// whole pixel thicker than its like; a picture squeezed below 1:1 averages
// the pixels each output pixel covers, so thin lines fade instead of
// vanishing. `dest` is out's top-left pixel, `pitch` the output's row
// length in pixels.
void ScalePicture(const uint32_t* rgb, const PixelRect& fit, const PixelRect& out, uint32_t* dest, int pitch);

// Where two pictures differ, gathered a row at a time, top to bottom: one
// rectangle for each band of rows with differences (bands only a few rows
// apart count as one), at most MaxChangedAreas of them; none when they are
// the same.
constexpr int MaxChangedAreas = 8;
class ChangedRows {
 public:
  // Picture row y differs between columns x0 and x1 (inclusive).
  void Add(int y, int x0, int x1);
  std::vector<PixelRect> Areas();

 private:
  void Close();
  std::vector<PixelRect> areas_;
  int top_ = -1, bottom_ = -1, left_ = 0, right_ = 0;
};

// Whether rows a and b (ScreenWidth pixels each) differ, and if so between
// which columns.
bool RowDiffers(const uint32_t* a, const uint32_t* b, int& x0, int& x1);

}  // namespace host

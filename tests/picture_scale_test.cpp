// The one scaling rule of the hosts: where the picture lies in a window or
// on a page of any size, how its pixels are scaled there, and how the
// pointer maps back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "host/common/picture_scale.h"
#include "host/host.h"

namespace {

using host::FitPicture;
using host::PixelRect;
using host::ScreenHeight;
using host::ScreenWidth;

// Whole scales where they fill at least 90 % of what the limiting side
// allows; otherwise the limiting side filled exactly, centred.
TEST(PictureScale, FitTakesAWholeScaleOnlyWhenItFillsTheWindow) {
  struct Case {
    int W, H;
    PixelRect Want;
  } cases[] = {
      {640, 480, {0, 0, 640, 480}},         {1280, 1024, {0, 32, 1280, 960}},    // whole, exact
      {1300, 980, {10, 10, 1280, 960}},     {1920, 1440, {0, 0, 1920, 1440}},    // whole, 98 % and 100 %
      {1366, 657, {245, 0, 876, 657}},      {1280, 720, {160, 0, 960, 720}},     // laptops: 73 %, 67 %
      {1920, 950, {326, 0, 1267, 950}},     {1920, 1080, {240, 0, 1440, 1080}},  // 2.25: 2 is 89 %
      {390, 844, {0, 275, 390, 293}},       {844, 390, {162, 0, 520, 390}},      // a phone, both ways
      {320, 240, {0, 0, 320, 240}},         {700, 500, {30, 10, 640, 480}},      // squeezed; 1:1 is 96 %
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H));
    const PixelRect r = FitPicture(c.W, c.H);
    EXPECT_EQ(r.X, c.Want.X);
    EXPECT_EQ(r.Y, c.Want.Y);
    EXPECT_EQ(r.W, c.Want.W);
    EXPECT_EQ(r.H, c.Want.H);
  }
}

// A picture of one-pixel white lines on black, every 5th column and row.
std::vector<uint32_t> Lines() {
  std::vector<uint32_t> rgb(ScreenWidth * ScreenHeight, 0);
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      if (x % 5 == 2 || y % 5 == 2) rgb[y * ScreenWidth + x] = 0xFFFFFF;
  return rgb;
}

std::vector<uint32_t> Scaled(const std::vector<uint32_t>& rgb, const PixelRect& fit) {
  std::vector<uint32_t> out(static_cast<size_t>(fit.W) * fit.H);
  host::ScalePicture(rgb.data(), fit, {fit.X, fit.Y, fit.W, fit.H}, out.data(), fit.W);
  return out;
}

// Between two whole scales every line comes out as wide as every other,
// to a fraction of a pixel, and sharp: one blended pixel at each edge at
// the most.
TEST(PictureScale, BetweenWholeScalesLinesStayEvenAndSharp) {
  for (const PixelRect& fit : {FitPicture(1366, 657), FitPicture(1920, 1080), FitPicture(1920, 950)}) {
    SCOPED_TRACE(std::to_string(fit.W) + "x" + std::to_string(fit.H));
    const std::vector<uint32_t> out = Scaled(Lines(), fit);
    const double scale = static_cast<double>(fit.W) / ScreenWidth;
    // Along a row between the horizontal lines: each vertical line's ink.
    const int y = static_cast<int>((5 * 10 + 4) * scale);  // picture row 54, between two lines
    const uint32_t* row = out.data() + static_cast<size_t>(y) * fit.W;
    int blended = 0;
    for (int x = 0; x < fit.W; ++x) blended += (row[x] & 0xFF) != 0 && (row[x] & 0xFF) != 255;
    // Each line's ink, the row cut in the middle of the gaps.
    double least = 1e9, most = 0;
    for (int k = 0; k < ScreenWidth / 5; ++k) {
      double line = 0;
      for (int x = static_cast<int>(5 * k * scale); x < static_cast<int>((5 * k + 5) * scale); ++x)
        line += (row[x] & 0xFF) / 255.0;
      least = std::min(least, line);
      most = std::max(most, line);
    }
    // Nearest pixels alone would make some lines a whole pixel wider.
    EXPECT_GT(least, scale - 0.5);
    EXPECT_LT(most, scale + 0.5);
    EXPECT_LT(most - least, 0.75) << "no line a whole pixel thicker than another";
    EXPECT_LE(blended, 2 * ScreenWidth / 5) << "at most one blended pixel an edge";
  }
}

// A click lands on the picture pixel that is drawn where it falls.
TEST(PictureScale, ThePointerMapsBackToThePixelShownThere) {
  std::vector<uint32_t> rgb(ScreenWidth * ScreenHeight);
  for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) rgb[i] = static_cast<uint32_t>(i);  // every pixel its own
  for (const PixelRect& fit : {FitPicture(1280, 960), FitPicture(1366, 657), FitPicture(390, 844)}) {
    SCOPED_TRACE(std::to_string(fit.W) + "x" + std::to_string(fit.H));
    for (int py = 0; py < ScreenHeight; py += 7)
      for (int px = 0; px < ScreenWidth; px += 7) {
        // The middle of the pixel on the output, and back.
        const double ox = fit.X + (px + 0.5) * fit.W / ScreenWidth, oy = fit.Y + (py + 0.5) * fit.H / ScreenHeight;
        int bx = -1, by = -1;
        host::OutputToPicture(fit, ox, oy, bx, by);
        ASSERT_EQ(bx, px);
        ASSERT_EQ(by, py);
      }
  }
}

// Drawing only what changed gives the picture that drawing it all gives.
TEST(PictureScale, AChangedAreaRedrawnMatchesAWholeRedraw) {
  const std::vector<uint32_t> before = Lines();
  std::vector<uint32_t> after = before;
  const PixelRect area{101, 57, 13, 9};
  for (int y = area.Y; y < area.Y + area.H; ++y)
    for (int x = area.X; x < area.X + area.W; ++x) after[y * ScreenWidth + x] = 0xAA0000;
  for (const PixelRect& fit : {FitPicture(1280, 960), FitPicture(1366, 657), FitPicture(1920, 1080),
                               FitPicture(390, 844)}) {
    SCOPED_TRACE(std::to_string(fit.W) + "x" + std::to_string(fit.H));
    const PixelRect whole{0, 0, fit.X + fit.W, fit.Y + fit.H};
    std::vector<uint32_t> screen(static_cast<size_t>(whole.W) * whole.H), want = screen;
    host::ScalePicture(before.data(), fit, fit, screen.data() + fit.Y * whole.W + fit.X, whole.W);
    host::ScalePicture(after.data(), fit, fit, want.data() + fit.Y * whole.W + fit.X, whole.W);
    const PixelRect out = host::OutputArea(fit, area);
    host::ScalePicture(after.data(), fit, out, screen.data() + out.Y * whole.W + out.X, whole.W);
    EXPECT_TRUE(screen == want);
  }
}

}  // namespace

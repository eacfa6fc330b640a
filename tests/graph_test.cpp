// The graphics kernel's primitives against the pixels they must produce.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/test_support.h"
#include "ui/graph_state.h"

namespace {

// Gives each test a freshly started screen. Tests that loop over cases start it again themselves,
// so that pixels and drawing styles of one case do not reach the next.
class GraphTest : public ::testing::Test {
 protected:
  void SetUp() override { StartTestGraphics(); }

  // Counts over the whole screen. Set beside a count of the expected area, it shows that nothing
  // was drawn elsewhere.
  static int CountAll(int c) { return Count(0, 0, GetMaxX(), GetMaxY(), c); }
};

TEST_F(GraphTest, StartValuesAreWhiteSolidThin) {
  EXPECT_EQ(Graph().Colour, 15);
  EXPECT_EQ(Graph().FillColour, 15);
  EXPECT_EQ(Graph().Thickness, NormWidth);
  EXPECT_EQ(GetMaxX(), 639);
  EXPECT_EQ(GetMaxY(), 479);
  EXPECT_EQ(CountAll(0), 640 * 480);
}

TEST_F(GraphTest, BarFillsInclusiveAndClips) {
  SetFillStyle(SolidFill, 5);
  // Both corners belong to the bar: columns 10 to 12 and rows 20 to 23 make 3 x 4 = 12 pixels.
  Bar(10, 20, 12, 23);
  EXPECT_EQ(Count(10, 20, 12, 23, 5), 12);
  EXPECT_EQ(CountAll(5), 12);
  // Corners given the other way round fill the same rectangle.
  SetFillStyle(SolidFill, 6);
  Bar(12, 23, 10, 20);
  EXPECT_EQ(CountAll(6), 12);
  // Off the screen: only the visible part.
  SetFillStyle(SolidFill, 9);
  // Columns 0 to 2 and rows 0 to 1 are left on the screen, 6 pixels.
  Bar(-5, -5, 2, 1);
  EXPECT_EQ(CountAll(9), 3 * 2);
  Bar(635, 475, 700, 900);
  // The second bar adds columns 635 to 639 and rows 475 to 479, 25 pixels, to the 6 already there.
  EXPECT_EQ(CountAll(9), 6 + 5 * 5);
}

TEST_F(GraphTest, LinesIncludeBothEndsAndThickLinesAreThreeWide) {
  // Pixels counts both ends: 10 to 20 is 11 pixels, and the diagonal has one for each column. A
  // thick line is three times as many, 3 x 11 = 33 and 3 x 21 = 63, with nothing added at its
  // ends. A line from a point to itself is one pixel.
  struct Case {
    int X1, Y1, X2, Y2, Thickness, Pixels;
  } cases[] = {
      {10, 10, 20, 10, NormWidth, 11}, {10, 10, 10, 30, NormWidth, 21}, {5, 5, 15, 15, NormWidth, 11},
      {10, 10, 20, 10, ThickWidth, 33}, {10, 10, 10, 30, ThickWidth, 63}, {7, 7, 7, 7, NormWidth, 1},
  };
  for (const Case& c : cases) {
    StartTestGraphics();
    SetColor(4);
    SetLineStyle(SolidLn, 0, c.Thickness);
    Line(c.X1, c.Y1, c.X2, c.Y2);
    EXPECT_EQ(CountAll(4), c.Pixels) << c.X1 << "," << c.Y1 << "-" << c.X2 << "," << c.Y2;
    EXPECT_EQ(PixelAt(c.X1, c.Y1), 4);
    EXPECT_EQ(PixelAt(c.X2, c.Y2), 4);
  }
  // A thick horizontal line grows up and down, a vertical one sideways.
  StartTestGraphics();
  SetColor(4);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(100, 50, 120, 50);
  Line(200, 50, 200, 70);
  EXPECT_EQ(Count(100, 49, 120, 51, 4), 63);
  EXPECT_EQ(Count(199, 50, 201, 70, 4), 63);
}

TEST_F(GraphTest, LineOffScreenIsClipped) {
  SetColor(2);
  Line(-100, 240, 800, 240);
  EXPECT_EQ(CountAll(2), 640);
  // Wholly off the screen, so the count stays at the first line's 640.
  Line(-50, -50, -10, -10);
  EXPECT_EQ(CountAll(2), 640);
}

TEST_F(GraphTest, FillPolyFillsThenOutlines) {
  SetFillStyle(SolidFill, 1);
  SetColor(4);
  SetLineStyle(SolidLn, 0, NormWidth);
  const PointType square[4] = {{10, 10}, {30, 10}, {30, 20}, {10, 20}};
  FillPoly(4, square);
  // The outline lies on the corners' own pixels, so the fill shows from 11 to 29 and from 11 to
  // 19. The outline has two rows of 21 and two columns of 9, and together they make the full 21 x
  // 11.
  EXPECT_EQ(Count(11, 11, 29, 19, 1), 19 * 9);
  EXPECT_EQ(CountAll(4), 2 * 21 + 2 * 9);
  EXPECT_EQ(CountAll(1) + CountAll(4), 21 * 11);

  // A thick outline straddles the edge.
  StartTestGraphics();
  SetFillStyle(SolidFill, 7);
  SetColor(4);
  SetLineStyle(SolidLn, 0, ThickWidth);
  FillPoly(4, square);
  // The edge at x = 10 is drawn over 9 to 11, covering a column of the fill, which first shows at
  // 12. The top edge at y = 10 does the same with rows 9 to 11.
  EXPECT_EQ(PixelAt(9, 15), 4);
  EXPECT_EQ(PixelAt(11, 15), 4);
  EXPECT_EQ(PixelAt(12, 15), 7);
  EXPECT_EQ(PixelAt(20, 9), 4);
  EXPECT_EQ(PixelAt(20, 12), 7);
  EXPECT_EQ(PixelAt(8, 15), 0);
}

TEST_F(GraphTest, FillEllipseIsASymmetricDiscWithRim) {
  // Fill and rim have different colours, so the checks below can tell rim, inside and outside
  // apart.
  for (int r : {3, 7, 11, 22}) {
    StartTestGraphics();
    const int cx = 200, cy = 200;
    SetFillStyle(SolidFill, 14);
    SetColor(8);
    FillEllipse(cx, cy, r, r);
    // Extents are exactly the radius in every direction.
    EXPECT_EQ(PixelAt(cx - r, cy), 8);
    EXPECT_EQ(PixelAt(cx + r, cy), 8);
    EXPECT_EQ(PixelAt(cx, cy - r), 8);
    EXPECT_EQ(PixelAt(cx, cy + r), 8);
    EXPECT_EQ(PixelAt(cx - r - 1, cy), 0);
    EXPECT_EQ(PixelAt(cx + r + 1, cy), 0);
    EXPECT_EQ(PixelAt(cx, cy - r - 1), 0);
    EXPECT_EQ(PixelAt(cx, cy + r + 1), 0);
    EXPECT_EQ(PixelAt(cx, cy), 14);
    // Mirror symmetry and no holes between rim and centre.
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        // Each pixel is compared with its mirror left to right, top to bottom and across the
        // diagonal. The last holds only because both radii are equal.
        const int p = PixelAt(cx + dx, cy + dy);
        ASSERT_EQ(p, PixelAt(cx - dx, cy + dy));
        ASSERT_EQ(p, PixelAt(cx + dx, cy - dy));
        ASSERT_EQ(p, PixelAt(cx + dy, cy + dx)) << "not round at r=" << r;
      }
    for (int dy = -r; dy <= r; ++dy) {
      // Walks right from the centre column through the fill and must then meet the rim; background
      // there would be a hole. Where the rim already covers the centre column, as in the top and
      // bottom rows, the walk ends at once, which the second condition allows.
      int x = cx;
      while (PixelAt(x, cy + dy) == 14) ++x;
      EXPECT_EQ(PixelAt(x, cy + dy) == 8 || x == cx, true);
    }
  }
}

TEST_F(GraphTest, CircleDrawsOnlyTheClosedRim) {
  SetColor(1);
  Circle(497, 100, 8);
  EXPECT_EQ(PixelAt(497, 100), 0);
  EXPECT_EQ(PixelAt(489, 100), 1);
  EXPECT_EQ(PixelAt(505, 100), 1);
  EXPECT_EQ(PixelAt(497, 92), 1);
  EXPECT_EQ(PixelAt(497, 108), 1);
  // Every row of the circle holds rim pixels on both sides, nothing inside.
  for (int dy = -8; dy <= 8; ++dy) {
    // Both halves include the centre column, so a rim pixel there counts for both sides.
    EXPECT_GT(Count(489, 100 + dy, 497, 100 + dy, 1), 0) << dy;
    EXPECT_GT(Count(497, 100 + dy, 505, 100 + dy, 1), 0) << dy;
  }
  // The corners of this 7 x 7 square are about 4.2 from the centre, well within the radius of 8,
  // so the rim cannot touch it.
  EXPECT_EQ(Count(494, 97, 500, 103, 1), 0);
}

TEST_F(GraphTest, ImagesRoundTripAndXorTwiceRestores) {
  SetFillStyle(SolidFill, 2);
  Bar(50, 50, 60, 55);
  SetFillStyle(SolidFill, 14);
  Bar(55, 52, 58, 53);
  // The rectangle is 15 x 10 with both corners included and leaves two pixels of background around
  // the bar, so the image holds colours 0, 2 and 14. ImageSize may ask for more than the 150
  // pixels, as the image has a header too.
  std::vector<unsigned char> image(ImageSize(48, 48, 62, 57));
  GetImage(48, 48, 62, 57, image.data());
  EXPECT_GE(image.size(), 15u * 10u);

  // A copy put elsewhere reproduces the rectangle exactly.
  PutImage(300, 300, image.data(), NormalPut);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 15; ++x) ASSERT_EQ(PixelAt(300 + x, 300 + y), PixelAt(48 + x, 48 + y));

  // XOR with itself clears; XOR twice gives back what was there.
  PutImage(48, 48, image.data(), XORPut);
  // The screen still shows the same picture here, and a colour XORed with itself is 0.
  EXPECT_EQ(Count(48, 48, 62, 57, 0), 150);
  SetFillStyle(SolidFill, 7);
  Bar(48, 48, 62, 57);
  PutImage(48, 48, image.data(), XORPut);
  // On a ground of 7 the bar shows as 7 ^ 2 = 5 and the small bar within it as 7 ^ 14 = 9. Putting
  // the image once more takes both back to 7.
  EXPECT_EQ(PixelAt(50, 50), 7 ^ 2);
  EXPECT_EQ(PixelAt(56, 52), 7 ^ 14);
  PutImage(48, 48, image.data(), XORPut);
  EXPECT_EQ(Count(48, 48, 62, 57, 7), 150);
}

TEST_F(GraphTest, ImagesAreClippedAtTheScreenEdge) {
  SetFillStyle(SolidFill, 12);
  Bar(0, 0, 9, 9);
  std::vector<unsigned char> image(ImageSize(0, 0, 9, 9));
  GetImage(0, 0, 9, 9, image.data());
  // Only the image's first five columns and rows fit on the screen.
  PutImage(635, 475, image.data(), NormalPut);
  EXPECT_EQ(Count(635, 475, 639, 479, 12), 25);
  // Here the image's last five columns and rows land on 0 to 4. They meet their own colour there
  // and clear it, and the rest of the old bar stays.
  PutImage(-5, -5, image.data(), XORPut);
  EXPECT_EQ(Count(0, 0, 4, 4, 0), 25);
  EXPECT_EQ(Count(5, 5, 9, 9, 12), 25);
}

TEST_F(GraphTest, BackgroundColourShowsColourZeroAsAnother) {
  SetFillStyle(SolidFill, 2);
  Bar(0, 0, 0, 0);
  SetBkColor(1);
  std::vector<uint32_t> rgb(640 * 480);
  host::RenderPicture(rgb.data(), 0);
  // Pixel 0 was painted in colour 2 and keeps its own colour; pixel 1 holds colour 0 and takes the
  // background's.
  EXPECT_EQ(rgb[0], host::VgaPalette[2]);
  EXPECT_EQ(rgb[1], host::VgaPalette[1]);
  // The frame itself still holds colour 0.
  EXPECT_EQ(PixelAt(1, 0), 0);
  SetBkColor(0);
  host::RenderPicture(rgb.data(), 0);
  EXPECT_EQ(rgb[1], host::VgaPalette[0]);
}

TEST_F(GraphTest, ClearViewPortBlanksTheScreen) {
  SetFillStyle(SolidFill, 3);
  Bar(0, 0, 639, 479);
  ClearViewPort();
  EXPECT_EQ(CountAll(0), 640 * 480);
}

// A patterned screen, so that clipping and XOR show against it.
using Frame = std::vector<uint8_t>;

// Blocks of 7 x 5 pixels, each one colour on from its neighbour to the left or above, so a picture
// shifted by a few pixels does not match.
uint8_t Pattern(int x, int y) { return static_cast<uint8_t>((x / 7 + y / 5) % 16); }

// Writes the pixels directly and not through the calls under test, so a viewport left set does not
// move or clip it.
void PaintPattern() {
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) host::Video().Pixel[y][x] = Pattern(x, y);
}

// Copies the screen row by row, so pixel (x, y) is at y * 640 + x. px has to be a reference to the
// array: sizeof on a pointer would give only the pointer's size.
Frame Grab() {
  const auto& px = host::Video().Pixel;
  return Frame(&px[0][0], &px[0][0] + sizeof px);
}

// A 100 x 56 image of colours 1..15.
std::vector<unsigned char> PatternImage() {
  // Built by hand in the layout GetImage writes: a header of four bytes with the width at 0 and
  // the height at 2, then one byte a pixel, row by row. No pixel is 0, so an XOR put changes every
  // pixel it reaches.
  std::vector<unsigned char> image(4 + 100 * 56);
  image[0] = 100;
  image[2] = 56;
  for (int r = 0; r < 56; ++r)
    for (int c = 0; c < 100; ++c) image[4 + r * 100 + c] = static_cast<unsigned char>((c / 3 + r / 2) % 15 + 1);
  return image;
}

// Every kind of drawing call, in coordinates relative to (dx, dy), each
// reaching past the sides of an 80 x 40 viewport at (dx, dy).
struct Drawing {
  // A plain function pointer, so the lambdas in the table may capture nothing and get their place
  // only from dx and dy.
  const char* Name;
  void (*Draw)(int dx, int dy);
};

// Each entry sets the colours and styles it needs, because the screen is started anew before every
// drawing.
const Drawing Drawings[] = {
    {"line",
     [](int dx, int dy) {
       SetColor(4);
       Line(dx - 30, dy - 20, dx + 110, dy + 60);
     }},
    {"thick line",
     [](int dx, int dy) {
       SetColor(13);
       SetLineStyle(SolidLn, 0, ThickWidth);
       Line(dx + 100, dy - 10, dx - 15, dy + 50);
     }},
    {"bar",
     [](int dx, int dy) {
       SetFillStyle(SolidFill, 5);
       Bar(dx - 12, dy - 8, dx + 95, dy + 50);
     }},
    {"thick rectangle one pixel inside",
     [](int dx, int dy) {
       SetColor(3);
       SetLineStyle(SolidLn, 0, ThickWidth);
       // The thick edges cover -2 to 0 on the left and top, and 79 to 81 and 39 to 41 on the right
       // and bottom. Just one pixel of each falls inside the viewport, which catches clipping that
       // is off by one.
       Rectangle(dx - 1, dy - 1, dx + 80, dy + 40);
     }},
    {"circle",
     [](int dx, int dy) {
       SetColor(10);
       // Inside from left to right, but with rows -10 to 50 it passes the viewport's top and
       // bottom.
       Circle(dx + 40, dy + 20, 30);
     }},
    {"filled ellipse",
     [](int dx, int dy) {
       SetColor(1);
       SetFillStyle(SolidFill, 6);
       FillEllipse(dx + 40, dy + 20, 50, 25);
     }},
    {"polygon",
     [](int dx, int dy) {
       SetColor(11);
       SetFillStyle(SolidFill, 9);
       const PointType triangle[3] = {{dx - 20, dy + 45}, {dx + 40, dy - 15}, {dx + 100, dy + 45}};
       FillPoly(3, triangle);
     }},
    {"text",
     [](int dx, int dy) {
       SetColor(14);
       SetTextStyle(TriplexFont, HorizDir, 6);
       OutTextXY(dx - 25, dy - 6, "Quorvel");
     }},
    {"pixels",
     [](int dx, int dy) {
       // The viewport's first and last pixels, and one pixel just past each of its four sides.
       const std::pair<int, int> at[] = {{-1, 0}, {0, 0}, {0, -1}, {79, 39}, {80, 39}, {79, 40}};
       for (auto [x, y] : at) PutPixel(dx + x, dy + y, 12);
     }},
    {"image", [](int dx, int dy) { PutImage(dx - 10, dy - 8, PatternImage().data(), NormalPut); }},
    {"image xor", [](int dx, int dy) { PutImage(dx - 30, dy + 10, PatternImage().data(), XORPut); }},
};

// In a viewport a call draws what it draws at the viewport's corner on the
// whole screen: all of it with clip off, with clip on only the part inside
// the viewport. The viewports lie inside, near each screen edge and across
// it.
TEST_F(GraphTest, ViewportShiftsEveryCallAndClipsItWhenAsked) {
  // The near ones stay two pixels from the screen's edge, for example 558 + 79 = 637 of 639. The
  // ones across it are partly off the screen, so both limits apply at once.
  const struct {
    const char* Name;
    int X, Y;
  } viewports[] = {
      {"inside", 280, 220},      {"near left", 2, 220},   {"across left", -40, 220},
      {"near top", 280, 2},      {"across top", 280, -20}, {"near right", 558, 220},
      {"across right", 600, 220}, {"near bottom", 280, 438}, {"across bottom", 280, 460},
  };
  for (const auto& v : viewports)
    for (const Drawing& d : Drawings) {
      const int x2 = v.X + 79, y2 = v.Y + 39;
      auto inside = [&](int x, int y) { return x >= v.X && x <= x2 && y >= v.Y && y <= y2; };
      StartTestGraphics();
      PaintPattern();
      const Frame before = Grab();
      // The reference picture: the same call with no viewport set, drawn at the place where the
      // viewport's corner will be.
      d.Draw(v.X, v.Y);
      const Frame whole = Grab();
      // The case means something only if the call shows both in the
      // viewport and on the screen beside it.
      bool changedInside = false, changedOutside = false;
      for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
          if (before[y * 640 + x] != whole[y * 640 + x]) (inside(x, y) ? changedInside : changedOutside) = true;
      ASSERT_TRUE(changedInside && changedOutside) << d.Name << " in the viewport " << v.Name;

      for (bool clip : {ClipOn, ClipOff}) {
        SCOPED_TRACE(std::string(d.Name) + " in the viewport " + v.Name + (clip ? ", clipped" : ", not clipped"));
        StartTestGraphics();
        PaintPattern();
        SetViewPort(v.X, v.Y, x2, y2, clip);
        // The same call now starts from 0, 0 and depends on the viewport for its place.
        d.Draw(0, 0);
        const Frame got = Grab();
        for (int y = 0; y < 480; ++y)
          for (int x = 0; x < 640; ++x) {
            const int i = y * 640 + x;
            // Unclipped, the picture must equal the reference everywhere. Clipped, it does so only
            // inside, and outside the pattern must be untouched.
            const uint8_t want = !clip || inside(x, y) ? whole[i] : before[i];
            ASSERT_EQ(got[i], want) << "at " << x << "," << y;
          }
      }
    }
}

// Reads are relative too but see the whole screen; ClearViewPort blanks
// the viewport's part of the screen whether it clips or not.
TEST_F(GraphTest, ViewportReadsAndClearsFromItsCorner) {
  PaintPattern();
  SetViewPort(100, 50, 179, 89, ClipOn);
  EXPECT_EQ(GetPixel(0, 0), Pattern(100, 50));
  // -30 and 45 from the corner is 70, 95 on the screen: outside the viewport, yet read although
  // clipping is on.
  EXPECT_EQ(GetPixel(-30, 45), Pattern(70, 95));
  // Column 100 - 101 = -1 is off the screen and reads as 0.
  EXPECT_EQ(GetPixel(-101, 0), 0);
  std::vector<unsigned char> image(ImageSize(-3, -3, 4, 2));
  GetImage(-3, -3, 4, 2, image.data());
  // -3 to 4 and -3 to 2 make 8 x 6 pixels, beginning at 97, 47 on the screen.
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 8; ++c) ASSERT_EQ(image[4 + r * 8 + c], Pattern(97 + c, 47 + r)) << c << "," << r;

  const struct {
    int X1, Y1, X2, Y2;
    bool Clip;
  } views[] = {{100, 50, 179, 89, ClipOff}, {600, 460, 700, 520, ClipOn}, {-20, -30, 9, 4, ClipOff}};
  for (const auto& v : views) {
    SCOPED_TRACE(std::to_string(v.X1) + "," + std::to_string(v.Y1));
    PaintPattern();
    // The viewport of the round before is still set here. The corners are taken from the screen's
    // corner, not from that viewport's.
    SetViewPort(v.X1, v.Y1, v.X2, v.Y2, v.Clip);
    ClearViewPort();
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const bool cleared = x >= v.X1 && x <= v.X2 && y >= v.Y1 && y <= v.Y2;
        ASSERT_EQ(PixelAt(x, y), cleared ? 0 : Pattern(x, y)) << x << "," << y;
      }
  }
}

TEST_F(GraphTest, ViewportRefusesCornersTheWrongWayAndInitGraphResetsIt) {
  SetViewPort(10, 20, 50, 60, ClipOn);
  SetViewPort(51, 20, 50, 60, ClipOff);
  // Reading the result also clears it, so the next grError can only come from the second refused
  // call.
  EXPECT_EQ(GraphResult(), grError);
  SetViewPort(10, 20, 50, 19, ClipOff);
  EXPECT_EQ(GraphResult(), grError);
  PutPixel(0, 0, 9);
  // The kept viewport has columns 0 to 40, so 41 is the first one clipped. Both refused calls
  // asked for no clipping; had either been taken, this pixel would show and the count below would
  // be 2.
  PutPixel(41, 0, 9);  // still clipped to the kept viewport
  EXPECT_EQ(PixelAt(10, 20), 9);
  EXPECT_EQ(CountAll(9), 1);

  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  SetFillStyle(SolidFill, 9);
  // The bar fills the screen from its real corner only if InitGraph has put the viewport back to
  // the whole screen.
  Bar(-5, -5, 700, 500);
  EXPECT_EQ(CountAll(9), 640 * 480);
}

TEST_F(GraphTest, RegistrationRefusesForeignImagesAndResultIsCleared) {
  const unsigned char junk[16] = {};
  EXPECT_LT(RegisterBGIdriver(junk), 0);
  EXPECT_LT(RegisterBGIdriver(nullptr), 0);
  // The first read reports the refusal and clears it, so the second finds nothing wrong.
  EXPECT_NE(GraphResult(), grOk);
  EXPECT_EQ(GraphResult(), grOk);
  EXPECT_LT(RegisterBGIfont(junk), 0);
  EXPECT_EQ(GraphResult(), grInvalidFont);
  EXPECT_GE(RegisterBGIdriver(VgaDriverImage), 0);
  EXPECT_EQ(GraphResult(), grOk);
}

TEST_F(GraphTest, DetectAndInitReportVgaHi) {
  int driver = Detect, mode = 0;
  DetectGraph(driver, mode);
  EXPECT_EQ(driver, VGA);
  EXPECT_EQ(mode, VGAHi);
  EXPECT_EQ(GraphResult(), grOk);
  EXPECT_TRUE(host::Video().GraphicsMode);
}

}  // namespace

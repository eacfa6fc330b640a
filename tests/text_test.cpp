/*
 * Draws stroked text into a test frame and reads the pixels back to check size, position, clipping
 * and font registration. Most tests select a font with Style, call Draw to clear the screen, write
 * the text and measure its lit pixels, then compare that Ink with TextWidth, TextHeight or a whole
 * frame kept by Snapshot. Because Draw wipes the previous picture, a Snapshot has to be taken
 * before the next Draw. Font, justification, colour and line style sit in shared graphics state,
 * which the fixture starts up before each test; several tests also write to Graph() directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tests/test_support.h"
#include "ui/graph_state.h"
#include "ui/stroked_font.h"

namespace {

struct FontDesign {
  int Font;
  const char* Name;
  int Cap, Desc;  // pixels at size 4
  int Width;      // per cent across
};

// The measures repeat those of Infos in tools/hershey_to_cpp.cpp, from which the font tables are
// generated, so a changed design must be entered in both places.
const FontDesign Designs[] = {
    {TriplexFont, "Triplex", 24, 7, 72},
    {SmallFont, "Small", 7, 2, 90},
    {SansSerifFont, "SansSerif", 25, 7, 84},
    {GothicFont, "Gothic", 25, 7, 80},
};

// Size 1..10 against size 4.
const double Factors[10] = {3.0 / 5, 2.0 / 3, 3.0 / 4, 1, 4.0 / 3, 5.0 / 3, 2, 5.0 / 2, 3, 4};

// Bounding box and count of every lit pixel of the frame.
struct Ink {
  // The box starts inside out, so the first lit pixel sets all four sides. A blank frame keeps
  // Left at ScreenWidth and Right at -1, values that would pass a "not too far out" check, so
  // Count is what tells whether anything was drawn.
  int Left = host::ScreenWidth, Top = host::ScreenHeight, Right = -1, Bottom = -1, Count = 0;
};

Ink FrameInk() {
  Ink ink;
  for (int y = 0; y < host::ScreenHeight; ++y)
    for (int x = 0; x < host::ScreenWidth; ++x)
      if (PixelAt(x, y) != 0) {
        ink.Left = std::min(ink.Left, x);
        ink.Right = std::max(ink.Right, x);
        ink.Top = std::min(ink.Top, y);
        ink.Bottom = std::max(ink.Bottom, y);
        ++ink.Count;
      }
  return ink;
}

using Frame = std::vector<uint8_t>;

Frame Snapshot() {
  const auto& pixel = host::Video().Pixel;
  // sizeof gives bytes but is used as a pixel count, which holds while a pixel is one byte. The
  // copy runs row by row, so pixel (x, y) is found at y * ScreenWidth + x.
  return Frame(&pixel[0][0], &pixel[0][0] + sizeof pixel);
}

// Draws text on a cleared screen and returns its ink.
Ink Draw(int x, int y, const std::string& text) {
  ClearViewPort();
  OutTextXY(x, y, text);
  return FrameInk();
}

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override { StartTestGraphics(); }

  void Style(int font, int size, int horiz = LeftText) {
    SetTextStyle(font, HorizDir, size);
    SetTextJustify(horiz, TopText);
    // A failed ASSERT leaves only this helper; the calling test carries on with whatever style is
    // then set.
    ASSERT_EQ(GraphResult(), grOk);
  }
};

TEST_F(TextTest, CapHeightAndDescenderFollowTheDesignSize) {
  for (const FontDesign& d : Designs)
    for (int size : {1, 2, 3, 4, 5, 6, 8, 10}) {
      SCOPED_TRACE(std::string(d.Name) + " size " + std::to_string(size));
      Style(d.Font, size);
      // Expected sizes stay fractional until compared. Gothic at size 8 gives 25 * 5/2 = 62.5,
      // which TextHeight must round to 63.
      const double cap = d.Cap * Factors[size - 1], desc = d.Desc * Factors[size - 1];
      EXPECT_EQ(TextHeight("H"), std::lround(cap));

      Ink h = Draw(100, 100, "H");
      EXPECT_EQ(h.Top, 100) << "y is the top of the capitals";
      // Rounding to whole pixels can be off by exactly half, as with 62.5; the tiny extra absorbs
      // floating-point error in that case.
      EXPECT_NEAR(h.Bottom - h.Top, cap, 0.5 + 1e-9) << "from the top row to the baseline row";

      // 'o' sits on the baseline, 'p' hangs below it.
      Ink o = Draw(100, 100, "o");
      // Round letters may overshoot the baseline slightly, hence one pixel of slack.
      EXPECT_LE(std::abs(o.Bottom - h.Bottom), 1);
      Ink p = Draw(100, 100, "p");
      EXPECT_LE(std::abs(p.Bottom - h.Bottom - desc), 1.0);
    }
}

TEST_F(TextTest, OutOfRangeSizesClamp) {
  Style(TriplexFont, 10);
  const int largest = TextWidth("Quorvel");
  Style(TriplexFont, 1);
  const int smallest = TextWidth("Quorvel");
  // Writing the field directly bypasses SetTextStyle, so the clamp has to happen where the text is
  // measured: 25 must act as 10, and -3 as 1.
  Graph().CharSize = 25;
  EXPECT_EQ(TextWidth("Quorvel"), largest);
  Graph().CharSize = -3;
  EXPECT_EQ(TextWidth("Quorvel"), smallest);
}

TEST_F(TextTest, WidthIsTheAdvanceOfTheDrawnGlyphs) {
  for (const FontDesign& d : Designs)
    for (int size : {1, 2, 4, 5, 6}) {
      SCOPED_TRACE(std::string(d.Name) + " size " + std::to_string(size));
      Style(d.Font, size);
      // The side bearings cancel out between two runs of the same glyph.
      Ink two = Draw(50, 100, "HH"), four = Draw(50, 100, "HHHH");
      // Both runs start at the same x, so their right edges differ by the advance of two glyphs.
      // One pixel is allowed for rounding.
      EXPECT_LE(std::abs((four.Right - two.Right) - (TextWidth("HHHH") - TextWidth("HH"))), 1);
      EXPECT_EQ(four.Left, two.Left);

      // The width uses the same scale as the capitals.
      const StrokedGlyph& glyph = Graph().Fonts[d.Font]->Glyphs['H' - FirstStrokedChar];
      const int units = Graph().Fonts[d.Font]->Baseline - Graph().Fonts[d.Font]->CapTop;
      // Font units become pixels through the capitals: cap pixels divided by cap units, then
      // narrowed by the design's per cent. Half a pixel covers the final rounding.
      EXPECT_NEAR(TextWidth("H"), (glyph.Right - glyph.Left) * d.Cap * Factors[size - 1] * d.Width / 100 / units, 0.5);
    }
}

TEST_F(TextTest, EveryGlyphInksInsideItsAdvance) {
  for (const FontDesign& d : Designs) {
    SCOPED_TRACE(d.Name);
    Style(d.Font, 4);
    // The loop ends when c reaches 127, which still fits a signed char; an upper limit of 127
    // itself would overflow there and never finish.
    for (char c = '!'; c <= '~'; ++c) {
      const std::string text(1, c);
      Ink ink = Draw(50, 100, text);
      EXPECT_GT(ink.Count, 0) << c;
      EXPECT_GE(ink.Left, 50) << c;
      EXPECT_LE(ink.Right, 50 + TextWidth(text)) << c;
    }
  }
}

// The logo's Gothic "V" must not read as a "U": its stems run together
// towards the foot, where those of the "U" stay apart.
TEST_F(TextTest, GothicVNarrowsTowardsItsFoot) {
  Style(GothicFont, 5);
  // Widest reach of the ink within a band of rows, both ends included, not the width of one row.
  auto spread = [](int y1, int y2) {
    int left = host::ScreenWidth, right = -1;
    for (int y = y1; y <= y2; ++y)
      for (int x = 0; x < host::ScreenWidth; ++x)
        if (PixelAt(x, y) != 0) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    return right - left;
  };
  for (char c : {'V', 'U'}) {
    const Ink ink = Draw(100, 100, std::string(1, c));
    // For ink 40 rows high a quarter is 10, so the upper band covers rows 10 to 20 and the foot
    // band the last rows, 35 to 40. The foot band includes the bottom ink row, so it is never
    // blank.
    const int quarter = (ink.Bottom - ink.Top) / 4;
    const int upper = spread(ink.Top + quarter, ink.Top + 2 * quarter);
    const int foot = spread(ink.Bottom - quarter / 2, ink.Bottom);
    if (c == 'V') {
      // Half the upper spread is the dividing line: a V must have closed to less than that at its
      // foot, a U must not.
      EXPECT_LT(2 * foot, upper) << c;
    } else {
      EXPECT_GT(2 * foot, upper) << c;
    }
  }
}

TEST_F(TextTest, WiderGlyphsMeasureWider) {
  for (const FontDesign& d : Designs) {
    SCOPED_TRACE(d.Name);
    Style(d.Font, 4);
    EXPECT_GT(TextWidth(" "), 0);
    EXPECT_LT(TextWidth("i"), TextWidth("m"));
    EXPECT_LT(TextWidth("I"), TextWidth("W"));
    EXPECT_EQ(TextWidth(""), 0);
    // A space advances the pen but leaves no ink.
    EXPECT_EQ(Draw(100, 100, " ").Count, 0);
    // A full stop sits low, an apostrophe high.
    Ink h = Draw(100, 100, "H"), stop = Draw(100, 100, "."), apostrophe = Draw(100, 100, "'");
    // y grows downwards, so a larger y than the middle of the H means lower on the screen.
    EXPECT_GT(stop.Top, (h.Top + h.Bottom) / 2);
    EXPECT_LT(apostrophe.Bottom, (h.Top + h.Bottom) / 2);
  }
}

TEST_F(TextTest, CharactersOutsideAsciiAreSkipped) {
  Style(SansSerifFont, 5);
  SetColor(12);
  // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
  // and the A would become part of it. The last two characters are negative where char is signed,
  // so they also test the lower bound of the glyph lookup.
  const std::string plain = "AB", odd = std::string("\x01" "A\tB\x7f") + char(0x80) + char(0xff);
  EXPECT_EQ(TextWidth(odd), TextWidth(plain));
  Draw(100, 100, plain);
  Frame expected = Snapshot();
  Draw(100, 100, odd);
  // Comparing whole frames shows that a skipped character neither draws nor moves the ones after
  // it.
  EXPECT_EQ(Snapshot(), expected);
  // Drawn in the current colour only.
  for (uint8_t v : expected) EXPECT_TRUE(v == 0 || v == 12) << int(v);
}

TEST_F(TextTest, CenterTextCentresOnX) {
  for (const FontDesign& d : Designs) {
    SCOPED_TRACE(d.Name);
    Style(d.Font, 5);
    const std::string text = "Green's Turn";
    // The half width is cut to a whole pixel here, and CenterText has to round the same way for
    // the frames to match exactly.
    Draw(320 - TextWidth(text) / 2, 200, text);
    Frame left = Snapshot();
    Style(d.Font, 5, CenterText);
    Draw(320, 200, text);
    EXPECT_EQ(Snapshot(), left);
  }
  // The margins balance for a symmetric glyph.
  for (int font : {TriplexFont, SmallFont, SansSerifFont})
    for (int size : {2, 5, 6}) {
      SCOPED_TRACE("font " + std::to_string(font) + " size " + std::to_string(size));
      Style(font, size, CenterText);
      Ink ink = Draw(320, 200, "HIH");
      EXPECT_LE(std::abs((320 - ink.Left) - (ink.Right - 320)), 1);
    }
}

TEST_F(TextTest, ThickLinesWidenTheStrokes) {
  for (const FontDesign& d : Designs) {
    SCOPED_TRACE(d.Name);
    Style(d.Font, 5);
    Ink thin = Draw(100, 100, "Quit");
    Frame thinFrame = Snapshot();
    SetLineStyle(SolidLn, 0, ThickWidth);
    Ink thick = Draw(100, 100, "Quit");
    // Style does not touch the line width, so without this the next font's thin sample would be
    // drawn thick. The picture already on the screen is unaffected.
    SetLineStyle(SolidLn, 0, NormWidth);
    EXPECT_GT(thick.Count, thin.Count * 3 / 2);
    EXPECT_LT(thick.Left, thin.Left);
    const Frame thickFrame = Snapshot();
    for (size_t i = 0; i < thinFrame.size(); ++i)
      if (thinFrame[i] != 0) {
        // ASSERT stops at the first bare pixel instead of reporting thousands.
        ASSERT_NE(thickFrame[i], 0) << "thick text covers the thin one at " << i;
      }
  }
}

TEST_F(TextTest, TextOffTheScreenIsClipped) {
  Style(GothicFont, 10);
  const std::string text = "Quorvel";
  const int dx = 300, dy = 200;
  // The reference lands at (200, 170), far enough in that its top left is not cut. The second
  // drawing is the same text moved by (-300, -200), so its pixel (x, y) must equal the reference's
  // (x + 300, y + 200).
  Draw(-100 + dx, -30 + dy, text);
  Frame whole = Snapshot();

  // Partly off the top left: what shows is the matching part of the whole text.
  Ink cut = Draw(-100, -30, text);
  EXPECT_GT(cut.Count, 0);
  for (int y = 0; y + dy < host::ScreenHeight; ++y)
    for (int x = 0; x + dx < host::ScreenWidth; ++x)
      ASSERT_EQ(PixelAt(x, y), whole[(y + dy) * host::ScreenWidth + x + dx]) << x << "," << y;

  // Off the bottom right corner: nothing wraps round to the other side.
  Ink corner = Draw(560, 440, text);
  EXPECT_GT(corner.Count, 0);
  // Ink that wrapped round would show up left of 560 or above 440.
  EXPECT_GE(corner.Left, 560);
  EXPECT_GE(corner.Top, 440);

  EXPECT_EQ(Draw(5000, -5000, text).Count, 0);
  EXPECT_EQ(Draw(-5000, 5000, text).Count, 0);
}

// A made-up font of lone vertices puts single pixels where the scales say.
TEST_F(TextTest, VerticesMapPiecewiseAndLoneVerticesAreDots) {
  // Five vertices, counting each PenUp pair as one: A uses the first, B the other four.
  const int8_t points[] = {0, 0, PenUp, PenUp, 0, 16, PenUp, PenUp, 3, -12};
  std::vector<StrokedGlyph> glyphs(StrokedGlyphCount, StrokedGlyph{-5, 5, 0, 0});
  glyphs['A' - FirstStrokedChar] = {-5, 5, 0, 1};
  glyphs['B' - FirstStrokedChar] = {-5, 5, 1, 4};
  // 21 units of capitals over 21 pixels, 7 units of descender over 14.
  const StrokedFont dots = {StrokedFontMagic, SmallFont, "Dots", -12, 9, 16, 21, 14, 100, glyphs.data(), points};
  ASSERT_EQ(RegisterBGIfont(&dots), SmallFont);

  struct Case {
    int Size;
    std::vector<std::pair<int, int>> Pixels;
  } cases[] = {
      {4, {{105, 112}, {115, 135}, {118, 100}}},
      {7, {{110, 124}, {130, 170}, {136, 100}}},  // twice the size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.Size));
    Style(SmallFont, c.Size);
    EXPECT_EQ(Draw(100, 100, "AB").Count, int(c.Pixels.size()));
    for (auto [x, y] : c.Pixels) EXPECT_NE(PixelAt(x, y), 0) << x << "," << y;
  }
}

TEST_F(TextTest, FontImagesRegisterUnderTheirNumbers) {
  EXPECT_EQ(StrokedFontImage(0), nullptr);
  EXPECT_EQ(StrokedFontImage(5), nullptr);
  for (const FontDesign& d : Designs) {
    // Emptying the slot first proves that registration fills it, rather than finding the font left
    // there by the start-up.
    Graph().Fonts[d.Font] = nullptr;
    EXPECT_EQ(RegisterBGIfont(StrokedFontImage(d.Font)), d.Font);
    EXPECT_EQ(Graph().Fonts[d.Font], StrokedFontImage(d.Font));
    EXPECT_EQ(GraphResult(), grOk);
  }
}

TEST_F(TextTest, InvalidFontImagesAreRefused) {
  const StrokedFont& real = *static_cast<const StrokedFont*>(StrokedFontImage(SmallFont));
  // Each copy differs from a valid font in a single field, so the code returned can only come from
  // that field.
  StrokedFont wrongMagic = real, numberZero = real, numberFive = real;
  wrongMagic.Magic ^= 1;
  numberZero.Number = 0;
  numberFive.Number = 5;
  const unsigned char bytes[64] = {};
  struct Case {
    const char* Name;
    const void* Image;
    int Code;
  } cases[] = {
      {"null", nullptr, grInvalidFont},
      {"zero bytes", bytes, grInvalidFont},
      {"driver image", VgaDriverImage, grInvalidFont},
      {"wrong magic", &wrongMagic, grInvalidFont},
      {"number 0", &numberZero, grInvalidFontNum},
      {"number 5", &numberFive, grInvalidFontNum},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(RegisterBGIfont(c.Image), c.Code);
    EXPECT_EQ(GraphResult(), c.Code);
  }
  // The fonts already registered are untouched.
  for (const FontDesign& d : Designs) EXPECT_EQ(Graph().Fonts[d.Font], StrokedFontImage(d.Font));
}

TEST_F(TextTest, UnregisteredFontDrawsNothing) {
  Style(GothicFont, 5);
  // The font is taken away after Style has selected it, so drawing and measuring meet an empty
  // slot under a valid style.
  Graph().Fonts[GothicFont] = nullptr;
  EXPECT_EQ(Draw(100, 100, "Quorvel").Count, 0);
  EXPECT_EQ(TextWidth("Quorvel"), 0);
  EXPECT_EQ(TextHeight("Quorvel"), 0);
}

}  // namespace

// What the hosts redraw in part: picture rows rendered on their own are
// those of the whole picture, a blink step changes pixels only inside the
// blinking cells' areas, which it fills, and the output brought up to date
// piece by piece is the output drawn whole.
#include <gtest/gtest.h>

#include <vector>

#include "host/common/video.h"
#include "host/host.h"

namespace {

using host::PixelRect;
using host::ScreenHeight;
using host::ScreenWidth;

std::vector<uint32_t> Whole(unsigned ms) {
  std::vector<uint32_t> rgb(ScreenWidth * ScreenHeight);
  host::RenderPicture(rgb.data(), ms);
  return rgb;
}

void Write(int row, int col, const char* text, unsigned char colour, bool blink) {
  for (; *text; ++text, ++col) host::Video().Text[row][col] = {static_cast<unsigned char>(*text), colour, blink};
  ++host::Video().Version;
}

class PartialRedraw : public ::testing::Test {
 protected:
  void SetUp() override {
    host::VideoMemory& v = host::Video();
    for (auto& row : v.Text)
      for (host::TextCell& cell : row) cell = host::TextCell{};
    v.GraphicsMode = false;
    Write(0, 0, "top row, not blinking", 15, false);
    Write(4, 9, "Thank you", 4, true);
    Write(4, 30, "more \xDB", 4, true);  // ends in a block, lit to its edges
    Write(12, 40, "middle", 2, false);
    Write(24, 9, "Hit any key", 15, true);
    Write(24, 79, "\xDB", 14, false);
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x) v.Pixel[y][x] = static_cast<uint8_t>((x / 7 + y / 5) & 15);
  }
  void TearDown() override { host::Video().GraphicsMode = false; }
};

TEST_F(PartialRedraw, PartsRenderedAloneAreThoseOfTheWholePicture) {
  // Rows from the top bar, across text rows, into the bottom bar; whole or
  // from column X0 on for W columns, cutting cells or along them.
  const struct {
    int Y0, Count, X0, W;
  } parts[] = {{0, 1, 0, ScreenWidth},   {0, 16, 0, ScreenWidth},  {30, 20, 0, ScreenWidth}, {40, 16, 0, ScreenWidth},
               {47, 3, 0, ScreenWidth},  {100, 33, 0, ScreenWidth}, {423, 20, 0, ScreenWidth}, {439, 2, 0, ScreenWidth},
               {440, 40, 0, ScreenWidth}, {479, 1, 0, ScreenWidth}, {104, 16, 72, 248},       {100, 33, 5, 11},
               {36, 12, 629, 11},        {470, 10, 639, 1}};
  for (const bool graphics : {false, true})
    for (const unsigned ms : {0u, 300u}) {
      host::Video().GraphicsMode = graphics;
      const std::vector<uint32_t> whole = Whole(ms);
      for (const auto& p : parts) {
        SCOPED_TRACE(testing::Message() << "graphics " << graphics << ", " << ms << " ms, rows " << p.Y0 << " + "
                                        << p.Count << ", columns " << p.X0 << " + " << p.W);
        constexpr uint32_t Untouched = 0x123456;
        std::vector<uint32_t> rows(p.Count * ScreenWidth + 1, Untouched);
        host::RenderPictureRows(rows.data(), ms, p.Y0, p.Count, p.X0, p.W);
        int wrong = 0;
        for (int y = 0; y < p.Count; ++y)
          for (int x = 0; x < ScreenWidth; ++x) {
            const bool in = x >= p.X0 && x < p.X0 + p.W;
            wrong += rows[y * ScreenWidth + x] != (in ? whole[(p.Y0 + y) * ScreenWidth + x] : Untouched);
          }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(rows.back(), Untouched);  // nothing past the rows
      }
    }
}

TEST_F(PartialRedraw, ABlinkStepChangesOnlyTheBlinkingAreasAndEachToItsEnds) {
  const std::vector<uint32_t> shown = Whole(0), hidden = Whole(267);
  std::vector<PixelRect> areas;
  for (int row = 0; row < host::TextRows; ++row)
    if (const PixelRect a = host::BlinkingArea(row); !a.Empty()) areas.push_back(a);
  ASSERT_EQ(areas.size(), 2u);  // rows 5 and 25
  const auto inside = [&](int x, int y) {
    for (const PixelRect& a : areas)
      if (x >= a.X && x < a.X + a.W && y >= a.Y && y < a.Y + a.H) return true;
    return false;
  };
  int outside = 0, changed = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      if (shown[y * ScreenWidth + x] != hidden[y * ScreenWidth + x]) {
        ++changed;
        outside += !inside(x, y);
      }
  EXPECT_GT(changed, 0);
  EXPECT_EQ(outside, 0);
  // Row 5's area runs from the first blinking cell's left edge to the last
  // one's right edge, the block's, whose last column changes.
  const PixelRect& row5 = areas[0];
  EXPECT_EQ(row5.X, 9 * 8);
  EXPECT_EQ(row5.X + row5.W, 36 * 8);
  EXPECT_EQ(row5.Y, 40 + 4 * 16);
  EXPECT_EQ(row5.H, 16);
  const int right = (row5.Y + 8) * ScreenWidth + row5.X + row5.W - 1;
  EXPECT_NE(shown[right], hidden[right]);

  host::Video().GraphicsMode = true;
  for (int row = 0; row < host::TextRows; ++row) EXPECT_TRUE(host::BlinkingArea(row).Empty());
}

// The blink clock's next step is when the picture next changes, and only
// then.
TEST_F(PartialRedraw, TheNextBlinkStepIsWhenThePictureChanges) {
  for (const int64_t us : {int64_t{0}, int64_t{100000}, int64_t{266999}, int64_t{267000}, int64_t{1000000}}) {
    SCOPED_TRACE(us);
    const int64_t next = host::NextBlinkStepUs(us);
    EXPECT_GT(next, us);
    EXPECT_EQ(host::BlinkStep(next), host::BlinkStep(us) + 1);
    EXPECT_EQ(host::BlinkStep(next - 1), host::BlinkStep(us));
    const unsigned now = static_cast<unsigned>(us / 1000), last = static_cast<unsigned>((next - 1) / 1000);
    EXPECT_TRUE(Whole(last) == Whole(now)) << "the same picture through a step";
    EXPECT_FALSE(Whole(static_cast<unsigned>(next / 1000)) == Whole(now)) << "another in the next";
  }
}

// Each step brings the output to what scaling the whole picture gives; a
// blink step alone writes only the blinking cells, and nothing changed
// writes nothing.
TEST_F(PartialRedraw, TheOutputUpdatedInPartsIsTheOutputDrawnWhole) {
  for (const host::PixelRect fit : {host::FitPicture(1280, 960), host::FitPicture(1366, 657),
                                    host::FitPicture(390, 844)}) {
    SCOPED_TRACE(testing::Message() << fit.W << "x" << fit.H);
    SetUp();
    const int pitch = fit.X + fit.W + 3;
    std::vector<uint32_t> output(static_cast<size_t>(pitch) * (fit.Y + fit.H));
    const host::PictureOutput out{output.data(), pitch, fit};
    const auto drawnWhole = [&](unsigned ms) {
      std::vector<uint32_t> want(output.size());
      host::ScalePicture(Whole(ms).data(), fit, fit, want.data() + fit.Y * pitch + fit.X, pitch);
      return want;
    };
    host::ShownPicture shown;
    unsigned now = 10;
    ASSERT_TRUE(host::PictureChanged(shown, now));
    std::vector<PixelRect> written = host::UpdatePicture(shown, now, out);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].W, fit.W);
    EXPECT_EQ(written[0].H, fit.H);
    EXPECT_TRUE(output == drawnWhole(now));

    now += 100;
    EXPECT_FALSE(host::PictureChanged(shown, now)) << "within one blink step";
    EXPECT_TRUE(host::UpdatePicture(shown, now, out).empty());

    now += 267;  // a blink step alone
    ASSERT_TRUE(host::PictureChanged(shown, now));
    written = host::UpdatePicture(shown, now, out);
    std::vector<PixelRect> blinking;
    for (int row = 0; row < host::TextRows; ++row)
      if (const PixelRect a = host::BlinkingArea(row); !a.Empty()) blinking.push_back(host::OutputArea(fit, a));
    ASSERT_EQ(written.size(), blinking.size());
    for (size_t i = 0; i < written.size(); ++i) {
      EXPECT_EQ(written[i].X, blinking[i].X);
      EXPECT_EQ(written[i].Y, blinking[i].Y);
      EXPECT_EQ(written[i].W, blinking[i].W);
      EXPECT_EQ(written[i].H, blinking[i].H);
    }
    EXPECT_TRUE(output == drawnWhole(now));

    Write(12, 10, "changed", 14, false);
    ASSERT_TRUE(host::PictureChanged(shown, now));
    EXPECT_FALSE(host::UpdatePicture(shown, now, out).empty());
    EXPECT_TRUE(output == drawnWhole(now));

    // A phase drawn once is copied back at the later steps, until the
    // blinking text changes.
    for (const char* text : {"", "Thank YOU"}) {
      if (*text) Write(4, 9, text, 4, true);
      for (int step = 0; step < 4; ++step) {
        now += 267;
        host::UpdatePicture(shown, now, out);
        EXPECT_TRUE(output == drawnWhole(now)) << "step " << step << " after \"" << text << "\"";
      }
    }

    host::Video().GraphicsMode = true;
    ++host::Video().Version;
    host::UpdatePicture(shown, now, out);
    EXPECT_TRUE(output == drawnWhole(now));
    EXPECT_FALSE(host::PictureChanged(shown, now + 267)) << "graphics do not blink";
    host::Video().Pixel[300][200] = 15;
    ++host::Video().Version;
    written = host::UpdatePicture(shown, now, out);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_LT(written[0].W, fit.W / 10) << "only round the changed pixel";
    EXPECT_TRUE(output == drawnWhole(now));
  }
}

// An output that keeps both phases itself (the X11 window's pixmaps) steps
// the blink without the kept picture following, once both phases are kept
// here too; whoever reads the picture, and the next comparison, find it
// brought to the phase on the screen.
TEST_F(PartialRedraw, AnOutputKeepingBothPhasesStepsTheBlinkWithoutThePicture) {
  std::vector<PixelRect> blinking;
  for (int row = 0; row < host::TextRows; ++row)
    if (const PixelRect a = host::BlinkingArea(row); !a.Empty()) blinking.push_back(a);
  host::ShownPicture shown;
  unsigned now = 10;
  EXPECT_FALSE(host::StepBlinkAlone(shown, now)) << "nothing shown yet";
  EXPECT_TRUE(host::UpdateShown(shown, now).All);
  EXPECT_FALSE(host::StepBlinkAlone(shown, now + 100)) << "within the step";
  for (int step = 0; step < 2; ++step) {  // each phase drawn once, here
    now += 267;
    EXPECT_FALSE(host::StepBlinkAlone(shown, now)) << "step " << step << ": a phase not kept yet";
    EXPECT_EQ(host::UpdateShown(shown, now).Areas.size(), blinking.size());
    EXPECT_TRUE(shown.Rgb == Whole(now)) << "step " << step;
  }
  const std::vector<uint32_t> before = shown.Rgb;
  now += 267;
  ASSERT_TRUE(host::StepBlinkAlone(shown, now));
  EXPECT_FALSE(host::PictureChanged(shown, now)) << "the step is noted as shown";
  EXPECT_TRUE(shown.Rgb == before) << "the picture is left in the other phase";
  ASSERT_FALSE(before == Whole(now));
  host::CatchUpBlinks(shown);
  EXPECT_TRUE(shown.Rgb == Whole(now));

  // Left behind again, then text changes elsewhere within the step: only
  // its row is found changed, so the comparison began from the screen.
  now += 267;
  ASSERT_TRUE(host::StepBlinkAlone(shown, now));
  Write(12, 10, "changed", 14, false);
  EXPECT_FALSE(host::StepBlinkAlone(shown, now + 267)) << "not the blink alone";
  const host::ShownChange change = host::UpdateShown(shown, now);
  ASSERT_EQ(change.Areas.size(), 1u);
  const int row12 = blinking[0].Y + 8 * 16;  // text row 4's top, and 8 rows below
  EXPECT_TRUE(change.Areas[0].Y >= row12 && change.Areas[0].Y + change.Areas[0].H <= row12 + 16)
      << "text row 12 alone, not " << change.Areas[0].Y << " + " << change.Areas[0].H;
  EXPECT_TRUE(shown.Rgb == Whole(now));
  host::Video().GraphicsMode = true;
  ++host::Video().Version;
  host::UpdateShown(shown, now);
  EXPECT_FALSE(host::StepBlinkAlone(shown, now + 267)) << "graphics do not blink";
}

}  // namespace

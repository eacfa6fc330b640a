// The game screen as the player sees it, through the script tool.
#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace {

TEST(GameScreen, FreshTwelveByTwelveGame) {
  const std::string png = TestPath("fresh_game.png");
  std::remove(png.c_str());
  ASSERT_EQ(RunQuorvelScript("fresh_game", AnswerNoToInstructions + "wait 50\nclick 320 450\nwait 200\nshot " + png + "\n"), 0);
  Shot s;
  ASSERT_TRUE(ReadShot(png, s));

  // Board: blue margin in a red frame, grey grid square 36..432 with red
  // lines every 36 pixels, black shadow right of and below it.
  EXPECT_EQ(s.At(15, 15), Blue);
  EXPECT_EQ(s.At(460, 240), Blue);
  EXPECT_EQ(s.At(0, 240), Red);
  EXPECT_EQ(s.At(240, 479), Red);
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(s.At(36 * k, 50), Red) << k;
    EXPECT_EQ(s.At(50, 36 * k), Red) << k;
  }
  EXPECT_EQ(s.At(36 + 18, 36 + 18), Grey);
  EXPECT_EQ(s.At(414, 414), Grey);
  EXPECT_EQ(CountIn(s, {433, 39, 437, 437}, Black), 5 * 399);
  EXPECT_EQ(CountIn(s, {39, 433, 437, 437}, Black), 399 * 5);
  EXPECT_EQ(s.At(438, 200), Blue);

  // The red divider and the right-hand panel.
  for (int y : {5, 130, 300, 430}) EXPECT_EQ(s.At(480, y), Red) << y;
  EXPECT_GT(CountIn(s, {490, 0, 630, 33}, Red), 100) << "the logo's VGA";
  EXPECT_GT(CountIn(s, {490, 35, 630, 78}, Red), 100) << "the logo's Quorvel";
  EXPECT_GT(CountIn(s, {485, 85, 635, 115}, Blue), 30) << "the credit lines";
  EXPECT_EQ(s.At(636, 3), Grey);

  // Eight buttons in the available look: light blue faces with black
  // captions over black shadows.
  const int refs[8][2] = {{490, 140}, {490, 193}, {490, 246}, {490, 299},
                          {570, 140}, {570, 193}, {570, 246}, {570, 299}};
  for (const auto& r : refs) {
    const int x = r[0], y = r[1];
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    EXPECT_EQ(s.At(x + 6, y + 3), LightBlue);
    EXPECT_EQ(s.At(x + 54, y + 26), LightBlue);
    EXPECT_EQ(s.At(x + 58, y + 30), Black);
    EXPECT_EQ(s.At(x + 12, y + 31), Black);
    EXPECT_EQ(s.At(x + 3, y + 20), Grey);
    EXPECT_EQ(s.At(x + 8, y + 31), Grey);
    EXPECT_GT(CountIn(s, {x + 6, y + 3, x + 54, y + 26}, Black), 20) << "caption";
  }

  // Pairs lost caption in blue, no discs yet; the green turn box.
  EXPECT_GT(CountIn(s, {485, 340, 635, 365}, Blue), 50);
  EXPECT_EQ(CountIn(s, {485, 370, 635, 436}, Green), 0);
  EXPECT_EQ(s.At(484, 475), Green);
  EXPECT_EQ(s.At(636, 448), Green);
  EXPECT_EQ(s.At(560, 443), Red);
  EXPECT_EQ(s.At(639, 460), Red);
  EXPECT_GT(CountIn(s, {485, 447, 635, 476}, Red), 50) << "Green's Turn";
}

}  // namespace

// The panel widgets: boxes, command buttons, message box, status displays.
#include <gtest/gtest.h>

#include <vector>

#include "position/board.h"
#include "tests/test_support.h"
#include "ui/layout.h"
#include "ui/widgets.h"

namespace {

// Gives each test a screen filled with colour 7, so a pixel still reading 7 was left alone or
// painted in the panel's own grey.
class Widgets : public ::testing::Test {
 protected:
  void SetUp() override {
    StartTestGraphics();
    SetFillStyle(SolidFill, 7);
    Bar(0, 0, 639, 479);  // the panel's grey surface
    // These counters are globals and would carry over from one test to the next.
    GreenPairsLost = YellowPairsLost = 0;
  }
};

TEST_F(Widgets, CommandButtonLooks) {
  struct Look {
    int Caption, Shadow;
  } looks[] = {{0, 0}, {7, 0}, {15, 7}};
  for (const Look& look : looks) {
    // Repaints the panel so that the previous look's shadow and caption cannot satisfy the checks.
    SetUp();
    DrawCommandButton(490, 140, "Quit", look.Caption, look.Shadow);
    SCOPED_TRACE(look.Caption);
    // Face 495..545 x 142..167 in light blue, shadow to 550 x 172.
    EXPECT_EQ(PixelAt(496, 143), 9);
    EXPECT_EQ(PixelAt(544, 166), 9);
    EXPECT_EQ(PixelAt(549, 171), look.Shadow);
    EXPECT_EQ(PixelAt(501, 171), look.Shadow);
    // The shadow is the face moved 5 right and 5 down, so it starts at x 500; 499 is still panel.
    EXPECT_EQ(PixelAt(499, 171), 7);
    EXPECT_EQ(PixelAt(551, 160), 7);
    // The caption is drawn in its colour on the face only.
    const int caption = Count(496, 143, 544, 166, look.Caption);
    EXPECT_GT(caption, 20);
    // The sampled area is 49 x 24 = 1176 pixels, and each must be face or caption, with no third
    // colour.
    EXPECT_EQ(Count(496, 143, 544, 166, 9) + caption, 49 * 24);
  }
}

TEST_F(Widgets, CommandPanelDrawsAllEightButtonsInOneLook) {
  DrawCommandPanel(0, 0);
  for (const CommandButton& b : CommandButtons) {
    SCOPED_TRACE(b.Caption);
    // The offsets are those of the single button test: 496 - 490 = 6 and 143 - 140 = 3 for the
    // face, 59 and 31 for the shadow.
    EXPECT_EQ(PixelAt(b.X + 6, b.Y + 3), 9);
    EXPECT_EQ(PixelAt(b.X + 59, b.Y + 31), 0);
    EXPECT_GT(Count(b.X + 6, b.Y + 3, b.X + 54, b.Y + 26, 0), 20);
  }
  const std::string order[8] = {"Quit", "Back", "Help", "Instr", "New", "Setup", "Demo", "About"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(CommandButtons[i].Caption, order[i]);
}

TEST_F(Widgets, BoxHasCyanFaceAndSevenPixelShadow) {
  DrawBox(60, 100, "Yes", 0, 1);
  EXPECT_EQ(PixelAt(61, 101), 3);
  EXPECT_EQ(PixelAt(119, 129), 3);
  EXPECT_EQ(PixelAt(126, 136), 1);
  EXPECT_EQ(PixelAt(68, 136), 1);
  // Moving the face's left side at 60 by seven puts the shadow's at 67, so 66 must stay panel
  // while 68 is shadow.
  EXPECT_EQ(PixelAt(66, 136), 7);
  EXPECT_EQ(PixelAt(128, 120), 7);
  EXPECT_GT(Count(61, 101, 119, 129, 0), 20);
}

TEST_F(Widgets, MessageBoxClearsAndWritesInRedWithThePrompt) {
  ClearMessageBox(7);
  // Both ends count: 637 - 483 + 1 = 155 columns and 437 - 249 + 1 = 189 rows.
  EXPECT_EQ(Count(483, 249, 637, 437, 7), 155 * 189);
  EXPECT_EQ(PixelAt(480, 300), 4);  // the divider
  ShowMessage("Green", "Wins!", 3);
  EXPECT_GT(Count(483, 260, 637, 295, 4), 50);
  EXPECT_GT(Count(483, 300, 637, 335, 4), 50);
  EXPECT_GT(Count(483, 360, 637, 375, 4), 30);
  EXPECT_GT(Count(483, 380, 637, 395, 4), 30);
  // The gap between the message lines and the prompt stays free of red.
  EXPECT_EQ(Count(483, 340, 637, 355, 4), 0);

  // A line longer than 40 characters shows its first 40 only.
  const std::string forty(40, 'i'), longer = forty + "WWWWW";
  ClearMessageBox(7);
  SetTextStyle(SmallFont, HorizDir, 1);
  ShowMessage(longer, "", 1);
  // Taken across the whole screen width, so text running out of the message box would be noticed
  // too.
  const auto cut = Area(0, 255, 639, 290);
  ClearMessageBox(7);
  ShowMessage(forty, "", 1);
  EXPECT_EQ(Area(0, 255, 639, 290), cut);
}

TEST_F(Widgets, PairsLostDiscsRunOffTheRightEdge) {
  ClearMessageBox(7);
  GreenPairsLost = 7;
  YellowPairsLost = 2;
  ShowPairsLost();
  EXPECT_GT(Count(483, 340, 637, 360, 1), 50) << "Pairs Lost";
  for (int k = 1; k <= 6; ++k) {
    // Discs stand 23 apart: the sixth is centred at 520 + 115 = 635, and a seventh would be at
    // 658, beyond the last column, 639.
    const int x = 520 + 23 * (k - 1);
    EXPECT_EQ(PixelAt(std::min(x, 639), 392), 2) << k;
  }
  EXPECT_EQ(PixelAt(625, 392), 0);  // the outline between the 5th and 6th disc
  EXPECT_EQ(PixelAt(520, 422), 14);
  EXPECT_EQ(PixelAt(543, 422), 14);
  // Two yellow pairs fill the first two places; the third must still be grey.
  EXPECT_EQ(PixelAt(566, 422), 7);
  EXPECT_EQ(PixelAt(520, 395 + 10), 0);  // black outline at the bottom
}

TEST_F(Widgets, TurnBoxForEveryCode) {
  struct Case {
    char Code;
    int Fill;
    // Whether the box carries red text; a space or an unknown code leaves it grey and without any.
    bool Text;
  } cases[] = {{'X', 2, true}, {'O', 14, true}, {'H', 7, true}, {'D', 7, true}, {' ', 7, false}, {'?', 7, false}};
  for (const Case& c : cases) {
    SetUp();
    ShowTurn(c.Code);
    SCOPED_TRACE(c.Code);
    EXPECT_EQ(PixelAt(484, 476), c.Fill);
    EXPECT_EQ(PixelAt(635, 446), c.Fill);
    EXPECT_EQ(PixelAt(480, 460), 4);
    EXPECT_EQ(PixelAt(639, 460), 4);
    EXPECT_EQ(PixelAt(560, 444), 4);
    // The area lies inside the red frame, so only lettering is counted. Comparing with the flag
    // checks both that text appears and that it stays away.
    EXPECT_EQ(Count(484, 447, 635, 475, 4) > 40, c.Text);
  }
  // Different codes write different texts.
  SetUp();
  ShowTurn('H');
  const auto handicap = Area(484, 447, 635, 475);
  ShowTurn('D');
  EXPECT_NE(Area(484, 447, 635, 475), handicap);
}

}  // namespace

// The keyboard's pointer shared by the hosts: where an arrow leads among
// the places a wait publishes, and which key presses which button.
#include <gtest/gtest.h>

#include "host/common/answers.h"
#include "host/common/key_pointer.h"

namespace {

struct StepCase {
  const char* What;
  host::PointerKey Arrow;
  int X, Y;
  bool Found;
  int ToX, ToY;
};

// A 12 x 12 board (pitch 36), two command buttons beside it, and a Yes/No
// pair below nothing else.
TEST(KeyPointer, AnArrowGoesToTheNextPlaceInItsDirection) {
  const host::AnswerZone zones[] = {{485, 130, 559, 180}, {485, 184, 560, 233}};
  host::SetAnswerZones(zones, 2);
  host::SetAnswerGrid(36, 12);
  const StepCase cases[] = {
      {"one point a press, not the diagonal", host::PointerKey::Right, 216, 216, true, 252, 216},
      {"up the column", host::PointerKey::Up, 216, 216, true, 216, 180},
      {"a pixel off its point: still the next one", host::PointerKey::Left, 218, 215, true, 180, 216},
      {"off the board's right edge to the nearest button", host::PointerKey::Right, 432, 216, true, 522, 208},
      {"from a button back to the board's nearest point", host::PointerKey::Left, 522, 155, true, 432, 144},
      {"down the panel", host::PointerKey::Down, 522, 155, true, 522, 208},
      {"nothing beyond the last point", host::PointerKey::Down, 36, 432, false, 0, 0},
      {"nothing left of the first", host::PointerKey::Left, 36, 36, false, 0, 0},
      {"from nowhere to the nearest ahead", host::PointerKey::Down, 0, 0, true, 36, 36},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.What);
    int x = -1, y = -1;
    EXPECT_EQ(host::NextAnswerPlace(c.Arrow, c.X, c.Y, x, y), c.Found);
    if (c.Found) {
      EXPECT_EQ(x, c.ToX);
      EXPECT_EQ(y, c.ToY);
    }
  }
  // A wait with no places of its own: the arrows go nowhere.
  host::SetAnswers({});
  int x, y;
  EXPECT_FALSE(host::NextAnswerPlace(host::PointerKey::Right, 0, 0, x, y));
}

TEST(KeyPointer, EnterSpaceAndEscapeHoldTheButtonsWhileHeld) {
  host::SetAnswers({});
  host::KeyPointer keys;
  host::PointerState p;
  p.X = 100;
  p.Y = 50;
  using host::PointerKey;
  host::PointerKeyChange(keys, p, PointerKey::Enter, true, false, 10);
  EXPECT_TRUE(p.Down[0]);
  ASSERT_EQ(p.UnreadCount, 1);
  EXPECT_EQ(p.Unread[0].X, 100);
  // Its own repeat, and Space beside it, are no second press; the button
  // stays down until the last of them is let go.
  host::PointerKeyChange(keys, p, PointerKey::Enter, true, true, 40);
  host::PointerKeyChange(keys, p, PointerKey::Space, true, false, 50);
  EXPECT_EQ(p.UnreadCount, 1);
  host::PointerKeyChange(keys, p, PointerKey::Enter, false, false, 60);
  EXPECT_TRUE(p.Down[0]);
  host::PointerKeyChange(keys, p, PointerKey::Space, false, false, 70);
  EXPECT_FALSE(p.Down[0]);
  // A repeat with no press before it (the key held as the window came) is
  // none either; a key let go that held nothing changes nothing.
  host::PointerKeyChange(keys, p, PointerKey::Space, true, true, 80);
  host::PointerKeyChange(keys, p, PointerKey::Enter, false, false, 90);
  EXPECT_FALSE(p.Down[0]);
  EXPECT_EQ(p.UnreadCount, 1);

  host::PointerKeyChange(keys, p, PointerKey::Escape, true, false, 100);
  EXPECT_TRUE(p.Down[1]);
  EXPECT_TRUE(p.Latched[1]);
  // The keyboard lost: every button let go.
  host::PointerKeyChange(keys, p, PointerKey::Enter, true, false, 110);
  host::ReleasePointerKeys(keys, p, 120);
  EXPECT_FALSE(p.Down[0]);
  EXPECT_FALSE(p.Down[1]);
}

TEST(KeyPointer, EachHostNamesTheSameKeys) {
  using host::PointerKey;
  EXPECT_EQ(host::PointerKeyOfScript("enter"), PointerKey::Enter);
  EXPECT_EQ(host::PointerKeyOfScript("Enter"), PointerKey::Count);
  EXPECT_EQ(host::PointerKeyOfScancode(88), PointerKey::Enter);  // the keypad's Enter
  EXPECT_EQ(host::PointerKeyOfScancode(82), PointerKey::Up);
  EXPECT_EQ(host::PointerKeyOfScancode(0), PointerKey::Count);
  EXPECT_EQ(host::PointerKeyOfScancode(4), PointerKey::Count);  // A
  EXPECT_STREQ(host::PointerKeyPageNames(), "ArrowLeft ArrowRight ArrowUp ArrowDown Enter Space Escape ");
}

}  // namespace

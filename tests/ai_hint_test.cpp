// The hint: the point each level would play, with the board left exactly as
// it was, so that the player's own move finds what the screen shows.
#include <gtest/gtest.h>

#include <cstring>

#include "ai/hint.h"
#include "rules/move_check.h"
#include "tests/ai_support.h"
#include "tests/test_support.h"

namespace {

TEST(Hint, EachLevelNamesAnAcceptablePointAndLeavesTheBoardAsItWas) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    FreshBoard(12);
    // Green with an open four to finish: every level's choice must be the
    // five, at (6, 3) or (6, 8).
    for (int col = 4; col <= 7; ++col) Board(6, col).Kind = GreenStone;
    Board(7, 5).Kind = YellowStone;
    Board(8, 5).Kind = YellowStone;
    Board(4, 4).Number = 77;  // written by no scan: must survive
    const BoardArray before = Board;
    int16_t row = 0, col = 0;
    ASSERT_TRUE(HintPoint(YellowStone, GreenStone, static_cast<int16_t>(level), true, false, row, col));
    EXPECT_EQ(std::memcmp(&before, &Board, sizeof Board), 0) << "the board was changed";
    EXPECT_EQ(row, 6);
    EXPECT_TRUE(col == 3 || col == 8) << col;
  }
}

TEST(Hint, NoneWhereNoPointIsAcceptable) {
  FreshBoard(9);
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c) Board(r, c).Kind = GreenInFilling(r, c) ? GreenStone : YellowStone;
  for (int level = 1; level <= 4; ++level) {
    int16_t row = 5, col = 5;
    EXPECT_FALSE(HintPoint(YellowStone, GreenStone, static_cast<int16_t>(level), true, false, row, col));
  }
}

}  // namespace

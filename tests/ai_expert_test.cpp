// The Expert level: its own board against the rules layer on random
// positions (the move check, the captures, make and unmake), and small
// positions where Hard's one-move choice loses or wastes the move and
// Expert's search finds the move that holds or wins.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ai/computer_move.h"
#include "ai/expert.h"
#include "ai/expert_board.h"
#include "host/script/script_host.h"
#include "position/board.h"
#include "rules/captures.h"
#include "rules/fork.h"
#include "rules/move_check.h"
#include "tests/ai_support.h"
#include "tests/test_support.h"

namespace {

using expert::Index;
using expert::Position;

int SideOf(char colour) { return colour == GreenStone ? 0 : 1; }
char Other(char colour) { return colour == GreenStone ? YellowStone : GreenStone; }

// Every field the search reads, from a fresh load of the same board.
void ExpectSameState(const Position& a, const Position& b) {
  ASSERT_EQ(a.Hash, b.Hash);
  ASSERT_EQ(a.LineScore, b.LineScore);
  ASSERT_EQ(a.Stones, b.Stones);
  for (int s = 0; s < 2; ++s) {
    ASSERT_EQ(a.Pairs[s], b.Pairs[s]);
    ASSERT_EQ(a.Threes[s].Count, b.Threes[s].Count);
    ASSERT_EQ(a.Fours[s].Count, b.Fours[s].Count);
    ASSERT_EQ(a.CapturePoints[s].Count, b.CapturePoints[s].Count);
  }
  for (int i = 0; i < expert::CellCount; ++i) {
    ASSERT_EQ(a.Cells[i], b.Cells[i]) << i;
    ASSERT_EQ(a.Near[i], b.Near[i]) << i;
    ASSERT_EQ(a.CaptureCount[0][i], b.CaptureCount[0][i]) << i;
    ASSERT_EQ(a.CaptureCount[1][i], b.CaptureCount[1][i]) << i;
  }
}

class ExpertBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    StartTestGraphics();
    script::Reset(0);
    BeepsOn = false;
  }
  void TearDown() override {
    BeepsOn = true;
    Searching = false;
  }
};

// On random boards of each size and density, for both colours at every
// vacant point: the fork, the five and the pairs taken as CheckMove and
// CapturePairs find them, and the board after Make as the rules leave
// it; Unmake gives back the position it started from.
TEST_F(ExpertBoard, MovesFollowTheRulesLayer) {
  std::mt19937 random(2024);
  static Position before, after, fresh;
  int forks = 0, fives = 0, captures = 0;
  for (int trial = 0; trial < 36; ++trial) {
    const int size = trial % 3 == 0 ? 9 : trial % 3 == 1 ? 12 : 19;
    const bool forksLegal = trial % 4 == 3;
    FreshBoard(size);
    const unsigned share = 20 + random() % 60;
    for (int r = 1; r <= size; ++r)
      for (int c = 1; c <= size; ++c) {
        const unsigned u = random() % 100;
        if (u < share) Board(r, c).Kind = u % 2 ? GreenStone : YellowStone;
      }
    GreenPairsLost = static_cast<int16_t>(random() % 5);
    YellowPairsLost = static_cast<int16_t>(random() % 5);
    const BoardArray start = Board;
    const int16_t greenLost = GreenPairsLost, yellowLost = YellowPairsLost;
    before.LoadGame(true, forksLegal);
    for (int r = 1; r <= size; ++r)
      for (int c = 1; c <= size; ++c) {
        if (start(r, c).Kind != EmptyPoint) continue;
        for (char colour : {GreenStone, YellowStone}) {
          SCOPED_TRACE("trial " + std::to_string(trial) + " at " + std::to_string(r) + "," + std::to_string(c) +
                       " for " + colour);
          const int side = SideOf(colour), at = Index(r, c);
          Board = start;
          GreenPairsLost = greenLost;
          YellowPairsLost = yellowLost;
          Board(r, c).Kind = colour;
          bool won = false, illegal = false, tied = false;
          Searching = true;
          CheckMove(won, illegal, tied, static_cast<int16_t>(r), static_cast<int16_t>(c), colour, Other(colour),
                    false);
          Searching = false;
          ASSERT_EQ(before.MakesFork(at, side), illegal);
          ASSERT_EQ(before.Refused(at, side), illegal && !forksLegal);
          forks += illegal;
          if (!illegal) {
            ASSERT_EQ(before.MakesFive(at, side), won);
            fives += won;
          }
          Board(r, c).Kind = colour;
          int16_t taken = 0;
          CapturePairs(colour, Other(colour), static_cast<int16_t>(r), static_cast<int16_t>(c), taken, true);
          ASSERT_EQ(before.Captures(at, side), taken);
          captures += taken > 0;
          (colour == GreenStone ? YellowPairsLost : GreenPairsLost) += taken;

          after = before;
          after.SetToMove(side);
          expert::Undo undo;
          after.Make(at, undo);
          fresh.LoadGame(true, forksLegal);
          fresh.SetToMove(1 - side);
          ExpectSameState(after, fresh);
          after.Unmake(undo);
          after.SetToMove(before.ToMove);
          ExpectSameState(after, before);
        }
      }
    Board = start;
  }
  // Each outcome well represented.
  EXPECT_GT(forks, 200);
  EXPECT_GT(fives, 50);
  EXPECT_GT(captures, 200);
}

// A position for the side to move, Yellow: rows from row 1, column 1 of a
// 19 x 19 board, X Green, O Yellow, '.' vacant; the moves that hold or
// win, as "row,col".
struct TacticCase {
  const char* Name;
  bool PairCaptures, ForksLegal;
  int GreenPairsLost, YellowPairsLost;
  std::vector<std::string> Rows;
  std::set<std::pair<int, int>> Right;
};

void LayCase(const TacticCase& c) {
  FreshBoard(19);
  for (size_t r = 0; r < c.Rows.size(); ++r)
    for (size_t k = 0; k < c.Rows[r].size(); ++k) {
      const char ch = c.Rows[r][k];
      if (ch == 'X') Board(static_cast<int>(r) + 1, static_cast<int>(k) + 1).Kind = GreenStone;
      if (ch == 'O') Board(static_cast<int>(r) + 1, static_cast<int>(k) + 1).Kind = YellowStone;
    }
  GreenPairsLost = static_cast<int16_t>(c.GreenPairsLost);
  YellowPairsLost = static_cast<int16_t>(c.YellowPairsLost);
}

const TacticCase TacticCases[] = {
    // Taking the pair at (8,8) opens Yellow's five there and brings its
    // pairs to four, with the fifth pair waiting at (14,13): Green cannot
    // stop both. Hard blocks Green's open three instead.
    {"a capture that opens a five",
     true,
     false,
     3,
     0,
     {"", "", "..............X", "..............X", "..............X", "", ".......O", "..XOOOOX", ".......X", "",
      "", "", "", ".........OXX"},
     {{10, 8}}},
    // Green's four ends on (7,14), an illegal fork for Yellow: only taking
    // the pair at (7,11) breaks it, and Green may not put the stone back
    // (an illegal fork of its own). Hard makes its own four.
    {"a four that must be blocked now",
     true,
     false,
     0,
     0,
     {"", "", "", "", "............X", "..........OX", "........OXXXX", "..........X..OO", ".............O.O",
      "", "", "", "", "", "..OOO"},
     {{9, 11}}},
    // Green has taken four pairs and brackets a fifth: Yellow must close
    // (10,8) before anything else. Hard makes an open four.
    {"a pair that must not be left open",
     true,
     false,
     0,
     4,
     {"", "", ".OOO", "", "", "", "", "", "", "....XOO", "", "...........X", "............X"},
     {{10, 8}}},
    // Green's four would end on (12,10), the corner of an illegal fork:
    // no threat. Hard blocks it; Expert makes its open four.
    {"the fork ban turns a winning line illegal",
     false,
     false,
     0,
     0,
     {"", "", "..OOO", "", "", "", "", "", "", ".........X.X", ".........XX", "....OXXXX"},
     {{3, 2}, {3, 6}}},
};

class ExpertTactics : public ::testing::Test {
 protected:
  void SetUp() override {
    StartTestGraphics();
    BeepsOn = false;
  }
  void TearDown() override { BeepsOn = true; }
};

// Hard's move and Expert's, each from the same position, over several
// seeds of the random draw.
TEST_F(ExpertTactics, HardMissesWhatTheSearchFinds) {
  for (const TacticCase& c : TacticCases) {
    SCOPED_TRACE(c.Name);
    for (uint64_t clock : {11u, 222u, 3333u}) {
      for (int level : {3, 4}) {
        LayCase(c);
        script::Reset(clock);
        std::string error;
        ASSERT_TRUE(script::LoadText("wait 20000\n", error)) << error;
        script::SetEnding(script::Ending::Throw);
        bool won = false, illegal = false, tied = false, music = false;
        int16_t row = 0, col = 0;
        ComputerMove(won, illegal, tied, music, GreenStone, YellowStone, row, col, false,
                     static_cast<int16_t>(level), c.PairCaptures, c.ForksLegal);
        ASSERT_FALSE(illegal);
        const bool right = c.Right.count({row, col}) > 0;
        if (level == 3) EXPECT_FALSE(right) << "Hard found " << row << "," << col;
        else EXPECT_TRUE(right) << "Expert played " << row << "," << col << ", depth " << ExpertLast.Depth;
      }
    }
  }
}

}  // namespace

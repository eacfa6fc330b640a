// The Easy evaluator: the score of each of its rules, in every direction
// and for either colour, with captures on and off, and the way the rules
// of different directions combine.
#include <gtest/gtest.h>

#include <string>

#include "ai/evaluators.h"
#include "position/board.h"
#include "tests/ai_support.h"

namespace {


// One line through P, written like the rules ("M P M M M"); cells not
// written are vacant.
struct LineCase {
  const char* Line;
  int CapturesOn, CapturesOff;
};

const LineCase LineCases[] = {
    {"P", 0, 0},
    {"P _ M", 0, 0},
    {"P _ T", 0, 0},
    {"P M", 2, 2},
    {"P M T", 99, 2},
    {"T P M T", 99, 2},  // excluded whatever lies at -1
    {"P M T T", 99, 2},
    {"P M M", 8, 8},
    {"P M _ M", 2, 2},
    {"P M M T", 21, 8},
    {"P M M M", 13, 13},
    {"P M M M T", 13, 13},
    {"P M M M M", 60, 60},
    {"P M M M M M", 60, 60},  // the six is not seen
    {"M P M M M", 13, 13},    // nor the five through P
    {"M P M", 2, 2},
    {"T P M", 2, 2},
    {"P T", 1, 1},
    {"P T M", 1, 1},
    {"P T T", 5, 5},
    {"P T T M", 50, 5},
    {"P T T T", 25, 25},
    {"P T T T M", 25, 25},
    {"P T T T T", 55, 55},
    {"P T T T T T", 55, 55},
    {"T T P M", 5, 5},
    {"M M P T T", 8, 8},
    {"T T T P M M M", 25, 25},
};

// Lays the line with its P on (10, 10) of a 19 x 19 board, running
// towards the given step.
void LayLineAtCentre(const char* line, int dr, int dc, char own, char opponent) {
  FreshBoard(19);
  LayLine(line, 10, 10, dr, dc, own, opponent);
}

TEST(EasyEvaluator, EachRuleInEveryDirection) {
  for (const LineCase& c : LineCases)
    for (const auto& step : ScanSteps)
      for (char own : {'X', 'O'})
        for (bool captures : {true, false}) {
          const char opponent = own == 'X' ? 'O' : 'X';
          LayLineAtCentre(c.Line, step[0], step[1], own, opponent);
          EvaluateEasy(10, 10, opponent, own, captures);
          EXPECT_EQ(Board(10, 10).Score, captures ? c.CapturesOn : c.CapturesOff)
              << c.Line << " towards (" << step[0] << ", " << step[1] << "), own " << own
              << (captures ? ", captures" : ", no captures");
        }
}

// Small positions, several lines through P: '.' vacant, 'M' own, 'T'
// opponent, the first row and column at Top, Left.
struct GridCase {
  const char* Name;
  int Top, Left;
  const char* Rows[7];
  int CapturesOn, CapturesOff;
};

const GridCase GridCases[] = {
    {"stones only two away", 5, 5, {"M.T.M", ".....", "T.P.M", ".....", "M.M.T"}, 0, 0},
    {"exclusion towards N survives the five towards E", 5, 5, {"T....", "M....", "PMMMM"}, 99, 60},
    {"five towards NW, exclusion towards SE",
     5,
     5,
     {"M......", ".M.....", "..M....", "...M...", "....P..", ".....M.", "......T"},
     99,
     60},
    {"exclusion towards W, three towards S", 5, 5, {"TMP", "..M", "..M", "..M"}, 99, 13},
    {"the best direction counts", 5, 5, {"M", "M", "M", "P", "T", "T", "T"}, 25, 25},
    {"a capture and an own pair", 5, 5, {"PTTM", "M...", "M..."}, 50, 8},
    {"blocking five outranks a capture", 5, 5, {"TTTTPTTM"}, 55, 55},
    {"the edge is no opponent stone", 1, 1, {"MP"}, 2, 2},
    {"the edge is no own stone", 1, 1, {"TTP"}, 5, 5},
    {"corner", 1, 1, {"P..", ".M.", "..T"}, 99, 2},
};

TEST(EasyEvaluator, DirectionsCombine) {
  for (const GridCase& c : GridCases)
    for (bool captures : {true, false}) {
      FreshBoard(19);
      int pr, pc;
      ASSERT_TRUE(LayGrid(c.Rows, c.Top, c.Left, 'O', 'X', pr, pc)) << c.Name;
      EvaluateEasy(static_cast<int16_t>(pr), static_cast<int16_t>(pc), 'X', 'O', captures);
      EXPECT_EQ(Board(pr, pc).Score, captures ? c.CapturesOn : c.CapturesOff)
          << c.Name << (captures ? ", captures" : ", no captures");
    }
}

TEST(EasyEvaluator, WritesOnlyThePointsScore) {
  FreshBoard(12);
  for (int r = BoardLow; r <= BoardHigh; ++r)
    for (int c = BoardLow; c <= BoardHigh; ++c) Board(r, c).Score = 7;
  Board(5, 6).Kind = 'O';
  Board(5, 7).Kind = 'O';
  Board(5, 8).Kind = 'X';
  const BoardArray before = Board;
  EvaluateEasy(5, 5, 'X', 'O', true);
  EXPECT_EQ(Board(5, 5).Score, 21);
  for (int r = BoardLow; r <= BoardHigh; ++r)
    for (int c = BoardLow; c <= BoardHigh; ++c) {
      if (r == 5 && c == 5) continue;
      ASSERT_EQ(Board(r, c).Score, before(r, c).Score) << r << "," << c;
      ASSERT_EQ(Board(r, c).Kind, before(r, c).Kind) << r << "," << c;
    }
}

}  // namespace

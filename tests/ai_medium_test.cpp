// The Medium evaluator: each of its nineteen rules, in every direction and
// for either colour, with captures on and off, and the order effects
// between directions (the six that overrides a five, the exclusions that
// spare a 50 and the claims that lift them).
#include <gtest/gtest.h>

#include <string>

#include "ai/computer_move.h"
#include "ai/evaluators.h"
#include "position/board.h"
#include "tests/ai_support.h"

namespace {


// One line through P, written like the rules; cells not written are
// vacant. Rule: the rule the line is for (0: no rule of its own).
struct LineCase {
  int Rule;
  const char* Line;
  int CapturesOn, CapturesOff;
};

const LineCase LineCases[] = {
    {0, "P", 0, 0},
    {0, "P _ M", 0, 0},
    {1, "P M", 2, 2},
    {2, "M P M", 8, 8},
    {3, "M _ P M", 9, 9},
    {4, "P M T", 99, 2},
    {4, "T P M T", 99, 2},
    {5, "T P M", 99, 2},
    {5, "T P M M M", 99, 13},  // rule 5 does not look at +2
    {6, "P M M", 8, 8},
    {7, "M P M M", 9, 9},
    {7, "M M P M M", 9, 9},  // nor is this five recognised
    {8, "P M M T", 21, 8},
    {9, "P M M M", 13, 13},
    {9, "M P M M M", 13, 13},  // the five through P is not recognised
    {10, "P M M M M", 60, 60},
    {10, "M P M M M M", 60, 60},  // rule 11 looks only ahead of P
    {10, "T P M M M M", 60, 60},  // rule 5 excludes, rule 10 lifts it
    {11, "P M M M M M", 0, 0},    // the set 0 comes after the claim 60
    {12, "P T", 1, 1},
    {13, "T P T", 5, 5},
    {14, "P T T", 5, 5},
    {15, "T P T T", 25, 25},
    {16, "P T T M", 50, 5},
    {17, "P T T T", 25, 25},
    {18, "T P T T T", 55, 55},
    {19, "P T T T T", 50, 25},
    {19, "P T T T T T", 50, 25},
};

// Lays the line with its P on (10, 10) of a 19 x 19 board, running
// towards the given step.
void LayLineAtCentre(const char* line, int dr, int dc, char own, char opponent) {
  FreshBoard(19);
  LayLine(line, 10, 10, dr, dc, own, opponent);
}

TEST(MediumEvaluator, EachRuleInEveryDirection) {
  for (const LineCase& c : LineCases)
    for (const auto& step : ScanSteps)
      for (char own : {'X', 'O'})
        for (bool captures : {true, false}) {
          const char opponent = own == 'X' ? 'O' : 'X';
          LayLineAtCentre(c.Line, step[0], step[1], own, opponent);
          EvaluateMedium(10, 10, opponent, own, captures);
          EXPECT_EQ(Board(10, 10).Score, captures ? c.CapturesOn : c.CapturesOff)
              << "rule " << c.Rule << ": " << c.Line << " towards (" << step[0] << ", " << step[1] << "), own " << own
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
    // W comes before E.
    {"six towards W, capture towards E", 10, 5, {"MMMMMPTTM"}, 50, 5},
    {"capture towards W, six towards E", 10, 7, {"MTTPMMMMM"}, 0, 0},
    {"five towards N, then six towards E", 6, 10, {"M.....", "M.....", "M.....", "M.....", "PMMMMM"}, 0, 0},
    {"six towards N, then five towards E", 5, 10, {"M....", "M....", "M....", "M....", "M....", "PMMMM"}, 60, 60},
    {"exclusion towards N lifted by a capture towards E", 8, 10, {"T...", "M...", "PTTM"}, 50, 5},
    {"exclusion towards N lifted by a five towards E", 8, 10, {"T....", "M....", "PMMMM"}, 60, 60},
    {"exclusion towards N kept against T P T T T towards E", 8, 9, {".T....", ".M....", "TPTTT."}, 99, 55},
    {"exclusion towards N kept against P T T T T towards E", 8, 10, {"T....", "M....", "PTTTT"}, 99, 25},
    {"five towards NW spares the point the exclusion towards N",
     6,
     6,
     {"M....", ".M...", "..M.T", "...MM", "....P"},
     60,
     60},
    {"three towards NW does not", 6, 6, {".....", ".M...", "..M.T", "...MM", "....P"}, 99, 13},
    {"capture towards N spares it the exclusion towards E", 7, 9, {".M..", ".T..", ".T..", "TPM."}, 50, 5},
    {"the edge is no opponent stone", 1, 1, {"PM"}, 2, 2},
};

TEST(MediumEvaluator, DirectionsCombine) {
  for (const GridCase& c : GridCases)
    for (char own : {'X', 'O'})
      for (bool captures : {true, false}) {
        const char opponent = own == 'X' ? 'O' : 'X';
        FreshBoard(19);
        int pr, pc;
        ASSERT_TRUE(LayGrid(c.Rows, c.Top, c.Left, own, opponent, pr, pc)) << c.Name;
        EvaluateMedium(static_cast<int16_t>(pr), static_cast<int16_t>(pc), opponent, own, captures);
        EXPECT_EQ(Board(pr, pc).Score, captures ? c.CapturesOn : c.CapturesOff)
            << c.Name << ", own " << own << (captures ? ", captures" : ", no captures");
      }
}

// Level 2 scores with Medium: in this position the two evaluators differ.
TEST(MediumEvaluator, IsTheEvaluatorOfLevelTwo) {
  FreshBoard(12);
  const char* rows[] = {"............", ".O.OO.......", "....X.......", "...OXX.O....",
                        "..O...X.....", "....OO.X....", "...X..O.....", "....X......."};
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 12; ++j)
      if (rows[i][j] != '.') Board(i + 1, j + 1).Kind = rows[i][j];
  ScoreVacantPoints('X', 'O', 0, 2, true);
  const BoardArray scored = Board;
  bool differs = false;
  for (int r = 1; r <= 12; ++r)
    for (int c = 1; c <= 12; ++c) {
      if (Board(r, c).Kind != EmptyPoint) continue;
      EvaluateMedium(static_cast<int16_t>(r), static_cast<int16_t>(c), 'X', 'O', true);
      EXPECT_EQ(scored(r, c).Score, Board(r, c).Score) << r << "," << c;
      EvaluateEasy(static_cast<int16_t>(r), static_cast<int16_t>(c), 'X', 'O', true);
      differs = differs || Board(r, c).Score != scored(r, c).Score;
    }
  EXPECT_TRUE(differs);
}

TEST(MediumEvaluator, WritesOnlyThePointsScore) {
  FreshBoard(12);
  for (int r = BoardLow; r <= BoardHigh; ++r)
    for (int c = BoardLow; c <= BoardHigh; ++c) Board(r, c).Score = 7;
  Board(5, 6).Kind = 'O';
  Board(5, 4).Kind = 'O';
  const BoardArray before = Board;
  EvaluateMedium(5, 5, 'X', 'O', true);
  EXPECT_EQ(Board(5, 5).Score, 8);
  for (int r = BoardLow; r <= BoardHigh; ++r)
    for (int c = BoardLow; c <= BoardHigh; ++c) {
      if (r == 5 && c == 5) continue;
      ASSERT_EQ(Board(r, c).Score, before(r, c).Score) << r << "," << c;
      ASSERT_EQ(Board(r, c).Kind, before(r, c).Kind) << r << "," << c;
    }
}

}  // namespace

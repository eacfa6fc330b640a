// The Medium evaluator: each of its nineteen rules, in every direction and
// for either colour, with captures on and off, and the order effects
// between directions (the six that overrides a five, the exclusions that
// spare a 50 and the claims that lift them).
#include <gtest/gtest.h>

#include "ai/computer_move.h"
#include "ai/evaluators.h"
#include "position/board.h"
#include "tests/ai_support.h"

namespace {

// Each line with the rule it is for.
const LineCase LineCases[] = {
    {"P", 0, 0},
    {"P _ M", 0, 0},
    {"P M", 2, 2},            // rule 1
    {"M P M", 8, 8},          // rule 2
    {"M _ P M", 9, 9},        // rule 3
    {"P M T", 99, 2},         // rule 4
    {"T P M T", 99, 2},       // rule 4
    {"T P M", 99, 2},         // rule 5
    {"T P M M M", 99, 13},    // rule 5, which does not look at +2
    {"P M M", 8, 8},          // rule 6
    {"M P M M", 9, 9},        // rule 7
    {"M M P M M", 9, 9},      // rule 7: nor is this five recognised
    {"P M M T", 21, 8},       // rule 8
    {"P M M M", 13, 13},      // rule 9
    {"M P M M M", 13, 13},    // rule 9: the five through P is not recognised
    {"P M M M M", 60, 60},    // rule 10
    {"M P M M M M", 60, 60},  // rule 10: rule 11 looks only ahead of P
    {"T P M M M M", 60, 60},  // rule 10: rule 5 excludes, rule 10 lifts it
    {"P M M M M M", 0, 0},    // rule 11: the set 0 comes after the claim 60
    {"P T", 1, 1},            // rule 12
    {"T P T", 5, 5},          // rule 13
    {"P T T", 5, 5},          // rule 14
    {"T P T T", 25, 25},      // rule 15
    {"P T T M", 50, 5},       // rule 16
    {"P T T T", 25, 25},      // rule 17
    {"T P T T T", 55, 55},    // rule 18
    {"P T T T T", 50, 25},    // rule 19
    {"P T T T T T", 50, 25},  // rule 19
};

TEST(MediumEvaluator, EachRuleInEveryDirection) { ExpectLineScores(MediumLevel, LineCases); }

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

TEST(MediumEvaluator, DirectionsCombine) { ExpectGridScores(MediumLevel, GridCases); }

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

}  // namespace

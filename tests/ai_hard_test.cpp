// The Hard evaluator: every shape of its window groups for the own and the
// opponent pass, the guards that keep a six from scoring as a five, the
// OffBoard edge, the capture rules, and the order effects between
// directions.
#include <gtest/gtest.h>

#include "ai/evaluators.h"
#include "position/board.h"
#include "tests/ai_support.h"

namespace {

char Other(char colour) { return colour == 'X' ? 'O' : 'X'; }

// One shape of a group, laid so that no other group can match: C the
// side's stones, D the other side's. Inset 1 puts P on the edge line with
// -1 off the board (only the forward window can match); inset 2 puts -2
// off the board (the back window, and the forward window, which the D at
// +4 stops); inset 0 is mid-board, where the D at -3 and +3 leave only the
// centred window, in both directions: a centred shape scores as much as
// its mirror image, so C _ P C C shows the 25 of C C P _ C.
struct ShapeCase {
  int Inset;
  const char* Line;
  int Own, Opponent;
};

const ShapeCase ShapeCases[] = {
    // Centred window.
    {0, "D _ _ P C C D", 10, 7},
    {0, "D C _ P C C D", 13, 25},
    {0, "D _ C P C C D", 17, 25},
    {0, "D C C P C C D", 60, 55},
    {0, "D _ _ P C _ D", 4, 1},
    {0, "D C _ P C _ D", 9, 6},
    {0, "D _ C P C _ D", 10, 7},
    {0, "D C C P C _ D", 17, 25},
    {0, "D _ _ P _ C D", 3, 2},
    {0, "D C _ P _ C D", 8, 6},
    {0, "D C C P _ C D", 13, 25},
    {0, "D _ C P _ C D", 9, 6},  // not in the group: its mirror scores
    // Back window.
    {2, "C P _ C C", 13, 20},
    {2, "C P C _ C", 15, 20},
    {2, "C P _ _ _", 3, 2},
    {2, "C P C _ _", 10, 6},
    {2, "C P C C _", 17, 25},
    {2, "C P C C C", 60, 55},
    {2, "C P _ C _", 9, 6},
    {2, "_ P _ C C D", 8, 6},
    {2, "_ P C _ C D", 8, 6},
    {2, "_ P C _ _ D", 3, 2},
    {2, "_ P _ C _ D", 3, 1},
    {2, "_ P C C _ D", 10, 6},
    {2, "_ P C C C D", 17, 25},
    {2, "C P _ _ C", 0, 0},  // not scored by the group
    {2, "_ P _ _ C D", 0, 0},
    // Split four, whatever stands at -1.
    {0, "_ C _ P C C _ _", 52, 51},
    {0, "_ C D P C C _ _", 52, 51},
    // Forward window.
    {1, "P C _ _ _", 3, 2},
    {1, "P C _ C C", 13, 20},
    {1, "P C _ C _", 9, 6},
    {1, "P C _ _ C", 8, 5},
    {1, "P C C _ _", 10, 6},
    {1, "P C C _ C", 15, 20},
    {1, "P C C C _", 52, 51},
    {1, "P C C C C", 60, 55},
    {1, "P _ C _ _", 3, 2},
    {1, "P _ C _ C", 8, 5},
    {1, "P _ C C _", 9, 6},
    {1, "P _ C C C", 13, 20},
    {1, "P _ _ C _", 0, 0},  // not scored by the group
    {1, "P _ _ _ C", 0, 0},
    {1, "P _ _ C C", 0, 0},
};

// P's row or column for a line running with this step.
int Start(int step, int inset) { return inset == 0 || step == 0 ? 10 : step > 0 ? inset : 20 - inset; }

TEST(HardEvaluator, EachWindowShapeForBothSides) {
  for (const ShapeCase& c : ShapeCases)
    for (const auto& step : ScanSteps)
      for (char own : {'X', 'O'})
        for (bool opponentPass : {false, true}) {
          FreshBoard(19);
          const int row = Start(step[0], c.Inset), col = Start(step[1], c.Inset);
          const char side = opponentPass ? Other(own) : own;
          LayLine(c.Line, row, col, step[0], step[1], side, Other(side));
          EvaluateHard(static_cast<int16_t>(row), static_cast<int16_t>(col), Other(own), own, 0, false);
          EXPECT_EQ(Board(row, col).Score, opponentPass ? c.Opponent : c.Own)
              << c.Line << (opponentPass ? " of the opponent" : " of the side to move") << " towards (" << step[0]
              << ", " << step[1] << "), own " << own;
        }
}

// Lines through P in mid-board, as they score with all groups and the
// capture rules.
const LineCase LineCases[] = {
    {"P", 0, 0},
    {"_ _ P M _ _", 4, 4},
    {"P _ M", 3, 3},
    {"P _ _ M", 0, 0},
    // Fives, and the guards that keep a six from scoring as one.
    {"M M P M M", 60, 60},
    {"P M M M M", 60, 60},
    {"M _ P M M M M", 60, 60},
    {"P M M M M M", 0, 0},
    {"M P M M M M", 0, 0},
    {"M M P M M M", 0, 0},
    {"M M M P M M", 0, 0},
    {"T T P T T", 55, 55},
    {"P T T T T", 55, 55},
    {"P T T T T T", 0, 0},
    {"T T P T T T", 12, 0},  // P T T _ towards the other side
    // Fours.
    {"P T T T _", 51, 51},
    {"T P M M M _", 52, 52},
    {"_ P M M M T", 17, 17},  // the open end lies behind P
    {"_ M _ P M M _", 52, 52},
    {"_ M T P M M _", 52, 52},
    {"_ M M P M M _", 60, 60},  // the split four with -1 own is a five
    // The capture rules.
    {"P M M T", 21, 10},
    {"P T T _", 12, 7},
    {"P T T M", 50, 7},
    {"_ P M T", 99, 3},
    {"T P M _", 99, 3},
    {"T P M M", 10, 10},  // the pair is not bracketed by a vacant point
    {"T P M T", 2, 2},
    {"M P T T M", 50, 3},
};

TEST(HardEvaluator, LinesThroughThePoint) { ExpectLineScores(HardLevel, LineCases); }

TEST(HardEvaluator, FifthCaptureNeedsExactlyFour) {
  const int expected[] = {50, 50, 50, 50, 60, 50};
  for (int captured = 0; captured <= 5; ++captured)
    for (bool captures : {true, false}) {
      FreshBoard(19);
      LayLine("P T T M", 10, 10, 0, 1, 'O', 'X');
      EvaluateHard(10, 10, 'X', 'O', static_cast<int16_t>(captured), captures);
      EXPECT_EQ(Board(10, 10).Score, captures ? expected[captured] : 7) << captured << " " << captures;
    }
}

const GridCase GridCases[] = {
    // N comes before E.
    {"exclusion towards N, then a four towards E", 8, 7, {"...M....", "...PMMM.", "...T...."}, 99, 52},
    {"four towards N, then an exclusion towards E", 7, 8, {"..M..", "..M..", "..M..", ".TPM."}, 52, 52},
    {"pair defence towards N, then an exclusion towards E", 7, 8, {"..T..", "..M..", "..M..", ".TPM."}, 21, 10},
    {"exclusion towards N, then a pair defence towards E", 9, 8, {"..M...", "..PMMT", "..T..."}, 99, 10},
    {"pair defence towards N, then _ P M T towards E", 7, 8, {"..T..", "..M..", "..M..", "..PMT"}, 21, 10},
    {"_ P M T towards N, then a pair defence towards E", 8, 8, {"..T...", "..M...", "..PMMT"}, 99, 10},
    {"a pair defence raised past 21 by a block towards NE",
     7,
     8,
     {"..T.T.", "..M.T.", "..MT..", ".TPM..", ".T...."},
     99,
     25},
    {"exclusion towards N lifted by a capture towards E", 9, 8, {"..M...", "..PTTM", "..T..."}, 50, 7},
    {"... by the fifth capture", 9, 8, {"..M...", "..PTTM", "..T..."}, 60, 7, 4},
    {"... by a five towards E", 9, 8, {"..M....", "..PMMMM", "..T...."}, 60, 60},
    {"... by stopping a five towards E", 9, 8, {"..M....", "..PTTTT", "..T...."}, 55, 55},
    {"... by a centred five", 9, 7, {"...M...", ".MMPMM.", "...T..."}, 60, 60},
    {"... by stopping a centred five", 9, 7, {"...M...", ".TTPTT.", "...T..."}, 55, 55},
    {"... by a five of the back window", 9, 7, {"..M....", ".MPMMM.", "..T...."}, 60, 60},
    {"... by stopping a five of the back window", 9, 7, {"..M....", ".TPTTT.", "..T...."}, 55, 55},
    {"capture towards N, then an exclusion towards E", 7, 8, {"..M..", "..T..", "..T..", ".TPM."}, 50, 7},
    // The edge: an OffBoard cell is neither side's stone nor vacant.
    {"one stone beside P on the first line", 1, 1, {"PM"}, 3, 3},
    {"one stone beside P on the second line", 1, 1, {".PM"}, 3, 3},
    {"one stone beside P on the third line", 1, 1, {"..PM"}, 4, 4},
    {"the edge guards a five", 1, 15, {"PMMMM"}, 60, 60},
    {"the edge guards a centred five", 1, 1, {"MMPMM"}, 60, 60},
    {"the edge guards a split four", 1, 13, {".M.PMM."}, 52, 52},
    {"the split four needs -3 vacant, not off the board", 1, 1, {"M.PMM."}, 13, 13},
};

TEST(HardEvaluator, DirectionsCombine) { ExpectGridScores(HardLevel, GridCases); }

}  // namespace

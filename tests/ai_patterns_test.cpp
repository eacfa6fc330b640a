// The shared pattern scan: the notation, the cell codes against every kind
// of cell, the four score actions with their conditions, the direction
// order and the opponent pass.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "ai/patterns.h"
#include "position/board.h"
#include "tests/ai_support.h"

namespace {

std::set<std::pair<int, CellCode>> CellsOf(const Pattern& p) {
  std::set<std::pair<int, CellCode>> cells;
  for (int i = 0; i < p.Count; ++i) cells.insert({p.Distance[i], p.Code[i]});
  return cells;
}

TEST(PatternNotation, CellsAreReadFromLowestDistanceWithPAtZero) {
  using enum CellCode;
  constexpr Pattern gap = ParsePattern("M _ P M");
  EXPECT_EQ(CellsOf(gap), (std::set<std::pair<int, CellCode>>{{-2, Own}, {-1, Vacant}, {1, Own}}));
  // The cell marked ? is not examined at all.
  constexpr Pattern split = ParsePattern("_ C ? P C C _ !C");
  EXPECT_EQ(CellsOf(split), (std::set<std::pair<int, CellCode>>{
                                {-3, Vacant}, {-2, Side}, {1, Side}, {2, Side}, {3, Vacant}, {4, NotSide}}));
  constexpr Pattern six = ParsePattern("P M M M M M");
  EXPECT_EQ(six.Count, 5);
  constexpr Pattern codes = ParsePattern("!M !T P T");
  EXPECT_EQ(CellsOf(codes), (std::set<std::pair<int, CellCode>>{{-2, NotOwn}, {-1, NotOpponent}, {1, Opponent}}));
}

TEST(PatternNotation, WindowAddsItsGroupGuards) {
  using enum CellCode;
  constexpr PatternRule centred = Window("!C ? ? P ? ? !C", "_ _ P C C", Raise(10), Raise(7));
  EXPECT_EQ(CellsOf(centred.Shape),
            (std::set<std::pair<int, CellCode>>{
                {-3, NotSide}, {-2, Vacant}, {-1, Vacant}, {1, Side}, {2, Side}, {3, NotSide}}));
  EXPECT_EQ(centred.Own.Weight, 10);
  EXPECT_EQ(centred.Opponent.Weight, 7);
}

// Each code against own, opponent, vacant and OffBoard cells, with C
// standing for either side.
TEST(PatternScan, CellCodesMatchTheirCells) {
  FreshBoard(9);
  // P = (1, 2); towards E: (1, 3) own, (1, 4) opponent, (1, 5) vacant;
  // towards W: (1, 1) own, (1, 0) OffBoard; towards N: OffBoard.
  Board(1, 3).Kind = 'X';
  Board(1, 4).Kind = 'O';
  Board(1, 1).Kind = 'X';
  struct Case {
    const char* Name;
    Pattern Shape;
    int RowStep, ColStep;
    char Side;  // what C stands for
    bool Matches;
  } cases[] = {
#define SHAPE(text) text, ParsePattern(text)
      {SHAPE("P M T _"), 0, 1, 'X', true},
      {SHAPE("P T"), 0, 1, 'X', false},
      {SHAPE("P _"), 0, 1, 'X', false},
      {SHAPE("P !M"), 0, 1, 'X', false},
      {SHAPE("P M !M !M"), 0, 1, 'X', true},
      {SHAPE("P !T !T"), 0, 1, 'X', false},
      {SHAPE("P !T ? !T"), 0, 1, 'X', true},
      {SHAPE("P C !C"), 0, 1, 'X', true},
      {SHAPE("P !C C"), 0, 1, 'O', true},
      {SHAPE("P C"), 0, 1, 'O', false},
      {SHAPE("P M !M"), 0, -1, 'X', true},
      {SHAPE("P M !T"), 0, -1, 'X', true},
      {SHAPE("P M _"), 0, -1, 'X', false},
      {SHAPE("P M T"), 0, -1, 'X', false},
      {SHAPE("P M M"), 0, -1, 'X', false},
      {SHAPE("P ? C"), 0, -1, 'X', false},
      {SHAPE("P !C"), -1, 0, 'X', true},
      {SHAPE("P !C"), -1, 0, 'O', true},
      // Behind P: towards W, distance -1 is (1, 3) and -2 is (1, 4).
      {SHAPE("M P M"), 0, -1, 'X', true},
      {SHAPE("T M P"), 0, -1, 'X', true},
      {SHAPE("T P"), 0, -1, 'X', false},
#undef SHAPE
  };
  for (const Case& c : cases)
    EXPECT_EQ(PatternMatches(c.Shape, 1, 2, c.RowStep, c.ColStep, 'X', 'O', c.Side == 'O'), c.Matches)
        << c.Name << " towards (" << c.RowStep << ", " << c.ColStep << ") with C = " << c.Side;
}

TEST(PatternScan, ActionsAndTheirConditions) {
  using enum Condition;
  struct Case {
    ScoreAction Act;
    int Before;
    int OwnCaptures;
    int After;
  } cases[] = {
      {Raise(8), 5, 0, 8},
      {Raise(8), 13, 0, 13},
      {Raise(60), 99, 0, 99},  // raise never lifts an exclusion
      {Claim(50), 21, 0, 50},
      {Claim(50), 55, 0, 55},
      {Claim(50), 99, 0, 50},
      {Claim(60), 99, 0, 60},
      {Set(0), 99, 0, 0},
      {Set(0), 60, 0, 0},
      {Set(60, FifthCapture), 50, 3, 50},
      {Set(60, FifthCapture), 50, 4, 60},
      {Set(60, FifthCapture), 50, 5, 50},
      {Exclude(), 60, 0, 99},
      {Exclude(), 0, 0, 99},
      {Exclude(ScoreBelow50), 49, 0, 99},
      {Exclude(ScoreBelow50), 50, 0, 50},
      {Exclude(ScoreBelow50), 60, 0, 60},
      {Exclude(ScoreBelow50Not21), 21, 0, 21},
      {Exclude(ScoreBelow50Not21), 20, 0, 99},
      {Exclude(ScoreBelow50Not21), 52, 0, 52},
  };
  for (const Case& c : cases) {
    int16_t score = static_cast<int16_t>(c.Before);
    ApplyAction(c.Act, score, static_cast<int16_t>(c.OwnCaptures));
    EXPECT_EQ(score, c.After) << "action " << static_cast<int>(c.Act.Kind) << " weight " << c.Act.Weight << " on "
                              << c.Before << ", captures " << c.OwnCaptures;
  }
}

// Set actions leave the value of the last direction that matched, which
// reveals the order: NW, N, NE, W, E, SW, S, SE.
TEST(PatternScan, DirectionsAreScannedInTheirOrder) {
  static constexpr PatternRule rules[] = {
      Rule("P M", When::Always, Set(1)),
      Rule("P T", When::Always, Set(2)),
  };
  static constexpr RuleStage stages[] = {{rules}};
  const int order[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
  for (int a = 0; a < 8; ++a)
    for (int b = 0; b < 8; ++b) {
      if (a == b) continue;
      FreshBoard(9);
      Board(5 + order[a][0], 5 + order[a][1]).Kind = 'X';
      Board(5 + order[b][0], 5 + order[b][1]).Kind = 'O';
      ScanPatterns(5, 5, 'O', 'X', 0, true, stages);
      EXPECT_EQ(Board(5, 5).Score, a < b ? 2 : 1) << "own towards " << a << ", opponent towards " << b;
    }
}

TEST(PatternScan, RulesGoInTableOrderAndCaptureRulesNeedCaptures) {
  // A six towards W and a capture towards E: E comes later, so the claim
  // wins; the other way round the set does.
  static constexpr PatternRule rules[] = {
      Rule("P M M M M M", When::Always, Set(0)),
      Rule("P T T M", When::Captures, Claim(50)),
      Rule("P M", When::Always, Raise(2)),
  };
  static constexpr RuleStage stages[] = {{rules}};
  struct Case {
    int SixStep, CaptureStep;
    bool Captures;
    int Score;
  } cases[] = {{-1, 1, true, 50}, {1, -1, true, 2}, {-1, 1, false, 2}, {1, -1, false, 2}};
  for (const Case& c : cases) {
    FreshBoard(19);
    for (int k = 1; k <= 5; ++k) Board(10, 10 + k * c.SixStep).Kind = 'X';
    Board(10, 10 + c.CaptureStep).Kind = 'O';
    Board(10, 10 + 2 * c.CaptureStep).Kind = 'O';
    Board(10, 10 + 3 * c.CaptureStep).Kind = 'X';
    ScanPatterns(10, 10, 'O', 'X', 0, c.Captures, stages);
    EXPECT_EQ(Board(10, 10).Score, c.Score) << c.SixStep << " " << c.Captures;
  }
}

TEST(PatternScan, OpponentPassReadsCAsTheOpponentWithItsOwnWeights) {
  static constexpr PatternRule windows[] = {
      Window("!C ? ? P ? ? !C", "_ _ P C C", Raise(10), Raise(7)),
  };
  static constexpr RuleStage own[] = {{windows, false}};
  static constexpr RuleStage opponent[] = {{windows, true}};
  struct Case {
    const char* Line;  // distances -3 .. +3 along E from (10, 10)
    int Own, Opponent;
  } cases[] = {
      {"...PXX.", 10, 0}, {"...POO.", 0, 7}, {"...PXXX", 0, 0},  // a guard holds the side's stone
      {"O..PXX.", 10, 0},                                        // the other side's stone is no guard of this one
      {".X.POO.", 0, 0},                                         // the window needs -1 and -2 vacant
  };
  for (const Case& c : cases) {
    for (int pass = 0; pass < 2; ++pass) {
      FreshBoard(19);
      for (int k = 0; k < 7; ++k)
        if (c.Line[k] == 'X' || c.Line[k] == 'O') Board(10, 7 + k).Kind = c.Line[k];
      ScanPatterns(10, 10, 'O', 'X', 0, true, pass == 0 ? std::span<const RuleStage>(own) : opponent);
      EXPECT_EQ(Board(10, 10).Score, pass == 0 ? c.Own : c.Opponent) << c.Line << " pass " << pass;
    }
  }
}

}  // namespace

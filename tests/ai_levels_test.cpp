// What the three evaluators share: each writes only the score of its point,
// and each scores as the plain walk of its tables.
#include <gtest/gtest.h>

#include <string>

#include "ai/patterns.h"
#include "position/board.h"
#include "host/random.h"
#include "tests/ai_support.h"

namespace {

char Other(char colour) { return colour == 'X' ? 'O' : 'X'; }

TEST(Evaluators, WriteOnlyThePointsScore) {
  // Yellow to move on 12 x 12, every score 7 before; rows as in LayGrid.
  const struct {
    const EvaluatorLevel* Level;
    int Top, Left;
    const char* Rows[7];
    int OwnCaptures, Score;
  } cases[] = {
      {&EasyLevel, 5, 5, {"PMMT"}, 0, 21},
      {&MediumLevel, 5, 4, {"MPM"}, 0, 8},
      {&HardLevel, 4, 4, {"T", ".PTTM", "..M", "...M", "....M"}, 4, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Level->Name);
    FreshBoard(12);
    for (int r = BoardLow; r <= BoardHigh; ++r)
      for (int col = BoardLow; col <= BoardHigh; ++col) Board(r, col).Score = 7;
    int pr, pc;
    ASSERT_TRUE(LayGrid(c.Rows, c.Top, c.Left, 'O', 'X', pr, pc));
    const BoardArray before = Board;
    c.Level->Evaluate(static_cast<int16_t>(pr), static_cast<int16_t>(pc), 'X', 'O',
                      static_cast<int16_t>(c.OwnCaptures), true);
    EXPECT_EQ(Board(pr, pc).Score, c.Score);
    for (int r = BoardLow; r <= BoardHigh; ++r)
      for (int col = BoardLow; col <= BoardHigh; ++col) {
        if (r == pr && col == pc) continue;
        ASSERT_EQ(Board(r, col).Score, before(r, col).Score) << r << "," << col;
        ASSERT_EQ(Board(r, col).Kind, before(r, col).Kind) << r << "," << col;
      }
  }
}

// The evaluators read their index; on boards of every density and size
// each must score every vacant point as the plain walk of its tables.
TEST(LevelIndex, ScoresAsThePlainWalkOfTheTables) {
  RandSeed(4711);
  int points = 0;
  for (int board = 0; board < 60; ++board) {
    const int size = board % 3 == 0 ? 9 : board % 3 == 1 ? 12 : 19;
    FreshBoard(size);
    const int stones = Random(size * size);
    for (int k = 0; k < stones; ++k) Board(1 + Random(size), 1 + Random(size)).Kind = Random(2) ? 'X' : 'O';
    for (int r = 1; r <= size; ++r)
      for (int c = 1; c <= size; ++c) {
        if (Board(r, c).Kind != EmptyPoint) continue;
        ++points;
        const char own = Random(2) ? 'X' : 'O';
        const int16_t captured = static_cast<int16_t>(Random(5));
        for (const EvaluatorLevel* level : {&EasyLevel, &MediumLevel, &HardLevel})
          for (bool captures : {true, false}) {
            ScanPatterns(static_cast<int16_t>(r), static_cast<int16_t>(c), Other(own), own, captured, captures,
                         level->Stages());
            const int16_t plain = Board(r, c).Score;
            level->Evaluate(static_cast<int16_t>(r), static_cast<int16_t>(c), Other(own), own, captured, captures);
            ASSERT_EQ(Board(r, c).Score, plain) << level->Name << " at " << r << "," << c << " on board " << board;
          }
      }
  }
  EXPECT_GT(points, 5000);
}

}  // namespace

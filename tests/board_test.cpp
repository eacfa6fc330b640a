// The position: margin, numbering, geometry by board size, tie limit.
#include <gtest/gtest.h>

#include "position/board.h"
#include "game/game_loop.h"
#include "ui/layout.h"
#include "ui/stones.h"

namespace {

// ClearBoard alone leaves even the playing points OffBoard; NumberPoints then opens the square
// from 1 to BoardSize. The pairs lost are not touched here.
void FreshBoard(int size) {
  BoardSize = static_cast<int16_t>(size);
  ClearBoard();
  NumberPoints();
}

TEST(Board, MarginIsOffBoardBeyondEveryEdge) {
  for (int size : {9, 12, 19}) {
    FreshBoard(size);
    // The loops cover the whole array, margin included, so a point opened outside the square is
    // caught as well as one left closed inside it.
    for (int r = BoardLow; r <= BoardHigh; ++r)
      for (int c = BoardLow; c <= BoardHigh; ++c) {
        const bool inside = r >= 1 && r <= size && c >= 1 && c <= size;
        ASSERT_EQ(Board(r, c).Kind, inside ? EmptyPoint : OffBoard) << size << ": " << r << "," << c;
      }
  }
  // The largest board keeps five margin cells past its far corner.
  FreshBoard(19);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(Board(19 + k, 19).Kind, OffBoard);
    EXPECT_EQ(Board(19, 19 + k).Kind, OffBoard);
    EXPECT_EQ(Board(19 + k, 19 + k).Kind, OffBoard);
    EXPECT_EQ(Board(1 - k, 1 - k).Kind, OffBoard);
  }
}

// The number is (row - 1) * size + column, so on size 12 the point (2, 1) follows the twelve of
// row 1 and gets 13.
TEST(Board, PointsAreNumberedRowMajor) {
  FreshBoard(12);
  EXPECT_EQ(Board(1, 1).Number, 1);
  EXPECT_EQ(Board(2, 1).Number, 13);
  EXPECT_EQ(Board(12, 12).Number, 144);
  FreshBoard(19);
  EXPECT_EQ(Board(19, 19).Number, 361);
  EXPECT_EQ(Board(3, 7).Number, 2 * 19 + 7);
}

TEST(Board, ClearBoardResetsScoresEverywhereAndKeepsNumbers) {
  FreshBoard(12);
  Board(5, 5).Score = 99;
  // This is a margin cell: scores must be cleared there too, not just on the points in play.
  Board(-4, 24).Score = 7;
  ClearBoard();
  EXPECT_EQ(Board(5, 5).Score, 0);
  EXPECT_EQ(Board(-4, 24).Score, 0);
  // Without NumberPoints after it, the clear leaves this point closed, while its number 53 from
  // the earlier numbering stays.
  EXPECT_EQ(Board(5, 5).Kind, OffBoard);
  EXPECT_EQ(Board(5, 5).Number, 4 * 12 + 5);
}

// The expected pitches equal 480 / (size + 1) rounded down, as 480 / 11 gives 43 for size 10. The
// limits equal 0.475 of the number of points, rounded to nearest: 81 points give 38.475 and so 38.
TEST(Board, GeometryBySize) {
  struct Row {
    int Size, Pitch, Radius, Limit;
  } rows[] = {
      {9, 48, 22, 38},  {10, 43, 20, 48}, {11, 40, 18, 57},  {12, 36, 16, 68},
      {13, 34, 15, 80}, {14, 32, 14, 93}, {15, 30, 14, 107}, {16, 28, 13, 122},
      {17, 26, 12, 137}, {18, 25, 11, 154}, {19, 24, 11, 171},
  };
  for (const Row& r : rows) {
    BoardSize = static_cast<int16_t>(r.Size);
    EXPECT_EQ(CellPitch(), r.Pitch) << r.Size;
    EXPECT_EQ(StoneRadius(), r.Radius) << r.Size;
    EXPECT_EQ(TieLimit(), r.Limit) << r.Size;
    int x, y;
    // The row goes in first but x comes out first, so the last row in column 1 tells a swap apart:
    // size 9 gives x 48 and y 432.
    PointToPixel(r.Size, 1, x, y);
    EXPECT_EQ(x, r.Pitch);
    EXPECT_EQ(y, r.Size * r.Pitch);
  }
}

TEST(Board, PixelToPointRoundsHalvesUp) {
  BoardSize = 12;  // pitch 36
  struct Case {
    int Pixel, Line;
  } cases[] = {{17, 0}, {18, 1}, {36, 1}, {53, 1}, {54, 2}, {432, 12}, {449, 12}, {450, 13}, {0, 0}};
  for (const Case& c : cases) {
    int row, col;
    PixelToPoint(c.Pixel, c.Pixel, row, col);
    EXPECT_EQ(col, c.Line) << c.Pixel;
    EXPECT_EQ(row, c.Line) << c.Pixel;
  }
  BoardSize = 10;  // pitch 43: 21.5 rounds to 22
  int row, col;
  // Different pixels for x and y also show that x decides the column and y the row.
  PixelToPoint(21, 22, row, col);
  EXPECT_EQ(col, 0);
  EXPECT_EQ(row, 1);
}

TEST(Board, ResetGameStateClearsThePerGamePartOnly) {
  GameState game;
  BoardSize = 10;
  game.LastRow = 3;
  game.LastCol = 4;
  game.TurnCount = 50;
  // Each flag starts true, so one that the reset forgets fails the check below.
  game.TieCheckDue = game.GameTied = game.GameWon = game.MoveIllegal = game.NewGameRequested = true;
  game.Player1Captured = game.Player2Captured = 2;
  game.Player1Snapshot.GreenPairsLost = 3;
  game.Player2Snapshot.YellowPairsLost = 4;
  game.QuitRequested = true;
  game.Handicap = 5;
  game.Player1ToMove = false;
  // These counters are globals outside GameState, yet the reset must clear them too.
  GreenPairsLost = YellowPairsLost = 2;
  ResetGameState(game);
  EXPECT_EQ(game.LastRow, 0);
  EXPECT_EQ(game.LastCol, 0);
  EXPECT_EQ(game.TurnCount, 0);
  EXPECT_FALSE(game.TieCheckDue || game.GameTied || game.GameWon || game.MoveIllegal || game.NewGameRequested);
  EXPECT_EQ(game.Player1Captured + game.Player2Captured, 0);
  EXPECT_EQ(game.Player1Snapshot.GreenPairsLost + game.Player2Snapshot.YellowPairsLost, 0);
  EXPECT_EQ(GreenPairsLost + YellowPairsLost, 0);
  // The reset takes the pitch from BoardSize, so the size must be chosen before it is called.
  EXPECT_EQ(game.CellPitch, 43);
  EXPECT_TRUE(game.QuitRequested);
  EXPECT_EQ(game.Handicap, 5);
  EXPECT_FALSE(game.Player1ToMove);
}

}  // namespace

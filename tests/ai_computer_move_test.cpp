// The computer's move selection: the ten first best points, the excluded
// points, refusals by the fork rule, the random opening stones, a board
// with no acceptable point, a winning move, and the level's evaluator.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ai/computer_move.h"
#include "ai/evaluators.h"
#include "ai/patterns.h"
#include "position/board.h"
#include "host/host.h"
#include "host/random.h"
#include "host/script/script_host.h"
#include "rules/fork.h"
#include "tests/ai_support.h"
#include "tests/test_support.h"
#include "ui/layout.h"
#include "ui/stones.h"

namespace {

using Point = std::pair<int, int>;

// The clock seeds the move's random draws. Any wait for a click ends the
// script and throws, so a silent search that waits fails the test.
void AtClock(uint64_t clock, const char* script = "wait 20000\n") {
  script::Reset(clock);
  std::string error;
  ASSERT_TRUE(script::LoadText(script, error)) << error;
  script::SetEnding(script::Ending::Throw);
}

struct Move {
  bool Won = false, Illegal = false, Tied = false, Music = false;
  int16_t Row = 0, Col = 0;
};

Move Play(char own, int16_t level = 1, bool handicap = false, bool forksLegal = false, bool captures = true) {
  Move m;
  ComputerMove(m.Won, m.Illegal, m.Tied, m.Music, own == 'X' ? 'O' : 'X', own, m.Row, m.Col, handicap, level, captures,
               forksLegal);
  return m;
}

void Put(int row, int col, char kind) { Board(row, col).Kind = kind; }

std::vector<Point> VacantPoints() {
  std::vector<Point> points;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c)
      if (Board(r, c).Kind == EmptyPoint) points.push_back({r, c});
  return points;
}

bool SameKinds(const BoardArray& a, const BoardArray& b) {
  for (int r = BoardLow; r <= BoardHigh; ++r)
    for (int c = BoardLow; c <= BoardHigh; ++c)
      if (a(r, c).Kind != b(r, c).Kind) return false;
  return true;
}

// Every pixel that differs from the frame `before` lies on the stone at
// (row, col); with row 0 nothing may differ.
bool OnlyStoneDrawn(const std::vector<uint8_t>& before, int row, int col) {
  int x = -1000, y = -1000;
  if (row != 0) PointToPixel(row, col, x, y);
  const int reach = StoneRadius() + 2;
  for (int py = 0; py < host::ScreenHeight; ++py)
    for (int px = 0; px < host::ScreenWidth; ++px)
      if (host::Video().Pixel[py][px] != before[py * host::ScreenWidth + px] &&
          (px < x - reach || px > x + reach || py < y - reach || py > y + reach))
        return false;
  return true;
}

class ComputerMoveTest : public ::testing::Test {
 protected:
  void SetUp() override { StartTestGraphics(); }
  void TearDown() override {
    Searching = false;
    script::Reset();  // no script left to end under the next test
  }
};

TEST(CandidateSearch, FirstTenOfTheBestInRowMajorOrder) {
  FreshBoard(12);
  // Twelve points of 5 in rows 3, 6 and 9, one better point that is
  // excluded and a better one that is occupied.
  std::vector<Point> best;
  for (int r : {3, 6, 9})
    for (int c : {2, 5, 8, 11}) {
      Board(r, c).Score = 5;
      best.push_back({r, c});
    }
  Board(1, 1).Score = ExcludedScore;
  Board(2, 2).Score = 60;
  Put(2, 2, 'X');
  Board(4, 4).Score = 4;
  CandidateList list;
  FindCandidates(list);
  EXPECT_EQ(list.BestScore, 5);
  ASSERT_EQ(list.CandidateCount, 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Point(list.Row[i], list.Col[i]), best[i]) << i;
}

TEST(CandidateSearch, ExcludedPointIsNoCandidateEvenAmongZeros) {
  FreshBoard(9);
  Board(1, 1).Score = ExcludedScore;
  CandidateList list;
  FindCandidates(list);
  EXPECT_EQ(list.BestScore, 0);
  for (int i = 0; i < list.CandidateCount; ++i) EXPECT_NE(Point(list.Row[i], list.Col[i]), Point(1, 1));
}

TEST(CandidateSearch, NothingScoredPicksAnyCellFromRowAndColumnZero) {
  FreshBoard(9);
  CandidateList list;
  FindCandidates(list);
  RandSeed(12345);
  std::set<int> rows, cols;
  for (int i = 0; i < 500; ++i) {
    int16_t r, c;
    PickPoint(list, r, c);
    rows.insert(r);
    cols.insert(c);
  }
  EXPECT_EQ(rows, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(cols, rows);
}

// Six opponent pairs; their twelve ends score 5 (P T T), every other point
// at most 1.
void TwelveEnds(std::vector<Point>& ends) {
  FreshBoard(12);
  for (int r : {2, 5, 8})
    for (int c : {2, 7}) {
      Put(r, c, 'X');
      Put(r, c + 1, 'X');
    }
  ends.clear();
  for (int r : {2, 5, 8})
    for (int c : {1, 4, 6, 9}) ends.push_back({r, c});
}

TEST_F(ComputerMoveTest, OnlyTheFirstTenOfTwelveEqualPointsAreChosen) {
  std::vector<Point> ends;
  TwelveEnds(ends);
  ScoreVacantPoints('X', 'O', 0, 1, true);
  for (const Point& p : VacantPoints()) {
    const bool end = std::find(ends.begin(), ends.end(), p) != ends.end();
    ASSERT_EQ(Board(p.first, p.second).Score >= 5, end) << p.first << "," << p.second;
  }
  const std::set<Point> firstTen(ends.begin(), ends.begin() + 10);

  const BoardArray start = Board;
  std::map<Point, int> chosen;
  const int moves = 400;
  for (int i = 0; i < moves; ++i) {
    Board = start;
    AtClock(1000u * i + 7);
    const Move m = Play('O');
    ASSERT_FALSE(m.Illegal);
    ASSERT_EQ(Board(m.Row, m.Col).Kind, 'O');
    ++chosen[{m.Row, m.Col}];
  }
  for (const auto& [point, count] : chosen)
    EXPECT_TRUE(firstTen.count(point)) << point.first << "," << point.second << " chosen";
  // Each of the ten about a tenth of the time.
  for (const Point& p : firstTen) {
    EXPECT_GT(chosen[p], moves / 10 / 3) << p.first << "," << p.second;
    EXPECT_LT(chosen[p], moves / 10 * 2) << p.first << "," << p.second;
  }
}

TEST_F(ComputerMoveTest, ExcludedPointIsNeverTheBestScoresPick) {
  // (5, 4) would pair with (5, 5) against the opponent's (5, 6): 99, above
  // every other point's 2.
  for (int i = 0; i < 60; ++i) {
    FreshBoard(12);
    Put(5, 5, 'O');
    Put(5, 6, 'X');
    AtClock(777u * i);
    const Move m = Play('O');
    EXPECT_EQ(Board(5, 4).Score, ExcludedScore);
    ASSERT_NE(Point(m.Row, m.Col), Point(5, 4));
    EXPECT_EQ(Board(m.Row, m.Col).Score, 2);
  }
}

// Green (5, 6), (5, 7), (6, 5), (7, 5) make (5, 5) an illegal fork; the
// Yellow three towards NW makes it the only point worth 25.
void ForkPosition() {
  FreshBoard(12);
  for (Point p : {Point{5, 6}, Point{5, 7}, Point{6, 5}, Point{7, 5}, Point{1, 1}}) Put(p.first, p.second, 'X');
  for (Point p : {Point{4, 4}, Point{3, 3}, Point{2, 2}}) Put(p.first, p.second, 'O');
}

TEST_F(ComputerMoveTest, RefusedForkIsMarkedAndAnotherPointTriedSilently) {
  ForkPosition();
  ScoreVacantPoints('O', 'X', 0, 1, true);
  for (const Point& p : VacantPoints())
    ASSERT_EQ(Board(p.first, p.second).Score < 25, p != Point(5, 5)) << p.first << "," << p.second;

  std::set<Point> chosen;
  for (int i = 0; i < 30; ++i) {
    ForkPosition();
    const std::vector<uint8_t> before = Area();
    AtClock(4321u * i);
    const Move m = Play('X');
    ASSERT_FALSE(m.Illegal);
    EXPECT_FALSE(Searching);
    EXPECT_EQ(Board(5, 5).Kind, EmptyPoint);
    EXPECT_EQ(Board(5, 5).Score, ExcludedScore);
    // The next best: the ends of the Green pairs, 8 each (two of them on
    // the diagonal (6, 5), (5, 6)).
    EXPECT_EQ(Board(m.Row, m.Col).Score, 8);
    EXPECT_TRUE(OnlyStoneDrawn(before, m.Row, m.Col)) << "something drawn besides the stone";
    chosen.insert({m.Row, m.Col});
  }
  EXPECT_EQ(chosen, (std::set<Point>{{4, 7}, {5, 8}, {7, 4}, {8, 5}}));

  // With forks legal the fork is the move.
  ForkPosition();
  AtClock(99);
  const Move m = Play('X', 1, false, true);
  EXPECT_EQ(Point(m.Row, m.Col), Point(5, 5));
  EXPECT_EQ(Board(5, 5).Kind, 'X');
}

TEST_F(ComputerMoveTest, OpeningStonesGoOnRandomVacantPointsWithoutScoring) {
  // The top half full, and a Green three whose end would be the best point.
  std::set<Point> chosen;
  for (int i = 0; i < 100; ++i) {
    FreshBoard(12);
    for (int r = 1; r <= 6; ++r)
      for (int c = 1; c <= 12; ++c) Put(r, c, 'O');
    for (int c = 1; c <= 3; ++c) Put(10, c, 'X');
    for (const Point& p : VacantPoints()) Board(p.first, p.second).Score = 42;
    AtClock(313u * i + 1);
    const Move m = Play('X', 1, true);
    ASSERT_FALSE(m.Illegal);
    ASSERT_GE(m.Row, 7);
    ASSERT_EQ(Board(m.Row, m.Col).Kind, 'X');
    for (const Point& p : VacantPoints()) ASSERT_EQ(Board(p.first, p.second).Score, 42);
    chosen.insert({m.Row, m.Col});
  }
  EXPECT_GT(chosen.size(), 40u);
}

TEST_F(ComputerMoveTest, EmptyBoardGivesRandomPointsAtAnyLevel) {
  std::set<Point> chosen;
  for (int16_t level : {0, 1, 2, 3, 4})
    for (int i = 0; i < 20; ++i) {
      FreshBoard(9);
      AtClock(1000u * i + level);
      const Move m = Play('O', level);
      ASSERT_FALSE(m.Illegal);
      ASSERT_TRUE(m.Row >= 1 && m.Row <= 9 && m.Col >= 1 && m.Col <= 9);
      ASSERT_EQ(Board(m.Row, m.Col).Kind, 'O');
      chosen.insert({m.Row, m.Col});
    }
  EXPECT_GT(chosen.size(), 40u);
}

TEST_F(ComputerMoveTest, WinningStoneIsAnnouncedAndReported) {
  FreshBoard(12);
  for (int c = 3; c <= 6; ++c) Put(6, c, 'O');
  Put(6, 2, 'X');
  // Without a click the announcement waits.
  AtClock(0, "wait 1000\n");
  EXPECT_THROW(Play('O'), script::ScriptEnded);
  Searching = false;  // the throw left the search unfinished

  FreshBoard(12);
  for (int c = 3; c <= 6; ++c) Put(6, c, 'O');
  Put(6, 2, 'X');
  AtClock(0, "wait 1000\nclick 600 400\nwait 1000\n");
  const Move m = Play('O');
  EXPECT_TRUE(m.Won);
  EXPECT_FALSE(m.Illegal);
  EXPECT_EQ(Point(m.Row, m.Col), Point(6, 7));
  EXPECT_GE(script::Clock(), 1000u);  // it waited for the click
  EXPECT_FALSE(Searching);
}

TEST_F(ComputerMoveTest, NoAcceptablePointReturnsWithoutAStone) {
  struct Case {
    const char* Name;
    bool Forks;  // leave two fork corners vacant
    bool Handicap;
  } cases[] = {{"full board", false, false},
               {"full board, opening", false, true},
               {"only fork corners", true, false},
               {"only fork corners, opening", true, true}};
  for (const Case& c : cases) {
    FreshBoard(9);
    for (int r = 1; r <= 9; ++r)
      for (int col = 1; col <= 9; ++col) Put(r, col, 'X');
    if (c.Forks) {
      // Yellow forks at (5, 5) (arms E, S) and (2, 2) (arms E, S).
      for (Point p :
           {Point{5, 6}, Point{5, 7}, Point{6, 5}, Point{7, 5}, Point{2, 3}, Point{2, 4}, Point{3, 2}, Point{4, 2}})
        Put(p.first, p.second, 'O');
      Put(5, 5, EmptyPoint);
      Put(2, 2, EmptyPoint);
    }
    const BoardArray start = Board;
    const std::vector<uint8_t> before = Area();
    AtClock(17);
    Move m;
    m.Row = 3;
    m.Col = 4;
    ComputerMove(m.Won, m.Illegal, m.Tied, m.Music, 'X', 'O', m.Row, m.Col, c.Handicap, 1, true, false);
    EXPECT_TRUE(m.Illegal) << c.Name;
    EXPECT_FALSE(m.Won) << c.Name;
    EXPECT_EQ(Point(m.Row, m.Col), Point(3, 4)) << c.Name;
    EXPECT_TRUE(SameKinds(Board, start)) << c.Name;
    EXPECT_TRUE(OnlyStoneDrawn(before, 0, 0)) << c.Name;
    EXPECT_FALSE(Searching) << c.Name;
    if (c.Forks) {
      EXPECT_EQ(Board(5, 5).Score, ExcludedScore) << c.Name;
      EXPECT_EQ(Board(2, 2).Score, ExcludedScore) << c.Name;

      // The same corners are moves once forks are legal.
      Board = start;
      AtClock(17);
      ComputerMove(m.Won, m.Illegal, m.Tied, m.Music, 'X', 'O', m.Row, m.Col, c.Handicap, 1, true, true);
      EXPECT_FALSE(m.Illegal) << c.Name;
      EXPECT_TRUE(Point(m.Row, m.Col) == Point(5, 5) || Point(m.Row, m.Col) == Point(2, 2)) << c.Name;
      EXPECT_EQ(Board(m.Row, m.Col).Kind, 'O') << c.Name;
    }
  }
}

TEST_F(ComputerMoveTest, LevelsOtherThanMediumHardAndExpertPlayEasy) {
  std::vector<Point> ends;
  TwelveEnds(ends);
  Put(11, 11, 'O');
  Put(11, 10, 'X');  // and one exclusion, at (11, 12)
  const BoardArray start = Board;
  std::map<Point, int> easy;
  for (const Point& p : VacantPoints()) {
    EvaluateEasy(static_cast<int16_t>(p.first), static_cast<int16_t>(p.second), 'X', 'O', true);
    easy[p] = Board(p.first, p.second).Score;
  }
  ASSERT_EQ(easy[Point(11, 12)], ExcludedScore);
  std::set<Point> chosen;
  for (int i = 0; i < 20; ++i) {
    Board = start;
    AtClock(1000u * i);
    const Move one = Play('O', 1);
    chosen.insert({one.Row, one.Col});
    for (int16_t level : {0, 5, -1, 7}) {
      Board = start;
      AtClock(1000u * i);
      const Move other = Play('O', level);
      EXPECT_EQ(Point(other.Row, other.Col), Point(one.Row, one.Col)) << level;
      for (const auto& [p, score] : easy)
        if (p != Point(other.Row, other.Col)) {
          ASSERT_EQ(Board(p.first, p.second).Score, score) << level;
        }
    }
  }
  EXPECT_GT(chosen.size(), 3u);  // the draws differ from clock to clock
}

// Level 3 plays Hard, with the captures the side to move has made: Green
// can stop Yellow's five at (10, 5) (55) or capture at (5, 5) (50, or 60
// as its fifth capture, which Yellow's lost pairs count).
TEST_F(ComputerMoveTest, LevelThreeCountsTheSidesCaptures) {
  struct Case {
    int16_t GreenLost, YellowLost;
    int Row, Col;
  } cases[] = {{0, 0, 10, 5}, {4, 3, 10, 5}, {0, 4, 5, 5}, {3, 4, 5, 5}};
  for (const Case& c : cases)
    for (uint64_t clock : {0u, 12345u, 999999u}) {
      FreshBoard(19);
      LayLine("P T T T T", 10, 5, 0, -1, 'X', 'O');
      LayLine("P T T M", 5, 5, 0, 1, 'X', 'O');
      GreenPairsLost = c.GreenLost;
      YellowPairsLost = c.YellowLost;
      AtClock(clock);
      const Move m = Play('X', 3);
      EXPECT_EQ(Point(m.Row, m.Col), Point(c.Row, c.Col)) << c.GreenLost << " " << c.YellowLost;
      EXPECT_FALSE(m.Illegal);
    }
}

}  // namespace

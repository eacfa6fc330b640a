// The rules on small positions: five in a row, the fork rule, pair captures
// and the tie check. The fork test runs silently here (Searching); what the
// player sees and hears is in rules_screen_test.cpp.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "position/board.h"
#include "host/script/script_host.h"
#include "rules/captures.h"
#include "rules/fork.h"
#include "rules/move_check.h"
#include "rules/tie.h"
#include "tests/rules_support.h"
#include "tests/test_support.h"

namespace {



// Anything other than Green gives Green, so the argument has to be a stone colour; a vacant kind
// would give Green too.
char Opponent(char colour) { return colour == GreenStone ? YellowStone : GreenStone; }


// Every point's kind as rows, for comparing whole positions.
Rows Kinds() {
  // The result has BoardSize strings of BoardSize characters, so it never equals the short rows
  // the cases are written in until those have gone through Expand.
  Rows rows;
  for (int r = 1; r <= BoardSize; ++r) {
    std::string row;
    for (int c = 1; c <= BoardSize; ++c) {
      const char k = Board(r, c).Kind;
      // A kind outside the three known ones becomes '?', which no expected position contains, so a
      // damaged cell shows up as a mismatch and does not pass for a vacant point.
      row += k == GreenStone ? 'X' : k == YellowStone ? 'O' : k == EmptyPoint ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// Lays shorthand rows and reads them back, which pads them to full size and turns x and o into X
// and O: with size 12, {"x"} becomes "X..........." followed by eleven rows of dots. It overwrites
// the board, so call it before laying the position under test.
Rows Expand(int size, const Rows& rows) {
  Lay(size, rows);
  return Kinds();
}

// Refused outranks Wins: a move that makes both a five and a forbidden fork counts as Refused.
enum Result { Nothing, Wins, Refused };

const char* Name(Result r) { return r == Wins ? "wins" : r == Refused ? "refused" : "nothing"; }

// The move check as the computer's search runs it: nothing is shown.
Result Check(const Move& move, bool forksLegal) {
  // The move's stone must already be on the board, since the check judges a position in which the
  // move has been made. Searching is on just for the call and is switched off again before the
  // expectations run.
  Searching = true;
  // The flags start false because the tests CheckMove relies on may set a flag without ever
  // clearing it. A tie is not reported in the Result.
  bool won = false, illegal = false, tied = false;
  // Read before the call, so the expectation below can tell that taking a stone out leaves the
  // point's number alone.
  const int16_t number = Board(move.Row, move.Col).Number;
  CheckMove(won, illegal, tied, move.Row, move.Col, move.Colour, Opponent(move.Colour), forksLegal);
  Searching = false;
  EXPECT_FALSE(illegal && won);
  const Cell& cell = Board(move.Row, move.Col);
  // Because a refusal empties the point, a caller that wants to check the same position again has
  // to lay it again first.
  EXPECT_EQ(cell.Kind, illegal ? EmptyPoint : move.Colour) << "a refused stone is taken out, any other stays";
  EXPECT_EQ(cell.Number, number);
  return illegal ? Refused : won ? Wins : Nothing;
}

// One position with a marked move and the two results expected of it, one for each setting of the
// fork rule.
struct MoveCase {
  const char* What;
  int Size;
  Rows Position;
  // The order is the reverse of what the forksLegal flag suggests: the first value belongs to
  // false, the second to true.
  Result ForksIllegal, ForksLegal;
};

TEST(MoveCheck, FivesAndForksThroughTheMove) {
  // The double shapes show how the two rules meet. Two fives crossing at their middles have a
  // corner with two-stone arms and vacant far ends, so they are refused while forks are illegal.
  // Two fives sharing an end stone have a Green stone third along each arm, so neither arm is open
  // and the move simply wins.
  const MoveCase cases[] = {
      {"five across, move inside", 12, {"", "", "", "", "..XXxXX"}, Wins, Wins},
      {"five across, move at its end", 12, {"", "", "", "", "..xXXXX"}, Wins, Wins},
      {"five down", 12, {"", "", "..X", "..X", "..x", "..X", "..X"}, Wins, Wins},
      {"five NW-SE from the corner", 12, {"X", ".X", "..x", "...X", "....X"}, Wins, Wins},
      {"five NE-SW touching two edges", 12, {"....X", "...X", "..x", ".X", "X"}, Wins, Wins},
      {"five at the bottom edge", 12, {"", "", "", "", "", "", "", "", "", "", "", "xXXXX"}, Wins, Wins},
      {"five blocked by Yellow at both ends", 12, {"", "", "", "", ".OXXxXXO"}, Wins, Wins},
      {"Yellow's five", 12, {"", "", "", "", ".XOOoOOX"}, Wins, Wins},
      {"six, move inside", 12, {"", "", "", "", "..XXxXXX"}, Nothing, Nothing},
      {"six, move at its end", 12, {"", "", "", "", "..xXXXXX"}, Nothing, Nothing},
      {"seven", 12, {"", "", "", "", "XXXxXXX"}, Nothing, Nothing},
      {"six down to the edge", 12, {"", "", "", "", "", "", "....X", "....X", "....X", "....x", "....X", "....X"},
       Nothing, Nothing},
      {"five with a gap", 12, {"", "", "", "", "..XXx.XX"}, Nothing, Nothing},
      {"four", 12, {"", "", "", "", "..XXx.O"}, Nothing, Nothing},
      {"five of mixed colours", 12, {"", "", "", "", "..OOxOO"}, Nothing, Nothing},
      {"a five elsewhere, not through the move", 12, {"XXXXX", "", "..x"}, Nothing, Nothing},
      {"move beside a five", 12, {"", "", "", "", "..XXXXX", "....x"}, Nothing, Nothing},
      {"size 9: row 1, columns 5 to 9", 9, {"....XXXXx"}, Wins, Wins},
      {"size 9: the same with Yellow at column 4", 9, {"...OXXXxX"}, Wins, Wins},
      {"size 9: the same with Green at column 4", 9, {"...XXXXXx"}, Nothing, Nothing},
      {"two fives crossing at their middles", 12, {"", "", "..X", "..X", "XXxXX", "..X", "..X"}, Refused, Wins},
      {"two fives sharing an end stone", 12, {"", "", "", "", "..xXXXX", "..X", "..X", "..X", "..X"}, Wins, Wins},
      {"a five that is also a fork", 12, {"....X.X", "....XX", "....x", "....X", "....X"}, Refused, Wins},
      {"fork E and S", 12, {"", "", "", "", "....XXX", "....X", "....x"}, Refused, Nothing},
      {"fork, Yellow on a far end", 12, {"", "", "", "", "....XXXO", "....X", "....x"}, Refused, Nothing},
      {"fork, Yellow on both far ends", 12, {"", "", "", "", "....XXXO", "....X", "....x", "....O"}, Refused,
       Nothing},
      {"fork, Green on the E far end", 12, {"", "", "", "", "....XXXX", "....X", "....x"}, Nothing, Nothing},
      {"fork, Green on the S far end", 12, {"", "", "", "", "....XXX", "....X", "....x", "....X"}, Nothing, Nothing},
      {"fork with a stone behind the corner", 12, {"", "", "", "", "...XXXX", "....X", "....x"}, Refused, Nothing},
      {"the stone behind the corner as the move", 12, {"", "", "", "", "...xXXX", "....X", "....X"}, Nothing,
       Nothing},
      {"the manual's four with a three off its second stone", 12, {"", "", "", "", "", "....x", ".....X", ".....XXXX"},
       Refused, Nothing},
      {"fork whose far end is off the board", 12, {"X", ".X", "..XXx"}, Refused, Nothing},
      {"fork along two edges", 12, {"xXX", "X", "X"}, Refused, Nothing},
      {"Yellow's fork", 12, {"", "", "", "", "....OOO", "....O", "....o"}, Refused, Nothing},
      {"a Yellow fork does not stop Green", 12, {"", "", "", "", "....OOO", "....O", "....O", "", "........x"},
       Nothing, Nothing},
      {"a fork not holding the move", 12, {"", "", "", "", "....XXX.x", "....X", "....X"}, Nothing, Nothing},
      {"a fork made by a stone beside it", 12, {"", "", "", "", "....XXX", "....Xx", "....X"}, Refused, Nothing},
  };
  for (const MoveCase& c : cases)
    for (bool forksLegal : {false, true}) {
      SCOPED_TRACE(std::string(c.What) + (forksLegal ? ", forks legal" : ", forks illegal"));
      // Laid afresh for each setting, since a refusal in the first run takes the marked stone off
      // the board.
      const Move move = Lay(c.Size, c.Position);
      // A case written without a marked move would otherwise be checked at row 0, column 0.
      ASSERT_NE(move.Colour, 0);
      const Result want = forksLegal ? c.ForksLegal : c.ForksIllegal;
      const Result got = Check(move, forksLegal);
      EXPECT_EQ(got, want) << Name(got);
    }
}

// Positions without a marked move: every stone of the mover's colour is
// tried as the move in turn.
struct ShapeCase {
  const char* What;
  Rows Position;
  // Holds for forks illegal, the one setting this table is run with.
  Result EveryMove;
};

// A shape must be judged alike whichever of its stones came last: corner, middle of an arm or tip.
TEST(MoveCheck, EveryStoneOfAShapeAsTheMove) {
  const ShapeCase cases[] = {
      {"fork E and S", {"", "", "", "", "....XXX", "....X", "....X"}, Refused},
      {"fork E and NW to the corner", {"X", ".X", "..XXX"}, Refused},
      {"fork with Yellow on both far ends", {"", "", "", "....O", "...OXXXO", "....X", "....X", "....O"}, Refused},
      {"cross through the middle stones", {"", "", "", "....X", "...XXX", "....X"}, Nothing},
      {"T", {"", "", "", "", "....XXX", ".....X", ".....X"}, Nothing},
      {"three with a gap and a three", {"", "", "", "", "....XX.X", "....X", "....X"}, Nothing},
      {"two threes in a line", {"", "", "", "", "..XXX", "", "..XXX"}, Nothing},
  };
  for (const ShapeCase& c : cases) {
    // Gives the scan below its first board to read; later stones are found on whatever the
    // previous check left.
    Lay(12, c.Position);
    for (int r = 1; r <= 12; ++r)
      for (int col = 1; col <= 12; ++col) {
        if (Board(r, col).Kind != GreenStone) continue;
        SCOPED_TRACE(std::string(c.What) + ", move " + std::to_string(r) + "," + std::to_string(col));
        // Restores the stone that a refused check took out, so that each stone is tried in the
        // complete shape.
        const Move move = Lay(12, c.Position);
        // These positions must be written in capitals; a lower-case mark would mean the case
        // belongs in the other table.
        ASSERT_EQ(move.Colour, 0);
        EXPECT_EQ(Check({static_cast<int16_t>(r), static_cast<int16_t>(col), GreenStone}, false), c.EveryMove);
      }
  }
}

// Every pair of arms, built at one corner, whatever the table's order.
TEST(MoveCheck, AllTwentyFourShapesAndTheirFarEnds) {
  struct Arm {
    const char* Name;
    int Row, Col;
  };
  // The directions run clockwise, so the one opposite index a is a + 4; the test for opposite arms
  // below depends on this order.
  const Arm arms[8] = {{"N", -1, 0}, {"NE", -1, 1}, {"E", 0, 1},  {"SE", 1, 1},
                       {"S", 1, 0},  {"SW", 1, -1}, {"W", 0, -1}, {"NW", -1, -1}};
  // From (6,6) even the far ends, three steps out, stay within rows and columns 3 to 9, so the
  // edge of the 12 x 12 board plays no part.
  const int R = 6, C = 6;
  int shapes = 0;
  for (int a = 0; a < 8; ++a)
    for (int b = a + 1; b < 8; ++b) {
      const bool opposite = b == a + 4;
      // Eight directions give 28 pairs, 4 of them opposite, which leaves the 24 angled shapes
      // expected at the end.
      shapes += !opposite;
      // end: 0 vacant far ends, 1 Yellow on both, 2 Green beyond the first
      // arm, 3 Green beyond the second.
      for (int end = 0; end < 4; ++end) {
        // Rebuilds everything from an empty board: the corner, two stones on each arm, then the
        // far ends. Starting from empty matters because the previous check may have removed a
        // stone.
        auto build = [&] {
          Lay(12, {});
          Board(R, C).Kind = GreenStone;
          for (int k = 1; k <= 2; ++k) {
            Board(R + k * arms[a].Row, C + k * arms[a].Col).Kind = GreenStone;
            Board(R + k * arms[b].Row, C + k * arms[b].Col).Kind = GreenStone;
          }
          const char farA = end == 1 ? YellowStone : end == 2 ? GreenStone : EmptyPoint;
          const char farB = end == 1 ? YellowStone : end == 3 ? GreenStone : EmptyPoint;
          Board(R + 3 * arms[a].Row, C + 3 * arms[a].Col).Kind = farA;
          Board(R + 3 * arms[b].Row, C + 3 * arms[b].Col).Kind = farB;
        };
        build();
        // The scan goes by this copy, as the checks inside the loop change the live board.
        const Rows position = Kinds();
        for (int r = 1; r <= 12; ++r)
          for (int col = 1; col <= 12; ++col) {
            if (position[r - 1][col - 1] != 'X') continue;
            // With end 2 or 3 a far end holds a Green stone as well, but it closes the shape and
            // is not part of it, so it is not tried as the move.
            const bool farEnd = (r == R + 3 * arms[a].Row && col == C + 3 * arms[a].Col) ||
                                (r == R + 3 * arms[b].Row && col == C + 3 * arms[b].Col);
            if (farEnd) continue;
            SCOPED_TRACE(std::string(arms[a].Name) + "+" + arms[b].Name + " far ends " + std::to_string(end) +
                         ", move " + std::to_string(r) + "," + std::to_string(col));
            build();
            const Move move{static_cast<int16_t>(r), static_cast<int16_t>(col), GreenStone};
            // Opposite arms make a straight line of five, which wins.
            const Result want = opposite ? (end >= 2 ? Nothing : Wins) : end >= 2 ? Nothing : Refused;
            EXPECT_EQ(Check(move, false), want);
            // The check with forks illegal may have emptied the move's point, and this second one
            // needs the same five stones.
            build();
            // An angled shape has no line of five, so with forks legal it comes to nothing.
            // Opposite arms win unless a Green far end makes the line six.
            EXPECT_EQ(Check(move, true), opposite && end < 2 ? Wins : Nothing) << "forks legal";
          }
      }
    }
  // Guards the loops themselves: skipped pairs would otherwise let the test pass on fewer shapes.
  EXPECT_EQ(shapes, 24);
}

// The net rules, checked by brute force over the whole board: a five is a
// run of exactly five own stones through the move; a fork is any corner
// anywhere with two open arms that holds the move.
bool RunOfFive(const Move& m) {
  // One direction for each line; the sign loop below covers the other way along it.
  const int lines[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
  for (const auto& d : lines) {
    // The move's own stone is the 1. For "..XXxXX" the walk adds two stones on each side and
    // reaches 5; one more stone gives 6, which is not a five.
    int run = 1;
    for (int sign : {1, -1})
      for (int k = 1; Board(m.Row + sign * k * d[0], m.Col + sign * k * d[1]).Kind == m.Colour; ++k) ++run;
    if (run == 5) return true;
  }
  return false;
}

// Tries each point as a corner with each pair of arms, and so needs neither the fork table nor any
// knowledge of where the move lies in the shape. For "....XXX", "....X", "....x" from row 5, it
// finds corner (5,5) with arms E and S, the move at (7,5) being the second stone of the S arm.
bool AnyForkHolding(const Move& m) {
  const int steps[8][2] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};
  // Points off the board count as not own. An arm cannot run over the edge, but one that ends at
  // the edge is still open.
  auto own = [&](int r, int c) {
    return r >= 1 && r <= BoardSize && c >= 1 && c <= BoardSize && Board(r, c).Kind == m.Colour;
  };
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c)
      for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b) {
          // The steps are clockwise as well, so a + 4 is the straight continuation of a, which
          // makes a line and no fork.
          if (b == a + 4) continue;
          // The corner counts as holding the move too; the loop below adds the two stones of each
          // arm.
          bool all = own(r, c), holds = r == m.Row && c == m.Col;
          for (int d : {a, b})
            for (int k = 1; k <= 2; ++k) {
              const int i = r + k * steps[d][0], j = c + k * steps[d][1];
              all = all && own(i, j);
              holds = holds || (i == m.Row && j == m.Col);
            }
          // Only an own stone third along an arm closes it; an enemy stone, a vacant point or the
          // edge leaves it open.
          const bool open = !own(r + 3 * steps[a][0], c + 3 * steps[a][1]) && !own(r + 3 * steps[b][0], c + 3 * steps[b][1]);
          if (all && holds && open) return true;
        }
  return false;
}

TEST(MoveCheck, RandomPositionsFollowTheNetRules) {
  // The fixed seed makes each run try the same 2000 positions, so the trial number in a failure
  // message is enough to find it again.
  std::mt19937 random(7);
  int refused = 0, wins = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    // Sizes run from 9 to 19.
    const int size = 9 + static_cast<int>(random() % 11);
    // Percentages: Green 30 to 59, Yellow 0 to 24. Together they reach at most 83, so vacant
    // points stay in the mix.
    const unsigned green = 30 + random() % 30, yellow = random() % 25;
    Lay(size, {});
    for (int r = 1; r <= size; ++r)
      for (int c = 1; c <= size; ++c) {
        const unsigned u = random() % 100;
        // With green 40 and yellow 20, draws 0 to 39 lay Green, 40 to 59 Yellow and 60 to 99 leave
        // the point vacant.
        Board(r, c).Kind = u < green ? GreenStone : u < green + yellow ? YellowStone : EmptyPoint;
      }
    const Move move{static_cast<int16_t>(1 + random() % size), static_cast<int16_t>(1 + random() % size), GreenStone};
    // The chosen point may have been drawn vacant or Yellow, and the move has to stand on the
    // board before it is judged.
    Board(move.Row, move.Col).Kind = GreenStone;
    // Both answers are worked out before Check runs, because a refusal would remove the stone they
    // look for.
    const bool five = RunOfFive(move), fork = AnyForkHolding(move);
    SCOPED_TRACE("trial " + std::to_string(trial));
    const Rows position = Kinds();
    ASSERT_EQ(Check(move, false), fork ? Refused : five ? Wins : Nothing);
    // The copy was taken with the move in place, so this brings back a refused stone for the run
    // with forks legal.
    Lay(size, position);
    ASSERT_EQ(Check(move, true), five ? Wins : Nothing);
    refused += fork;
    // Counts each five, including those refused as forks in the first run, so the two totals can
    // overlap.
    wins += five;
  }
  // Both outcomes well represented.
  EXPECT_GT(refused, 500);
  // Without these floors, a change to the densities could leave nearly all trials at Nothing and
  // the comparison would prove little.
  EXPECT_GT(wins, 150);
}

TEST(ForkShapes, EachPairOfArmsOnceAndNoneOpposite) {
  bool seen[8][8] = {};
  for (const ForkShape& s : ForkShapes) {
    // First and Second are direction indices from 0 to 7. The remainder catches an opposite pair
    // in either order: 2 with 6, and 6 with 2, since (6 + 4) % 8 is 2.
    EXPECT_NE((s.First + 4) % 8, s.Second) << "opposite arms";
    EXPECT_NE(s.First, s.Second);
    // Looked up both ways round, so that a pair listed again with its arms swapped also counts as
    // a repeat.
    EXPECT_FALSE(seen[s.First][s.Second] || seen[s.Second][s.First]) << s.First << "," << s.Second;
    seen[s.First][s.Second] = true;
  }
}

TEST(TestFork, LooksOnlyAtTheGivenCornerAndNeverClears) {
  Lay(12, {"", "", "", "", "....XXX", "....X", "....X"});
  Searching = true;
  // TestFork is told the move by its point number, not by row and column; this is the tip of the S
  // arm.
  const int16_t move = Board(7, 5).Number;
  bool illegal = false;
  // The fork is there and holds the move, but its corner is (5,5), so asking at (5,6) must not
  // find it.
  TestFork(illegal, 5, 6, move, GreenStone);
  EXPECT_FALSE(illegal) << "(5,6) is no corner";
  TestFork(illegal, 5, 5, move, GreenStone);
  EXPECT_TRUE(illegal);
  TestFork(illegal, 5, 5, move, YellowStone);
  EXPECT_TRUE(illegal) << "a failed test leaves the flag set";
  // A fresh flag is needed to show that Yellow has no fork here; the one above was already true
  // and could not tell.
  bool yellow = false;
  TestFork(yellow, 5, 5, move, YellowStone);
  EXPECT_FALSE(yellow);
  Searching = false;
}

TEST(TestFive, NeverClearsWon) {
  Lay(12, {"", "", "", "", "..XXx"});
  // Starts true on a line of only three stones. The flag has to come through unchanged, which lets
  // one flag gather the results of several calls.
  bool won = true;
  TestFive(won, 5, 3, Board(5, 5).Number, GreenStone);
  EXPECT_TRUE(won);
}

// A five left behind by a capture holds no move and never wins later.
TEST(MoveCheck, FiveLeftByACaptureDoesNotWin) {
  StartTestGraphics();
  script::Reset(0);
  // Off while the captures run, and on again at the end for the tests that follow.
  BeepsOn = false;
  // Yellow's stone at (7,9) takes (5,9) and (6,9), the end of Green's six.
  const Move capture = Lay(12, {"", "", "", "........O", "...XXXXXX", "........X", "........o"});
  int16_t taken = 0;
  CapturePairs(capture.Colour, GreenStone, capture.Row, capture.Col, taken, true);
  ASSERT_EQ(taken, 1);
  ASSERT_EQ(Kinds(), Expand(12, {"", "", "", "........O", "...XXXXX", "", "........O"}));
  // Row 5 still holds five Green stones at columns 4 to 8, while the new move at (7,6) is two rows
  // below and not one of them.
  Lay(12, {"", "", "", "........O", "...XXXXX", "", ".....x..O"});
  EXPECT_EQ(Check({7, 6, GreenStone}, false), Nothing);
  BeepsOn = true;
}

// A position with the capturing stone marked, and what should be left after it.
struct CaptureCase {
  const char* What;
  Rows Before;
  // Counts pairs, not stones: the two-direction case loses four stones and expects 2.
  int Pairs;
  Rows After;
};

// Two enemy stones next to the move go when an own stone stands right behind them: in "....xOOX"
// the move at (5,5) and the stone at (5,8) take (5,6) and (5,7). One or three between, or the edge
// in place of the far stone, take nothing, and a stone placed between two enemies stays.
TEST(CapturePairs, TakesExactlyTwoBracketedStones) {
  StartTestGraphics();
  script::Reset(0);
  BeepsOn = false;
  const CaptureCase cases[] = {
      {"one pair E", {"", "", "", "", "....xOOX"}, 1, {"", "", "", "", "....x..X"}},
      {"one pair W", {"", "", "", "", "....XOOx"}, 1, {"", "", "", "", "....X..x"}},
      {"three stones", {"", "", "", "", "...XOOOx"}, 0, {"", "", "", "", "...XOOOx"}},
      {"one stone", {"", "", "", "", "....XOx"}, 0, {"", "", "", "", "....XOx"}},
      {"own stone in the pair", {"", "", "", "", "....XOXx"}, 0, {"", "", "", "", "....XOXx"}},
      {"one stone before two own", {"", "", "", "", "...XXOx"}, 0, {"", "", "", "", "...XXOx"}},
      {"nothing beyond the pair", {"", "", "", "", "....x.OOX"}, 0, {"", "", "", "", "....x.OOX"}},
      {"a stone placed between two enemies", {"", "", "", "", "....XOoX"}, 0, {"", "", "", "", "....XOoX"}},
      {"an old bracket elsewhere", {"x", "", "", "", "....XOOX"}, 0, {"x", "", "", "", "....XOOX"}},
      {"pair against the edge", {"", "", "", "", "OOx"}, 0, {"", "", "", "", "OOx"}},
      {"pair against the top edge", {"..O", "..O", "..x"}, 0, {"..O", "..O", "..x"}},
      {"bracket on the edge", {"", "", "", "", "XOOx"}, 1, {"", "", "", "", "X..x"}},
      {"bracket on the top edge", {"....X", "....O", "....O", "....x"}, 1, {"....X", "", "", "....x"}},
      {"bracket in the corner", {"X", ".O", "..O", "...x"}, 1, {"X", "", "", "...x"}},
      {"bracket on the far corner",
       {"", "", "", "", "", "", "", "", "........x", ".........O", "..........O", "...........X"},
       1,
       {"", "", "", "", "", "", "", "", "........x", "", "", "...........X"}},
      {"Yellow takes Green", {"", "", "", "", "....oXXO"}, 1, {"", "", "", "", "....o..O"}},
      {"two directions", {"", "", "", "", "....xOOX", "....O", "....O", "....X"}, 2,
       {"", "", "", "", "....x..X", "", "", "....X"}},
      {"all eight directions",
       {"", "", "..X..X..X", "...O.O.O", "....OOO", "..XOOxOOX", "....OOO", "...O.O.O", "..X..X..X"},
       8,
       {"", "", "..X..X..X", "", "", "..X..x..X", "", "", "..X..X..X"}},
      {"pairs and non-pairs around one stone",
       {"", "", "..X..O", "...O.O", "....OO", "..XOOxOOOX", "....OX", "...O.O", "..X..X"},
       3,
       {"", "", "..X..O", ".....O", ".....O", "..X..xOOOX", ".....X", ".....O", "..X..X"}},
  };
  for (const CaptureCase& c : cases) {
    SCOPED_TRACE(c.What);
    // Worked out first, since Expand lays its rows on the same board the capture is about to use.
    const Rows want = Expand(12, c.After);
    const Move move = Lay(12, c.Before);
    ASSERT_NE(move.Colour, 0);
    // Thirteen each way, so that rows and columns 1 to 12 index directly.
    int16_t numbers[13][13], scores[13][13];
    for (int r = 1; r <= 12; ++r)
      for (int col = 1; col <= 12; ++col) {
        // Gives each point its own score: 20 is more than the 12 columns, so no two sums agree,
        // and a score moved or cleared by the capture is noticed.
        Board(r, col).Score = static_cast<int16_t>(r * 20 + col);
        numbers[r][col] = Board(r, col).Number;
        scores[r][col] = Board(r, col).Score;
      }
    // Starting from -1 shows that the call sets the count itself; merely adding to it would end
    // one short, even where no pair is taken.
    int16_t taken = -1;
    CapturePairs(move.Colour, Opponent(move.Colour), move.Row, move.Col, taken, true);
    EXPECT_EQ(taken, c.Pairs);
    EXPECT_EQ(Kinds(), want);
    for (int r = 1; r <= 12; ++r)
      for (int col = 1; col <= 12; ++col) {
        // A capture changes the kind of the taken points and must leave their number and score
        // alone.
        EXPECT_EQ(Board(r, col).Number, numbers[r][col]);
        EXPECT_EQ(Board(r, col).Score, scores[r][col]);
      }
  }
  BeepsOn = true;
}

struct TieCase {
  const char* What;
  Rows Position;  // the rest of the 9 x 9 board holds Yellow
  char ToMove;
  // As in MoveCase, the first value goes with forksLegal false.
  bool ForksIllegal, ForksLegal;  // tied?
};

// Two vacant points, each the corner of an open fork for Green.
const Rows TwoForkCorners = {
    "OOOOOOOOO", "O.XXOOOOO", "OXOOOOOOO", "OXOOOOOOO", "OOOO.XXOO", "OOOOXOOOO", "OOOOXOOOO",
};

TEST(CheckTie, TiedWhenNoVacantPointIsLegal) {
  StartTestGraphics();
  Rows closedFork = TwoForkCorners;
  // Point (5,8), the far end of the E arm from corner (5,5). Green there closes that fork, so
  // (5,5) becomes a legal move and the tie is gone.
  closedFork[4][7] = 'X';
  Rows tipOnly = TwoForkCorners;
  tipOnly[4] = "OOOOXX.OO";  // Green at (5,7) would be a tip, not a corner
  // A single vacant point is already a tie, even where filling it would make five. With two or
  // more, the tie depends on whether any of them may be played, so the fork corners tie for Green
  // only while forks are illegal.
  const TieCase cases[] = {
      {"full board", {}, GreenStone, true, true},
      {"one vacant point", {"."}, GreenStone, true, true},
      {"one vacant point that would win", {"XXXX."}, GreenStone, true, true},
      {"two vacant points", {".."}, GreenStone, false, false},
      {"every vacant point a fork corner", TwoForkCorners, GreenStone, true, false},
      {"the same for Yellow", TwoForkCorners, YellowStone, false, false},
      {"one fork closed by Green on its far end", closedFork, GreenStone, false, false},
      {"a point that would only be a fork's tip", tipOnly, GreenStone, false, false},
  };
  for (const TieCase& c : cases)
    for (bool forksLegal : {false, true}) {
      SCOPED_TRACE(std::string(c.What) + (forksLegal ? ", forks legal" : ", forks illegal"));
      // The clock check at the end of the loop compares with this 1000, so the two have to change
      // together.
      script::Reset(1000);
      std::string error;
      // Loaded anew for each run, so that a tied case finds its click waiting.
      ASSERT_TRUE(script::LoadText("wait 300\nclick 560 300\nwait 100000\n", error)) << error;
      script::SetEnding(script::Ending::Throw);
      // Filling with O makes unwritten points Yellow, so the vacant points are just those written
      // as dots; the seven rows of TwoForkCorners leave rows 8 and 9 full.
      Lay(9, c.Position, 'O');
      BoardArray before;
      // Copies the whole array, not just the kinds, so the comparison below also notices a changed
      // number or score.
      std::memcpy(&before, &Board, sizeof Board);
      // Set on purpose, so that the expectation below proves CheckTie leaves it off.
      Searching = true;
      // Starts true so that the cases without a tie show the flag being cleared.
      bool tied = true;
      EXPECT_NO_THROW(CheckTie(tied, c.ToMove, forksLegal));
      const bool want = forksLegal ? c.ForksLegal : c.ForksIllegal;
      EXPECT_EQ(tied, want);
      EXPECT_FALSE(Searching);
      EXPECT_EQ(std::memcmp(&before, &Board, sizeof Board), 0) << "the board as it was";
      EXPECT_EQ(script::Clock() > 1000, want) << "a click awaited only when tied";
    }
  script::Reset(0);
}

// The tie check tries a point as a corner only, the move check every way.
TEST(CheckTie, TipPointCountsAsLegalThoughTheMoveCheckRefusesIt) {
  Rows position = TwoForkCorners;
  // The same position as tipOnly above, with Green now played at (5,7). It completes the E arm of
  // corner (5,5), whose S arm is (6,5) and (7,5), and Yellow on both far ends leaves the fork
  // open, hence the refusal.
  position[4] = "OOOOXXxOO";
  const Move move = Lay(9, position, 'O');
  EXPECT_EQ(Check(move, false), Refused);
}

}  // namespace

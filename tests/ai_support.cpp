/*
 * Runs an evaluator on positions written as text and compares the Score it leaves at P with a
 * table of expected values. Each case starts from a cleared global board, lays its stones,
 * evaluates P and reads the score there, so nothing carries over from the case before. Laying the
 * same text in both colours makes a score that depends on colour fail.
 */
#include "tests/ai_support.h"

#include <gtest/gtest.h>

#include <string>

#include "ai/evaluators.h"

// BoardSize has to be set first, since the numbering follows it. NumberPoints comes after
// ClearBoard because clearing leaves the points OffBoard.
void FreshBoard(int size) {
  BoardSize = static_cast<int16_t>(size);
  ClearBoard();
  NumberPoints();
  GreenPairsLost = YellowPairsLost = 0;
}

const int ScanSteps[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

void LayLine(const char* line, int row, int col, int dr, int dc, char first, char second) {
  std::string cells;
  for (const char* s = line; *s; ++s)
    if (*s != ' ') cells += *s;
  // Distances count from P, so the line must hold one: "M _ P M" shrinks to "M_PM", P is at 2, and
  // the stones fall at -2 and +1.
  const int p = static_cast<int>(cells.find('P'));
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    const int k = i - p;
    if (cells[i] == 'M' || cells[i] == 'C') Board(row + k * dr, col + k * dc).Kind = first;
    if (cells[i] == 'T' || cells[i] == 'D') Board(row + k * dr, col + k * dc).Kind = second;
  }
}

bool LayGrid(const char* const rows[7], int top, int left, char own, char opponent, int& pRow, int& pCol) {
  pRow = pCol = 0;
  for (int i = 0; i < 7 && rows[i]; ++i)
    for (int j = 0; rows[i][j]; ++j) {
      const int r = top + i, c = left + j;
      const char ch = rows[i][j];
      if (ch == 'M') Board(r, c).Kind = own;
      if (ch == 'T') Board(r, c).Kind = opponent;
      if (ch == 'P') pRow = r, pCol = c;
    }
  // Rows count from 1, so with a top of at least 1 a pRow of 0 can only mean that no P was found.
  return pRow != 0;
}

// The lambda drops the unnamed captures count and, capturing nothing, converts to the plain
// function pointer.
const EvaluatorLevel EasyLevel{
    "Easy", [](int16_t r, int16_t c, char t, char m, int16_t, bool p) { EvaluateEasy(r, c, t, m, p); }, EasyStages};
const EvaluatorLevel MediumLevel{
    "Medium", [](int16_t r, int16_t c, char t, char m, int16_t, bool p) { EvaluateMedium(r, c, t, m, p); },
    MediumStages};
const EvaluatorLevel HardLevel{"Hard", EvaluateHard, HardStages};

namespace {
char Other(char colour) { return colour == 'X' ? 'O' : 'X'; }
}  // namespace

void ExpectLineScores(const EvaluatorLevel& level, std::span<const LineCase> cases) {
  for (const LineCase& c : cases)
    for (const auto& step : ScanSteps)
      for (char own : {'X', 'O'})
        for (bool captures : {true, false}) {
          SCOPED_TRACE(std::string(level.Name) + ": " + c.Line + " towards (" + std::to_string(step[0]) + ", " +
                       std::to_string(step[1]) + "), own " + own + (captures ? ", captures" : ", no captures"));
          // Every pass mutates the one global board, so it is rebuilt for each of the 32
          // combinations per line.
          FreshBoard(19);
          LayLine(c.Line, 10, 10, step[0], step[1], own, Other(own));
          level.Evaluate(10, 10, Other(own), own, 0, captures);
          EXPECT_EQ(Board(10, 10).Score, captures ? c.CapturesOn : c.CapturesOff);
        }
}

void ExpectGridScores(const EvaluatorLevel& level, std::span<const GridCase> cases) {
  for (const GridCase& c : cases)
    for (char own : {'X', 'O'})
      for (bool captures : {true, false}) {
        SCOPED_TRACE(std::string(level.Name) + ": " + c.Name + ", own " + own +
                     (captures ? ", captures" : ", no captures"));
        FreshBoard(19);
        int pr, pc;
        // A grid without P ends the whole function here, before pr and pc could index row 0.
        ASSERT_TRUE(LayGrid(c.Rows, c.Top, c.Left, own, Other(own), pr, pc));
        level.Evaluate(static_cast<int16_t>(pr), static_cast<int16_t>(pc), Other(own), own,
                       static_cast<int16_t>(c.OwnCaptures), captures);
        EXPECT_EQ(Board(pr, pc).Score, captures ? c.CapturesOn : c.CapturesOff);
      }
}

// Positions for the evaluator tests, written as the score tables write
// them: lines through P and small grids; and the checks every level's
// tables of such positions go through.
#pragma once

#include <cstdint>
#include <span>

#include "ai/patterns.h"
#include "position/board.h"

// An empty numbered board, no pairs lost.
void FreshBoard(int size);

// The directions in the order the evaluators scan them: NW, N, NE, W, E,
// SW, S, SE, as (row step, column step).
extern const int ScanSteps[8][2];

// Lays a line such as "M _ P M M", P on (row, col), running towards
// (dr, dc): M and C are `first`, T and D `second`; '_', '?' and every cell
// not written are left as they are.
void LayLine(const char* line, int row, int col, int dr, int dc, char first, char second);

// Lays rows of '.' vacant, 'M' own and 'T' opponent from (top, left), up to
// seven rows or a null one, and gives the point marked 'P'; false without.
bool LayGrid(const char* const rows[7], int top, int left, char own, char opponent, int& pRow, int& pCol);

// A level's evaluator as Hard is called (Easy and Medium take no count of
// the captures made) and the tables its index is built from.
struct EvaluatorLevel {
  const char* Name;
  void (*Evaluate)(int16_t Row, int16_t Col, char OpponentColour, char OwnColour, int16_t OwnCaptures,
                   bool PairCaptures);
  std::span<const RuleStage> (*Stages)();
};
extern const EvaluatorLevel EasyLevel, MediumLevel, HardLevel;

// One line through P, written like the rules ("M P M M M"), M own and T
// opponent; cells not written are vacant.
struct LineCase {
  const char* Line;
  int CapturesOn, CapturesOff;
};

// Each line with its P on (10, 10) of a 19 x 19 board, towards each of the
// eight directions, for either colour, with captures on and off.
void ExpectLineScores(const EvaluatorLevel& level, std::span<const LineCase> cases);

// A small position, several lines through P, on 19 x 19: '.' vacant, 'M'
// own, 'T' opponent, the first row and column at Top, Left; OwnCaptures
// the pairs the side to move has taken.
struct GridCase {
  const char* Name;
  int Top, Left;
  const char* Rows[7];
  int CapturesOn, CapturesOff;
  int OwnCaptures = 0;
};

// Each position for either colour, with captures on and off.
void ExpectGridScores(const EvaluatorLevel& level, std::span<const GridCase> cases);

// Positions for the evaluator tests, written as the score tables write
// them: lines through P and small grids.
#pragma once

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

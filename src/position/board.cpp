/*
 * Keeps the one position that the rules share: ClearBoard makes the whole array OffBoard, margin
 * included, then NumberPoints opens the playing square inside it.
 */
#include "position/board.h"

BoardArray Board;
int16_t BoardSize = 12;
int16_t GreenPairsLost = 0;
int16_t YellowPairsLost = 0;
bool BeepsOn = true;

int CellPitch() { return 480 / (BoardSize + 1); }

void ClearBoard() {
  for (auto& row : Board.Cells)
    for (Cell& cell : row) {
      cell.Kind = OffBoard;
      cell.Score = 0;
      cell.Order = 0;
    }
}

void NumberPoints() {
  for (int row = 1; row <= BoardSize; ++row)
    for (int col = 1; col <= BoardSize; ++col) {
      Cell& cell = Board(row, col);
      cell.Kind = EmptyPoint;
      // Row by row from 1: at size 12, row 2, column 3 gets 1 * 12 + 3 = 15.
      cell.Number = static_cast<int16_t>((row - 1) * BoardSize + col);
    }
}

void NumberMove(int row, int col) {
  int16_t latest = 0;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) {
      const Cell& cell = Board(r, c);
      // The stone's own cell is skipped, since its Order may be left from an earlier stone.
      if ((cell.Kind == GreenStone || cell.Kind == YellowStone) && !(r == row && c == col) && cell.Order > latest)
        latest = cell.Order;
    }
  Board(row, col).Order = static_cast<int16_t>(latest + 1);
}

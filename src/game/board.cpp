/*
 * Holds the position and readies it for a new game: ClearBoard turns the whole array into margin,
 * then NumberPoints opens the playing square of the current BoardSize inside it, so they belong in
 * that order.
 */
#include "game/board.h"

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
    }
}

void NumberPoints() {
  for (int row = 1; row <= BoardSize; ++row)
    for (int col = 1; col <= BoardSize; ++col) {
      Cell& cell = Board(row, col);
      cell.Kind = EmptyPoint;
      // Row by row from 1: on a 12-line board, row 2, column 3 is 12 + 3 = 15.
      cell.Number = static_cast<int16_t>((row - 1) * BoardSize + col);
    }
}

void ResetGameState(GameState& game) {
  game.LastCol = 0;
  game.LastRow = 0;
  GreenPairsLost = 0;
  YellowPairsLost = 0;
  game.Player1Captured = 0;
  game.Player2Captured = 0;
  game.Player1Snapshot.GreenPairsLost = game.Player1Snapshot.YellowPairsLost = 0;
  game.Player2Snapshot.GreenPairsLost = game.Player2Snapshot.YellowPairsLost = 0;
  game.TurnCount = 0;
  game.TieCheckDue = false;
  game.GameTied = false;
  game.NewGameRequested = false;
  game.GameWon = false;
  game.MoveIllegal = false;
  // Derived from BoardSize, so the size must be set before the reset.
  game.CellPitch = static_cast<int16_t>(CellPitch());
}

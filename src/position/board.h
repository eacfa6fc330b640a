// The position: the board with its margin, its size, the pairs each side
// has lost, and the beeps setting that the rules sound by.
#pragma once

#include <cstdint>

constexpr char GreenStone = 'X';
constexpr char YellowStone = 'O';
constexpr char EmptyPoint = static_cast<char>(197);
constexpr char OffBoard = static_cast<char>(157);

// The margin of OffBoard cells lets every scan run five cells past the
// edge of the largest board without bounds tests.
constexpr int BoardLow = -4;
constexpr int BoardHigh = 24;
constexpr int BoardSpan = BoardHigh - BoardLow + 1;  // 29
constexpr int MinBoardSize = 9;
constexpr int MaxBoardSize = 19;

struct Cell {
  char Kind;
  int16_t Number;
  int16_t Score;
  // The stone's move in this game, 1 for the first stone; 0 for none.
  int16_t Order;
};

struct BoardArray {
  Cell Cells[BoardSpan][BoardSpan];
  Cell& operator()(int row, int col) { return Cells[row - BoardLow][col - BoardLow]; }
  const Cell& operator()(int row, int col) const { return Cells[row - BoardLow][col - BoardLow]; }
};

extern BoardArray Board;
extern int16_t BoardSize;
extern int16_t GreenPairsLost;
extern int16_t YellowPairsLost;
extern bool BeepsOn;

// 480 div (BoardSize + 1): the pixel distance between lines.
int CellPitch();

struct BoardSnapshot {
  BoardArray Board;
  int16_t GreenPairsLost;
  int16_t YellowPairsLost;
};

void ClearBoard();
void NumberPoints();
// The stone just written on (row, col) is the game's next move: one more
// than the latest stone still on the board.
void NumberMove(int row, int col);

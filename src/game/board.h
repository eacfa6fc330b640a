// The position, the board size and the per-run game state.
#pragma once

#include <cstdint>
#include <vector>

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
  char Spare[2];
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

// A saved screen rectangle (see ImageSize / GetImage).
using ScreenImage = std::vector<unsigned char>;

struct GameState {
  // Settings.
  char Player1Colour = GreenStone;
  char Player2Colour = YellowStone;
  bool VsComputer = true;
  int16_t LogicLevel = 3;
  int16_t Handicap = 0;
  bool ForksLegal = false;
  bool PairCaptures = true;
  bool MusicOn = false;

  // Turn and game flags.
  bool Player1ToMove = true;
  bool HandicapPhase = false;
  bool GameWon = false;
  bool GameTied = false;
  bool MoveIllegal = false;
  bool TieCheckDue = false;
  int16_t TurnCount = 0;
  bool NewGameRequested = false;
  bool NewSetupRequested = true;
  bool QuitRequested = false;
  bool WantInstructions = false;

  // Last move and captures.
  int16_t LastRow = 0, LastCol = 0;
  int16_t Player1Captured = 0;
  int16_t Player2Captured = 0;
  int16_t CellPitch = 0;
  ScreenImage MarkerImage;

  BoardSnapshot Player1Snapshot;
  BoardSnapshot Player2Snapshot;
};

void ClearBoard();
void NumberPoints();
void ResetGameState(GameState& game);

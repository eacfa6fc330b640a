// The Expert level's own board: the position in one compact array with
// make and unmake, a move's outcome as the rules layer decides it (exactly
// five, the fork ban, pair captures), and what the search reads from it
// move by move without a scan: the five-cell windows of each side, the
// points where a side would capture, the stones nearby.
#pragma once

#include <cstdint>

#include "position/board.h"

namespace expert {

// Cells as the game's Board lays them, margin included: a read up to five
// cells past the edge stays inside the array.
constexpr int Span = BoardSpan;
constexpr int CellCount = Span * Span;
constexpr int MaxWindows = 4 * MaxBoardSize * (MaxBoardSize - 4);

constexpr uint8_t Vacant = 0, Off = 3;
// Side 0 is Green, side 1 Yellow; a side's stone is side + 1.
constexpr uint8_t StoneOf(int side) { return static_cast<uint8_t>(side + 1); }

constexpr int Index(int row, int col) { return (row - BoardLow) * Span + (col - BoardLow); }
constexpr int RowOf(int index) { return index / Span + BoardLow; }
constexpr int ColOf(int index) { return index % Span + BoardLow; }

// The eight steps in the rules' order (rules/directions.h) as index
// offsets; d and (d + 4) % 8 are opposite.
extern const int Offsets[8];

// A set of small numbers with O(1) insert and erase, for the windows and
// points the search lists.
template <int Capacity>
struct IndexSet {
  int16_t Items[Capacity];
  int16_t Where[Capacity];
  int Count = 0;
  void Clear() {
    Count = 0;
    for (auto& w : Where) w = -1;
  }
  bool Has(int v) const { return Where[v] >= 0; }
  void Insert(int v) {
    if (Where[v] >= 0) return;
    Where[v] = static_cast<int16_t>(Count);
    Items[Count++] = static_cast<int16_t>(v);
  }
  void Erase(int v) {
    const int at = Where[v];
    if (at < 0) return;
    const int last = Items[--Count];
    Items[at] = static_cast<int16_t>(last);
    Where[last] = static_cast<int16_t>(at);
    Where[v] = -1;
  }
};

// What Make needs to take a move back.
struct Undo {
  int16_t Move = 0;
  uint8_t Side = 0;
  uint8_t CapturedCount = 0;
  int16_t Captured[16] = {};
};

// What a window of five is worth to the side that alone has stones in it,
// by their number; the evaluation and the move order read these.
extern const int WindowWeight[6];

class Position {
 public:
  // From the game's Board, BoardSize and the pairs lost.
  void LoadGame(bool pairCaptures, bool forksLegal);
  // An empty board of the size, for tests and tools.
  void Clear(int size, bool pairCaptures, bool forksLegal);

  // The rules of a stone of Side on the vacant point At, read as if it
  // stood there: a run of exactly five through it; an illegal fork with a
  // corner at or beside it (CheckMove's test, whatever ForksLegal); the
  // pairs it would take.
  bool MakesFive(int at, int side) const;
  bool MakesFork(int at, int side) const;
  int Captures(int at, int side) const { return PairCaptures ? CaptureCount[side][at] : 0; }
  // Refused by the move check: an illegal fork while forks are illegal.
  bool Refused(int at, int side) const { return !ForksLegal && MakesFork(at, side); }
  // Whether the move wins at once (by five, or by the fifth pair), legal
  // or not; call Refused first.
  bool Wins(int at, int side) const { return MakesFive(at, side) || Pairs[side] + Captures(at, side) >= 5; }

  // The side to move, which the hash holds.
  void SetToMove(int side);

  // Places the stone, takes the pairs it brackets, and gives the move to
  // the other side.
  void Make(int at, Undo& undo);
  void Unmake(const Undo& undo);

  int Size = 0;
  bool PairCaptures = true, ForksLegal = false;
  int ToMove = 0;
  int Stones = 0;
  int Pairs[2] = {};  // the pairs each side has taken
  uint64_t Hash = 0;
  uint8_t Cells[CellCount];
  // Stones within two points: a vacant point with none is never a move.
  uint8_t Near[CellCount];
  // Green's window weights less Yellow's.
  int32_t LineScore = 0;

  int WindowCount = 0;
  int16_t WindowCells[MaxWindows][5];
  uint8_t WindowStones[MaxWindows][2];
  uint8_t CellWindowCount[CellCount];
  int16_t CellWindows[CellCount][20];
  // Windows holding three or four stones of one side and none of the other.
  IndexSet<MaxWindows> Threes[2], Fours[2];
  // The pairs a side would take on each point, and the points where it
  // would take any (vacant or not).
  uint8_t CaptureCount[2][CellCount];
  IndexSet<CellCount> CapturePoints[2];

 private:
  void Build(int size);
  void SetCell(int at, uint8_t kind);
  void CapturePatterns(int at, int sign);
  void WindowChanged(int w);
};

}  // namespace expert

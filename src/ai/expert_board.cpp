/*
 * Keeps a board position whose hash, line score, window lists and capture counts are updated stone
 * by stone, so that a search reads them without scanning. Clear and LoadGame both start from
 * Build, and from then on a stone comes or goes through SetCell, which keeps the derived tables in
 * step with Cells. Make and Unmake rest on it and must nest: the last move made is the first taken
 * back. The tests for fives and forks change nothing.
 */
#include "ai/expert_board.h"

#include "rules/directions.h"
#include "rules/fork.h"

namespace expert {

const int Offsets[8] = {
    Steps[0].Row * Span + Steps[0].Col, Steps[1].Row * Span + Steps[1].Col, Steps[2].Row * Span + Steps[2].Col,
    Steps[3].Row * Span + Steps[3].Col, Steps[4].Row * Span + Steps[4].Col, Steps[5].Row * Span + Steps[5].Col,
    Steps[6].Row * Span + Steps[6].Col, Steps[7].Row * Span + Steps[7].Col,
};

// A full window weighs nothing, as MakesFive, not LineScore, tells a five.
const int WindowWeight[6] = {0, 1, 8, 60, 500, 0};

namespace {

// The hash keys, the same in every run so that a search repeats exactly.
struct Keys {
  uint64_t Stone[CellCount][2];
  uint64_t Side;
  // Indexed by side and by the pair count & 7, so counts 0 to 7 have keys of their own.
  uint64_t Pairs[2][8];
};
Keys MakeKeys() {
  Keys k{};
  uint64_t s = 0x9E3779B97F4A7C15ull;
  auto next = [&s] {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  };
  for (auto& cell : k.Stone) cell[0] = next(), cell[1] = next();
  k.Side = next();
  for (auto& side : k.Pairs)
    for (auto& p : side) p = next();
  return k;
}
const Keys HashKeys = MakeKeys();

// A window with both colours is worth nothing, since neither side can fill it. Three Green stones
// alone give 60, two Yellow alone -8, two Green and one Yellow 0.
int Contribution(const uint8_t (&stones)[2]) {
  if (stones[1] == 0) return WindowWeight[stones[0]];
  if (stones[0] == 0) return -WindowWeight[stones[1]];
  return 0;
}

}  // namespace

void Position::Build(int size) {
  Size = size;
  Stones = 0;
  Pairs[0] = Pairs[1] = 0;
  ToMove = 0;
  Hash = 0;
  LineScore = 0;
  for (int i = 0; i < CellCount; ++i) {
    // The margin stays Off, which equals no stone, so runs and arms end at the edge without bounds
    // tests.
    Cells[i] = Off;
    Near[i] = 0;
    CellWindowCount[i] = 0;
    CaptureCount[0][i] = CaptureCount[1][i] = 0;
  }
  for (int r = 1; r <= size; ++r)
    for (int c = 1; c <= size; ++c) Cells[Index(r, c)] = Vacant;
  WindowCount = 0;
  // E, S, SE, SW: each line of five once.
  const int dirs[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
  for (const auto& d : dirs)
    for (int r = 1; r <= size; ++r)
      for (int c = 1; c <= size; ++c) {
        // The first cell is on the board, so the fifth alone decides: on size 15, column 12 going
        // east would end at 16 and is skipped.
        const int er = r + 4 * d[0], ec = c + 4 * d[1];
        if (er < 1 || er > size || ec < 1 || ec > size) continue;
        const int w = WindowCount++;
        WindowStones[w][0] = WindowStones[w][1] = 0;
        for (int k = 0; k < 5; ++k) {
          const int at = Index(r + k * d[0], c + k * d[1]);
          WindowCells[w][k] = static_cast<int16_t>(at);
          CellWindows[at][CellWindowCount[at]++] = static_cast<int16_t>(w);
        }
      }
  // Clear sets Where to -1, which Insert and Erase rely on, so this must come before the first
  // SetCell.
  for (int s = 0; s < 2; ++s) {
    Threes[s].Clear();
    Fours[s].Clear();
    CapturePoints[s].Clear();
  }
}

void Position::Clear(int size, bool pairCaptures, bool forksLegal) {
  PairCaptures = pairCaptures;
  ForksLegal = forksLegal;
  Build(size);
}

// Leaves Green to move, as Build does; SetToMove must follow when it is Yellow's turn.
void Position::LoadGame(bool pairCaptures, bool forksLegal) {
  Clear(BoardSize, pairCaptures, forksLegal);
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) {
      const char kind = Board(r, c).Kind;
      if (kind == GreenStone) SetCell(Index(r, c), StoneOf(0));
      else if (kind == YellowStone) SetCell(Index(r, c), StoneOf(1));
    }
  // Green takes the pairs Yellow loses.
  Pairs[0] = YellowPairsLost;
  Pairs[1] = GreenPairsLost;
  // A count of zero has a key too, which Make takes out when the count changes.
  for (int s = 0; s < 2; ++s) Hash ^= HashKeys.Pairs[s][Pairs[s] & 7];
}

// The stone itself counts as one without being read: three own stones on one side and one on the
// other give five. Six in a line fail there, but another direction may still succeed.
bool Position::MakesFive(int at, int side) const {
  const uint8_t own = StoneOf(side);
  for (int d = 0; d < 4; ++d) {
    const int step = Offsets[d];
    int run = 1;
    for (int i = at + step; Cells[i] == own; i += step) ++run;
    for (int i = at - step; Cells[i] == own; i -= step) ++run;
    if (run == 5) return true;
  }
  return false;
}

bool Position::MakesFork(int at, int side) const {
  const uint8_t own = StoneOf(side);
  auto isOwn = [&](int i) { return i == at || Cells[i] == own; };
  // A shape holds the move as its corner or in one of its arms, so its
  // corner is the move or one or two steps from it.
  auto forkAt = [&](int corner) {
    unsigned good = 0, holds = 0;
    for (int d = 0; d < 8; ++d) {
      const int near = corner + Offsets[d], tip = near + Offsets[d];
      if (!isOwn(near) || !isOwn(tip)) continue;
      if (isOwn(tip + Offsets[d])) continue;  // continued beyond the tip
      good |= 1u << d;
      if (near == at || tip == at) holds |= 1u << d;
    }
    if (corner != at && holds == 0) return false;
    for (const ForkShape& shape : ForkShapes) {
      const unsigned arms = (1u << shape.First) | (1u << shape.Second);
      if ((good & arms) != arms) continue;
      // With the corner elsewhere, one of the two arms must contain the move; otherwise the fork
      // stood before it.
      if (corner == at || (holds & arms) != 0) return true;
    }
    return false;
  };
  if (forkAt(at)) return true;
  for (int d = 0; d < 8; ++d)
    for (int k = 1; k <= 2; ++k) {
      // The move is then the near cell of an arm (k = 1) or its tip (k = 2).
      const int corner = at - k * Offsets[d];
      if (Cells[corner] == own && forkAt(corner)) return true;
    }
  return false;
}

void Position::WindowChanged(int w) {
  // Insert and Erase do nothing when the window is already in the wanted state, so this may run
  // after any change of the counts.
  for (int s = 0; s < 2; ++s) {
    const bool alone = WindowStones[w][1 - s] == 0;
    if (alone && WindowStones[w][s] == 3) Threes[s].Insert(w);
    else Threes[s].Erase(w);
    if (alone && WindowStones[w][s] == 4) Fours[s].Insert(w);
    else Fours[s].Erase(w);
  }
}

// The capture patterns that read the cell At (as the first victim, the
// second, or the captor), counted in or out for both sides.
void Position::CapturePatterns(int at, int sign) {
  // A pattern runs point, victim, victim, captor, with At being k steps from the point. The
  // point's own content is not tested, so counts stay right while it is occupied.
  for (int d = 0; d < 8; ++d) {
    const int step = Offsets[d];
    for (int k = 1; k <= 3; ++k) {
      const int point = at - k * step;
      if (Cells[point] == Off) continue;
      const uint8_t a = Cells[point + step], b = Cells[point + 2 * step], c = Cells[point + 3 * step];
      for (int s = 0; s < 2; ++s) {
        const uint8_t own = StoneOf(s), victim = StoneOf(1 - s);
        if (a != victim || b != victim || c != own) continue;
        CaptureCount[s][point] = static_cast<uint8_t>(CaptureCount[s][point] + sign);
        if (CaptureCount[s][point] > 0) CapturePoints[s].Insert(point);
        else CapturePoints[s].Erase(point);
      }
    }
  }
}

// Either puts a stone on a vacant cell or empties an occupied one; one colour must not directly
// replace the other. The patterns are counted out before the write and in after it, because each
// count must see the cells as they are at that moment.
void Position::SetCell(int at, uint8_t kind) {
  const uint8_t old = Cells[at];
  CapturePatterns(at, -1);
  Cells[at] = kind;
  CapturePatterns(at, +1);
  const int delta = kind == Vacant ? -1 : 1;
  const int side = (kind == Vacant ? old : kind) - 1;
  Hash ^= HashKeys.Stone[at][side];
  Stones += delta;
  for (int i = 0; i < CellWindowCount[at]; ++i) {
    const int w = CellWindows[at][i];
    // The old worth goes out and the new comes in: a window growing from two to three Green stones
    // adds 60 - 8 = 52.
    LineScore -= Contribution(WindowStones[w]);
    WindowStones[w][side] = static_cast<uint8_t>(WindowStones[w][side] + delta);
    LineScore += Contribution(WindowStones[w]);
    WindowChanged(w);
  }
  // The square includes the stone's own cell and may reach into the margin.
  for (int dr = -2; dr <= 2; ++dr)
    for (int dc = -2; dc <= 2; ++dc) {
      uint8_t& n = Near[at + dr * Span + dc];
      n = static_cast<uint8_t>(n + delta);
    }
}

void Position::SetToMove(int side) {
  // The Side key is in the hash exactly when Yellow is to move.
  if (side != ToMove) Hash ^= HashKeys.Side;
  ToMove = side;
}

void Position::Make(int at, Undo& undo) {
  const int side = ToMove;
  undo.Move = static_cast<int16_t>(at);
  undo.Side = static_cast<uint8_t>(side);
  undo.CapturedCount = 0;
  SetCell(at, StoneOf(side));
  // The count for this point does not depend on its own cell, so placing the stone has not altered
  // it.
  if (PairCaptures && CaptureCount[side][at] > 0) {
    const uint8_t own = StoneOf(side), victim = StoneOf(1 - side);
    for (int d = 0; d < 8; ++d) {
      const int a = at + Offsets[d], b = a + Offsets[d];
      if (Cells[a] != victim || Cells[b] != victim || Cells[b + Offsets[d]] != own) continue;
      SetCell(a, Vacant);
      SetCell(b, Vacant);
      undo.Captured[undo.CapturedCount++] = static_cast<int16_t>(a);
      undo.Captured[undo.CapturedCount++] = static_cast<int16_t>(b);
    }
    if (undo.CapturedCount > 0) {
      Hash ^= HashKeys.Pairs[side][Pairs[side] & 7];
      // Two cells make a pair: captures in two directions list four cells and add 2.
      Pairs[side] += undo.CapturedCount / 2;
      Hash ^= HashKeys.Pairs[side][Pairs[side] & 7];
    }
  }
  ToMove = 1 - side;
  Hash ^= HashKeys.Side;
}

// Reverses Make step by step, so Undo must come from the latest move still standing. The window
// and point sets regain their members, though perhaps in another order.
void Position::Unmake(const Undo& undo) {
  const int side = undo.Side;
  ToMove = side;
  Hash ^= HashKeys.Side;
  if (undo.CapturedCount > 0) {
    Hash ^= HashKeys.Pairs[side][Pairs[side] & 7];
    Pairs[side] -= undo.CapturedCount / 2;
    Hash ^= HashKeys.Pairs[side][Pairs[side] & 7];
    for (int i = undo.CapturedCount - 1; i >= 0; --i) SetCell(undo.Captured[i], StoneOf(1 - side));
  }
  SetCell(undo.Move, Vacant);
}

}  // namespace expert

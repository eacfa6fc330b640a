// The positions Expert is timed on, shared by the benchmark (ai_bench.cpp)
// and the timing program that also runs in the page (expert_timing.cpp),
// so that both time the same moves.
#pragma once

#include <cstdint>

#include "host/random.h"
#include "position/board.h"

namespace expert_positions {

// Whether a stone of Colour on (r, c) would leave a window of five with
// three or more of its stones and none of the other's.
inline bool MakesThree(int r, int c, char colour) {
  const int dirs[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
  for (const auto& d : dirs)
    for (int start = -4; start <= 0; ++start) {
      int own = 1, spoilt = 0;
      for (int k = start; k < start + 5; ++k) {
        if (k == 0) continue;
        const char kind = Board(r + k * d[0], c + k * d[1]).Kind;
        if (kind == colour) ++own;
        else if (kind != EmptyPoint) spoilt = 1;
      }
      if (!spoilt && own >= 3) return true;
    }
  return false;
}

// Stones alternately Green and Yellow on random points of a board of the
// size, the same for a seed; Yellow to move. As far as the board allows no
// stone makes a three, so that the search has a middle game to read, not
// a game already won.
inline void FillBoardOf(int size, int stones, uint32_t seed) {
  BoardSize = static_cast<int16_t>(size);
  ClearBoard();
  NumberPoints();
  GreenPairsLost = YellowPairsLost = 0;
  RandSeed(seed);
  for (int placed = 0, tries = 0; placed < stones; ++tries) {
    const int r = 1 + Random(size), c = 1 + Random(size);
    Cell& cell = Board(r, c);
    const char colour = placed % 2 == 0 ? GreenStone : YellowStone;
    if (cell.Kind != EmptyPoint || (tries < 400 && MakesThree(r, c, colour))) continue;
    cell.Kind = colour;
    ++placed;
    tries = 0;
  }
}

// The stones of a board of the size filled to the percentage, an even
// number so that Yellow is to move; the seed of the board's nth position.
inline int StonesFor(int size, int fill) { return size * size * fill / 100 / 2 * 2; }
inline uint32_t SeedOf(uint32_t position) { return 7001 + 31 * position; }

}  // namespace expert_positions

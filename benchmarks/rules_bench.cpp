// The move check and the tie check, as the computer's search and the late
// game run them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "position/board.h"
#include "rules/fork.h"
#include "rules/move_check.h"
#include "rules/tie.h"

namespace {

// A 19 x 19 board with the given share of vacant points, the rest Green
// and Yellow in equal parts, always the same.
void CrowdedBoard(double vacantShare, unsigned seed) {
  BoardSize = 19;
  ClearBoard();
  NumberPoints();
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int r = 1; r <= 19; ++r)
    for (int c = 1; c <= 19; ++c) {
      const double u = unit(random);
      Board(r, c).Kind = u < vacantShare ? EmptyPoint : u < (1 + vacantShare) / 2 ? GreenStone : YellowStone;
    }
}

// The vacant point nearest the centre where Green makes neither a fork nor
// a five.
bool QuietMove(int& row, int& col) {
  Searching = true;
  for (int d = 0; d <= 9; ++d)
    for (int r = 10 - d; r <= 10 + d; ++r)
      for (int c = 10 - d; c <= 10 + d; ++c) {
        if (std::abs(r - 10) != d && std::abs(c - 10) != d) continue;
        if (Board(r, c).Kind != EmptyPoint) continue;
        Board(r, c).Kind = GreenStone;
        bool won = false, illegal = false, tied = false;
        CheckMove(won, illegal, tied, static_cast<int16_t>(r), static_cast<int16_t>(c), GreenStone, YellowStone,
                  false);
        Board(r, c).Kind = EmptyPoint;
        if (!won && !illegal) {
          row = r;
          col = c;
          return true;
        }
      }
  return false;
}

void BM_CheckMoveCrowdedForksIllegal(benchmark::State& state) {
  CrowdedBoard(0.3, 1);
  int row = 0, col = 0;
  if (!QuietMove(row, col)) {
    state.SkipWithError("no quiet move on the board");
    return;
  }
  Searching = false;  // as a human move: nothing is found, so nothing shows
  for (auto _ : state) {
    Board(row, col).Kind = GreenStone;
    bool won = false, illegal = false, tied = false;
    CheckMove(won, illegal, tied, static_cast<int16_t>(row), static_cast<int16_t>(col), GreenStone, YellowStone,
              false);
    benchmark::DoNotOptimize(won);
    benchmark::DoNotOptimize(illegal);
    Board(row, col).Kind = EmptyPoint;
  }
}
BENCHMARK(BM_CheckMoveCrowdedForksIllegal);

void BM_CheckTie40Vacant(benchmark::State& state) {
  CrowdedBoard(0.0, 2);
  // 40 vacant points spread over the board, always the same.
  std::mt19937 random(3);
  for (int vacant = 0; vacant < 40;) {
    const int r = 1 + static_cast<int>(random() % 19), c = 1 + static_cast<int>(random() % 19);
    if (Board(r, c).Kind == EmptyPoint) continue;
    Board(r, c).Kind = EmptyPoint;
    ++vacant;
  }
  // A tie would wait for a click: make sure some point is legal.
  Searching = true;
  bool legal = false;
  for (int r = 1; r <= 19 && !legal; ++r)
    for (int c = 1; c <= 19 && !legal; ++c) {
      if (Board(r, c).Kind != EmptyPoint) continue;
      Board(r, c).Kind = GreenStone;
      bool fork = false;
      TestFork(fork, static_cast<int16_t>(r), static_cast<int16_t>(c), Board(r, c).Number, GreenStone);
      Board(r, c).Kind = EmptyPoint;
      legal = !fork;
    }
  Searching = false;
  if (!legal) {
    state.SkipWithError("the position is a tie");
    return;
  }
  for (auto _ : state) {
    bool tied = false;
    CheckTie(tied, GreenStone, false);
    benchmark::DoNotOptimize(tied);
  }
}
BENCHMARK(BM_CheckTie40Vacant);

}  // namespace

// One Easy computer move on the 19 x 19 board, without the stone's
// flashing: the scoring of every vacant point, the best-score search, the
// draw and the move check, as ComputerMove runs them.
#include <benchmark/benchmark.h>

#include "ai/computer_move.h"
#include "game/board.h"
#include "host/random.h"
#include "rules/fork.h"

namespace {

// Stones alternately Green and Yellow on random points.
void FillBoard(int stones) {
  BoardSize = 19;
  ClearBoard();
  NumberPoints();
  GreenPairsLost = YellowPairsLost = 0;
  RandSeed(20240601);
  for (int placed = 0; placed < stones;) {
    Cell& cell = Board(1 + Random(19), 1 + Random(19));
    if (cell.Kind != EmptyPoint) continue;
    cell.Kind = placed % 2 == 0 ? GreenStone : YellowStone;
    ++placed;
  }
}

void EasyMove(benchmark::State& state) {
  FillBoard(static_cast<int>(state.range(0)));
  Searching = true;
  for (auto _ : state) {
    bool won = false, illegal = false, tied = false;
    int16_t row = 0, col = 0;
    ScoreVacantPoints(GreenStone, YellowStone, GreenPairsLost, 1, true);
    const bool placed = SelectPoint(won, illegal, tied, GreenStone, YellowStone, row, col, false, false);
    benchmark::DoNotOptimize(placed);
    if (placed) Board(row, col).Kind = EmptyPoint;
  }
  Searching = false;
}

}  // namespace

// Empty, half full and crowded.
BENCHMARK(EasyMove)->ArgName("stones")->Arg(0)->Arg(180)->Arg(320);

// One computer move at each logic level on the 19 x 19 board, without the
// stone's flashing: the scoring of every vacant point, the best-score
// search, the draw and the move check, as ComputerMove runs them.
#include <benchmark/benchmark.h>

#include "ai/computer_move.h"
#include "position/board.h"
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

void LevelMove(benchmark::State& state) {
  const int16_t level = static_cast<int16_t>(state.range(0));
  FillBoard(static_cast<int>(state.range(1)));
  Searching = true;
  for (auto _ : state) {
    bool won = false, illegal = false, tied = false;
    int16_t row = 0, col = 0;
    ScoreVacantPoints(GreenStone, YellowStone, GreenPairsLost, level, true);
    const bool placed = SelectPoint(won, illegal, tied, GreenStone, YellowStone, row, col, false, false);
    benchmark::DoNotOptimize(placed);
    if (placed) Board(row, col).Kind = EmptyPoint;
  }
  Searching = false;
}

// The scoring alone, every vacant point once.
void LevelScoring(benchmark::State& state) {
  const int16_t level = static_cast<int16_t>(state.range(0));
  FillBoard(static_cast<int>(state.range(1)));
  for (auto _ : state) {
    ScoreVacantPoints(GreenStone, YellowStone, GreenPairsLost, level, true);
    benchmark::DoNotOptimize(Board);
  }
}

}  // namespace

// Easy, Medium and Hard; empty, half full and crowded.
BENCHMARK(LevelMove)->ArgNames({"level", "stones"})->ArgsProduct({{1, 2, 3}, {0, 180, 320}});
BENCHMARK(LevelScoring)->ArgNames({"level", "stones"})->ArgsProduct({{1, 2, 3}, {0, 180, 320}});

// One computer move at each logic level on the 19 x 19 board, without the
// stone's flashing: the scoring of every vacant point, the best-score
// search, the draw and the move check, as ComputerMove runs them. Then
// Expert's search on 12 x 12 and 19 x 19 boards filled to a tenth, three
// tenths and a half, a different position each iteration: the median and
// the worst move of the run as counters (median_ms, worst_ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "ai/expert.h"
#include "expert_positions.h"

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

void ExpertMove(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0)), fill = static_cast<int>(state.range(1));
  std::vector<double> times;
  long nodes = 0, depths = 0;
  uint32_t position = 0;
  for (auto _ : state) {
    state.PauseTiming();
    expert_positions::FillBoardOf(size, expert_positions::StonesFor(size, fill),
                                  expert_positions::SeedOf(position++));
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    int16_t row = 0, col = 0;
    ExpertChoice(YellowStone, true, false, row, col);
    benchmark::DoNotOptimize(row);
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    nodes += ExpertLast.Nodes;
    depths += ExpertLast.Depth;
  }
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["worst_ms"] = times.back();
  state.counters["nodes"] = static_cast<double>(nodes) / static_cast<double>(times.size());
  state.counters["depth"] = static_cast<double>(depths) / static_cast<double>(times.size());
}

}  // namespace

// Easy, Medium and Hard; empty, half full and crowded.
BENCHMARK(LevelMove)->ArgNames({"level", "stones"})->ArgsProduct({{1, 2, 3}, {0, 180, 320}});
BENCHMARK(LevelScoring)->ArgNames({"level", "stones"})->ArgsProduct({{1, 2, 3}, {0, 180, 320}});
// Expert on both boards at three fills, 30 positions each.
BENCHMARK(ExpertMove)
    ->ArgNames({"size", "fill"})
    ->ArgsProduct({{12, 19}, {10, 30, 50}})
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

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

// Whether a stone of Colour on (r, c) would leave a window of five with
// three or more of its stones and none of the other's.
bool MakesThree(int r, int c, char colour) {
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
void FillBoardOf(int size, int stones, uint32_t seed) {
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

void ExpertMove(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0)), fill = static_cast<int>(state.range(1));
  std::vector<double> times;
  long nodes = 0, depths = 0;
  uint32_t position = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FillBoardOf(size, size * size * fill / 100 / 2 * 2, 7001 + 31 * position++);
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

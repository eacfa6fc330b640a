// One Expert move with the default budget on each of the benchmark's
// positions (expert_positions.h: 12 x 12 and 19 x 19 boards filled to a
// tenth, three tenths and a half, 30 positions each), timed here and, built
// with Emscripten, in the page (scripts/bench_expert_page.sh), so that both
// run the same moves. One line a size and fill:
//   expert-timing SIZE FILL POSITIONS MEDIAN_MS WORST_MS NODES DEPTHS
// the nodes and finished depths summed over the positions, so that a run
// cut short by the budget's milliseconds shows; then "expert-timing done".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "ai/expert.h"
#include "expert_positions.h"
#include "position/board.h"

int main() {
  constexpr int Positions = 30;
  for (const int size : {12, 19})
    for (const int fill : {10, 30, 50}) {
      std::vector<double> times;
      long nodes = 0, depths = 0;
      for (uint32_t position = 0; position < Positions; ++position) {
        expert_positions::FillBoardOf(size, expert_positions::StonesFor(size, fill),
                                      expert_positions::SeedOf(position));
        int16_t row = 0, col = 0;
        const auto start = std::chrono::steady_clock::now();
        ExpertChoice(YellowStone, true, false, row, col);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        nodes += ExpertLast.Nodes;
        depths += ExpertLast.Depth;
      }
      std::sort(times.begin(), times.end());
      std::printf("expert-timing %d %d %d %.2f %.2f %ld %ld\n", size, fill, Positions, times[times.size() / 2],
                  times.back(), nodes, depths);
      std::fflush(stdout);
    }
  std::printf("expert-timing done\n");
  return 0;
}

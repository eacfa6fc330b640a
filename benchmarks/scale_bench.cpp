// Scaling a whole frame of the picture into a window or a page: what a
// resize, an expose or fullscreen costs before the first frame shows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "host/common/picture_scale.h"
#include "host/host.h"

namespace {

void WholeFrame(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  std::vector<uint32_t> rgb(host::ScreenWidth * host::ScreenHeight);
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = host::VgaPalette[(i / 7 + i / 640 / 5) % 16];
  const host::PixelRect fit = host::FitPicture(w, h);
  std::vector<uint32_t> out(static_cast<size_t>(w) * h);
  for (auto _ : state) {
    host::ScalePicture(rgb.data(), fit, fit, out.data() + static_cast<size_t>(fit.Y) * w + fit.X, w);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel(std::to_string(fit.W) + "x" + std::to_string(fit.H));
}
// Whole scale 2; laptops between whole scales; fullscreen 1080p (2.25);
// a phone below 1:1.
BENCHMARK(WholeFrame)->Args({1280, 960})->Args({1366, 657})->Args({1920, 1080})->Args({390, 844})
    ->Unit(benchmark::kMillisecond);

}  // namespace

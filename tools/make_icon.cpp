// The desktop icon, drawn by our own graphics kernel on the headless host:
// a corner of the board (grey, red grid, blue surround) with a green and a
// yellow stone in the game's VGA colours.
//
//   quorvel-make-icon DIR [N...]   writes DIR/<N>x<N>/apps/quorvel.png, by
//                                  default at the desktop's sizes
//   quorvel-make-icon --size FILE  prints the size of a PNG, read in full
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/png/png_file.h"
#include "host/script/script_host.h"
#include "ui/board_draw.h"
#include "ui/graph.h"

namespace {

constexpr int Blue = 1, Green = 2, Red = 4, Grey = 7, Yellow = 14;

// The game's stone: a black shadow down-right, the stone up-left.
void Stone(int x, int y, int r, int shift, int colour) {
  SetLineStyle(SolidLn, 0, NormWidth);
  SetColor(0);
  SetFillStyle(SolidFill, 0);
  FillEllipse(x + shift, y + shift, r, r);
  SetColor(colour);
  SetFillStyle(SolidFill, colour);
  FillEllipse(x - shift, y - shift, r, r);
}

// The icon as an s x s square at the frame's top left corner.
void DrawIcon(int s) {
  SetBkColor(0);
  ClearViewPort();
  SetFillStyle(SolidFill, Blue);
  Bar(0, 0, s - 1, s - 1);
  // The board with its black shadow, as DrawBoard lays it on the blue.
  const int edge = s / 16, shade = s / 64 + 1;
  SetFillStyle(SolidFill, 0);
  Bar(edge + shade, edge + shade, s - 1 - edge + shade, s - 1 - edge + shade);
  SetFillStyle(SolidFill, Grey);
  Bar(edge, edge, s - 1 - edge, s - 1 - edge);
  // Four lines each way, the stones on two of their crossings; the pitch and
  // the stone radius keep the board's proportions (radius 7/15 of a pitch).
  const int inner = s - 2 * edge, pitch = inner / 4, first = edge + pitch / 2;
  SetColor(Red);
  SetLineStyle(SolidLn, 0, s >= 128 ? ThickWidth : NormWidth);
  for (int k = 0; k < 4; ++k) {
    const int at = first + k * pitch;
    Line(edge, at, s - 1 - edge, at);
    Line(at, edge, at, s - 1 - edge);
  }
  const int r = 7 * pitch / 15, shift = s / 128 + 1;
  Stone(first + pitch, first + pitch, r, shift, Green);
  Stone(first + 2 * pitch, first + 2 * pitch, r, shift, Yellow);
}

// How each size is drawn. Small sizes are drawn larger and averaged down,
// so that their lines and stones keep their shape; sizes above the frame's
// 480 lines are drawn at half size and each pixel doubled.
struct Size {
  int Pixels, Block, Repeat;
};
constexpr Size Sizes[] = {{16, 15, 1},  {32, 8, 1},  {48, 5, 1},  {64, 4, 1}, {128, 2, 1},
                          {180, 2, 1}, {192, 2, 1}, {256, 1, 1}, {512, 1, 2}};
// The desktop's icon theme sizes.
constexpr int DesktopSizes[] = {16, 32, 48, 64, 128, 256};

// The drawn square in RGB, each output pixel the mean of a block x block
// square of the frame, repeated `repeat` times each way.
std::vector<uint32_t> Shrink(int size, int block, int repeat) {
  const host::VideoMemory& video = host::Video();
  std::vector<uint32_t> rgb(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      unsigned sum[3] = {0, 0, 0};
      const int fy = y / repeat * block, fx = x / repeat * block;
      for (int dy = 0; dy < block; ++dy)
        for (int dx = 0; dx < block; ++dx) {
          const uint32_t c = host::VgaPalette[video.Pixel[fy + dy][fx + dx] & 15];
          sum[0] += (c >> 16) & 255;
          sum[1] += (c >> 8) & 255;
          sum[2] += c & 255;
        }
      const unsigned n = block * block;
      rgb[static_cast<size_t>(y) * size + x] =
          ((sum[0] + n / 2) / n) << 16 | ((sum[1] + n / 2) / n) << 8 | (sum[2] + n / 2) / n;
    }
  return rgb;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  if (argc == 3 && std::string(argv[1]) == "--size") {
    std::vector<uint32_t> rgb;
    int width = 0, height = 0;
    if (!png::ReadRgb(argv[2], rgb, width, height, error)) {
      std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
      return 1;
    }
    std::printf("%d %d\n", width, height);
    return 0;
  }
  if (argc < 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: %s DIR [N...] | --size FILE\n", argv[0]);
    return 2;
  }
  const auto find = [](int n) {
    return std::find_if(std::begin(Sizes), std::end(Sizes), [n](const Size& s) { return s.Pixels == n; });
  };
  std::vector<Size> wanted;
  for (int i = 2; i < argc; ++i) {
    const int n = std::atoi(argv[i]);
    const Size* known = find(n);
    if (known == std::end(Sizes)) {
      std::fprintf(stderr, "%s: no icon of size %s\n", argv[0], argv[i]);
      return 2;
    }
    wanted.push_back(*known);
  }
  if (wanted.empty())
    for (const int n : DesktopSizes)
      wanted.push_back(*find(n));
  script::Reset(0);
  RegisterBGIdriver(VgaDriverImage);
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  if (GraphResult() != grOk) {
    std::fprintf(stderr, "the graphics kernel did not start\n");
    return 1;
  }
  for (const Size& size : wanted) {
    DrawIcon(size.Pixels * size.Block / size.Repeat);
    const std::vector<uint32_t> rgb = Shrink(size.Pixels, size.Block, size.Repeat);
    const std::string n = std::to_string(size.Pixels);
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / (n + "x" + n) / "apps";
    std::error_code made;
    std::filesystem::create_directories(dir, made);
    const std::string file = (dir / "quorvel.png").string();
    if (!png::WriteRgb(file, rgb.data(), size.Pixels, size.Pixels, error)) {
      std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
      return 1;
    }
  }
  return 0;
}

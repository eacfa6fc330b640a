// The board on the screen: layout by size, stones, erasing, the dot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "position/board.h"
#include "tests/test_support.h"
#include "ui/board_draw.h"
#include "ui/layout.h"
#include "ui/stones.h"

namespace {

using Frame = std::vector<uint8_t>;

Frame Grab() {
  const auto& px = host::Video().Pixel;
  return Frame(&px[0][0], &px[0][0] + sizeof px);
}

// The first differing pixel inside the board area, as "x,y", or "".
std::string FirstDifference(const Frame& a, const Frame& b) {
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 481; ++x)
      if (a[y * 640 + x] != b[y * 640 + x])
        return std::to_string(x) + "," + std::to_string(y) + " was " + std::to_string(a[y * 640 + x]) + " now " +
               std::to_string(b[y * 640 + x]);
  return "";
}

void FreshScreen(int size) {
  StartTestGraphics();
  BoardSize = static_cast<int16_t>(size);
  ClearBoard();
  NumberPoints();
  DrawBoard();
}

TEST(BoardDrawing, LayoutForEverySize) {
  for (int n = 9; n <= 19; ++n) {
    FreshScreen(n);
    const int p = CellPitch(), edge = n * p;
    SCOPED_TRACE(n);
    // Blue margin, red frame at the board's outer edge.
    EXPECT_EQ(PixelAt(p / 2, p / 2), 1);
    EXPECT_EQ(PixelAt(0, 240), 4);
    EXPECT_EQ(PixelAt(479, 240), 4);
    EXPECT_EQ(PixelAt(240, 0), 4);
    EXPECT_EQ(PixelAt(240, 479), 4);
    // Grid lines in red from p to n*p, light grey between them.
    for (int k = 1; k <= n; ++k) {
      EXPECT_EQ(PixelAt(k * p, p + 1), 4);
      EXPECT_EQ(PixelAt(p + 1, k * p), 4);
    }
    EXPECT_EQ(PixelAt(p + p / 2, p + p / 2), 7);
    EXPECT_EQ(PixelAt(edge - 1, edge - 1), 7);
    EXPECT_EQ(PixelAt(p - 1, p + 5), 1);
    // The shadow: 5 pixels right of and below the grid square, offset 3.
    EXPECT_EQ(PixelAt(edge + 1, p + 3), 0);
    EXPECT_EQ(PixelAt(edge + 5, edge + 5), 0);
    EXPECT_EQ(PixelAt(edge + 6, edge), 1);
    EXPECT_EQ(PixelAt(edge + 1, p + 2), 1);
    EXPECT_EQ(PixelAt(p + 3, edge + 1), 0);
    EXPECT_EQ(PixelAt(p + 2, edge + 1), 1);
    EXPECT_EQ(PixelAt(edge, edge + 6), 1);
  }
}

TEST(BoardDrawing, SizeTenIsNotCentred) {
  FreshScreen(10);
  EXPECT_EQ(PixelAt(43, 100), 4);
  EXPECT_EQ(PixelAt(430, 100), 4);
  EXPECT_EQ(PixelAt(42, 100), 1);
  EXPECT_EQ(PixelAt(436, 100), 1);  // 50 pixels of margin on the right
}

TEST(BoardDrawing, StonesSitOnePixelUpLeftWithAShadowCrescent) {
  FreshScreen(12);
  DrawStone(5, 5, 14);
  const int x = 180, y = 180, r = 16;
  EXPECT_EQ(PixelAt(x, y), 14);
  EXPECT_EQ(PixelAt(x - 1 - r, y - 1), 14);
  EXPECT_EQ(PixelAt(x - 2 - r, y - 1), 7);
  EXPECT_EQ(PixelAt(x + 1 + r, y + 1), 0);  // the crescent at the lower right
  EXPECT_EQ(PixelAt(x + 2 + r, y + 1), 7);
  EXPECT_EQ(PixelAt(x - 1, y - 1 - r), 14);
}

TEST(BoardDrawing, DrawBoardDrawsTheStonesOfTheBoard) {
  FreshScreen(9);
  Board(2, 3).Kind = GreenStone;
  Board(9, 9).Kind = YellowStone;
  DrawBoard();
  EXPECT_EQ(PixelAt(3 * 48, 2 * 48), 2);
  EXPECT_EQ(PixelAt(9 * 48, 9 * 48), 14);
  EXPECT_EQ(PixelAt(5 * 48 + 3, 5 * 48 + 3), 7);
}

TEST(BoardDrawing, PlaceStoneFlashesAndEndsInColour) {
  FreshScreen(12);
  const uint32_t start = host::Millis();
  PlaceStone(3, 4, 2);
  EXPECT_EQ(host::Millis() - start, 375u);
  EXPECT_EQ(PixelAt(4 * 36, 3 * 36), 2);
}

TEST(BoardDrawing, ErasingEdgeAndCornerPointsRestoresAFreshBoard) {
  for (int n : {9, 10, 19}) {
    FreshScreen(n);
    const Frame fresh = Grab();
    std::vector<std::pair<int, int>> points;
    for (int k = 1; k <= n; ++k) {
      points.push_back({1, k});
      points.push_back({n, k});
      points.push_back({k, 1});
      points.push_back({k, n});
    }
    points.push_back({n / 2, n / 2});
    for (auto [r, c] : points) {
      for (int colour : {2, 14}) {
        DrawStone(r, c, colour);
        ErasePoint(r, c);
        ASSERT_EQ(FirstDifference(fresh, Grab()), "") << "size " << n << " point " << r << "," << c;
      }
    }
  }
}

// Erasing a stone beside another leaves the screen as a fresh board with
// the other stone alone: on every size, in every direction, whichever of
// the two was drawn first, in the middle and at two corners.
TEST(BoardDrawing, ErasingAStoneLeavesItsNeighbourAsDrawn) {
  const int steps[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};
  for (int n = 9; n <= 19; ++n) {
    const std::pair<int, int> erased[] = {{n / 2 + 1, n / 2 + 1}, {1, 1}, {n, n}};
    for (auto [r, c] : erased)
      for (const auto& d : steps) {
        const int nr = r + d[0], nc = c + d[1];
        if (nr < 1 || nr > n || nc < 1 || nc > n) continue;
        for (bool neighbourFirst : {true, false}) {
          SCOPED_TRACE("size " + std::to_string(n) + " erased " + std::to_string(r) + "," + std::to_string(c) +
                       " neighbour " + std::to_string(nr) + "," + std::to_string(nc) +
                       (neighbourFirst ? " drawn first" : " drawn last"));
          FreshScreen(n);
          DrawStone(nr, nc, 14);
          const Frame alone = Grab();
          if (neighbourFirst) {
            DrawStone(r, c, 2);
          } else {
            DrawStone(r, c, 2);
            DrawStone(nr, nc, 14);
          }
          Board(nr, nc).Kind = YellowStone;
          ErasePoint(r, c);
          ASSERT_EQ(FirstDifference(alone, Grab()), "");
        }
      }
  }
}

// From size 15 up neighbours overlap each other, outside the erase square.
// Drawn in the reverse of DrawBoard's order, their overlaps must stay as
// drawn: the erase repaints the square and nothing around it.
TEST(BoardDrawing, ErasingAmongEightNeighboursKeepsTheirOverlaps) {
  for (int n = 15; n <= 19; ++n) {
    SCOPED_TRACE("size " + std::to_string(n));
    FreshScreen(n);
    const int r = n / 2 + 1, c = n / 2 + 1;
    for (int dr = 1; dr >= -1; --dr)
      for (int dc = 1; dc >= -1; --dc) {
        if (dr == 0 && dc == 0) continue;
        const bool green = (dr + dc) % 2 == 0;
        DrawStone(r + dr, c + dc, green ? 2 : 14);
        Board(r + dr, c + dc).Kind = green ? GreenStone : YellowStone;
      }
    const Frame without = Grab();
    DrawStone(r, c, 2);
    ErasePoint(r, c);
    ASSERT_EQ(FirstDifference(without, Grab()), "");
  }
}

// The logo's small print: the year line's "c" inside the ring makes the
// copyright sign, no text touches the ring, the two lines stand apart, and
// each line shows a gap between its words.
TEST(BoardDrawing, LogoSmallPrintReadsAsACopyrightLine) {
  constexpr int CentreX = 497, CentreY = 100;
  StartTestGraphics();
  SetColor(1);
  Circle(CentreX, CentreY, 8);
  const Frame ring = Grab();
  ClearViewPort();
  DrawLogo();
  const Frame logo = Grab();
  // Blue text under the Gothic title, the ring left out.
  auto text = [&](int x, int y) { return logo[y * 640 + x] == 1 && ring[y * 640 + x] != 1; };
  auto onRing = [&](int x, int y) { return ring[y * 640 + x] == 1; };

  int inside = 0;
  std::vector<int> rows(126, 0);
  for (int y = 80; y <= 125; ++y)
    for (int x = 482; x <= 639; ++x) {
      if (!text(x, y)) continue;
      ++rows[y];
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) ASSERT_FALSE(onRing(x + dx, y + dy)) << "text at " << x << "," << y;
      const int dx = x - CentreX, dy = y - CentreY;
      if (dx * dx + dy * dy <= 10 * 10) {
        EXPECT_LT(dx * dx + dy * dy, 7 * 7) << "a stroke through the ring at " << x << "," << y;
        ++inside;
      }
    }
  EXPECT_GT(inside, 10) << "the c in the ring";

  // Two lines of text, with rows of nothing between them.
  std::vector<std::pair<int, int>> lines;
  for (int y = 80; y <= 125; ++y)
    if (rows[y] > 0) {
      if (lines.empty() || rows[y - 1] == 0) lines.push_back({y, y});
      lines.back().second = y;
    }
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_GE(lines[1].first - lines[0].second, 2);

  // A word gap: the widest run of blank columns inside a line's ink, at
  // least as wide as a stroke letter is narrow.
  for (const auto& [top, bottom] : lines) {
    SCOPED_TRACE("line at " + std::to_string(top));
    int left = 640, right = -1;
    std::vector<bool> inked(640, false);
    for (int y = top; y <= bottom; ++y)
      for (int x = 482; x <= 639; ++x)
        if (text(x, y)) {
          inked[x] = true;
          left = std::min(left, x);
          right = std::max(right, x);
        }
    int widest = 0, run = 0;
    for (int x = left; x <= right; ++x) {
      run = inked[x] ? 0 : run + 1;
      widest = std::max(widest, run);
    }
    EXPECT_GE(widest, 6);
  }
}

TEST(BoardDrawing, MarkerDotShowsInXorColoursAndToggleRestores) {
  StartTestGraphics();
  ScreenImage marker;
  MakeMarkerImage(marker);
  // The making leaves the screen as black as it found it.
  for (int y = 90; y < 110; ++y)
    for (int x = 90; x < 110; ++x) ASSERT_EQ(PixelAt(x, y), 0);
  ASSERT_EQ(marker.size(), ImageSize(97, 97, 103, 103));

  BoardSize = 12;
  ClearBoard();
  NumberPoints();
  DrawBoard();
  DrawStone(2, 2, 2);
  DrawStone(4, 4, 14);
  const Frame before = Grab();
  struct Case {
    int Row, Col, Dot;
  } cases[] = {{2, 2, 13}, {4, 4, 1}, {6, 7, 8}};
  for (const Case& c : cases) {
    const int x = c.Col * 36, y = c.Row * 36;
    ToggleMarker(c.Row, c.Col, marker);
    EXPECT_EQ(PixelAt(x - 1, y - 1), c.Dot) << c.Row << "," << c.Col;
    // The disc reaches three pixels out; the image's corners are black.
    EXPECT_EQ(PixelAt(x + 3, y), before[y * 640 + x + 3] ^ 15);
    EXPECT_EQ(PixelAt(x - 3, y - 3), before[(y - 3) * 640 + x - 3]);
    ToggleMarker(c.Row, c.Col, marker);
    ASSERT_EQ(FirstDifference(before, Grab()), "");
  }
}

}  // namespace

#include "ui/stones.h"

#include <algorithm>
#include <string>

#include "host/host.h"
#include "options/stored_settings.h"
#include "ui/graph.h"
#include "ui/layout.h"

namespace {

int StoneColourOf(char kind) { return kind == GreenStone ? 2 : kind == YellowStone ? 14 : -1; }

// With the stone marks on, a shape that tells the colours apart without
// colour: Green's an X, Yellow's an O, as the game writes them.
void DrawStoneMark(int x, int y, int colour) {
  const int m = std::max(2, StoneRadius() / 2);
  SetColor(0);
  if (colour == 2) {
    Line(x - m, y - m, x + m, y + m);
    Line(x - m, y + m, x + m, y - m);
  } else {
    Circle(x, y, m);
  }
  SetColor(colour);
}

// With the move numbers on, the stone's move in its middle: black on
// Yellow, white on Green. The drawing state is left as it was.
void DrawMoveNumber(int x, int y, int colour, int order) {
  const DrawingState before = GetDrawingState();
  SetTextStyle(SmallFont, HorizDir, CellPitch() >= 32 ? 4 : 3);
  SetTextJustify(CenterText, TopText);
  SetColor(colour == 2 ? 15 : 0);
  const std::string text = std::to_string(order);
  OutTextXY(x, y - TextHeight(text) / 2 - 1, text);
  SetDrawingState(before);
}

// A stone centred on (x, y): its shadow down right, then the stone, with
// its mark and its move's number when those are on.
void DrawStoneAt(int x, int y, int colour, int order) {
  const int r = StoneRadius();
  SetLineStyle(SolidLn, 0, NormWidth);
  SetColor(0);
  SetFillStyle(SolidFill, 0);
  FillEllipse(x + 1, y + 1, r, r);
  SetColor(colour);
  SetFillStyle(SolidFill, colour);
  FillEllipse(x - 1, y - 1, r, r);
  if (colour != 2 && colour != 14) return;
  if (CurrentSettings().Opt.StoneMarks) DrawStoneMark(x - 1, y - 1, colour);
  if (CurrentSettings().Opt.MoveNumbers && order > 0) DrawMoveNumber(x - 1, y - 1, colour, order);
}

// On the larger boards the erase square is wider than the gap between two
// stones and cuts into the neighbours. What it covered of them is drawn
// again, as drawing them afresh gives it, through a viewport on the square
// so that nothing outside it changes.
void RepaintNeighbours(int row, int col, int x, int y, int h) {
  auto neighbour = [&](int dr, int dc) {
    return dr == 0 && dc == 0 ? -1 : StoneColourOf(Board(row + dr, col + dc).Kind);
  };
  bool any = false;
  for (int dr = -1; dr <= 1; ++dr)
    for (int dc = -1; dc <= 1; ++dc) any = any || neighbour(dr, dc) >= 0;
  if (!any) return;
  SetViewPort(x - h, y - h, x + h, y + h, ClipOn);
  // Rows outer, as DrawBoard draws them, so overlaps come out the same.
  for (int dr = -1; dr <= 1; ++dr)
    for (int dc = -1; dc <= 1; ++dc)
      if (neighbour(dr, dc) >= 0) {
        int nx, ny;
        PointToPixel(row + dr, col + dc, nx, ny);
        DrawStoneAt(nx - (x - h), ny - (y - h), neighbour(dr, dc), Board(row + dr, col + dc).Order);
      }
  SetViewPort(0, 0, GetMaxX(), GetMaxY(), ClipOn);
}

}  // namespace

int StoneRadius() { return 7 * CellPitch() / 15; }

void DrawStone(int row, int col, int colour) {
  int x, y;
  PointToPixel(row, col, x, y);
  DrawStoneAt(x, y, colour, Board(row, col).Order);
}

// Each 75 ms of the flash is half dark, half colour: drawn back to back,
// the colour would never reach the screen of a fast machine.
constexpr uint32_t FlashDarkMs = 38, FlashColourMs = 37;

// With motion reduced the stone stands in its colour from the start, and
// the flash's pauses stay, so that the game keeps its time.
void PlaceStone(int row, int col, int colour) {
  const bool still = MotionReduced();
  if (still) DrawStone(row, col, colour);
  for (int flash = 0; flash < 5; ++flash) {
    if (!still) DrawStone(row, col, 0);
    host::Delay(FlashDarkMs);
    if (!still) DrawStone(row, col, colour);
    host::Delay(FlashColourMs);
  }
}

void ErasePoint(int row, int col) {
  int x, y;
  PointToPixel(row, col, x, y);
  const int h = CellPitch() / 2, n = BoardSize;
  SetLineStyle(SolidLn, 0, NormWidth);
  SetColor(7);
  SetFillStyle(SolidFill, 7);
  Bar(x - h, y - h, x + h, y + h);
  SetColor(4);
  Line(x - h, y, x + h, y);
  Line(x, y - h, x, y + h);

  auto blue = [](int x1, int y1, int x2, int y2) {
    SetFillStyle(SolidFill, 1);
    Bar(x1, y1, x2, y2);
  };
  auto black = [](int x1, int y1, int x2, int y2) {
    SetFillStyle(SolidFill, 0);
    Bar(x1, y1, x2, y2);
  };
  if (col == 1) {
    blue(x - h, y - h, x - 1, y + h);
    if (row == 1) {
      blue(x, y - h, x + h, y - 1);
    } else if (row == n) {
      blue(x, y + 1, x + h, y + h);
      black(x + 3, y + 1, x + h, y + 5);
    }
  } else if (col == n) {
    blue(x + 1, y - h, x + h, y + h);
    if (row == 1) {
      blue(x - h, y - h, x, y - 1);
      black(x + 1, y + 3, x + 5, y + h);
    } else if (row == n) {
      blue(x - h, y + 1, x, y + h);
      black(x + 1, y - h, x + 5, y);
      black(x - h, y + 1, x + 5, y + 5);
    } else {
      black(x + 1, y - h, x + 5, y + h);
    }
  } else if (row == 1) {
    blue(x - h, y - h, x + h, y - 1);
  } else if (row == n) {
    blue(x - h, y + 1, x + h, y + h);
    black(x - h, y + 1, x + h, y + 5);
  }
  RepaintNeighbours(row, col, x, y, h);
}

void MakeMarkerImage(ScreenImage& marker) {
  // Drawn with the kernel's start values on the black start screen.
  FillEllipse(100, 100, 3, 3);
  marker.assign(ImageSize(97, 97, 103, 103), 0);
  GetImage(97, 97, 103, 103, marker.data());
  PutImage(97, 97, marker.data(), XORPut);
}

void ToggleMarker(int row, int col, const ScreenImage& marker) {
  if (marker.empty()) return;
  const int p = CellPitch();
  PutImage(col * p - 3, row * p - 3, marker.data(), XORPut);
}

/*
 * Fills screen regions and converts between board points and pixels through one shared pitch.
 */
#include "ui/layout.h"

#include "position/board.h"
#include "ui/graph.h"

void FillRegion(const ScreenRegion& r) {
  const PointType corners[4] = {{r.X1, r.Y1}, {r.X2, r.Y1}, {r.X2, r.Y2}, {r.X1, r.Y2}};
  FillPoly(4, corners);
}

void PointToPixel(int row, int col, int& x, int& y) {
  const int p = CellPitch();
  x = col * p;
  y = row * p;
}

// With p = 20, x = 29 gives 78 / 40 = 1; x = 30 gives 2.
void PixelToPoint(int x, int y, int& row, int& col) {
  const int p = CellPitch();
  // Round(v / p) with halves away from zero, for v >= 0.
  col = (2 * x + p) / (2 * p);
  row = (2 * y + p) / (2 * p);
}

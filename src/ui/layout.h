// The game screen's fixed layout and the mapping between board points and
// pixels.
#pragma once

// A four-corner polygon (x1, y1), (x2, y1), (x2, y2), (x1, y2).
struct ScreenRegion {
  int X1, Y1, X2, Y2;
};

constexpr ScreenRegion BoardBackground{0, 0, 480, 480};
constexpr ScreenRegion LogoPanel{480, 0, 640, 125};
constexpr ScreenRegion ButtonPanel{480, 125, 639, 246};
constexpr ScreenRegion MessageArea{480, 246, 640, 440};
constexpr ScreenRegion TurnBoxRegion{480, 443, 639, 479};
constexpr ScreenRegion PageWindow{40, 95, 600, 478};

// FillPoly of the region in the current fill, colour and thickness.
void FillRegion(const ScreenRegion& region);

// Point (row, col) lies at x = col * pitch, y = row * pitch.
void PointToPixel(int row, int col, int& x, int& y);
// The nearest point, halves going up; may be outside 1..BoardSize.
void PixelToPoint(int x, int y, int& row, int& col);

// Stones, their flashing placement, erasing a point and the last-move dot.
#pragma once

#include "position/board.h"
#include "ui/graph.h"

int StoneRadius();
void DrawStone(int row, int col, int colour);
void PlaceStone(int row, int col, int colour);
void ErasePoint(int row, int col);
void MakeMarkerImage(ScreenImage& marker);
void ToggleMarker(int row, int col, const ScreenImage& marker);

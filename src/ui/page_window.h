// The window of the instruction pages, which the Setup dialog uses too,
// and the screen saved under it.
#pragma once

#include "ui/graph.h"

// The grey window over PageWindow with its red 3-pixel frame. Leaves
// colour 4, fill 7 and thickness 3 set.
void DrawPageWindow();

// The four strips of 581 x 100 pixels under the Setup dialog and the
// instruction pages.
struct SavedStrips {
  ScreenImage Strip[4];
};
void SaveStrips(SavedStrips& saved);
void RestoreStrips(SavedStrips& saved);

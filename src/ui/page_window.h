// The window of the instruction pages, which the Setup dialog uses too,
// and the screen saved under it.
#pragma once

#include <functional>

#include "ui/graph.h"
#include "ui/mouse.h"

// The grey window over PageWindow with its red 3-pixel frame. Leaves
// colour 4, fill 7 and thickness 3 set.
void DrawPageWindow();
// The window as the dialogs have it: its Done box, the title in red and
// the hint under it (at hintY) in blue; leaves the title's centring set.
void DrawDialogWindow(const char* title, const char* hint, int hintY);

// The dialogs' wait, until a press on Done: `change` is given each press
// and says whether it changed a box (and which, in `box`); such a press is
// spent and, held there, changes it again as a key repeats. Done then
// flashes and the pointer hides; the caller waits for the button's release.
void WaitOnDialogBoxes(const std::function<bool(int x, int y, Zone& box)>& change);

// The four strips of 581 x 100 pixels under the Setup dialog and the
// instruction pages.
struct SavedStrips {
  ScreenImage Strip[4];
};
void SaveStrips(SavedStrips& saved);
void RestoreStrips(SavedStrips& saved);

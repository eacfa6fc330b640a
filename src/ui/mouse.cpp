#include "ui/mouse.h"

#include "host/host.h"

bool LeftButton = false, RightButton = false, MiddleButton = false;

namespace {
// Asked once, as the driver was at program start.
bool Present() {
  static const bool present = host::MousePresent();
  return present;
}
bool CursorShown = false;
}  // namespace

bool MousePresent() { return Present(); }

void MouseReset() {
  if (!Present()) return;
  CursorShown = false;
  host::ShowPointer(false);
}

void ShowMouse() {
  if (!Present() || CursorShown) return;
  CursorShown = true;
  host::ShowPointer(true);
}

void HideMouse() {
  if (!Present() || !CursorShown) return;
  CursorShown = false;
  host::ShowPointer(false);
}

void MousePosition(int& x, int& y) {
  x = 0;
  y = 0;
  if (Present()) host::PointerPosition(x, y);
}

void MouseButtons(bool& left, bool& right, bool& middle) {
  left = right = middle = false;
  if (Present()) host::PointerButtons(left, right, middle);
}

int WaitForLeftClick(int& x, int& y, const Zone* zones, int zoneCount) {
  ShowMouse();
  int hit = -1;
  for (;;) {
    MousePosition(x, y);
    MouseButtons(LeftButton, RightButton, MiddleButton);
    if (!LeftButton) continue;
    if (zoneCount == 0) break;
    for (int i = 0; i < zoneCount && hit < 0; ++i)
      if (x >= zones[i].X1 && x <= zones[i].X2 && y >= zones[i].Y1 && y <= zones[i].Y2) hit = i;
    if (hit >= 0) break;
  }
  HideMouse();
  return hit;
}

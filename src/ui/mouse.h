// The mouse services: a polled pointer with three buttons and a cursor
// that is either shown or hidden (calls do not nest).
#pragma once

extern bool LeftButton, RightButton, MiddleButton;

bool MousePresent();
void MouseReset();
void ShowMouse();
void HideMouse();
void MousePosition(int& x, int& y);
void MouseButtons(bool& left, bool& right, bool& middle);

// A clickable rectangle, corners inclusive.
struct Zone {
  int X1, Y1, X2, Y2;
};

// Shows the cursor, polls until the left button is down (inside one of the
// zones, when any are given), hides the cursor. Returns the position of
// that poll and the index of the zone hit (-1 without zones).
int WaitForLeftClick(int& x, int& y, const Zone* zones = nullptr, int zoneCount = 0);

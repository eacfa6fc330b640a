// The pointer as an event-driven host knows it between two reads by the
// game. Only the left button's presses are kept until read: a tap that
// begins and ends between two polls still counts as a click, while a
// right click inside a tune's note must not stop the tune.
#pragma once

#include "host/host.h"

namespace host {

struct PointerState {
  int X = ScreenWidth / 2, Y = ScreenHeight / 2;  // picture coordinates
  bool Down[3] = {};                              // left, right, middle
  bool LeftPressUnread = false;
  int PressX = 0, PressY = 0;
  uint32_t PressMs = 0;  // on Millis()'s clock
  int PressClicks = 0;   // the host's count of quick presses, 0 for none
};

// A button went down or up at the pointer's current place, at ms on
// Millis()'s clock; clicks as in LeftPress.
void PointerButtonChange(PointerState& p, int button, bool down, uint32_t ms, int clicks = 0);
// Where the pointer is, or where an unread left press happened.
void ReadPointerPosition(const PointerState& p, int& x, int& y);
// The buttons as they are, the left one also down for an unread press,
// which this read uses up.
void ReadPointerButtons(PointerState& p, bool& left, bool& right, bool& middle, LeftPress& press);

}  // namespace host

#include "host/common/pointer_state.h"

namespace host {

void PointerButtonChange(PointerState& p, int button, bool down, uint32_t ms, int clicks) {
  if (button < 0 || button > 2) return;
  p.Down[button] = down;
  if (down && button == 0 && !p.LeftPressUnread) {
    p.LeftPressUnread = true;
    p.PressX = p.X;
    p.PressY = p.Y;
    p.PressMs = ms;
    p.PressClicks = clicks;
  }
}

void ReadPointerPosition(PointerState& p, int& x, int& y) {
  x = p.LeftPressUnread ? p.PressX : p.X;
  y = p.LeftPressUnread ? p.PressY : p.Y;
  p.Paired = true;
}

bool ButtonsReadPolls(const PointerState& p) { return !p.Paired; }

void ReadPointerButtons(PointerState& p, bool& left, bool& right, bool& middle, LeftPress& press) {
  press.Began = p.LeftPressUnread;
  press.X = p.PressX;
  press.Y = p.PressY;
  press.Held = p.Down[0];
  press.Ms = p.PressMs;
  press.Clicks = p.PressClicks;
  left = p.Down[0] || p.LeftPressUnread;
  right = p.Down[1];
  middle = p.Down[2];
  p.LeftPressUnread = false;
  p.Paired = false;
}

void EndPointerPair(PointerState& p) { p.Paired = false; }

}  // namespace host

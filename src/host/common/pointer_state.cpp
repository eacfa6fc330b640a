/*
 * Turns button changes into a state the game reads in its own time. PointerButtonChange queues
 * left presses and latches the other buttons. ReadPointerPosition answers with the oldest queued
 * place and sets Paired; ReadPointerButtons then clears it and may take that same press off the
 * queue, so place and press match only in that order.
 */
#include "host/common/pointer_state.h"

#include <algorithm>

namespace host {

void PointerButtonChange(PointerState& p, int button, bool down, uint32_t ms, int clicks, bool shift) {
  if (button < 0 || button > 2) return;
  if (button != 0 && down && !p.Down[button]) p.Latched[button] = true;
  p.Down[button] = down;
  if (button != 0) return;
  // With eight presses waiting, a ninth is dropped and the eighth then reads as over.
  p.NewestHeld = down && p.UnreadCount < MaxUnreadPresses;
  if (p.NewestHeld) p.Unread[p.UnreadCount++] = {p.X, p.Y, ms, clicks, shift};
}

void ReadPointerPosition(PointerState& p, int& x, int& y) {
  x = p.UnreadCount > 0 ? p.Unread[0].X : p.X;
  y = p.UnreadCount > 0 ? p.Unread[0].Y : p.Y;
  p.Paired = true;
}

bool ButtonsReadPolls(const PointerState& p) { return !p.Paired; }

void ReadPointerButtons(PointerState& p, bool& left, bool& right, bool& middle, LeftPress& press, bool take) {
  left = p.Down[0] || p.UnreadCount > 0;
  right = p.Down[1] || p.Latched[1];
  middle = p.Down[2] || p.Latched[2];
  p.Latched[1] = p.Latched[2] = false;
  p.Paired = false;
  press = LeftPress{};
  if (take && p.UnreadCount > 0) {
    const UnreadPress oldest = p.Unread[0];
    std::copy(p.Unread + 1, p.Unread + p.UnreadCount, p.Unread);
    --p.UnreadCount;
    press.Began = true;
    press.X = oldest.X;
    press.Y = oldest.Y;
    press.Ms = oldest.Ms;
    press.Clicks = oldest.Clicks;
    press.Shift = oldest.Shift;
  }
  // A press with another one after it is over.
  press.Held = p.UnreadCount == 0 && p.NewestHeld;
}

void EndPointerPair(PointerState& p) { p.Paired = false; }

}  // namespace host

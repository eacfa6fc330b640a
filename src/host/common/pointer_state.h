// The pointer as a host knows it between two reads by the game, and the
// one way every host answers host.h's PointerPosition and PointerButtons
// from it. The left button's presses are kept until read, in the order
// they were made: a tap that begins and ends between two polls still counts
// as a click, and two taps as two. A right or middle press that comes and
// goes between two polls is read as down once: a quick click is never lost.
#pragma once

#include <cstdint>

#include "host/host.h"

namespace host {

// A left press the game has not read yet: where and when it began (on
// Millis()'s clock), and the host's count of quick presses (0 for none).
struct UnreadPress {
  int X = 0, Y = 0;
  uint32_t Ms = 0;
  int Clicks = 0;
  bool Shift = false;
};

// A game that does not look at the mouse for a while finds at most this
// many presses waiting; a press beyond them is not kept.
constexpr int MaxUnreadPresses = 8;

struct PointerState {
  int X = ScreenWidth / 2, Y = ScreenHeight / 2;  // picture coordinates
  bool Down[3] = {};                              // left, right, middle
  bool Latched[3] = {};                           // right, middle: went down since the last read
  UnreadPress Unread[MaxUnreadPresses];           // oldest first
  int UnreadCount = 0;
  bool NewestHeld = false;  // the last press kept is still down
  bool Paired = false;      // the position was read, and no poll came since
};

// A button went down or up at the pointer's current place, at ms on
// Millis()'s clock; clicks and shift as in LeftPress.
void PointerButtonChange(PointerState& p, int button, bool down, uint32_t ms, int clicks = 0, bool shift = false);

// The game reads the pointer in pairs, the position and then the buttons.
// A host polls its devices (takes in their events) before each read but
// one: the buttons read right after a position read answers from the input
// that position read saw, so a click whose move and press come together is
// never paired with the place before the move. What comes in between is
// seen at the next poll.
//
// Where the pointer is, or where the oldest unread left press happened;
// the buttons read that follows pairs with it.
void ReadPointerPosition(PointerState& p, int& x, int& y);
// Whether the buttons read to come polls first: not when it pairs.
bool ButtonsReadPolls(const PointerState& p);
// The buttons as they are, the left one also down while a press is unread,
// the right and middle ones also once after a press since the last read.
// With `take` the oldest unread press is handed over (read once, gone from
// here); without it none is, and press tells only whether the one handed
// over before is still down.
void ReadPointerButtons(PointerState& p, bool& left, bool& right, bool& middle, LeftPress& press, bool take);
// Any other poll, or a pause, comes between a position read and the
// buttons read after it: that read polls for itself.
void EndPointerPair(PointerState& p);

}  // namespace host

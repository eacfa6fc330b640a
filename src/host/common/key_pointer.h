// The keyboard as a pointer, the same in every host: an arrow key moves the
// pointer to the next place the wait in progress answers (answers.h) in its
// direction, Enter or Space is the left button and Escape the right one,
// held while the key is held. The game reads only its mouse. A key's own
// auto-repeat steps an arrow again but presses nothing.
//
// These keys are the pointer's only while graphics are on: on the text
// screen (the closing screen's "any key") each is a key like any other, and
// during play none of them is kept as a key waiting there.
#pragma once

#include <cstdint>

#include "host/common/pointer_state.h"

namespace host {

enum class PointerKey { Left, Right, Up, Down, Enter, Space, Escape, Count };

struct PointerKeyName {
  PointerKey Key;
  const char* Script;  // quorvel-script's key commands
  const char* Page;    // the page's: KeyboardEvent.code
  // The desktop's: SDL's scancodes (USB keyboard usages); 0 for none.
  int Scancodes[2];
};

inline constexpr PointerKeyName PointerKeyNames[] = {
    {PointerKey::Left, "left", "ArrowLeft", {80, 0}},   {PointerKey::Right, "right", "ArrowRight", {79, 0}},
    {PointerKey::Up, "up", "ArrowUp", {82, 0}},         {PointerKey::Down, "down", "ArrowDown", {81, 0}},
    {PointerKey::Enter, "enter", "Enter", {40, 88}},    {PointerKey::Space, "space", "Space", {44, 0}},
    {PointerKey::Escape, "escape", "Escape", {41, 0}},
};

// The key of a name or a scancode; Count for none.
PointerKey PointerKeyOfScript(const char* name);
PointerKey PointerKeyOfScancode(int scancode);
// The page's names in the order of PointerKey, each followed by a space.
const char* PointerKeyPageNames();

// Which keys hold a button now.
struct KeyPointer {
  bool Held[static_cast<int>(PointerKey::Count)] = {};
};

// A key went down (repeat: its auto-repeat) or up at ms on Millis()'s
// clock. Gives true when it moved the pointer (a host that shows its own
// cursor puts it there).
bool PointerKeyChange(KeyPointer& keys, PointerState& p, PointerKey key, bool down, bool repeat, uint32_t ms);
// Every key let go (the window or page lost the keyboard).
void ReleasePointerKeys(KeyPointer& keys, PointerState& p, uint32_t ms);

// The place an arrow from (x, y) leads to among the published answers;
// false when none lies that way.
bool NextAnswerPlace(PointerKey arrow, int x, int y, int& toX, int& toY);

}  // namespace host

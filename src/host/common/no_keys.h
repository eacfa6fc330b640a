// The keys that are no key: a shift, control, alt or lock key alone puts
// nothing in a keyboard buffer, so it does not count as a key waiting
// (it does not leave the closing screen). One table, each key as the
// desktop window knows it and as the page does.
#pragma once

namespace host {

struct NoKey {
  const char* Name;  // the page's name for it: KeyboardEvent.key
  // The desktop's: SDL's scancodes, which are the USB keyboard usages
  // (257 is SDL's own, for AltGr); 0 for none.
  int Scancodes[2];
};

inline constexpr NoKey NoKeys[] = {
    {"Shift", {225, 229}},  {"Control", {224, 228}}, {"Alt", {226, 230}},  {"AltGraph", {257, 0}},
    {"Meta", {227, 231}},   {"OS", {0, 0}},          {"CapsLock", {57, 0}}, {"NumLock", {83, 0}},
    {"ScrollLock", {71, 0}},
};

bool IsNoKeyScancode(int scancode);
// The names, each followed by one space, for the page.
const char* NoKeyNames();

}  // namespace host

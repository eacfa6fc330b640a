#include "host/common/key_pointer.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "host/common/answers.h"

namespace host {

namespace {

// A place nearer than this along the arrow is where the pointer is already
// (a window scaled by a fraction may put it back a pixel off).
constexpr int MinStep = 4;

int Index(PointerKey k) { return static_cast<int>(k); }

// Which button a key holds: 0 the left, 1 the right, -1 none.
int ButtonOf(PointerKey k) {
  if (k == PointerKey::Enter || k == PointerKey::Space) return 0;
  if (k == PointerKey::Escape) return 1;
  return -1;
}

bool AnyHolds(const KeyPointer& keys, int button) {
  for (int i = 0; i < Index(PointerKey::Count); ++i)
    if (keys.Held[i] && ButtonOf(static_cast<PointerKey>(i)) == button) return true;
  return false;
}

// The cheapest place ahead: the distance along the arrow, and twice the
// distance across it, so that the next point in line wins over a nearer
// one beside the line.
struct Best {
  bool Found = false;
  long Cost = 0;
  int X = 0, Y = 0;
};

void Consider(Best& best, int dx, int dy, int fromX, int fromY, int x, int y) {
  const long along = static_cast<long>(x - fromX) * dx + static_cast<long>(y - fromY) * dy;
  if (along < MinStep) return;
  const long across = std::labs(static_cast<long>(x - fromX) * dy - static_cast<long>(y - fromY) * dx);
  const long cost = along + 2 * across;
  if (best.Found && cost >= best.Cost) return;
  best = {true, cost, x, y};
}

}  // namespace

PointerKey PointerKeyOfScript(const char* name) {
  for (const PointerKeyName& k : PointerKeyNames)
    if (std::strcmp(k.Script, name) == 0) return k.Key;
  return PointerKey::Count;
}

PointerKey PointerKeyOfScancode(int scancode) {
  if (scancode == 0) return PointerKey::Count;
  for (const PointerKeyName& k : PointerKeyNames)
    for (int s : k.Scancodes)
      if (s == scancode) return k.Key;
  return PointerKey::Count;
}

const char* PointerKeyPageNames() {
  static const std::string names = [] {
    std::string all;
    for (const PointerKeyName& k : PointerKeyNames) all += std::string(k.Page) + ' ';
    return all;
  }();
  return names.c_str();
}

bool NextAnswerPlace(PointerKey arrow, int x, int y, int& toX, int& toY) {
  int dx = 0, dy = 0;
  switch (arrow) {
    case PointerKey::Left: dx = -1; break;
    case PointerKey::Right: dx = 1; break;
    case PointerKey::Up: dy = -1; break;
    case PointerKey::Down: dy = 1; break;
    default: return false;
  }
  const Answers& a = CurrentAnswers();
  Best best;
  for (const AnswerZone& z : a.Zones) Consider(best, dx, dy, x, y, (z.X1 + z.X2) / 2, (z.Y1 + z.Y2) / 2);
  for (int row = 1; row <= a.GridSize; ++row)
    for (int col = 1; col <= a.GridSize; ++col) Consider(best, dx, dy, x, y, col * a.GridPitch, row * a.GridPitch);
  if (!best.Found) return false;
  toX = best.X;
  toY = best.Y;
  return true;
}

bool PointerKeyChange(KeyPointer& keys, PointerState& p, PointerKey key, bool down, bool repeat, uint32_t ms) {
  const int button = ButtonOf(key);
  if (button < 0) {
    if (!down || key == PointerKey::Count) return false;
    int x, y;
    if (!NextAnswerPlace(key, p.X, p.Y, x, y)) return false;
    p.X = x;
    p.Y = y;
    return true;
  }
  bool& held = keys.Held[Index(key)];
  // A key held down repeats; that is no new press. Nor is a second key on
  // a button a key already holds.
  if (down == held || (down && repeat)) return false;
  const bool before = AnyHolds(keys, button);
  held = down;
  if (before != AnyHolds(keys, button)) PointerButtonChange(p, button, down, ms);
  return false;
}

void ReleasePointerKeys(KeyPointer& keys, PointerState& p, uint32_t ms) {
  for (int i = 0; i < Index(PointerKey::Count); ++i)
    if (keys.Held[i]) PointerKeyChange(keys, p, static_cast<PointerKey>(i), false, false, ms);
}

}  // namespace host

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

// The latest left press, as the waits see it.
struct PressState {
  bool Held = false;           // the button as of the last read
  bool Untaken = false;        // no wait has taken it yet
  bool RepeatOffered = false;  // PollClick offers it again, held and due
  int X = 0, Y = 0;            // where it was last seen down
  uint32_t TakenMs = 0;        // when a wait first took it
  bool Repeats = false;
  Zone RepeatZone{0, 0, -1, -1};
  uint32_t DueMs = 0;  // when it may act again
  uint32_t Number = 0;
};
PressState Press;
uint32_t PressCount = 0, Taken = 0, Spent = 0;

bool Inside(int x, int y, const Zone& z) { return x >= z.X1 && x <= z.X2 && y >= z.Y1 && y <= z.Y2; }

bool Due(uint32_t due) { return static_cast<int32_t>(host::Millis() - due) >= 0; }

int ZoneAt(int x, int y, const Zone* zones, int zoneCount) {
  for (int i = 0; i < zoneCount; ++i)
    if (Inside(x, y, zones[i])) return i;
  return -1;
}
}  // namespace

bool MousePresent() { return Present(); }

void MouseReset() {
  if (!Present()) return;
  ForgetPresses();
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

// Every read notes a new press, whoever reads: a press made while a tune
// plays or a stone flashes is the next wait's click.
void MouseButtons(bool& left, bool& right, bool& middle) {
  left = right = middle = false;
  if (!Present()) return;
  host::LeftPress press;
  host::PointerButtons(left, right, middle, press);
  if (press.Began) {
    Press.Number = ++PressCount;
    Press.Untaken = true;
    Press.Repeats = false;
    Press.X = press.X;
    Press.Y = press.Y;
  }
  Press.Held = press.Held;
}

void BeginPlayerWait() { host::SetWaiting(true); }
void EndPlayerWait() { host::SetWaiting(false); }

bool PollClick(int& x, int& y, bool repeats) {
  MousePosition(x, y);
  MouseButtons(LeftButton, RightButton, MiddleButton);
  Press.RepeatOffered = false;
  if (Press.Untaken) {
    if (Press.Held) {
      Press.X = x;
      Press.Y = y;
    } else {
      x = Press.X;
      y = Press.Y;
    }
    return true;
  }
  if (repeats && Press.Held && Press.Repeats && Inside(x, y, Press.RepeatZone) && Due(Press.DueMs)) {
    Press.RepeatOffered = true;
    return true;
  }
  return false;
}

void TakeClick() {
  if (Press.RepeatOffered) {
    Press.RepeatOffered = false;
    Press.DueMs = host::Millis() + RepeatIntervalMs;
    return;
  }
  Press.Untaken = false;
  Press.Repeats = false;
  Press.TakenMs = host::Millis();
  Taken = Press.Number;
}

void LeaveClick() {
  if (Press.RepeatOffered) Press.RepeatOffered = false;
  else if (!Press.Held) Press.Untaken = false;
}

// Called after each act; a press that already repeats here keeps its pace.
void RepeatWhileHeld(const Zone& zone) {
  const Zone& z = Press.RepeatZone;
  if (Press.Repeats && z.X1 == zone.X1 && z.Y1 == zone.Y1 && z.X2 == zone.X2 && z.Y2 == zone.Y2) return;
  Press.Repeats = true;
  Press.RepeatZone = zone;
  Press.DueMs = Press.TakenMs + RepeatDelayMs;
}

void PassClickOn() {
  Press.Untaken = true;
  Press.Repeats = false;
}

void ForgetPresses() {
  Press = PressState{};
  PressCount = Taken = Spent = 0;
}

void SpendPress() { Spent = Taken; }
uint32_t TakenPress() { return Taken; }
uint32_t SpentPress() { return Spent; }

int WaitForLeftClick(int& x, int& y, const Zone* zones, int zoneCount, bool repeats, bool cursor) {
  if (cursor) ShowMouse();
  BeginPlayerWait();
  int hit = -1;
  for (;;) {
    if (!PollClick(x, y, repeats)) continue;
    hit = ZoneAt(x, y, zones, zoneCount);
    if (zoneCount == 0 || hit >= 0) break;
    LeaveClick();
  }
  TakeClick();
  EndPlayerWait();
  if (cursor) HideMouse();
  return hit;
}

int WaitForAnswer(int& x, int& y, const Zone* zones, int zoneCount, bool repeats, bool cursor) {
  const int hit = WaitForLeftClick(x, y, zones, zoneCount, repeats, cursor);
  SpendPress();
  return hit;
}

void WaitForLeftRelease() {
  BeginPlayerWait();
  while (Press.Held) {
    bool left, right, middle;
    MouseButtons(left, right, middle);
  }
  EndPlayerWait();
}

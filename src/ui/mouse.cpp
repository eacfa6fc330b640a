#include "ui/mouse.h"

#include <vector>

#include "host/common/answers.h"
#include "host/host.h"

bool LeftButton = false, RightButton = false, MiddleButton = false;

namespace {
// Asked once, as the driver was at program start.
bool Present() {
  static const bool present = host::MousePresent();
  return present;
}
bool CursorShown = false;

// The left press the waits are at, as they see it.
struct PressState {
  bool Held = false;           // the button as of the last read
  bool Untaken = false;        // no wait has taken it yet
  bool LeftHeld = false;       // a wait let it be while it was held
  bool RepeatOffered = false;  // PollPress offers it again, held and due
  int X = 0, Y = 0;            // where it was last seen down
  uint32_t TakenMs = 0;        // when a wait first took it
  bool Repeats = false;
  Zone RepeatZone{0, 0, -1, -1};
  uint32_t DueMs = 0;  // when it may act again
  uint32_t Number = 0;
  uint32_t BeganMs = 0;
  bool Shift = false;  // held as it began
};
PressState Press;
bool TakenShift = false;

// The press a wait took and handed on (PassPressOn), where it took it:
// the next wait's, whatever the hand does meanwhile.
struct HandedOn {
  bool Active = false;
  bool Offered = false;
  int X = 0, Y = 0;
};
HandedOn Passed;
int TakenX = 0, TakenY = 0;
uint32_t PressCount = 0, Taken = 0, Spent = 0, TakenBeganMs = 0;

// The tail of the last answer: presses that belong to its double click.
struct AnswerTail {
  bool Active = false;
  bool Released = false;  // the answer's press (or the last of its tail) is up
  uint32_t ReleaseMs = 0;
  int X = 0, Y = 0;
};
AnswerTail Tail;

// When what the current wait answers came on the screen, and where an
// older press still counts for it.
uint32_t ShownMs = 0;
bool ShownMarked = false;
Zone EarlyZone{0, 0, -1, -1}, NextEarlyZone{0, 0, -1, -1};

// What the next wait answers, until it begins.
std::vector<host::AnswerZone> NextZones;
int NextPitch = 0, NextSize = 0;

void PublishAnswers() {
  host::SetAnswerZones(NextZones.data(), static_cast<int>(NextZones.size()));
  host::SetAnswerGrid(NextPitch, NextSize);
  NextZones.clear();
  NextPitch = NextSize = 0;
}

void (*OptionsOpener)() = nullptr;
bool InOptions = false;

bool Before(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) < 0; }

bool NearTail(int x, int y) {
  const int dx = x - Tail.X, dy = y - Tail.Y;
  return dx >= -DoubleClickSlop && dx <= DoubleClickSlop && dy >= -DoubleClickSlop && dy <= DoubleClickSlop;
}

// A press that began while the answer's press was still seen down was let
// go and made again between two reads: the same double click.
bool InTail(const host::LeftPress& press) {
  if (!Tail.Active) return false;
  if (!Tail.Released) return true;
  if (press.Clicks > 0) return press.Clicks >= 2;
  return !Before(press.Ms, Tail.ReleaseMs) && !Before(Tail.ReleaseMs + DoubleClickMs, press.Ms) &&
         NearTail(press.X, press.Y);
}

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

// Every read notes a new press, whoever reads (a tune, a flash); the next
// wait judges whether it began before that wait's question was up. Presses
// come one at a time, in the order they were made: while one is untaken
// the next stays with the host, so none is lost. Only a press that a wait
// let be while held gives way: once over it has been judged already.
void MouseButtons(bool& left, bool& right, bool& middle) {
  left = right = middle = false;
  if (!Present()) return;
  host::LeftPress press;
  host::PointerButtons(left, right, middle, press, !Press.Untaken || Press.LeftHeld);
  if (press.Began) {
    Press.Number = ++PressCount;
    Press.Untaken = true;
    Press.LeftHeld = false;
    Press.Repeats = false;
    Press.X = press.X;
    Press.Y = press.Y;
    Press.BeganMs = press.Ms;
    Press.Shift = press.Shift;
    if (InTail(press)) {
      Press.Untaken = false;
      Spent = Press.Number;
      Tail.Released = false;
      Tail.X = press.X;
      Tail.Y = press.Y;
    } else {
      Tail.Active = false;
    }
  }
  Press.Held = press.Held;
  if (Tail.Active && !Tail.Released && !Press.Held) {
    Tail.Released = true;
    Tail.ReleaseMs = host::Millis();
  }
}

void TakeEarlyPressesIn(const Zone& zone) { NextEarlyZone = zone; }

void MarkShown() {
  ShownMs = host::Millis();
  ShownMarked = true;
}

// A mark is for the one wait that follows it.
void BeginPlayerWait() {
  const uint32_t now = host::Millis();
  if (!ShownMarked || Before(now, ShownMs)) ShownMs = now;
  ShownMarked = false;
  EarlyZone = NextEarlyZone;
  NextEarlyZone = Zone{0, 0, -1, -1};
  PublishAnswers();
  host::SetWaiting(true);
}
void EndPlayerWait() { host::SetWaiting(false); }

// Made before this wait's question was up: it did not answer it.
void DropOldPress() {
  if (Press.Untaken && Before(Press.BeganMs, ShownMs) && !Inside(Press.X, Press.Y, EarlyZone)) Press.Untaken = false;
}

void SetOptionsOpener(void (*open)()) { OptionsOpener = open; }

// The window's own waits are its; the wait it came over starts afresh.
void OpenOptions() {
  InOptions = true;
  const bool cursor = CursorShown;
  const HandedOn passed = Passed;
  const Zone early = EarlyZone;
  const host::Answers answers = host::CurrentAnswers();
  HideMouse();
  OptionsOpener();
  host::SetAnswers(answers);
  Passed = passed;
  EarlyZone = early;
  ShownMs = host::Millis();
  ShownMarked = false;
  host::SetWaiting(true);
  if (cursor) ShowMouse();
  InOptions = false;
}

bool PollPress() {
  // Asked for inside the window itself: it is open already.
  if (host::OptionsAsked() && OptionsOpener && !InOptions) OpenOptions();
  MouseButtons(LeftButton, RightButton, MiddleButton);
  Press.RepeatOffered = false;
  DropOldPress();
  return Press.Untaken;
}

bool PollPress(int& x, int& y, bool repeats) {
  MousePosition(x, y);
  const bool fresh = PollPress();
  if (Passed.Active) {
    Passed.Offered = true;
    x = Passed.X;
    y = Passed.Y;
    return true;
  }
  if (fresh) {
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

void TakePress() {
  if (Passed.Offered) {
    Passed = HandedOn{};
    return;
  }
  if (Press.RepeatOffered) {
    Press.RepeatOffered = false;
    Press.DueMs = host::Millis() + RepeatIntervalMs;
    return;
  }
  Press.Untaken = false;
  Press.Repeats = false;
  Press.TakenMs = host::Millis();
  Taken = Press.Number;
  TakenBeganMs = Press.BeganMs;
  TakenX = Press.X;
  TakenY = Press.Y;
  TakenShift = Press.Shift;
}

void LeavePress() {
  if (Passed.Offered) Passed = HandedOn{};
  else if (Press.RepeatOffered) Press.RepeatOffered = false;
  else if (!Press.Held) Press.Untaken = false;
  else Press.LeftHeld = true;
}

// Called after each act; a press that already repeats here keeps its pace.
void RepeatWhileHeld(const Zone& zone) {
  const Zone& z = Press.RepeatZone;
  if (Press.Repeats && z.X1 == zone.X1 && z.Y1 == zone.Y1 && z.X2 == zone.X2 && z.Y2 == zone.Y2) return;
  Press.Repeats = true;
  Press.RepeatZone = zone;
  Press.DueMs = Press.TakenMs + RepeatDelayMs;
}

void PassPressOn() {
  Passed = HandedOn{true, false, TakenX, TakenY};
  Press.Repeats = false;
}

void ForgetPresses() {
  Press = PressState{};
  PressCount = Taken = Spent = TakenBeganMs = 0;
  Tail = AnswerTail{};
  Passed = HandedOn{};
  TakenX = TakenY = 0;
  TakenShift = false;
  ShownMs = 0;
  ShownMarked = false;
  EarlyZone = NextEarlyZone = Zone{0, 0, -1, -1};
  NextZones.clear();
  NextPitch = NextSize = 0;
  host::SetAnswers({});
}

void AnswersNext(const Zone* zones, int count, int gridPitch, int gridSize) {
  NextZones.clear();
  for (int i = 0; i < count; ++i) NextZones.push_back({zones[i].X1, zones[i].Y1, zones[i].X2, zones[i].Y2});
  NextPitch = gridPitch;
  NextSize = gridSize;
}

void SpendPress() { Spent = Taken; }
uint32_t TakenPress() { return Taken; }
uint32_t SpentPress() { return Spent; }
uint32_t TakenPressBeganMs() { return TakenBeganMs; }
bool TakenPressShifted() { return TakenShift; }
uint32_t LastShownMs() { return ShownMs; }

int WaitForLeftClick(int& x, int& y, const Zone* zones, int zoneCount, bool repeats, bool cursor) {
  if (cursor) ShowMouse();
  if (zoneCount > 0) AnswersNext(zones, zoneCount);
  BeginPlayerWait();
  int hit = -1;
  for (;;) {
    if (!PollPress(x, y, repeats)) continue;
    hit = ZoneAt(x, y, zones, zoneCount);
    if (zoneCount == 0 || hit >= 0) break;
    LeavePress();
  }
  TakePress();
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
  Tail = AnswerTail{true, !Press.Held, host::Millis(), Press.X, Press.Y};
  host::SetWaiting(true);
  bool left, right, middle;
  while (Press.Held) MouseButtons(left, right, middle);
  host::SetWaiting(false);
}

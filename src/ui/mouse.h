// The mouse services: a polled pointer with three buttons and a cursor
// that is either shown or hidden (calls do not nest). Their word is the
// press (taken, left, spent, passed on); the click is the game's: the
// click loop and the click on the board.
//
// A press acts once. Every wait takes a left press that no wait has taken
// yet: while it is held, at the pointer's place (so a press may still be
// dragged into a zone); once it is over, at the place it was last seen down,
// so a tap between two polls counts whole. Presses come to the waits one at
// a time, in the order they were made, each judged by these rules: two taps
// between two polls are two presses. Where holding means something (the
// command buttons, Setup's boxes, the pages' Prev and Next) the wait that
// acted lets the press repeat: held in the same zone it acts again after
// RepeatDelayMs, then every RepeatIntervalMs, as a held key repeats.
//
// A press answers only what was on the screen when it began: a wait drops
// a press that began before the wait (or MarkShown) put its question up.
// And a double click is one answer: a press that begins soon after an
// answer's press was let go, near it, is spent with it (the host's own count
// of quick presses where it keeps one, else DoubleClickMs and
// DoubleClickSlop).
#pragma once

#include <cstdint>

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

constexpr uint32_t RepeatDelayMs = 400;
constexpr uint32_t RepeatIntervalMs = 125;
constexpr uint32_t DoubleClickMs = 500;
constexpr int DoubleClickSlop = 8;  // pixels either way

// Shows the cursor (unless told not to), polls until a press comes inside
// one of the zones (anywhere, when none are given), hides the cursor.
// Returns the place of that press and the index of the zone hit (-1 without
// zones). With `repeats`, a press held in the zone it last acted in (see
// RepeatWhileHeld) comes again when it is due.
int WaitForLeftClick(int& x, int& y, const Zone* zones = nullptr, int zoneCount = 0, bool repeats = false,
                     bool cursor = true);

// The press just taken acts again, held in this zone, at the next waits
// that let presses repeat.
void RepeatWhileHeld(const Zone& zone);

// WaitForLeftClick for a wait whose press answers a box, a message or a
// dialog: the press is spent there. After such an answer the game goes on
// only once the left button is up (WaitForLeftRelease), but for the
// repeating ones (Setup's boxes, the pages' Prev and Next).
int WaitForAnswer(int& x, int& y, const Zone* zones = nullptr, int zoneCount = 0, bool repeats = false,
                  bool cursor = true);
// The same for a press taken with TakePress.
void SpendPress();
// The answer's press ends here; the rest of its double click is spent too.
void WaitForLeftRelease();

// What the next wait answers is on the screen from now on, though the wait
// itself begins later (a message first plays its tune).
void MarkShown();
// The next wait also takes a press begun before it, inside this zone: a
// part of the screen that was there, unchanged, when the press began.
void TakeEarlyPressesIn(const Zone& zone);

// For checks from outside: presses are numbered from the driver's reset;
// the number of the press the last wait took, and of the last one spent
// (an answer's, or the second of its double click); when the press that
// the last wait took began, and when that wait put its question up.
uint32_t TakenPress();
uint32_t SpentPress();
uint32_t TakenPressBeganMs();
uint32_t LastShownMs();
// Whether Shift was held as the press the last wait took began.
bool TakenPressShifted();

// The waits' building blocks, for waits that judge a place themselves
// (the board's points, the Setup dialog). BeginPlayerWait and EndPlayerWait
// frame such a wait (BeginPlayerWait is the moment it is shown); PollPress
// is one poll of it and gives true when a press is there for it, with its
// place; the wait then takes it (TakePress)
// or lets it be (LeavePress: a press that is over is then gone, a held one
// is offered again at the next poll).
void BeginPlayerWait();
void EndPlayerWait();
bool PollPress(int& x, int& y, bool repeats = false);
void TakePress();
void LeavePress();
// PollPress without the place, for a wait that takes a press anywhere.
bool PollPress();

// The press the last wait took is offered again, whole and at the place it
// was taken, to the next wait, whatever the hand does in between: a click
// on the board is also the click that the point wait reads.
void PassPressOn();

// What the next wait answers, for the keys that move the pointer
// (host/common/answers.h): its zones and, for the board, its grid (points
// at multiples of gridPitch, 1 .. gridSize each way). The wait publishes
// them as it begins (BeginPlayerWait); a WaitForLeftClick given zones
// publishes those. A wait told nothing answers no place of its own: a
// press anywhere does.
void AnswersNext(const Zone* zones, int count, int gridPitch = 0, int gridSize = 0);

// Back to power-on: no press known. For tests that start a run afresh.
void ForgetPresses();

// What a wait for the player does when the player asks for the Options
// window (nullptr: nothing). It draws over the screen and puts it back;
// the wait then goes on as if its question had just been put up, so no
// press made meanwhile answers it.
void SetOptionsOpener(void (*open)());

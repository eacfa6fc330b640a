// The machine underneath the game: video memory, pointer, keyboard test,
// tone generator, clock. One implementation is linked into each program
// (desktop window, scripted headless run, later the browser). Nothing here
// may name a host library type.
#pragma once

#include <cstdint>
#include <string>

namespace host {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
constexpr int TextColumns = 80;
constexpr int TextRows = 25;

// One cell of the 80 x 25 text screen.
struct TextCell {
  unsigned char Char = ' ';
  unsigned char Colour = 7;  // foreground 0..15
  bool Blink = false;
};

// What the display shows. The graphics kernel and the text screen write
// here and bump Version; a host shows the picture again whenever Version
// has moved since it last looked.
struct VideoMemory {
  bool GraphicsMode = false;
  uint8_t Pixel[ScreenHeight][ScreenWidth] = {};  // palette index 0..15
  uint8_t ShownAs[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  TextCell Text[TextRows][TextColumns];
  unsigned Version = 0;
};

VideoMemory& Video();

// The standard VGA palette as 0xRRGGBB.
extern const uint32_t VgaPalette[16];

// The colour (0xRRGGBB) of the displayed picture at (x, y): the graphics
// frame through ShownAs, or the rendered text screen. Shared by every host
// so that screenshots and windows agree.
void RenderPicture(uint32_t* rgb /* ScreenWidth * ScreenHeight */, unsigned blinkPhaseMs);

// Hardware present at start. Asked before graphics start.
bool MousePresent();
bool VgaPresent();

// Graphics mode on (the window appears) and off (back to the text screen).
// EnterGraphics returns false with the host's reason when it cannot show
// a picture.
bool EnterGraphics(std::string& reason);
void LeaveGraphics();

// Pointer. Each call is one poll of the driver: it pumps the host's
// events and shows the picture if it changed. Left presses are kept, in the
// order they were made, until PointerButtons hands them over, the oldest
// first: a press that began and ended between two polls still reads as down
// at the next PointerButtons, and PointerPosition reads the place of the
// oldest unread press until then. A PointerButtons right after a
// PointerPosition answers from the input of that position read, so a press
// is never paired with the place before its move. The other buttons read as
// they are, and also as down once after a press that came and went since
// the last read: a quick right click inside a note stops the tune.
void PointerPosition(int& x, int& y);
void ShowPointer(bool shown);

// What PointerButtons knows of the left button beyond "down": whether it
// hands over a press (it may be over already), where that press began, and
// whether the press handed over last is still down.
struct LeftPress {
  bool Began = false;
  int X = 0, Y = 0;
  bool Held = false;
  // When it began, on Millis()'s clock (not when it was read: the game may
  // have been busy), and the host's own count of quick presses in a row at
  // one place (2 for the second of a double click); 0 where the host keeps
  // no such count.
  uint32_t Ms = 0;
  int Clicks = 0;
  // Shift was held as it began (Shift and Back is Forward).
  bool Shift = false;
};
// Without `take` no press is handed over: the presses wait for a later read.
void PointerButtons(bool& left, bool& right, bool& middle, LeftPress& press, bool take = true);
inline void PointerButtons(bool& left, bool& right, bool& middle) {
  LeftPress press;
  PointerButtons(left, right, middle, press);
}

// The game is waiting for the player (true) or busy (false). Only while it
// waits may a poll rest, so that a waiting loop does not spin; polls inside
// tunes, flashes and moves must not stretch them.
void SetWaiting(bool waiting);

// Keyboard: a key is waiting (never read).
bool KeyWaiting();
// Whether the player asked for the Options window (F2, or the page's
// Options control) since the last call: true once for each request. Costs
// nothing on the scripted host's clock.
bool OptionsAsked();

// Whether the player asked to go Forward in the game's history (Ctrl+Y,
// the script's `forward`) since the last call: true once for each request.
// Costs nothing on the scripted host's clock.
bool ForwardAsked();

// Tone generator: a square wave of hz until ToneOff or the next ToneOn.
void ToneOn(int hz);
void ToneOff();

// How loud the tones are: level 0 (silent) to 10 (full, the old loudness
// and the default), and whether they fall silent while the window or page
// is hidden. A silent tone still takes its time: only the sound goes. The
// player's mute key (M) mutes on top of these for the run.
void SetToneVolume(int level);
void SetMuteWhenHidden(bool on);

// Milliseconds since start; Delay blocks (pumping events, not spinning).
uint32_t Millis();
void Delay(uint32_t ms);

// A value from the clock, to seed the random generator.
uint32_t ClockSeed();

// Words for what the screen says, for a screen reader: the page puts them
// in a live region (urgent: an assertive one), the scripted host writes
// them to its speech file. Costs no time on any clock and draws nothing.
void Say(const std::string& text, bool urgent);
// Whether the player's system asks for less motion (the page's
// prefers-reduced-motion); the game then flashes nothing. May change
// while the game runs.
bool ReducedMotion();

}  // namespace host

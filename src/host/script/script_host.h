// The scripted headless host: the machine of host.h driven by a timeline
// of input commands, on a virtual clock, so that runs are fast and repeat
// exactly. Used by the quorvel-script tool and by in-process tests.
//
// Time. The clock counts milliseconds. Each pointer poll (PointerPosition,
// PointerButtons, KeyWaiting) costs 1 ms, Delay(ms) costs ms, everything
// else nothing. A poll made at clock t sees every input event whose time
// is <= t; then the clock moves to t + 1.
//
// Timeline. A script loaded at clock c starts there: command k starts at
// c plus the durations of the commands before it. click lasts 30 ms, hold,
// right and hide their MS, wait its MS; move, key, mute, options, forward
// and shot take no time; key NAME lasts 30 ms, keydown, keyup and
// keyrepeat none; shiftclick lasts as click does.
//   click X Y     pointer to (X, Y), left down for 30 ms, then up
//   hold X Y MS   the same, left down for MS ms
//   tap X Y       the same, down and up at once: a press that begins and
//                 ends between two polls, as a touchpad tap or a touch
//                 screen makes it
//   move X Y      pointer to (X, Y)
//   right MS      right down for MS ms where the pointer is
//   key           from now on a key is waiting
//   key NAME      a key of the keyboard's pointer (host/common/key_pointer.h)
//                 pressed for 30 ms, then let go: left, right, up, down (the
//                 arrows: the pointer to the next place the wait answers),
//                 enter or space (the left button), escape (the right one);
//                 on the text screen it is a key waiting, during play never
//   keydown NAME  that key down, held until its keyup NAME
//   keyup NAME    that key let go
//   keyrepeat NAME  the auto-repeat of a held key: an arrow steps again,
//                 a button is not pressed again
//   mute          the mute key (M): tones silent, or sound again; on the
//                 text screen it is also a key waiting, during play never
//   hide MS       the window hidden for MS ms (silent with mute-when-hidden)
//   options       the player asks for the Options window (the F2 key)
//   forward       the player asks to go Forward in the game (Ctrl+Y)
//   shiftclick X Y  click with Shift held (Shift and Back is Forward)
//   wait MS       MS ms pass
//   shot FILE     PNG of the picture at this time
// So a click at T reads down at the polls of T .. T + 29 and up from
// T + 30. A click right after another reads as one long press: put a wait
// between them. Left presses not yet read wait in the order they were made,
// as in every host (host/common/pointer_state.h): a press that began and
// ended between two polls (say during a Delay) still reads as down at the
// next PointerButtons, each such read hands over the oldest, and
// PointerPosition reads the place of the oldest unread one until then. A
// PointerButtons right after a PointerPosition answers from the input of
// that position read (what came in the millisecond between is seen at the
// next poll), so a press is never paired with the place before its move.
//
// A shot at time T is taken when the clock first moves past T, that is
// after the program has done all its computing at T; a shot still pending
// when the program returns shows the screen it left. Text screens blink in
// the phase of T.
//
// Script end. Once the clock has passed the script's end (the end of its
// last command), the next poll or Delay ends the run, as a closed window
// would (see Ending).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace script {

enum class Op {
  Click, Hold, Move, Right, Key, Mute, Hide, Wait, Shot, Options, KeyPress, KeyDown, KeyUp, KeyRepeat, Forward, ShiftClick
};

struct Command {
  Op What = Op::Wait;
  int X = 0, Y = 0;
  uint64_t Ms = 0;
  std::string File;  // shot
  int Key = 0;       // the pointer key's host::PointerKey
  int Line = 0;      // in the script text, from 1
};

using Script = std::vector<Command>;

// Parses script text. On a malformed line gives false and an error that
// starts "line N: ".
bool Parse(const std::string& text, Script& script, std::string& error);

// What the next poll or Delay does once the script has run out.
enum class Ending {
  Never,    // nothing: the clock goes on with the last input state
  Exit,     // std::exit(0), or 4 when a shot could not be written
  Throw,    // throws ScriptEnded once, then carries on as Never
};
struct ScriptEnded {};

// The gain of a tone: 0 (silent) to FullGain, the volume option's level
// unless muted. A change of gain in a tone starts a new tone there.
constexpr int FullGain = 10;

struct Tone {
  uint64_t Start = 0;  // clock at ToneOn
  int Hz = 0;
  uint64_t Duration = 0;
  int Gain = FullGain;
};

// Back to power-on: clock at `clock`, no script, no tones, mouse and VGA
// present, pointer hidden at (0, 0) with no buttons, no key, Ending::Never.
// Video memory is left alone.
void Reset(uint64_t clock = 0);

// The script's timeline starts at the current clock, replacing any other.
void Load(const Script& script);
bool LoadText(const std::string& text, std::string& error);
void SetEnding(Ending ending);
uint64_t ScriptEnd();  // clock at the end of the last command

void SetHardware(bool mouse, bool vga);

// Script shots as a window of width x height shows the picture, scaled by
// the hosts' rule with black bars (0 x 0: the 640 x 480 picture itself).
void SetShotWindow(int width, int height);

// Input as of now, in place of the script's (the next script event still
// changes it).
void SetPointer(int x, int y, bool left, bool right);
void SetKey(bool waiting);

uint64_t Clock();
bool PointerShown();

// Tones so far; one still sounding has its length so far.
std::vector<Tone> Tones();
// One line per tone: "start hz duration", and its gain after them when it
// is not full; written as host::ReplaceFile
// writes. False with the reason when it cannot.
bool WriteTones(const std::string& path, std::string& error);

// The golden trace: while on, every wait of the game for the player (each
// time it says it is waiting) adds a line: the clock, a hash of the
// picture as shown then, and the tones that ended since the last line (how
// many and a hash of them, their gains only where not full), with the one
// still sounding. Reset clears it.
void TraceWaits(bool on);
std::string WaitTrace();
// Written as host::ReplaceFile writes.
bool WriteWaitTrace(const std::string& path, std::string& error);

// The picture now (ScreenWidth * ScreenHeight pixels, 0xRRGGBB) and as a
// PNG file (as png::WriteRgb writes: a failed shot leaves the file alone).
std::vector<uint32_t> Picture();
bool Shot(const std::string& path, std::string& error);

// Takes the shots still pending; for when the program has returned.
void TakePendingShots();
// Script shots that could not be written (each reported on stderr).
int FailedShots();

// What the game said (host::Say), in order: when, how urgently, the words.
struct Said {
  uint64_t Clock = 0;
  bool Urgent = false;
  std::string Text;
};
std::vector<Said> Speech();
// One line each: "clock polite|assertive words"; written as
// host::ReplaceFile writes.
bool WriteSpeech(const std::string& path, std::string& error);

// What host::ReducedMotion answers (Reset: false).
void SetReducedMotion(bool on);

// Called after every PointerButtons and every Delay (nullptr: nothing),
// for tests that check the program at each of its waits.
void SetObserver(void (*observer)());

// Polls, Delays and written files so far, read by a watchdog from another
// thread; Writing while a shot or the tones file is being written, which
// for a large window can take longer than any wait for a poll.
uint64_t Activity();
bool Writing();

}  // namespace script

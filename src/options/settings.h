// What the player chose and the game keeps between runs: the options, and
// Setup's last choices. One text of "key = value" lines, '#' for comments,
// kept by the host's store (see host.h).
#pragma once

#include <string>

struct Options {
  int Volume = 10;               // 0 (off) to MaxVolume, a gain on every tone
  bool MuteWhenHidden = false;   // silent while the window or tab is hidden
  bool RememberSetup = false;    // Setup starts from the last choices
  bool KeepGame = false;         // an unfinished game comes back at the next start
  bool StoneMarks = false;       // a shape on each colour's stones
  bool MoveNumbers = false;      // each stone shows when it was played
  bool ReducedMotion = false;    // a new stone shows at once, without flashing
  bool BackToStart = false;      // Back goes on to the first move; Forward replays
  bool FourLevels = false;       // Setup offers a fourth level, Expert
  bool HelpShows = false;        // Help shows its move instead of playing it
};
constexpr int MaxVolume = 10;

// Setup's eight choices and the board size, as the dialog last left them.
struct SetupChoices {
  int BoardSize = 12;
  bool VsComputer = true;
  bool Player2Green = false;  // Player 1 takes the other colour
  int Sound = 0;              // 0 none, 1 beeps, 2 music
  int Handicap = 0;           // 0 to MaxStoredHandicap
  int LogicLevel = 3;         // 1 Easy, 2 Medium, 3 Hard, 4 Expert
  bool ForksLegal = false;
  bool PairCaptures = true;
};
// Setup's random handicap can exceed 9: at most a quarter of the points.
constexpr int MaxStoredHandicap = 19 * 19 / 4;

struct Settings {
  Options Opt;
  bool HasSetup = false;  // Setup's choices were stored
  SetupChoices Setup;
};

// A store larger than this is not ours.
constexpr size_t MaxSettingsText = 16 * 1024;

// Reads the text whole or not at all, over `defaults` for the keys it does
// not hold: on the first fault (an unknown key, a value out of range, a
// line that is no "key = value", a key twice, text that is not ours) `out`
// is left as it was and `why` names the line.
bool ParseSettings(const std::string& text, Settings& out, std::string& why, const Settings& defaults = Settings{});
std::string FormatSettings(const Settings& settings);
// Setup's lines of FormatSettings alone, board-size first.
std::string FormatSetupChoices(const SetupChoices& choices);

/*
 * Turns "key = value" lines into settings and back. ParseSettings splits and trims each line and
 * hands key and value to SetKey, which holds the accepted words and ranges; it works on a copy of
 * the defaults and assigns the result only once the last line has passed. The two format functions
 * write the same words, so a change to a key or word must be made on both sides. The game record
 * uses Setup's lines as well, and relies on their number and order.
 */
#include "options/settings.h"

#include <set>

namespace {

constexpr const char* Heading = "# VGA-Quorvel settings: key = value; the man page says what each means.\n";

// Blank text gives an empty string. The carriage return is in the set so that lines ending in CRLF
// read the same.
std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Digits only, so signs and inner spaces are refused, and four at most, so n cannot overflow.
// `out` is written only when the number is in range.
bool Number(const std::string& v, int low, int high, int& out) {
  if (v.empty() || v.size() > 4) return false;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n < low || n > high) return false;
  out = n;
  return true;
}

bool YesNo(const std::string& v, bool& out) {
  if (v == "yes") out = true;
  else if (v == "no") out = false;
  else return false;
  return true;
}

// One of `names`, by its index.
bool Word(const std::string& v, std::initializer_list<const char*> names, int& out) {
  int i = 0;
  for (const char* n : names) {
    if (v == n) {
      out = i;
      return true;
    }
    ++i;
  }
  return false;
}

// Sets the key's field from v; false for an unknown key or a bad value.
bool SetKey(Settings& s, const std::string& key, const std::string& v, bool& known) {
  // Only the end of the function, where no key matched, clears this. ParseSettings uses it to tell
  // a bad value from an unknown key.
  known = true;
  Options& o = s.Opt;
  SetupChoices& c = s.Setup;
  int n = 0;
  if (key == "volume") return Number(v, 0, MaxVolume, o.Volume);
  if (key == "mute-when-hidden") return YesNo(v, o.MuteWhenHidden);
  if (key == "remember-setup") return YesNo(v, o.RememberSetup);
  if (key == "keep-game") return YesNo(v, o.KeepGame);
  if (key == "stone-marks") return YesNo(v, o.StoneMarks);
  if (key == "move-numbers") return YesNo(v, o.MoveNumbers);
  if (key == "reduced-motion") return YesNo(v, o.ReducedMotion);
  if (key == "back") {
    if (!Word(v, {"one-move", "to-start"}, n)) return false;
    o.BackToStart = n == 1;
    return true;
  }
  if (key == "levels") {
    if (!Word(v, {"three", "four"}, n)) return false;
    o.FourLevels = n == 1;
    return true;
  }
  if (key == "help") {
    if (!Word(v, {"plays", "shows"}, n)) return false;
    o.HelpShows = n == 1;
    return true;
  }
  // The options have all returned above, so what comes here is a Setup key or unknown. An unknown
  // key or bad value sets the flag too, but ParseSettings then drops the whole copy.
  s.HasSetup = true;
  if (key == "board-size") return Number(v, 9, 19, c.BoardSize);
  if (key == "player-2") {
    if (!Word(v, {"human", "computer"}, n)) return false;
    c.VsComputer = n == 1;
    return true;
  }
  if (key == "player-2-colour") {
    if (!Word(v, {"yellow", "green"}, n)) return false;
    c.Player2Green = n == 1;
    return true;
  }
  if (key == "sound") return Word(v, {"none", "beeps", "music"}, c.Sound);
  if (key == "handicap") return Number(v, 0, MaxStoredHandicap, c.Handicap);
  if (key == "logic-level") {
    if (!Word(v, {"easy", "medium", "hard", "expert"}, n)) return false;
    // Levels count from 1 and words from 0: "hard" is index 2 and level 3. FormatSetupChoices
    // takes the 1 off again.
    c.LogicLevel = n + 1;
    return true;
  }
  if (key == "forks") {
    if (!Word(v, {"illegal", "legal"}, n)) return false;
    c.ForksLegal = n == 1;
    return true;
  }
  if (key == "pair-captures") return YesNo(v, c.PairCaptures);
  known = false;
  return false;
}

}  // namespace

bool ParseSettings(const std::string& text, Settings& out, std::string& why, const Settings& defaults) {
  if (text.size() > MaxSettingsText) {
    why = "larger than " + std::to_string(MaxSettingsText) + " bytes";
    return false;
  }
  Settings s = defaults;
  std::set<std::string> seen;
  size_t start = 0;
  int line = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string raw = text.substr(start, end - start);
    // Moved on before any check, so that the `continue` for blank lines and comments cannot loop
    // on the same line.
    start = end + 1;
    ++line;
    const std::string where = "line " + std::to_string(line);
    for (unsigned char ch : raw)
      if ((ch < 32 && ch != '\t' && ch != '\r') || ch > 126) {
        why = where + ": not text";
        return false;
      }
    const std::string l = Trim(raw);
    if (l.empty() || l[0] == '#') continue;
    // The first '=' splits the line; later ones belong to the value, so "a = b = c" is key "a"
    // with value "b = c".
    const size_t eq = l.find('=');
    if (eq == std::string::npos) {
      why = where + ": not \"key = value\"";
      return false;
    }
    const std::string key = Trim(l.substr(0, eq)), value = Trim(l.substr(eq + 1));
    // A key given twice is refused even if both values agree, so neither silently wins.
    if (!seen.insert(key).second) {
      why = where + ": \"" + key + "\" a second time";
      return false;
    }
    bool known = false;
    if (!SetKey(s, key, value, known)) {
      why = where + (known ? ": \"" + value + "\" is no value for \"" + key + "\"" : ": unknown key \"" + key + "\"");
      return false;
    }
  }
  out = s;
  return true;
}

std::string FormatSettings(const Settings& s) {
  const Options& o = s.Opt;
  auto yn = [](bool b) { return b ? "yes" : "no"; };
  std::string t = Heading;
  t += "volume = " + std::to_string(o.Volume) + "\n";
  t += std::string("mute-when-hidden = ") + yn(o.MuteWhenHidden) + "\n";
  t += std::string("remember-setup = ") + yn(o.RememberSetup) + "\n";
  t += std::string("keep-game = ") + yn(o.KeepGame) + "\n";
  t += std::string("stone-marks = ") + yn(o.StoneMarks) + "\n";
  t += std::string("move-numbers = ") + yn(o.MoveNumbers) + "\n";
  t += std::string("reduced-motion = ") + yn(o.ReducedMotion) + "\n";
  t += std::string("back = ") + (o.BackToStart ? "to-start" : "one-move") + "\n";
  t += std::string("levels = ") + (o.FourLevels ? "four" : "three") + "\n";
  t += std::string("help = ") + (o.HelpShows ? "shows" : "plays") + "\n";
  // Without stored choices Setup's lines are left out, so reading the text over the plain defaults
  // leaves HasSetup false again.
  if (!s.HasSetup) return t;
  return t + FormatSetupChoices(s.Setup);
}

// Sound must be 0 to 2 and LogicLevel 1 to 4, as they index the word tables unchecked; SetKey
// stores no others. Adding, dropping or moving a line changes what the game record accepts.
std::string FormatSetupChoices(const SetupChoices& c) {
  auto yn = [](bool b) { return b ? "yes" : "no"; };
  static const char* const sounds[] = {"none", "beeps", "music"};
  static const char* const levels[] = {"easy", "medium", "hard", "expert"};
  std::string t = "board-size = " + std::to_string(c.BoardSize) + "\n";
  t += std::string("player-2 = ") + (c.VsComputer ? "computer" : "human") + "\n";
  t += std::string("player-2-colour = ") + (c.Player2Green ? "green" : "yellow") + "\n";
  t += std::string("sound = ") + sounds[c.Sound] + "\n";
  t += "handicap = " + std::to_string(c.Handicap) + "\n";
  t += std::string("logic-level = ") + levels[c.LogicLevel - 1] + "\n";
  t += std::string("forks = ") + (c.ForksLegal ? "legal" : "illegal") + "\n";
  t += std::string("pair-captures = ") + yn(c.PairCaptures) + "\n";
  return t;
}

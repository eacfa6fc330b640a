/*
 * Turns script text into a list of commands, all or nothing. Each line is cut at #, split at white
 * space and matched by its first word and its word count against one table, whose argument letters
 * drive both the reading of the words and the usage text in an error. The reason a line fails
 * travels up and gets its line number at the top. No command is run and no file opened here, so a
 * shot's file name is taken as it stands.
 */
#include <charconv>
#include <sstream>

#include "host/common/key_pointer.h"
#include "host/host.h"
#include "host/script/script_host.h"

namespace script {

namespace {

// Longer than any run we would want; keeps the sums far from overflow.
constexpr uint64_t MaxMs = 100'000'000;

// The whole word must be digits: from_chars takes no minus sign or leading space here, "12a" stops
// short of end, and a number too big for 64 bits comes back as an error. value may already be set
// when the limit refuses it.
bool Number(const std::string& word, uint64_t limit, uint64_t& value) {
  const char* end = word.data() + word.size();
  auto [p, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc() && p == end && value <= limit;
}

struct Form {
  const char* Name;
  Op What;
  const char* Args;  // x, y, m(s), f(ile), k(ey name)
};

// Each letter in Args stands for one word after the name, in order. tap has no m, so its Ms stays
// 0: a hold of no length.
constexpr Form Forms[] = {
    {"click", Op::Click, "xy"}, {"hold", Op::Hold, "xym"}, {"tap", Op::Hold, "xy"},
    {"move", Op::Move, "xy"},   {"right", Op::Right, "m"}, {"key", Op::Key, ""},
    {"mute", Op::Mute, ""},     {"hide", Op::Hide, "m"},    {"options", Op::Options, ""},
    {"wait", Op::Wait, "m"},    {"shot", Op::Shot, "f"},
    {"key", Op::KeyPress, "k"}, {"keydown", Op::KeyDown, "k"}, {"keyup", Op::KeyUp, "k"},
    {"keyrepeat", Op::KeyRepeat, "k"},
    // The game's history (Back to the start).
    {"forward", Op::Forward, ""}, {"shiftclick", Op::ShiftClick, "xy"},
};

std::string KeyNames() {
  std::string s;
  for (const host::PointerKeyName& k : host::PointerKeyNames) s += std::string(s.empty() ? "" : ", ") + k.Script;
  return s;
}

std::string Usage(const Form& f) {
  std::string s = f.Name;
  for (const char* a = f.Args; *a; ++a)
    s += *a == 'x' ? " X" : *a == 'y' ? " Y" : *a == 'm' ? " MS" : *a == 'k' ? " NAME" : " FILE";
  return s;
}

// One line without its comment; false with the reason.
bool ParseLine(const std::string& line, int number, Script& script, std::string& why) {
  // The cut falls at the first #, even inside a file name; without one, find gives npos and substr
  // keeps the whole line.
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (words.empty()) return true;
  // A name may have more than one form (key, key NAME): the one whose
  // count of words fits.
  std::string usage;
  for (const Form& f : Forms) {
    if (words[0] != f.Name) continue;
    const std::string args = f.Args;
    // "key a b" fits neither form of key, so the loop passes both and the message becomes:
    // expected "key" or "key NAME".
    if (words.size() != args.size() + 1) {
      usage += std::string(usage.empty() ? "" : "\" or \"") + Usage(f);
      continue;
    }
    Command c;
    c.What = f.What;
    c.Line = number;
    for (size_t i = 0; i < args.size(); ++i) {
      const std::string& w = words[i + 1];
      uint64_t v = 0;
      switch (args[i]) {
        case 'x':
          if (!Number(w, host::ScreenWidth - 1, v)) {
            why = "X must be 0 .. " + std::to_string(host::ScreenWidth - 1) + ", not \"" + w + "\"";
            return false;
          }
          c.X = static_cast<int>(v);
          break;
        case 'y':
          if (!Number(w, host::ScreenHeight - 1, v)) {
            why = "Y must be 0 .. " + std::to_string(host::ScreenHeight - 1) + ", not \"" + w + "\"";
            return false;
          }
          c.Y = static_cast<int>(v);
          break;
        case 'm':
          if (!Number(w, MaxMs, v)) {
            why = "MS must be 0 .. " + std::to_string(MaxMs) + ", not \"" + w + "\"";
            return false;
          }
          c.Ms = v;
          break;
        case 'k': {
          const host::PointerKey k = host::PointerKeyOfScript(w.c_str());
          // Count is the answer for a name that is no pointer key.
          if (k == host::PointerKey::Count) {
            why = "NAME must be one of " + KeyNames() + ", not \"" + w + "\"";
            return false;
          }
          c.Key = static_cast<int>(k);
          break;
        }
        default:
          c.File = w;
      }
    }
    // Their Args have no m, so their fixed length is set here.
    if (c.What == Op::Click || c.What == Op::KeyPress || c.What == Op::ShiftClick) c.Ms = 30;
    script.push_back(c);
    return true;
  }
  if (!usage.empty()) {
    why = "expected \"" + usage + "\"";
    return false;
  }
  why = "unknown command \"" + words[0] + "\"";
  return false;
}

}  // namespace

bool Parse(const std::string& text, Script& script, std::string& error) {
  Script parsed;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string why;
    if (!ParseLine(line, number, parsed, why)) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
  }
  // Reached only when every line has parsed; until then the caller's script is untouched.
  script = std::move(parsed);
  return true;
}

}  // namespace script

/*
 * Writes a game as lines of text and reads such text back, refusing it unless the whole holds
 * together. Reading runs in stages over one Reader, which carries the next line and the first
 * failure: split and check the characters, then heading, setup, events, turn and positions, each
 * in the order FormatGameRecord writes them. Last, the events are replayed from an empty board and
 * must lead to the very positions the text states. The caller's record is assigned only after
 * that.
 */
#include "options/game_record.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr const char* Heading = "# VGA-Quorvel game record, version 2";
// Version 1 had no events ahead and no result: a game still played.
constexpr const char* HeadingOne = "# VGA-Quorvel game record, version 1";
constexpr const char* HeadingStart = "# VGA-Quorvel game record, version ";

// Indexed by GameResult both when writing and when reading, so the words must stay in the order of
// that enum's values.
constexpr const char* ResultWords[] = {"playing", "green-wins", "yellow-wins", "tied"};

// One event as one line, newline included. A green stone at 7 8 that captured 7 9 and 7 10 gives
// "green 7 8 takes 7 9 7 10"; ParseEvent must accept whatever is written here.
std::string EventText(const RecordedEvent& e) {
  if (e.What != RecordedEvent::Stone)
    return std::string(e.What == RecordedEvent::Snap ? "snap " : "back ") + std::to_string(e.Player) + "\n";
  std::string t = std::string(e.Green ? "green " : "yellow ") + std::to_string(e.Row) + " " + std::to_string(e.Col);
  if (!e.Captured.empty()) t += " takes";
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on
  // " " + a temporary string in an optimised build.
  for (const auto& [r, c] : e.Captured) {
    t += ' ';
    t += std::to_string(r);
    t += ' ';
    t += std::to_string(c);
  }
  return t + "\n";
}
// Must equal the number of lines FormatSetupChoices writes: ReadSetup takes this many lines and
// uses the same count to index the keys.
constexpr int SetupLines = 8;

char Opponent(char stone) { return stone == 'G' ? 'Y' : 'G'; }

// Points count from 1, so this has to hold before Rows[row - 1][col - 1] is touched.
bool Inside(int size, int row, int col) { return row >= 1 && row <= size && col >= 1 && col <= size; }

std::string PositionText(const std::string& name, const RecordedPosition& p) {
  std::string t = name + " pairs-lost = " + std::to_string(p.GreenPairsLost) + " " +
                  std::to_string(p.YellowPairsLost) + "\n";
  for (const std::string& row : p.Rows) t += row + "\n";
  return t;
}

// The lines of the text, read in order; each check that fails names the
// line it is on.
struct Reader {
  std::vector<std::string> Lines;
  // Index from 0 of the line to take next. Once a line is taken it is also that line's number
  // counted from 1, which is why Here() names the line just read and Here() + 1 the one to come.
  size_t Next = 0;
  std::string Why;

  bool Fail(size_t line, const std::string& what) {
    Why = "line " + std::to_string(line) + ": " + what;
    return false;
  }
  // The next line, or a failure naming the line after the last.
  bool Take(std::string& line) {
    if (Next >= Lines.size()) return Fail(Lines.size() + 1, "the record ends early");
    line = Lines[Next++];
    return true;
  }
  size_t Here() const { return Next; }
};

// Whole numbers in [low, high] filling the words of `s` after `skip` words.
bool Numbers(const std::string& s, size_t skip, std::vector<int>& out, int low, int high) {
  std::istringstream in(s);
  std::string word;
  out.clear();
  for (size_t k = 0; in >> word; ++k) {
    if (k < skip) continue;
    // Five digits at most keeps n at 99999 or below, so the sum cannot overflow an int whatever
    // the text holds.
    if (word.empty() || word.size() > 5) return false;
    int n = 0;
    for (char c : word) {
      if (c < '0' || c > '9') return false;
      n = n * 10 + (c - '0');
    }
    if (n < low || n > high) return false;
    out.push_back(n);
  }
  return true;
}

std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> w;
  for (std::string word; in >> word;) w.push_back(word);
  return w;
}

// Reads one line that EventText wrote. Captures come as whole pairs of stones, two points or four
// numbers each, so a stone's line has 3 words, or 8, 12, 16 and so on; "takes" with nothing after
// it is refused. Whether the move is possible on the board is left to ReplayEvents.
bool ParseEvent(const std::string& line, int size, RecordedEvent& e) {
  const std::vector<std::string> w = Words(line);
  if (w.size() == 2 && (w[0] == "snap" || w[0] == "back") && (w[1] == "1" || w[1] == "2")) {
    e.What = w[0] == "snap" ? RecordedEvent::Snap : RecordedEvent::Back;
    e.Player = w[1] == "1" ? 1 : 2;
    return true;
  }
  if (w.size() < 3 || (w[0] != "green" && w[0] != "yellow")) return false;
  // "green ROW COL" and, for a capture, "takes" and the emptied points.
  if (w.size() > 3 && (w[3] != "takes" || w.size() == 4 || (w.size() - 4) % 4 != 0)) return false;
  std::vector<int> n;
  std::string numbers = w[1] + " " + w[2];
  for (size_t k = 4; k < w.size(); ++k) numbers += " " + w[k];
  if (!Numbers(numbers, 0, n, 1, size)) return false;
  e.What = RecordedEvent::Stone;
  e.Green = w[0] == "green";
  e.Row = n[0];
  e.Col = n[1];
  e.Captured.clear();
  // The first two numbers are the stone itself, the rest points: 7 8 7 9 7 10 gives the captures
  // (7, 9) and (7, 10).
  for (size_t k = 2; k + 1 < n.size(); k += 2) e.Captured.push_back({n[k], n[k + 1]});
  return true;
}

// Reads what PositionText wrote: a line with the two counts, then `size` rows of exactly `size`
// characters. The three words skipped before the counts are the name, "pairs-lost" and "=". The
// exact row length is what lets later code index Rows by any point on the board.
bool ParsePosition(Reader& in, const std::string& name, int size, RecordedPosition& p) {
  std::string line;
  if (!in.Take(line)) return false;
  std::vector<int> n;
  if (line.rfind(name + " pairs-lost = ", 0) != 0 || !Numbers(line, 3, n, 0, 99) || n.size() != 2)
    return in.Fail(in.Here(), "not \"" + name + " pairs-lost = GREEN YELLOW\"");
  p.GreenPairsLost = n[0];
  p.YellowPairsLost = n[1];
  p.Rows.clear();
  for (int r = 0; r < size; ++r) {
    if (!in.Take(line)) return false;
    if (static_cast<int>(line.size()) != size || line.find_first_not_of(".GY") != std::string::npos)
      return in.Fail(in.Here(), "not a row of " + std::to_string(size) + " points of . G Y");
    p.Rows.push_back(line);
  }
  return true;
}

// The key and " = " must match to the letter, with no trimming; the value is the rest of the line,
// checked by the caller.
bool Setting(Reader& in, const std::string& key, std::string& value) {
  std::string line;
  if (!in.Take(line)) return false;
  const std::string start = key + " = ";
  if (line.rfind(start, 0) != 0) return in.Fail(in.Here(), "not \"" + key + " = ...\"");
  value = line.substr(start.size());
  return true;
}

// The line numbers the final checks name.
struct CheckLines {
  size_t Last = 0, Board = 0, Back1 = 0, Back2 = 0;
};

// The text's lines, with the size and the characters checked before any is read.
bool TakeLines(const std::string& text, Reader& in) {
  if (text.size() > MaxRecordText) {
    // Counting the newlines within the limit gives the line on which the text runs past it.
    const size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + MaxRecordText, '\n'));
    return in.Fail(line, "the record goes on past " + std::to_string(MaxRecordText) +
                             " bytes; no game's record is that long");
  }
  // A newline at the very end makes no extra empty line, as the loop stops once start reaches the
  // text's size. A blank line after "end" does count, and ReadPositions refuses it.
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    in.Lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  for (size_t k = 0; k < in.Lines.size(); ++k) {
    std::string& l = in.Lines[k];
    // One carriage return is dropped, so a text with CRLF line ends reads the same.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    // Taken as unsigned, so that bytes above 127 fail the upper bound instead of turning negative
    // where char is signed. Tabs are refused too.
    for (unsigned char ch : l)
      if (ch < 32 || ch > 126) return in.Fail(k + 1, "not text");
  }
  return true;
}

// `second`: version 2, with the events ahead and the result.
bool ReadHeading(Reader& in, bool& second) {
  std::string line;
  if (!in.Take(line)) return false;
  // Text that is no record at all and a record of another version get different messages, hence
  // the shared start is tested first.
  if (line.rfind(HeadingStart, 0) != 0) return in.Fail(1, "not a VGA-Quorvel game record");
  if (line != Heading && line != HeadingOne)
    return in.Fail(1, "version " + line.substr(std::string(HeadingStart).size()) + " is not one this game reads");
  second = line == Heading;
  return true;
}

// The keys of Setup's lines, in the order the record writes them.
std::vector<std::string> SetupKeys() {
  // Taken from the writer's own output for default choices, so the expected order follows
  // FormatSetupChoices without a second list to keep in step.
  std::vector<std::string> keys;
  std::istringstream lines(FormatSetupChoices({}));
  for (std::string l; std::getline(lines, l);) keys.push_back(l.substr(0, l.find(" = ")));
  return keys;
}

// Setup's lines, read as the settings are, with the numbers of their
// lines here; each key must also be in its own place.
bool ReadSetup(Reader& in, SetupChoices& setup) {
  const size_t setupStart = in.Here();
  std::string setupText(setupStart, '\n');
  std::string line;
  for (int k = 0; k < SetupLines; ++k) {
    if (!in.Take(line)) return false;
    setupText += line + "\n";
  }
  Settings s;
  if (!ParseSettings(setupText, s, in.Why)) return false;
  const std::vector<std::string> want = SetupKeys();
  // ParseSettings takes keys in any order and allows comments, blank lines and option keys such as
  // volume; this loop rules those out. The space after the key keeps "player-2" from matching
  // "player-2-colour".
  for (int k = 0; k < SetupLines; ++k)
    if (in.Lines[setupStart + k].rfind(want[k] + " ", 0) != 0)
      return in.Fail(setupStart + k + 1, "not \"" + want[k] + " = ...\"");
  setup = s.Setup;
  return true;
}

// "KEY = COUNT" and that many events; `first` is the line of the first.
bool ReadEventList(Reader& in, const std::string& key, int size, std::vector<RecordedEvent>& list,
                   size_t& first) {
  std::string value;
  std::vector<int> n;
  if (!Setting(in, key, value)) return false;
  if (!Numbers(value, 0, n, 0, 99999) || n.size() != 1) return in.Fail(in.Here(), "not a count of events");
  // The count's line has just been taken, so the first event is on the next one. It is set even
  // when the count is 0.
  first = in.Here() + 1;
  // Grown as lines come: a count larger than the text holds no memory.
  std::string line;
  for (size_t k = 0; k < static_cast<size_t>(n[0]); ++k) {
    if (!in.Take(line)) return false;
    RecordedEvent e;
    if (!ParseEvent(line, size, e))
      return in.Fail(in.Here(), "not \"green|yellow ROW COL [takes ROW COL ...]\", \"snap 1|2\" or \"back 1|2\"");
    list.push_back(e);
  }
  return true;
}

// The events, then (version 2) the events ahead; version 1 has none, and
// its ahead line is where they would have started.
bool ReadEvents(Reader& in, bool second, GameRecord& g) {
  // Setup must have been read by now, as the board size bounds each row and column in the events.
  const int size = g.Setup.BoardSize;
  if (!ReadEventList(in, "events", size, g.Events, g.EventsLine)) return false;
  // For version 2 the call below overwrites this with a line one further on, past the "ahead"
  // count.
  g.AheadLine = in.Here() + 1;
  return !second || ReadEventList(in, "ahead", size, g.Ahead, g.AheadLine);
}

// to-move, turn-count, tie-check, last-move and (version 2) result.
bool ReadTurn(Reader& in, bool second, GameRecord& g, CheckLines& at) {
  std::string value;
  std::vector<int> n;
  if (!Setting(in, "to-move", value)) return false;
  if (value != "player-1" && value != "player-2") return in.Fail(in.Here(), "not player-1 or player-2");
  g.Player1ToMove = value == "player-1";
  // Against the computer it answers at once: player 2 never waits.
  if (!g.Player1ToMove && g.Setup.VsComputer)
    return in.Fail(in.Here(), "player 2 is the computer and never waits to move");
  if (!Setting(in, "turn-count", value)) return false;
  if (!Numbers(value, 0, n, 0, 32767) || n.size() != 1) return in.Fail(in.Here(), "not a count 0 .. 32767");
  g.TurnCount = n[0];
  if (!Setting(in, "tie-check", value)) return false;
  if (value != "due" && value != "not-due") return in.Fail(in.Here(), "not due or not-due");
  g.TieCheckDue = value == "due";
  if (!Setting(in, "last-move", value)) return false;
  // Kept because whether a stone stands on this point can be checked only after the board is read,
  // further down the text.
  at.Last = in.Here();
  // "0 0" means no last move; a single zero, as in "0 5", is neither that nor a point and is
  // refused.
  if (!Numbers(value, 0, n, 0, g.Setup.BoardSize) || n.size() != 2 || (n[0] == 0) != (n[1] == 0))
    return in.Fail(at.Last, "not \"ROW COL\" on the board, or \"0 0\"");
  g.LastRow = n[0];
  g.LastCol = n[1];
  // Version 1 has no result line: Result stays Playing and ResultLine 0, the defaults.
  if (!second) return true;
  if (!Setting(in, "result", value)) return false;
  g.ResultLine = in.Here();
  bool known = false;
  for (int k = 0; k < 4; ++k)
    if (value == ResultWords[k]) {
      g.Result = static_cast<GameResult>(k);
      known = true;
    }
  if (!known) return in.Fail(in.Here(), "not playing, green-wins, yellow-wins or tied");
  return true;
}

// The board and both Back snapshots, then "end" as the last line.
bool ReadPositions(Reader& in, GameRecord& g, CheckLines& at) {
  const int size = g.Setup.BoardSize;
  // Each of these names the line with the position's pairs-lost counts, noted before it is read,
  // for CheckConsistent's messages.
  at.Board = in.Here() + 1;
  if (!ParsePosition(in, "board", size, g.Now)) return false;
  at.Back1 = in.Here() + 1;
  if (!ParsePosition(in, "back-1", size, g.Snapshot1)) return false;
  at.Back2 = in.Here() + 1;
  if (!ParsePosition(in, "back-2", size, g.Snapshot2)) return false;
  std::string line;
  if (!in.Take(line)) return false;
  if (line != "end") return in.Fail(in.Here(), "not \"end\"");
  if (in.Here() < in.Lines.size()) return in.Fail(in.Here() + 1, "more after \"end\"");
  return true;
}

// Each line may be well formed and the whole still no game: the positions
// must be those the events lead to.
bool CheckConsistent(Reader& in, const GameRecord& g, const CheckLines& at) {
  const int size = g.Setup.BoardSize;
  RecordedPosition now, one, two;
  std::string replay;
  size_t event = 0;
  if (!ReplayEvents(size, g.Events, now, one, two, event, replay)) return in.Fail(g.EventsLine + event, replay);
  // The events ahead follow on from the board.
  if (!g.Ahead.empty()) {
    // Both lists are replayed together from the empty board, so `event` counts through both. The
    // first list has already passed alone, so a fault here lies in the second and the subtraction
    // below cannot go under zero.
    std::vector<RecordedEvent> played = g.Events;
    played.insert(played.end(), g.Ahead.begin(), g.Ahead.end());
    RecordedPosition end, endOne, endTwo;
    if (!ReplayEvents(size, played, end, endOne, endTwo, event, replay))
      return in.Fail(g.AheadLine + event - g.Events.size(), replay);
  }
  // The comparison covers the pairs lost as well as the rows, so a wrong count fails here too.
  if (now != g.Now) return in.Fail(at.Board, "the board is not where the events lead");
  if (one != g.Snapshot1) return in.Fail(at.Back1, "player 1's Back is not where the events lead");
  if (two != g.Snapshot2) return in.Fail(at.Back2, "player 2's Back is not where the events lead");
  // A row that is not 0 means the column is not 0 either, as ReadTurn checked, so both indexes are
  // in range.
  if (g.LastRow != 0 && g.Now.Rows[g.LastRow - 1][g.LastCol - 1] == '.')
    return in.Fail(at.Last, "no stone on the last move's point");
  return true;
}

}  // namespace

RecordedPosition EmptyPosition(int size) {
  RecordedPosition p;
  p.Rows.assign(size, std::string(size, '.'));
  return p;
}

// Plays the events on `now`, which starts empty, as do both snapshots. A Back with no Snap before
// it therefore leads to the empty board. On failure the positions hold what was played up to the
// fault and are of no use to the caller.
bool ReplayEvents(int size, const std::vector<RecordedEvent>& events, RecordedPosition& now,
                  RecordedPosition& snapshot1, RecordedPosition& snapshot2, size_t& at, std::string& why) {
  now = snapshot1 = snapshot2 = EmptyPosition(size);
  for (size_t k = 0; k < events.size(); ++k) {
    const RecordedEvent& e = events[k];
    // Set before the checks, so that a failure leaves the index of the event at fault. With no
    // events `at` is not written.
    at = k;
    RecordedPosition& snapshot = e.Player == 1 ? snapshot1 : snapshot2;
    if (e.What == RecordedEvent::Snap) {
      snapshot = now;
      continue;
    }
    if (e.What == RecordedEvent::Back) {
      // The whole position comes back, pairs lost included. The snapshot stays, so a second Back
      // can restore it again.
      now = snapshot;
      continue;
    }
    if (!Inside(size, e.Row, e.Col)) return why = "off the board", false;
    char& point = now.Rows[e.Row - 1][e.Col - 1];
    if (point != '.') return why = "a stone on an occupied point", false;
    point = e.Green ? 'G' : 'Y';
    if (e.Captured.size() % 2 != 0) return why = "captures come in pairs", false;
    // The stone is already placed, so its colour tells whose stones may be taken. Each captured
    // point is emptied at once, so a point listed twice fails the second time.
    for (const auto& [r, c] : e.Captured) {
      if (!Inside(size, r, c) || now.Rows[r - 1][c - 1] != Opponent(point))
        return why = "a capture of no opponent's stone", false;
      now.Rows[r - 1][c - 1] = '.';
    }
    const int pairs = static_cast<int>(e.Captured.size() / 2);
    // The loss goes to the side whose stones were taken: four points captured by green add 2 to
    // yellow's pairs lost.
    if (e.Green) now.YellowPairsLost += pairs;
    else now.GreenPairsLost += pairs;
  }
  return true;
}

std::string PointText(int row, int col) { return std::to_string(row) + " " + std::to_string(col); }

std::string NoGameRecord() { return std::string(Heading) + "\nnone\n"; }

// Writes version 2 whatever version was read. The order of the lines is fixed by the Read
// functions, which look for each at its place, and each list's count goes before it because
// ReadEventList takes exactly that many lines.
std::string FormatGameRecord(const GameRecord& g) {
  std::string t = std::string(Heading) + "\n" + FormatSetupChoices(g.Setup);
  t += "events = " + std::to_string(g.Events.size()) + "\n";
  for (const RecordedEvent& e : g.Events) t += EventText(e);
  t += "ahead = " + std::to_string(g.Ahead.size()) + "\n";
  for (const RecordedEvent& e : g.Ahead) t += EventText(e);
  t += std::string("to-move = player-") + (g.Player1ToMove ? "1" : "2") + "\n";
  t += "turn-count = " + std::to_string(g.TurnCount) + "\n";
  t += std::string("tie-check = ") + (g.TieCheckDue ? "due" : "not-due") + "\n";
  t += "last-move = " + std::to_string(g.LastRow) + " " + std::to_string(g.LastCol) + "\n";
  t += std::string("result = ") + ResultWords[static_cast<int>(g.Result)] + "\n";
  t += PositionText("board", g.Now);
  t += PositionText("back-1", g.Snapshot1);
  t += PositionText("back-2", g.Snapshot2);
  return t + "end\n";
}

RecordRead ParseGameRecord(const std::string& text, GameRecord& out, std::string& why) {
  if (text.empty()) return RecordRead::None;
  Reader in;
  bool second = false;
  if (!TakeLines(text, in) || !ReadHeading(in, second)) return why = in.Why, RecordRead::Refused;
  // Tested before Setup is read, since "none" stands where the board-size line would be. Either
  // version's heading will do.
  if (in.Lines.size() == 2 && in.Lines[1] == "none") return RecordRead::None;
  GameRecord g;
  CheckLines at;
  // The order matters beyond the text's own: events and positions need the board size from Setup,
  // the turn needs to know whether player 2 is the computer, and the last check needs everything.
  // The first stage to fail stops the rest, so in.Why is its message.
  if (!ReadSetup(in, g.Setup) || !ReadEvents(in, second, g) || !ReadTurn(in, second, g, at) ||
      !ReadPositions(in, g, at) || !CheckConsistent(in, g, at))
    return why = in.Why, RecordRead::Refused;
  out = g;
  return RecordRead::Game;
}

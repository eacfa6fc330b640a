// The game record: the unfinished game as the store keeps it ("game"), and
// each finished game kept or replayed; one text, read whole or not at all.
// The man page's FILES says its lines.
#pragma once

#include <string>
#include <vector>

#include "options/settings.h"

// What happened in the game, in order: a stone (with the points its
// captures emptied), a Back snapshot taken, a Back snapshot restored.
struct RecordedEvent {
  enum Kind { Stone, Snap, Back } What = Stone;
  bool Green = true;  // Stone: its colour
  int Player = 1;     // Snap, Back: whose snapshot, 1 or 2
  int Row = 0, Col = 0;
  std::vector<std::pair<int, int>> Captured;
};

// A position: Rows[r - 1][c - 1] is '.', 'G' or 'Y'.
struct RecordedPosition {
  std::vector<std::string> Rows;
  int GreenPairsLost = 0, YellowPairsLost = 0;
  bool operator==(const RecordedPosition&) const = default;
};

// How the game stands: still played, or finished.
enum class GameResult { Playing, GreenWins, YellowWins, Tied };

struct GameRecord {
  SetupChoices Setup;
  std::vector<RecordedEvent> Events;
  // Version 2: the events Back to the start took back, for Forward, and
  // how the game ended.
  std::vector<RecordedEvent> Ahead;
  GameResult Result = GameResult::Playing;
  // Where the first event, the first event ahead and the result are in
  // the text read
  // (line numbers from 1; 0 where the text has none), for the messages of
  // later checks.
  size_t EventsLine = 0, AheadLine = 0, ResultLine = 0;
  bool Player1ToMove = true;
  int TurnCount = 0;
  bool TieCheckDue = false;
  int LastRow = 0, LastCol = 0;
  RecordedPosition Now, Snapshot1, Snapshot2;
};

// An empty board of `size`, no pairs lost.
RecordedPosition EmptyPosition(int size);
// The events played from an empty board: where they lead, with both Back
// snapshots. False (with the event's index `at` and why) for a stone
// on an occupied point or off the board, a capture of what is no
// opponent's stone.
bool ReplayEvents(int size, const std::vector<RecordedEvent>& events, RecordedPosition& now,
                  RecordedPosition& snapshot1, RecordedPosition& snapshot2, size_t& at, std::string& why);

// A point as the record writes it, row then column: "7 8".
std::string PointText(int row, int col);

std::string FormatGameRecord(const GameRecord& record);
// What the store holds when no game is left unfinished.
std::string NoGameRecord();

enum class RecordRead { Game, None, Refused };
// A record larger than this is not ours.
constexpr size_t MaxRecordText = 256 * 1024;

// Empty text or NoGameRecord(): None. A record that is damaged, cut short,
// not ours or not the game its events make: Refused, `why` names the
// line, and `out` is left as it was.
RecordRead ParseGameRecord(const std::string& text, GameRecord& out, std::string& why);

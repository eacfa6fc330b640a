/*
 * Records a game event by event and carries it to the store and back. Noting a stone, a snapshot
 * or a Back first settles the captures of the stone before it, then clears game.Ahead and updates
 * game.Events. Captures are found by comparison: game.Noted holds the points the events account
 * for, and a stone noted but gone from Board was captured. Resuming puts the recorded positions
 * straight on the board and snapshots, without replaying the events.
 */
#include "game/kept_game.h"

#include <cstdio>
#include <string>

#include "game/new_game.h"
#include "host/store.h"
#include "options/stored_settings.h"
#include "ui/stones.h"
#include "ui/widgets.h"

namespace {

// What the store holds as far as this run knows: no write repeats it.
std::string LastKept;
// Set at the first failed write and cleared only by ResumeKeptGame, so a store that fails pass
// after pass is reported once.
bool WriteFailedSaid = false;

char PointOf(char kind) { return kind == GreenStone ? 'G' : kind == YellowStone ? 'Y' : '.'; }

RecordedPosition PositionOf(const BoardArray& board, int greenLost, int yellowLost) {
  RecordedPosition p = EmptyPosition(BoardSize);
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) p.Rows[r - 1][c - 1] = PointOf(board(r, c).Kind);
  p.GreenPairsLost = greenLost;
  p.YellowPairsLost = yellowLost;
  return p;
}

// The stones the captures of the last noted stone took since: gone from
// the board, still in the notes.
void Settle(GameState& game) {
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) {
      char& noted = game.Noted.Rows[r - 1][c - 1];
      if (noted == '.' || PointOf(Board(r, c).Kind) != '.') continue;
      noted = '.';
      // A capture belongs to the last stone noted, so this has to run before the next event is
      // added. Clearing the note above makes a second call find nothing new.
      if (!game.Events.empty() && game.Events.back().What == RecordedEvent::Stone)
        game.Events.back().Captured.push_back({r, c});
    }
}

void Say(const std::string& line) { std::fprintf(stderr, "quorvel: %s\n", line.c_str()); }

void PutKinds(BoardArray& board, const RecordedPosition& p) {
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) {
      const char point = p.Rows[r - 1][c - 1];
      board(r, c).Kind = point == 'G' ? GreenStone : point == 'Y' ? YellowStone : EmptyPoint;
    }
}

// Each stone's move number, from the order of the record's stones (the
// latest stone on a point wins), on the board and both snapshots.
void NumberKeptStones(GameState& game, const GameRecord& record) {
  int16_t order[MaxBoardSize + 1][MaxBoardSize + 1] = {};
  int16_t n = 0;
  for (const RecordedEvent& e : record.Events)
    if (e.What == RecordedEvent::Stone) order[e.Row][e.Col] = ++n;
  for (BoardArray* board : {&Board, &game.Player1Snapshot.Board, &game.Player2Snapshot.Board})
    for (int r = 1; r <= BoardSize; ++r)
      for (int c = 1; c <= BoardSize; ++c) {
        Cell& cell = (*board)(r, c);
        // The order table still holds captured stones, so a point vacant on this board is set to
        // 0.
        cell.Order = cell.Kind == GreenStone || cell.Kind == YellowStone ? order[r][c] : 0;
      }
}

}  // namespace

// To be called before a stone goes on a point just emptied by a capture: Settle passes over
// occupied points, and the old stone would stay in the notes.
void SettleNotes(GameState& game) { Settle(game); }

void NoteStone(GameState& game, char colour, int row, int col) {
  Settle(game);
  game.Ahead.clear();
  // The stone must already stand on the board. A point still filled in the notes adds nothing, so
  // noting the same stone twice gives one event.
  if (Board(row, col).Kind != colour || game.Noted.Rows[row - 1][col - 1] != '.') return;
  RecordedEvent e;
  e.What = RecordedEvent::Stone;
  e.Green = colour == GreenStone;
  e.Row = row;
  e.Col = col;
  game.Events.push_back(e);
  game.Noted.Rows[row - 1][col - 1] = PointOf(colour);
}

// The event holds the player and no position: it stands for what the events before it make.
// HumanMove therefore notes it ahead of the stone, though that stone is already on the board.
void NoteSnapshot(GameState& game, int player) {
  Settle(game);
  game.Ahead.clear();
  RecordedEvent e;
  e.What = RecordedEvent::Snap;
  e.Player = player;
  game.Events.push_back(e);
}

void NoteBack(GameState& game, int player, const BoardSnapshot& snapshot) {
  Settle(game);
  game.Ahead.clear();
  // Back to the player's last snapshot: when the other's snapshot was not
  // taken since, the events after it go, and the record stays as short as
  // the game it shows.
  size_t cut = 0;
  bool otherSince = false;
  // Take Snap 1, stone, stone, then a Back by player 1: the scan stops at Snap 1 with cut = 1, and
  // that Snap alone is left. With a Snap 2 in between, cutting would lose the other player's
  // snapshot, so a Back event is added instead.
  for (size_t k = game.Events.size(); k-- > 0;) {
    const RecordedEvent& e = game.Events[k];
    if (e.What != RecordedEvent::Snap) continue;
    if (e.Player == player) {
      cut = k + 1;
      break;
    }
    otherSince = true;
  }
  if (otherSince) {
    RecordedEvent e;
    e.What = RecordedEvent::Back;
    e.Player = player;
    game.Events.push_back(e);
  } else {
    // The player's own Snap stays for a further Back. With no Snap found, cut is 0 and the list is
    // emptied, matching the empty board a new game puts in both snapshots.
    game.Events.resize(cut);
  }
  // Taken from the snapshot because Board still shows the position being left. Settle compares
  // points alone, so the pair counts can be 0.
  game.Noted = PositionOf(snapshot.Board, 0, 0);
}

GameRecord RecordOf(GameState& game) {
  Settle(game);
  GameRecord g;
  g.Setup = ChoicesOf(game);
  g.Events = game.Events;
  g.Ahead = game.Ahead;
  g.Player1ToMove = game.Player1ToMove;
  g.TurnCount = game.TurnCount;
  g.TieCheckDue = game.TieCheckDue;
  g.LastRow = game.LastRow;
  g.LastCol = game.LastCol;
  g.Now = PositionOf(Board, GreenPairsLost, YellowPairsLost);
  const BoardSnapshot &one = game.Player1Snapshot, &two = game.Player2Snapshot;
  g.Snapshot1 = PositionOf(one.Board, one.GreenPairsLost, one.YellowPairsLost);
  g.Snapshot2 = PositionOf(two.Board, two.GreenPairsLost, two.YellowPairsLost);
  return g;
}

void KeepUnfinishedGame(GameState& game) {
  // A replay is the record's game, not one to come back to.
  if (!CurrentSettings().Opt.KeepGame || game.Replaying) return;
  const bool over =
      game.GameWon || game.GameTied || game.NewGameRequested || game.NewSetupRequested || game.QuitRequested;
  // A game with no stone yet is no game to come back to: the next start
  // opens Setup.
  const std::string text = over || game.Events.empty() ? NoGameRecord() : FormatGameRecord(RecordOf(game));
  if (text == LastKept) return;
  std::string why;
  if (host::WriteStored("game", text, why)) {
    LastKept = text;
    return;
  }
  if (WriteFailedSaid) return;
  WriteFailedSaid = true;
  Say("the unfinished game is not kept: " + why);
}

bool ResumeKeptGame(GameState& game) {
  LastKept.clear();
  WriteFailedSaid = false;
  if (!CurrentSettings().Opt.KeepGame) return false;
  std::string text, why;
  switch (host::ReadStored("game", text, why)) {
    case host::StoreRead::Missing: return false;
    case host::StoreRead::Failed: Say(why + "; the game starts afresh"); return false;
    case host::StoreRead::Read: break;
  }
  LastKept = text;
  GameRecord record;
  switch (ParseGameRecord(text, record, why)) {
    case RecordRead::None: return false;
    case RecordRead::Refused: Say(host::StoredWhere("game") + ": " + why + "; the game starts afresh"); return false;
    case RecordRead::Game: break;
  }
  TakeChoices(game, record.Setup);
  // FullNewGame would open Setup if this were still set. It also clears the board and overwrites
  // both snapshots, so the choices go in before it and the recorded positions after it.
  game.NewSetupRequested = false;
  FullNewGame(game);
  PutKinds(game.Player1Snapshot.Board, record.Snapshot1);
  PutKinds(game.Player2Snapshot.Board, record.Snapshot2);
  game.Player1Snapshot.GreenPairsLost = static_cast<int16_t>(record.Snapshot1.GreenPairsLost);
  game.Player1Snapshot.YellowPairsLost = static_cast<int16_t>(record.Snapshot1.YellowPairsLost);
  game.Player2Snapshot.GreenPairsLost = static_cast<int16_t>(record.Snapshot2.GreenPairsLost);
  game.Player2Snapshot.YellowPairsLost = static_cast<int16_t>(record.Snapshot2.YellowPairsLost);
  PutKinds(Board, record.Now);
  // Needs the kinds on the three boards first, and comes before DrawStone, since stones can be
  // drawn with their move numbers.
  NumberKeptStones(game, record);
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) {
      if (Board(r, c).Kind == GreenStone) DrawStone(r, c, 2);
      else if (Board(r, c).Kind == YellowStone) DrawStone(r, c, 14);
    }
  GreenPairsLost = static_cast<int16_t>(record.Now.GreenPairsLost);
  YellowPairsLost = static_cast<int16_t>(record.Now.YellowPairsLost);
  if (game.PairCaptures && (GreenPairsLost != 0 || YellowPairsLost != 0)) {
    ClearMessageBox(7);
    DrawCommandPanel(7, 0);
    ShowPairsLost();
  }
  game.Events = record.Events;
  game.Ahead = record.Ahead;
  // Notes and board now agree, so the next Settle does not record old captures again.
  game.Noted = record.Now;
  game.Player1ToMove = record.Player1ToMove;
  game.TurnCount = static_cast<int16_t>(record.TurnCount);
  game.TieCheckDue = record.TieCheckDue;
  game.LastRow = static_cast<int16_t>(record.LastRow);
  game.LastCol = static_cast<int16_t>(record.LastCol);
  ShowTurn(game.Player1ToMove ? game.Player1Colour : game.Player2Colour);
  return true;
}

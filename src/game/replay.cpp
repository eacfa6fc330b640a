/*
 * Checks a recorded game by playing its events through the same rules as live play, then shows an
 * accepted one step by step. The check borrows the global board, size, pair counts and search
 * flag, so CheckRecordedGame saves them first and restores them whatever the verdict. StartReplay
 * puts the whole record into game.Ahead, and StepForward plays from there.
 */
#include "game/replay.h"

#include <algorithm>
#include <memory>

#include "game/history.h"
#include "game/new_game.h"
#include "host/store.h"
#include "rules/captures.h"
#include "rules/fork.h"
#include "rules/move_check.h"
#include "ui/widgets.h"

namespace {

// Null when no record waits. Taking the record empties this, so it is handed out once.
std::unique_ptr<GameRecord> AtStart;

bool Inside(int size, int row, int col) { return row >= 1 && row <= size && col >= 1 && col <= size; }

// The globals the rules play on, kept while a record is played through
// them and put back after.
struct SavedPosition {
  BoardArray Board;
  int16_t Size, Green, Yellow;
  bool Search;
};

// The rules' verdicts on the record's stones, in order; false at the first
// fault, with its line.
struct Checker {
  const GameRecord& G;
  std::string& Why;
  std::vector<BoardSnapshot> Snapshots = std::vector<BoardSnapshot>(2);
  // Winner counts only while Won is true: a Back clears Won and leaves Winner as it was.
  bool Won = false;
  char Winner = EmptyPoint;

  bool Fail(size_t line, const std::string& what) {
    Why = "line " + std::to_string(line) + ": " + what;
    return false;
  }

  bool Stone(const RecordedEvent& e, size_t line) {
    const int size = G.Setup.BoardSize;
    if (!Inside(size, e.Row, e.Col)) return Fail(line, "a stone off the board");
    if (Board(e.Row, e.Col).Kind != EmptyPoint) return Fail(line, "a stone on an occupied point");
    const char mover = e.Green ? GreenStone : YellowStone, other = e.Green ? YellowStone : GreenStone;
    Board(e.Row, e.Col).Kind = mover;
    bool five = false, illegal = false, tied = false;
    CheckMove(five, illegal, tied, static_cast<int16_t>(e.Row), static_cast<int16_t>(e.Col), mover, other,
              G.Setup.ForksLegal);
    if (illegal) return Fail(line, "an illegal fork, and this game's forks are illegal");
    std::vector<std::pair<int, int>> taken;
    if (G.Setup.PairCaptures) taken = PairsTakenAt(mover, other, e.Row, e.Col);
    std::vector<std::pair<int, int>> said = e.Captured;
    // Sorting makes the order in which the record lists captures irrelevant: (5,6), (5,5) equals
    // (5,5), (5,6). The binary search below also needs the taken points sorted.
    std::sort(taken.begin(), taken.end());
    std::sort(said.begin(), said.end());
    if (said != taken) {
      if (!G.Setup.PairCaptures) return Fail(line, "a capture in a game without pair captures");
      const bool extra = std::any_of(said.begin(), said.end(), [&](const std::pair<int, int>& p) {
        return !std::binary_search(taken.begin(), taken.end(), p);
      });
      return Fail(line, extra ? "a capture that is not one" : "a capture the stone makes is left out");
    }
    // The list holds points, two to a pair: four points add 2 to the pairs lost by the other side.
    for (const auto& [r, c] : taken) Board(r, c).Kind = EmptyPoint;
    (e.Green ? YellowPairsLost : GreenPairsLost) += static_cast<int16_t>(taken.size() / 2);
    const bool pairs = G.Setup.PairCaptures && (GreenPairsLost >= 5 || YellowPairsLost >= 5);
    Won = five || pairs;
    if (pairs) Winner = YellowPairsLost >= 5 ? GreenStone : YellowStone;
    else if (five) Winner = mover;
    return true;
  }

  bool Run() {
    const size_t count = G.Events.size() + G.Ahead.size();
    for (size_t k = 0; k < count; ++k) {
      const bool before = k < G.Events.size();
      // Events and Ahead are checked as one run, one line to an event. With 10 events, k = 12 is
      // Ahead[2], on line AheadLine + 2.
      const RecordedEvent& e = before ? G.Events[k] : G.Ahead[k - G.Events.size()];
      const size_t line = before ? G.EventsLine + k : G.AheadLine + (k - G.Events.size());
      // After a win a Snap is refused as well as a stone. So a snapshot never holds a won
      // position, and a Back can set Won to false without asking the rules.
      if (Won && e.What != RecordedEvent::Back) return Fail(line, "a move after the game was won");
      BoardSnapshot& s = Snapshots[e.Player == 1 ? 0 : 1];
      if (e.What == RecordedEvent::Snap) {
        s.Board = Board;
        s.GreenPairsLost = GreenPairsLost;
        s.YellowPairsLost = YellowPairsLost;
      } else if (e.What == RecordedEvent::Back) {
        Board = s.Board;
        GreenPairsLost = s.GreenPairsLost;
        YellowPairsLost = s.YellowPairsLost;
        Won = false;
      } else if (!Stone(e, line)) {
        return false;
      }
    }
    const size_t end = G.ResultLine;
    switch (G.Result) {
      case GameResult::GreenWins:
      case GameResult::YellowWins: {
        const char winner = G.Result == GameResult::GreenWins ? GreenStone : YellowStone;
        // A win must stand after the last event, for the named side, with nothing taken back.
        if (!Won || Winner != winner || !G.Ahead.empty())
          return Fail(end, "the result is a win its moves do not end in");
        break;
      }
      case GameResult::Tied:
        if (Won || !G.Ahead.empty()) return Fail(end, "the result is a tie, and its moves end otherwise");
        break;
      case GameResult::Playing:
        break;
    }
    return true;
  }
};

}  // namespace

bool CheckRecordedGame(const GameRecord& record, std::string& why) {
  // On the heap: the page's stack is small.
  const auto saved = std::make_unique<SavedPosition>(SavedPosition{Board, BoardSize, GreenPairsLost, YellowPairsLost, Searching});
  BoardSize = static_cast<int16_t>(record.Setup.BoardSize);
  ClearBoard();
  NumberPoints();
  GreenPairsLost = YellowPairsLost = 0;
  Searching = true;
  const auto checker = std::make_unique<Checker>(Checker{record, why});
  // As in a new game, both snapshots begin as the empty board, so a Back with no Snap before it
  // has a position to return to.
  for (BoardSnapshot& s : checker->Snapshots) {
    s.Board = Board;
    s.GreenPairsLost = s.YellowPairsLost = 0;
  }
  const bool good = checker->Run();
  // Reached for a good and a faulty record alike; a return before this would leave the player's
  // game with the record's board.
  Board = saved->Board;
  BoardSize = saved->Size;
  GreenPairsLost = saved->Green;
  YellowPairsLost = saved->Yellow;
  Searching = saved->Search;
  return good;
}

bool ReadRecordForReplay(const std::string& text, GameRecord& record, std::string& why) {
  // Parsed into a local, so a refused text leaves the caller's record unchanged.
  GameRecord read;
  switch (ParseGameRecord(text, read, why)) {
    case RecordRead::Refused: return false;
    case RecordRead::None: why = "line 1: the record holds no game"; return false;
    case RecordRead::Game: break;
  }
  if (!CheckRecordedGame(read, why)) return false;
  record = read;
  return true;
}

void ReplayAtStart(const GameRecord& record) { AtStart = std::make_unique<GameRecord>(record); }

bool TakeReplayAtStart(GameRecord& record) {
  if (!AtStart) return false;
  record = *AtStart;
  AtStart.reset();
  return true;
}

void StartReplay(GameState& game, const GameRecord& record) {
  TakeChoices(game, record.Setup);
  game.NewSetupRequested = false;
  FullNewGame(game);
  game.Replaying = true;
  // Both lists go ahead, so a record kept after some Backs is still shown from its first stone,
  // with the moves taken back at the end.
  game.Ahead = record.Events;
  game.Ahead.insert(game.Ahead.end(), record.Ahead.begin(), record.Ahead.end());
  StepForward(game);
  ShowReplayTurn(game);
}

void ShowReplayTurn(const GameState& game) {
  // Snaps and Backs are passed over. With no stone ahead, the last one played gives the turn to
  // the other colour; with no stones at all, player 1's colour is shown.
  for (const RecordedEvent& e : game.Ahead)
    if (e.What == RecordedEvent::Stone) {
      ShowTurn(e.Green ? GreenStone : YellowStone);
      return;
    }
  for (size_t k = game.Events.size(); k-- > 0;)
    if (game.Events[k].What == RecordedEvent::Stone) {
      ShowTurn(game.Events[k].Green ? YellowStone : GreenStone);
      return;
    }
  ShowTurn(game.Player1Colour);
}

bool ReplayGivenRecord(GameState& game, const std::string& text, const std::string& name) {
  std::string why;
  GameRecord record;
  // The game is touched only after the record passes, so a refused one leaves the current game as
  // it was.
  if (!ReadRecordForReplay(text, record, why)) {
    host::RefuseRecord(name + ": " + why);
    return false;
  }
  StartReplay(game, record);
  return true;
}

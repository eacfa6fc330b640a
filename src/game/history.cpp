/*
 * Moves through a game by replaying its events from an empty board rather than by undoing stones
 * in place. Events holds the line up to the present and Ahead what was taken back, both in playing
 * order. Going back moves the tail of Events to the front of Ahead, and going forward returns it.
 * ShowEventsPosition then brings the board, screen, snapshots and pair counts in line with Events.
 * HistoryBack and HistoryForward go by the turns of the side to move, StepBack and StepForward by
 * single changes of the board.
 */
#include "game/history.h"

#include "game/kept_game.h"
#include "options/stored_settings.h"
#include "rules/captures.h"
#include "rules/fork.h"
#include "rules/move_check.h"
#include "ui/stones.h"
#include "ui/widgets.h"

namespace {

bool Inside(int size, int row, int col) { return row >= 1 && row <= size && col >= 1 && col <= size; }

bool SnapOf(const RecordedEvent& e, int player) { return e.What == RecordedEvent::Snap && e.Player == player; }

// A stone or a recorded Back: an event that changes the board.
bool Changes(const RecordedEvent& e) { return e.What != RecordedEvent::Snap; }

char KindOf(char point) { return point == 'G' ? GreenStone : point == 'Y' ? YellowStone : EmptyPoint; }

int Side(const GameState& game) { return game.Player1ToMove ? 1 : 2; }

// The position after the first count events, worked out afresh on each call.
HistoryPosition NowAfter(const std::vector<RecordedEvent>& events, size_t count) {
  return PlayEvents(BoardSize, events, count).Now;
}

// The last stone still standing where it was placed: the last-move dot.
void FindLastMove(GameState& game) {
  game.LastRow = game.LastCol = 0;
  for (size_t k = game.Events.size(); k-- > 0;) {
    const RecordedEvent& e = game.Events[k];
    if (e.What != RecordedEvent::Stone) continue;
    if (Board(e.Row, e.Col).Kind == (e.Green ? GreenStone : YellowStone)) {
      game.LastRow = static_cast<int16_t>(e.Row);
      game.LastCol = static_cast<int16_t>(e.Col);
    }
    // Only the newest stone is looked at: if it no longer stands, the dot stays at 0, 0 and no
    // older stone gets it.
    return;
  }
}

void PutOn(BoardSnapshot& snapshot, const HistoryPosition& p) {
  // The whole board is copied first so that the margin and the other cell fields come along; the
  // loop then replaces only kind and order.
  snapshot.Board = Board;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) {
      Cell& cell = snapshot.Board(r, c);
      cell.Kind = KindOf(p.Points[r - 1][c - 1].Kind);
      cell.Order = p.Points[r - 1][c - 1].Order;
    }
  snapshot.GreenPairsLost = static_cast<int16_t>(p.GreenPairsLost);
  snapshot.YellowPairsLost = static_cast<int16_t>(p.YellowPairsLost);
}

// Forward played the line to its end: a line that ended in a win ends in
// it again, announced as the move announced it.
void WinAtTheEnd(GameState& game) {
  // A line ending in a snapshot or a Back has no winning stone to announce.
  if (game.Events.empty() || game.Events.back().What != RecordedEvent::Stone) return;
  const RecordedEvent& last = game.Events.back();
  const char mover = last.Green ? GreenStone : YellowStone, other = last.Green ? YellowStone : GreenStone;
  // Pairs come first: with five lost, the last stone need not have made a five.
  if (game.PairCaptures && (GreenPairsLost >= 5 || YellowPairsLost >= 5)) {
    CheckPairsWin(game.GameWon, game.MusicOn);
    ShowTurn(other);
    return;
  }
  bool won = false, illegal = false, tied = false;
  Searching = true;
  CheckMove(won, illegal, tied, static_cast<int16_t>(last.Row), static_cast<int16_t>(last.Col), mover, other, true);
  Searching = false;
  if (!won) return;
  ShowTurn(mover);
  game.GameWon = true;
  AnnounceWin(true, mover, game.MusicOn);
}

}  // namespace

// Order is not compared: the same stones placed in another sequence count as the same position.
bool HistoryPosition::SameStones(const HistoryPosition& other) const {
  if (GreenPairsLost != other.GreenPairsLost || YellowPairsLost != other.YellowPairsLost) return false;
  for (int r = 0; r < MaxBoardSize; ++r)
    for (int c = 0; c < MaxBoardSize; ++c)
      if (Points[r][c].Kind != other.Points[r][c].Kind) return false;
  return true;
}

// Keeps three positions at once: the present one and each player's snapshot. A count beyond the
// end of the list plays all of it.
HistoryPositions PlayEvents(int size, const std::vector<RecordedEvent>& events, size_t count) {
  HistoryPositions p;
  HistoryPosition& now = p.Now;
  for (size_t k = 0; k < count && k < events.size(); ++k) {
    const RecordedEvent& e = events[k];
    if (e.What != RecordedEvent::Stone) {
      HistoryPosition& snapshot = e.Player == 1 ? p.Back1 : p.Back2;
      // A snapshot copies the present, a Back copies it in again, pairs lost included. The
      // snapshot survives the Back.
      if (e.What == RecordedEvent::Snap) snapshot = now;
      else now = snapshot;
      continue;
    }
    if (!Inside(size, e.Row, e.Col)) continue;
    // The new stone is numbered one above the highest still standing, so after a Back the numbers
    // go on from the restored position: with 7 the highest, the next is 8.
    int16_t latest = 0;
    for (int r = 0; r < size; ++r)
      for (int c = 0; c < size; ++c)
        if (now.Points[r][c].Kind != '.' && now.Points[r][c].Order > latest) latest = now.Points[r][c].Order;
    now.Points[e.Row - 1][e.Col - 1] = {e.Green ? 'G' : 'Y', static_cast<int16_t>(latest + 1)};
    // Counts stones, while the totals count pairs: a green stone that takes four adds 4 / 2 = 2 to
    // YellowPairsLost. Points outside the board are not counted.
    int taken = 0;
    for (const auto& [r, c] : e.Captured)
      if (Inside(size, r, c)) {
        now.Points[r - 1][c - 1] = {};
        ++taken;
      }
    (e.Green ? now.YellowPairsLost : now.GreenPairsLost) += taken / 2;
  }
  return p;
}

void ShowEventsPosition(GameState& game) {
  const HistoryPositions p = PlayEvents(BoardSize, game.Events, game.Events.size());
  game.Noted = EmptyPosition(BoardSize);
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) {
      const HistoryPoint& point = p.Now.Points[r - 1][c - 1];
      // Noted was just emptied, so it is filled before the test that skips unchanged points.
      game.Noted.Rows[r - 1][c - 1] = point.Kind;
      Cell& cell = Board(r, c);
      const char kind = KindOf(point.Kind);
      if (cell.Kind == kind && cell.Order == point.Order) continue;
      cell.Kind = kind;
      cell.Order = point.Order;
      if (kind == GreenStone) DrawStone(r, c, 2);
      else if (kind == YellowStone) DrawStone(r, c, 14);
      else ErasePoint(r, c);
    }
  PutOn(game.Player1Snapshot, p.Back1);
  PutOn(game.Player2Snapshot, p.Back2);
  game.GameWon = false;
  // Reads Board, so it must follow the loop that updates it.
  FindLastMove(game);
  // With the pairs unchanged, the message box is left as it is.
  if (GreenPairsLost == p.Now.GreenPairsLost && YellowPairsLost == p.Now.YellowPairsLost) return;
  GreenPairsLost = static_cast<int16_t>(p.Now.GreenPairsLost);
  YellowPairsLost = static_cast<int16_t>(p.Now.YellowPairsLost);
  // The counts are kept even when pair captures are off; only their display is skipped.
  if (!game.PairCaptures) return;
  ClearMessageBox(7);
  DrawCommandPanel(7, 0);
  ShowPairsLost();
}

bool HistoryBack(GameState& game) {
  SettleNotes(game);
  const int side = Side(game);
  const HistoryPosition now = NowAfter(game.Events, game.Events.size());
  // Back to the side's last turn that stood elsewhere: a Back of the other
  // kind may have put a turn's position back already.
  for (size_t k = game.Events.size(); k-- > 0;) {
    // With player 1 to move and the events Snap 1, stone, Snap 2, stone, Snap 1, the last snapshot
    // has the present stones and is passed over. The first one differs, so all five events go to
    // Ahead.
    if (!SnapOf(game.Events[k], side) || NowAfter(game.Events, k).SameStones(now)) continue;
    // Put in front, so that repeated Backs leave Ahead in playing order.
    game.Ahead.insert(game.Ahead.begin(), game.Events.begin() + static_cast<std::ptrdiff_t>(k), game.Events.end());
    game.Events.resize(k);
    ShowEventsPosition(game);
    ShowTurn(game.Player1ToMove ? game.Player1Colour : game.Player2Colour);
    return true;
  }
  return false;
}

bool HistoryForward(GameState& game) {
  if (game.Ahead.empty()) return false;
  SettleNotes(game);
  const int side = Side(game);
  const HistoryPosition now = NowAfter(game.Events, game.Events.size());
  std::vector<RecordedEvent> line = game.Events;
  line.insert(line.end(), game.Ahead.begin(), game.Ahead.end());
  // Without a later turn of this side that looks different, Forward takes the whole rest.
  size_t take = game.Ahead.size();
  // Starts at 1, as HistoryBack cuts at a snapshot and Ahead then begins with the present turn's
  // own. In the example above, k = 4 stops it: four events return and the last Snap 1 stays in
  // Ahead.
  for (size_t k = 1; k < game.Ahead.size(); ++k)
    if (SnapOf(game.Ahead[k], side) && !NowAfter(line, game.Events.size() + k).SameStones(now)) {
      take = k;
      break;
    }
  game.Events.insert(game.Events.end(), game.Ahead.begin(), game.Ahead.begin() + static_cast<std::ptrdiff_t>(take));
  game.Ahead.erase(game.Ahead.begin(), game.Ahead.begin() + static_cast<std::ptrdiff_t>(take));
  ShowEventsPosition(game);
  ShowTurn(game.Player1ToMove ? game.Player1Colour : game.Player2Colour);
  // Events remaining in Ahead mean that the line's end is not reached yet.
  if (game.Ahead.empty()) WinAtTheEnd(game);
  return true;
}

// Snapshots after the last change go with it: from stone, Snap 1, stone, Snap 2, one step leaves
// stone, Snap 1.
bool StepBack(GameState& game) {
  size_t k = game.Events.size();
  while (k > 0 && !Changes(game.Events[k - 1])) --k;
  if (k == 0) return false;
  --k;
  game.Ahead.insert(game.Ahead.begin(), game.Events.begin() + static_cast<std::ptrdiff_t>(k), game.Events.end());
  game.Events.resize(k);
  ShowEventsPosition(game);
  return true;
}

// Takes any leading snapshots along with the next change; those after it wait for the next step.
bool StepForward(GameState& game) {
  size_t k = 0;
  while (k < game.Ahead.size() && !Changes(game.Ahead[k])) ++k;
  // Nothing but snapshots is left, so there is no change to show.
  if (k == game.Ahead.size()) return false;
  ++k;
  game.Events.insert(game.Events.end(), game.Ahead.begin(), game.Ahead.begin() + static_cast<std::ptrdiff_t>(k));
  game.Ahead.erase(game.Ahead.begin(), game.Ahead.begin() + static_cast<std::ptrdiff_t>(k));
  ShowEventsPosition(game);
  return true;
}

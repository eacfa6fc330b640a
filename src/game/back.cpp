#include "game/back.h"

#include "game/history.h"
#include "game/kept_game.h"
#include "options/stored_settings.h"
#include "host/host.h"
#include "ui/mouse.h"
#include "ui/stones.h"
#include "ui/widgets.h"

void TakeSnapshot(GameState& game) {
  BoardSnapshot& s = game.Player1ToMove ? game.Player1Snapshot : game.Player2Snapshot;
  s.GreenPairsLost = GreenPairsLost;
  s.YellowPairsLost = YellowPairsLost;
  s.Board = Board;
  NoteSnapshot(game, game.Player1ToMove ? 1 : 2);
}

void TakeBack(GameState& game) {
  if (CurrentSettings().Opt.BackToStart) {
    HistoryBack(game);
    return;
  }
  const BoardSnapshot& snapshot = game.Player1ToMove ? game.Player1Snapshot : game.Player2Snapshot;
  NoteBack(game, game.Player1ToMove ? 1 : 2, snapshot);
  RestoreSnapshot(game.GameWon, snapshot, game.PairCaptures);
  // The dot marks the last stone; once that stone is gone there is none.
  if (game.LastRow != 0 && game.LastCol != 0) {
    const char kind = Board(game.LastRow, game.LastCol).Kind;
    if (kind != GreenStone && kind != YellowStone) game.LastRow = game.LastCol = 0;
  }
  // After a win the box still names the winner, not the side to move.
  ShowTurn(game.Player1ToMove ? game.Player1Colour : game.Player2Colour);
}

void RestoreSnapshot(bool& gameWon, const BoardSnapshot& snapshot, bool pairCaptures) {
  gameWon = false;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) {
      const char kind = snapshot.Board(r, c).Kind;
      Board(r, c).Order = snapshot.Board(r, c).Order;
      if (kind == Board(r, c).Kind) continue;
      if (kind == GreenStone) DrawStone(r, c, 2);
      else if (kind == YellowStone) DrawStone(r, c, 14);
      else ErasePoint(r, c);
      Board(r, c).Kind = kind;
    }
  bool changed = false;
  if (GreenPairsLost != snapshot.GreenPairsLost) {
    GreenPairsLost = snapshot.GreenPairsLost;
    changed = true;
  }
  if (YellowPairsLost != snapshot.YellowPairsLost) {
    YellowPairsLost = snapshot.YellowPairsLost;
    changed = true;
  }
  if (changed && pairCaptures) {
    ClearMessageBox(7);
    DrawCommandPanel(7, 0);
    ShowPairsLost();
  }
}

void OfferBackAfterWin(GameState& game) {
  const bool dot = game.LastRow != 0 && game.LastCol != 0;
  if (dot) ToggleMarker(game.LastRow, game.LastCol, game.MarkerImage);
  game.NewGameRequested = false;
  DrawCommandButton(490, 193, "Back", 0, 0);
  int x, y;
  // Its own click: what ended the win's message does not answer it, and
  // its answer places no stone in the game that follows. A press anywhere
  // passes the offer by; the keys' pointer goes to Back.
  const Zone back{485, 184, 560, 233};
  AnswersNext(&back, 1);
  WaitForAnswer(x, y);
  if (dot) ToggleMarker(game.LastRow, game.LastCol, game.MarkerImage);
  if (x >= back.X1 && x <= back.X2 && y >= back.Y1 && y <= back.Y2) {
    DrawCommandButton(490, 193, "Back", 15, 7);
    host::Delay(50);
    DrawCommandButton(490, 193, "Back", 0, 0);
    TakeBack(game);
  }
  // The answer's press ends here, not in the game that follows.
  WaitForLeftRelease();
}

#include "game/options_window.h"

#include "host/host.h"
#include "options/stored_settings.h"
#include "position/board.h"
#include "ui/graph.h"
#include "ui/options_dialog.h"
#include "ui/page_window.h"
#include "ui/stones.h"

namespace {

const GameState* Board_ = nullptr;
bool DotShown = false;
// The stones on the screen were drawn before their marks or numbers were
// changed over something else (a question, Setup): the board shows them
// anew the next time it is there.
bool StonesStale = false;

// Every stone drawn again, the last-move dot kept as it was.
void RedrawStones() {
  const GameState& game = *Board_;
  if (DotShown) ToggleMarker(game.LastRow, game.LastCol, game.MarkerImage);
  for (int row = 1; row <= BoardSize; ++row)
    for (int col = 1; col <= BoardSize; ++col) {
      const char kind = Board(row, col).Kind;
      if (kind == GreenStone || kind == YellowStone) DrawStone(row, col, kind == GreenStone ? 2 : 14);
    }
  if (DotShown) ToggleMarker(game.LastRow, game.LastCol, game.MarkerImage);
}

}  // namespace

void OptionsOverBoard(const GameState* game, bool dotShown) {
  Board_ = game;
  DotShown = dotShown;
  if (!game || !StonesStale) return;
  StonesStale = false;
  RedrawStones();
}

void OpenOptionsWindow() {
  Settings kept = CurrentSettings();
  SavedStrips saved;
  SaveStrips(saved);
  const DrawingState drawing = GetDrawingState();
  SetViewPort(0, 0, GetMaxX(), GetMaxY(), ClipOn);
  Options chosen = kept.Opt;
  OptionsDialog(chosen);
  SetViewPort(0, 0, GetMaxX(), GetMaxY(), ClipOn);
  RestoreStrips(saved);
  const bool stonesChanged = chosen.StoneMarks != kept.Opt.StoneMarks || chosen.MoveNumbers != kept.Opt.MoveNumbers;
  if (FormatSettings({chosen, false, {}}) != FormatSettings({kept.Opt, false, {}})) {
    kept.Opt = chosen;
    StoreSettings(kept);
    host::SetToneVolume(chosen.Volume);
    host::SetMuteWhenHidden(chosen.MuteWhenHidden);
  }
  if (stonesChanged && Board_) RedrawStones();
  else if (stonesChanged) StonesStale = true;
  SetDrawingState(drawing);
}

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
  const bool marksChanged = chosen.StoneMarks != kept.Opt.StoneMarks;
  if (FormatSettings({chosen, false, {}}) != FormatSettings({kept.Opt, false, {}})) {
    kept.Opt = chosen;
    StoreSettings(kept);
    host::SetToneVolume(chosen.Volume);
    host::SetMuteWhenHidden(chosen.MuteWhenHidden);
  }
  if (marksChanged && Board_) RedrawStones();
  SetDrawingState(drawing);
}

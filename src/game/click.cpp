#include "game/click.h"

#include "host/host.h"
#include "ui/mouse.h"
#include "ui/stones.h"
#include "ui/widgets.h"

namespace {
struct HitRectangle {
  int Button;  // index into CommandButtons
  Zone Area;
};
// Tested in this order; bounds inclusive.
const HitRectangle HitRectangles[8] = {
    {0, {485, 130, 559, 180}}, {4, {565, 130, 639, 180}}, {1, {485, 184, 560, 233}},
    {5, {565, 184, 640, 233}}, {2, {485, 247, 560, 286}}, {6, {565, 247, 640, 286}},
    {3, {485, 300, 560, 349}}, {7, {565, 300, 640, 349}},
};
}  // namespace

void HandleClick(GameState& game) {
  game.NewGameRequested = false;
  const bool dot = game.LastRow != 0 && game.LastCol != 0;
  if (dot) ToggleMarker(game.LastRow, game.LastCol, game.MarkerImage);
  DrawCommandPanel(0, 0);
  int x, y;
  WaitForLeftClick(x, y);
  if (dot) ToggleMarker(game.LastRow, game.LastCol, game.MarkerImage);

  for (const HitRectangle& hit : HitRectangles) {
    const Zone& a = hit.Area;
    if (x < a.X1 || x > a.X2 || y < a.Y1 || y > a.Y2) continue;
    const CommandButton& b = CommandButtons[hit.Button];
    DrawCommandButton(b.X, b.Y, b.Caption, 15, 7);
    host::Delay(50);
    DrawCommandButton(b.X, b.Y, b.Caption, 0, 0);
    // The commands arrive with the command panel's own code.
    return;
  }
  // Moves on the board (x < 480) arrive with the turn sequencing.
}

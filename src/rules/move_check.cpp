#include "rules/move_check.h"

#include "position/board.h"
#include "rules/announce.h"
#include "rules/fork.h"
#include "sound/sound.h"
#include "ui/mouse.h"
#include "ui/widgets.h"

namespace {

// The windows run from the anchor towards NW, N, NE and E, in this order.
const Step FiveSteps[4] = {Steps[NW], Steps[N], Steps[NE], Steps[E]};

bool Inside(int row, int col) { return row >= 1 && row <= BoardSize && col >= 1 && col <= BoardSize; }

}  // namespace

void TestFive(bool& Won, int16_t AnchorRow, int16_t AnchorCol, int16_t MoveNumber, char Colour) {
  for (const Step& d : FiveSteps) {
    if (!Inside(AnchorRow + 4 * d.Row, AnchorCol + 4 * d.Col)) continue;
    bool holdsMove = false;
    for (int k = 0; k < 5 && !holdsMove; ++k)
      holdsMove = Board(AnchorRow + k * d.Row, AnchorCol + k * d.Col).Number == MoveNumber;
    if (!holdsMove) continue;
    bool allOwn = true;
    for (int k = 0; k < 5 && allOwn; ++k) allOwn = Board(AnchorRow + k * d.Row, AnchorCol + k * d.Col).Kind == Colour;
    if (!allOwn) continue;
    // A sixth own stone at either end makes it no five; the margin keeps
    // both reads inside Board.
    if (Board(AnchorRow + 5 * d.Row, AnchorCol + 5 * d.Col).Kind == Colour) continue;
    if (Board(AnchorRow - d.Row, AnchorCol - d.Col).Kind == Colour) continue;
    Won = true;
    return;
  }
}

void CheckMove(bool& Won, bool& Illegal, bool& /*GameTied*/, int16_t Row, int16_t Col, char Colour,
               char /*OpponentColour*/, bool ForksLegal) {
  Illegal = false;
  const int16_t MoveNumber = Board(Row, Col).Number;
  // Row-major over the neighbourhood, so the first fork found is the one
  // shown. A corner more than two points from the move, or an anchor whose
  // windows cannot reach it, would only be turned down by its numbers, so
  // they are passed by: this runs for every candidate of the search.
  const int top = Row - 4 < 1 ? 1 : Row - 4, bottom = Row + 4 > BoardSize ? BoardSize : Row + 4;
  const int left = Col - 4 < 1 ? 1 : Col - 4, right = Col + 4 > BoardSize ? BoardSize : Col + 4;
  for (int i = top; i <= bottom && !Illegal; ++i)
    for (int j = left; j <= right && !Illegal; ++j) {
      const int down = i - Row, across = j - Col;
      if (!ForksLegal && down >= -2 && down <= 2 && across >= -2 && across <= 2)
        TestFork(Illegal, static_cast<int16_t>(i), static_cast<int16_t>(j), MoveNumber, Colour);
      // The windows run NW, N, NE and E from their anchor.
      if ((down == 0 && across <= 0) || (down > 0 && (across == 0 || across == down || across == -down)))
        TestFive(Won, static_cast<int16_t>(i), static_cast<int16_t>(j), MoveNumber, Colour);
      if (Illegal) Won = false;
    }
  if (Illegal) Board(Row, Col).Kind = EmptyPoint;
}

void AnnounceWin(bool Won, char Colour, bool MusicOn) {
  if (Won && (Colour == GreenStone || Colour == YellowStone))
    Announce(Colour == GreenStone ? "Green" : "Yellow", "Wins!", MessageSound::Win, MusicOn, true);
  PutPanelBack();
  WaitForLeftRelease();
}

/*
 * Finds a fork at one corner and, unless a search is running, shows it to the player. TestFork
 * reads the eight arms into bit masks, holds the shapes against them and hands the first match to
 * ShowIllegalFork, which draws it, waits for an answer and draws it over. Neither vacates the
 * refused point in Board: RedrawNeighbourhood expects that to be done before it repaints.
 */
#include "rules/fork.h"

#include "position/board.h"
#include "rules/announce.h"
#include "sound/sound.h"
#include "ui/graph.h"
#include "ui/layout.h"
#include "ui/mouse.h"
#include "ui/stones.h"
#include "ui/widgets.h"

bool Searching = false;

// Eight directions make 28 pairs; the four opposite ones, such as N and S, are left out because
// they form a straight line and not a corner.
const ForkShape ForkShapes[24] = {
    {NW, N}, {W, N},  {N, SW}, {N, NE}, {N, E},  {N, SE},  {NE, E},  {NE, SE},
    {NE, S}, {NW, NE}, {W, NE}, {E, SE}, {E, S},  {E, SW},  {S, SW},  {S, SE},
    {W, SE}, {E, NW}, {S, NW}, {S, W},  {W, NW}, {SW, NW}, {SW, SE}, {W, SW},
};

namespace {

void ForkLines(int16_t Tip1Row, int16_t Tip1Col, int16_t CornerRow, int16_t CornerCol, int16_t Tip2Row,
               int16_t Tip2Col) {
  int x1, y1, x2, y2, cx, cy;
  PointToPixel(Tip1Row, Tip1Col, x1, y1);
  PointToPixel(CornerRow, CornerCol, cx, cy);
  PointToPixel(Tip2Row, Tip2Col, x2, y2);
  Line(x1, y1, cx, cy);
  Line(x2, y2, cx, cy);
}

}  // namespace

void TestFork(bool& Illegal, int16_t R, int16_t C, int16_t MoveNumber, char Colour) {
  // Every shape needs an own corner.
  const Cell& corner = Board(R, C);
  if (corner.Kind != Colour) return;
  // What each of the eight arms offers, read once for the 24 shapes: a bit
  // per direction.
  unsigned inside = 0, holdsMove = 0, own = 0, open = 0;
  for (int d = 0; d < 8; ++d) {
    const Step& s = Steps[d];
    const int tipRow = R + 2 * s.Row, tipCol = C + 2 * s.Col;
    if (tipRow < 1 || tipRow > BoardSize || tipCol < 1 || tipCol > BoardSize) continue;
    const unsigned bit = 1u << d;
    const Cell& near = Board(R + s.Row, C + s.Col);
    const Cell& tip = Board(tipRow, tipCol);
    inside |= bit;
    // An arm that is not own fails every shape it is in, whatever else.
    if (near.Kind != Colour || tip.Kind != Colour) continue;
    own |= bit;
    if (near.Number == MoveNumber || tip.Number == MoveNumber) holdsMove |= bit;
    // Only the far end counts: whatever lies behind the corner is ignored.
    if (Board(R + 3 * s.Row, C + 3 * s.Col).Kind != Colour) open |= bit;
  }
  const bool cornerHoldsMove = corner.Number == MoveNumber;
  for (const ForkShape& shape : ForkShapes) {
    const unsigned arms = (1u << shape.First) | (1u << shape.Second);
    if ((inside & arms) != arms) continue;
    // One of the five stones must be the move itself, so a shape that already stood elsewhere does
    // not refuse it.
    if (!cornerHoldsMove && (holdsMove & arms) == 0) continue;
    if ((own & arms) != arms) continue;
    // An arm that ends at the edge is open: with its tip on row 1 the cell beyond is on row 0,
    // where the margin holds OffBoard.
    if ((open & arms) != arms) continue;
    const Step& a = Steps[shape.First];
    const Step& b = Steps[shape.Second];
    Illegal = true;
    ShowIllegalFork(static_cast<int16_t>(R + 2 * a.Row), static_cast<int16_t>(C + 2 * a.Col), R, C,
                    static_cast<int16_t>(R + 2 * b.Row), static_cast<int16_t>(C + 2 * b.Col));
    return;
  }
}

void ShowIllegalFork(int16_t Tip1Row, int16_t Tip1Col, int16_t CornerRow, int16_t CornerCol, int16_t Tip2Row,
                     int16_t Tip2Col) {
  // TestFork has already set Illegal, which is all that a trial stone needs.
  if (Searching) return;
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetColor(4);
  ForkLines(Tip1Row, Tip1Col, CornerRow, CornerCol, Tip2Row, Tip2Col);
  SetLineStyle(SolidLn, 0, NormWidth);

  Announce("Illegal", "Fork", MessageSound::BeepOnClear, false, true);

  // Board grey over the red; the stones and grid under it are repainted by
  // RedrawNeighbourhood.
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetColor(7);
  ForkLines(Tip1Row, Tip1Col, CornerRow, CornerCol, Tip2Row, Tip2Col);
  SetLineStyle(SolidLn, 0, NormWidth);
  WaitForLeftRelease();
}

void RedrawNeighbourhood(int16_t Row, int16_t Col) {
  // The refused point is vacant in Board, so the loop below would skip it.
  ErasePoint(Row, Col);
  for (int i = 1; i <= BoardSize; ++i)
    for (int j = 1; j <= BoardSize; ++j) {
      // A corner lies at most two points from the move and its other tip two further, so the lines
      // reach no more than four points away.
      if (i < Row - 4 || i > Row + 4 || j < Col - 4 || j > Col + 4) continue;
      const char kind = Board(i, j).Kind;
      if (kind == EmptyPoint) continue;
      ErasePoint(i, j);
      DrawStone(i, j, kind == GreenStone ? 2 : 14);
    }
  PutPanelBack();
}

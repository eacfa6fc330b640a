#include "ui/board_draw.h"

#include "position/board.h"
#include "ui/graph.h"
#include "ui/layout.h"
#include "ui/mouse.h"
#include "ui/stones.h"

void DrawBoard() {
  const int p = CellPitch(), n = BoardSize, edge = n * p;
  HideMouse();
  SetBkColor(0);

  SetLineStyle(SolidLn, 0, ThickWidth);
  SetColor(4);
  SetFillStyle(SolidFill, 1);
  FillRegion(BoardBackground);

  SetFillStyle(SolidFill, 0);
  Bar(edge + 1, p + 3, edge + 5, edge + 5);
  Bar(p + 3, edge + 1, edge + 5, edge + 5);

  SetColor(4);
  SetFillStyle(SolidFill, 7);
  SetLineStyle(SolidLn, 0, NormWidth);
  FillRegion({p, p, edge, edge});

  SetColor(4);
  SetLineStyle(SolidLn, 0, NormWidth);
  for (int k = 1; k <= n; ++k) {
    Line(p, k * p, edge, k * p);
    Line(k * p, p, k * p, edge);
  }

  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) {
      if (Board(r, c).Kind == YellowStone) DrawStone(r, c, 14);
      else if (Board(r, c).Kind == GreenStone) DrawStone(r, c, 2);
    }
}

void DrawLogo() {
  SetColor(7);
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetFillStyle(SolidFill, 7);
  FillRegion(LogoPanel);
  SetLineStyle(SolidLn, 0, NormWidth);

  SetTextJustify(CenterText, TopText);
  SetTextStyle(GothicFont, HorizDir, 5);
  SetColor(4);
  OutTextXY(560, 0, "VGA");
  OutTextXY(560, 35, "Quorvel");

  // The ring and the year line's "c" make the copyright sign. The year line
  // is raised to centre the "c" in the ring and its trailing spaces shift
  // it left into it; the credit goes below, a space to the right of it.
  SetColor(1);
  SetTextStyle(SansSerifFont, HorizDir, 1);
  OutTextXY(560, 90, "c 2026 v2.0  ");
  OutTextXY(560, 108, " Quorvel Team");
  SetLineStyle(SolidLn, 0, NormWidth);
  Circle(497, 100, 8);
}

void DrawPanel() {
  SetFillStyle(SolidFill, 7);
  SetColor(7);
  FillRegion(ButtonPanel);
  SetLineStyle(SolidLn, 0, NormWidth);
  DrawDivider();
}

void DrawDivider() {
  SetColor(4);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(480, 0, 480, 480);
}

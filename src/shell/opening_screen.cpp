/*
 * Draws the title and a framed grid, plays a short example game on it, then leaves the question to
 * ConfirmDialog, which fills in the answer. Graphics must already be on.
 */
#include "shell/opening_screen.h"

#include "ui/confirm_dialog.h"
#include "host/host.h"
#include "ui/graph.h"
#include "ui/mouse.h"

namespace {

constexpr int Green = 2, Yellow = 14, StoneGap = 150;

void Stone(int x, int y, int colour) {
  SetColor(colour);
  SetFillStyle(SolidFill, colour);
  FillEllipse(x, y, 15, 15);
}

}  // namespace

void OpeningScreen(bool& answer) {
  SetBkColor(1);
  SetColor(15);
  SetLineStyle(SolidLn, 0, NormWidth);
  Rectangle(0, 0, 639, 479);
  MouseReset();

  SetColor(14);
  SetTextJustify(CenterText, TopText);
  SetTextStyle(SansSerifFont, HorizDir, 6);
  OutTextXY(GetMaxX() / 2, 0, "VGA-Quorvel 2.0");
  SetTextStyle(SansSerifFont, HorizDir, 4);
  OutTextXY(GetMaxX() / 2, 57, "by the Quorvel Team");
  host::Say("VGA-Quorvel 2.0 by the Quorvel Team", false);

  SetColor(4);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Rectangle(140, 100, 500, 460);
  SetLineStyle(SolidLn, 0, NormWidth);
  Rectangle(155, 115, 485, 445);
  // Eleven lines each way are enough: the inner frame supplies the twelfth, as 115 + 11 * 30 =
  // 445.
  for (int y = 115; y <= 415; y += 30) Line(155, y, 485, y);
  for (int x = 155; x <= 455; x += 30) Line(x, 115, x, 445);

  // Yellow's diagonal five grows while Green's column tries to block it.
  Stone(215, 175, Yellow);
  // At k = 4 yellow lands on (335, 295), just below green's column, whose last stone then goes to
  // y = 265.
  for (int k = 1; k <= 4; ++k) {
    Stone(215 + 30 * k, 175 + 30 * k, Yellow);
    host::Delay(StoneGap);
    Stone(335, 145 + 30 * k, Green);
    host::Delay(StoneGap);
  }

  SetTextStyle(SansSerifFont, HorizDir, 3);
  ConfirmDialog(140, 320, 9, answer, "Do you want instructions?");
}

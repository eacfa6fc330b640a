#include "ui/confirm_dialog.h"

#include "position/board.h"
#include "host/host.h"
#include "ui/graph.h"
#include "ui/layout.h"
#include "ui/mouse.h"
#include "ui/widgets.h"

void ConfirmDialog(int x, int y, int fillColour, bool& answer, const std::string& question) {
  const std::string text = question.substr(0, 40);
  // The question's thick strokes reach a few rows above the box's top
  // edge; those rows are saved too so that the screen comes back whole.
  const int top = y - 6;
  ScreenImage under(ImageSize(x - 1, top, x + 361, y + 101));
  GetImage(x - 1, top, x + 361, y + 101, under.data());

  SetLineStyle(SolidLn, 0, ThickWidth);
  SetColor(4);
  SetFillStyle(SolidFill, fillColour);
  FillRegion({x, y, x + 360, y + 100});
  SetColor(14);
  SetTextJustify(CenterText, TopText);
  SetTextStyle(SansSerifFont, HorizDir, 3);
  OutTextXY(x + 180, y, text);
  DrawBox(x + 50, y + 50, "Yes", 0, 0);
  DrawBox(x + 255, y + 50, "No", 0, 0);
  host::Say(text + " Yes or No", true);

  // The No zone is narrower than its box.
  const Zone zones[2] = {{x + 50, y + 50, x + 110, y + 90}, {x + 255, y + 50, x + 305, y + 90}};
  int cx, cy;
  const int hit = WaitForAnswer(cx, cy, zones, 2);

  answer = hit == 0;
  const int boxX = answer ? x + 50 : x + 255;
  const char* caption = answer ? "Yes" : "No";
  DrawBox(boxX, y + 50, caption, 15, fillColour);
  host::Delay(50);
  DrawBox(boxX, y + 50, caption, 0, 0);

  PutImage(x - 1, top, under.data(), NormalPut);
  // The box's thick lines would otherwise thicken the next panel's captions.
  SetLineStyle(SolidLn, 0, NormWidth);
  // The answer's press ends here, not on what lies under the box.
  WaitForLeftRelease();
}

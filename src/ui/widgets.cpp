/*
 * Paints the panel's buttons, messages and status displays directly, through the graphics
 * library's current colour, fill, line and text settings. The routines set most of what they need
 * and leave it changed, so code that draws afterwards must choose its own. Shadows go down before
 * faces and captions last, because later drawing covers earlier.
 */
#include "ui/widgets.h"

#include "host/host.h"
#include "position/board.h"
#include "ui/board_draw.h"
#include "ui/graph.h"
#include "ui/layout.h"

const CommandButton CommandButtons[8] = {
    {"Quit", 490, 140}, {"Back", 490, 193}, {"Help", 490, 246}, {"Instr", 490, 299},
    {"New", 570, 140},  {"Setup", 570, 193}, {"Demo", 570, 246}, {"About", 570, 299},
};

namespace {
void Quad(int x1, int y1, int x2, int y2) { FillRegion({x1, y1, x2, y2}); }
}  // namespace

void DrawBox(int x, int y, const std::string& caption, int c, int s) {
  SetTextStyle(TriplexFont, HorizDir, 2);
  SetTextJustify(CenterText, TopText);
  SetColor(s);
  SetFillStyle(SolidFill, s);
  Quad(x + 7, y + 7, x + 67, y + 37);
  SetColor(3);
  SetFillStyle(SolidFill, 3);
  Quad(x, y, x + 60, y + 30);
  SetColor(c);
  OutTextXY(x + 30, y, caption);
}

void DrawCommandButton(int x, int y, const std::string& caption, int c, int s) {
  SetTextStyle(SmallFont, HorizDir, 6);
  SetTextJustify(CenterText, TopText);
  SetColor(s);
  SetFillStyle(SolidFill, s);
  Quad(x + 10, y + 7, x + 60, y + 32);
  SetColor(9);
  SetFillStyle(SolidFill, 9);
  Quad(x + 5, y + 2, x + 55, y + 27);
  SetColor(c);
  OutTextXY(x + 30, y + 2, caption);
  // The second pass one pixel to the right thickens the thin small font.
  OutTextXY(x + 31, y + 2, caption);
}

void DrawCommandPanel(int c, int s) {
  for (const CommandButton& b : CommandButtons) DrawCommandButton(b.X, b.Y, b.Caption, c, s);
}

void ClearMessageBox(int colour) {
  SetFillStyle(SolidFill, colour);
  SetColor(colour);
  SetLineStyle(SolidLn, 0, ThickWidth);
  FillRegion(MessageArea);
  DrawDivider();
}

// No colour is set here: the text takes the current one, so it must differ from the box's fill.
void ShowMessage(const std::string& first, const std::string& second, int size) {
  SetTextJustify(CenterText, TopText);
  SetTextStyle(SansSerifFont, HorizDir, size);
  OutTextXY(560, 260, first.substr(0, 40));
  OutTextXY(560, 300, second.substr(0, 40));
  SetTextStyle(SmallFont, HorizDir, 5);
  OutTextXY(560, 360, "Click Left Button");
  OutTextXY(560, 380, "to Continue ...");
}

// ShowPairsLost draws without consulting this flag; the decision is its caller's.
bool PairsLostShown = true;

void ShowPairsLost() {
  SetTextJustify(CenterText, TopText);
  SetTextStyle(TriplexFont, HorizDir, 2);
  SetColor(1);
  OutTextXY(560, 340, "Pairs Lost");
  SetColor(0);
  SetLineStyle(SolidLn, 0, NormWidth);
  for (int k = 1; k <= GreenPairsLost; ++k) {
    // Columns are 23 apart for stones of radius 10, so pairs stay separate: three lost pairs stand
    // at 520, 543 and 566.
    const int x = 520 + 23 * (k - 1);
    SetFillStyle(SolidFill, 2);
    FillEllipse(x, 395, 10, 10);
    // Seven pixels higher, this stone overlaps the first, and the two read as one stacked pair.
    FillEllipse(x, 388, 10, 10);
  }
  for (int k = 1; k <= YellowPairsLost; ++k) {
    const int x = 520 + 23 * (k - 1);
    SetFillStyle(SolidFill, 14);
    FillEllipse(x, 425, 10, 10);
    FillEllipse(x, 418, 10, 10);
  }
}

void ShowTurn(char t) {
  SetColor(4);
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetFillStyle(SolidFill, t == 'X' ? 2 : t == 'O' ? 14 : 7);
  FillRegion(TurnBoxRegion);
  SetTextJustify(CenterText, TopText);
  SetTextStyle(TriplexFont, HorizDir, 2);
  SetColor(4);
  const char* text = t == 'X' ? "Green's Turn" : t == 'O' ? "Yellow's Turn" : t == 'H' ? "Handicap Move" : t == 'D' ? "Demo" : "";
  OutTextXY(560, 447, text);
  // Puts back the normal width after the thick frame, so later lines stay thin.
  SetLineStyle(SolidLn, 0, NormWidth);
  // An unknown code leaves the text empty, and then nothing is spoken.
  if (*text) host::Say(text, false);
}

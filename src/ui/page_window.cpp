/*
 * Draws the framed dialog window, runs its press loop until Done, and copies the screen beneath
 * out and back in strips.
 */
#include "ui/page_window.h"

#include "host/host.h"
#include "ui/graph.h"
#include "ui/layout.h"
#include "ui/widgets.h"

void DrawPageWindow() {
  SetFillStyle(SolidFill, 7);
  SetColor(4);
  SetLineStyle(SolidLn, 0, ThickWidth);
  FillRegion(PageWindow);
}

void DrawDialogWindow(const char* title, const char* hint, int hintY) {
  DrawPageWindow();
  DrawBox(295, 435, "Done", 0, 0);
  SetTextJustify(CenterText, TopText);
  SetColor(4);
  SetTextStyle(SansSerifFont, HorizDir, 5);
  OutTextXY(310, 100, title);
  SetColor(1);
  SetTextStyle(SansSerifFont, HorizDir, 3);
  OutTextXY(310, hintY, hint);
}

void WaitOnDialogBoxes(const std::function<bool(int x, int y, Zone& box)>& change) {
  int x = 0, y = 0;
  BeginPlayerWait();
  for (;;) {
    // A change may hide the pointer while redrawing, so each pass shows it again.
    ShowMouse();
    if (!PollPress(x, y, true)) continue;
    Zone box{};
    if (change(x, y, box)) {
      // Taken first: SpendPress marks the last taken press, and RepeatWhileHeld counts its delay
      // from that taking.
      TakePress();
      SpendPress();
      RepeatWhileHeld(box);
      host::Delay(100);
      continue;
    }
    if (x >= 290 && x <= 365 && y >= 430 && y <= 475) break;
    // A held press stays on offer, so it can still be dragged onto a box.
    LeavePress();
  }
  TakePress();
  SpendPress();
  EndPlayerWait();
  DrawBox(295, 435, "Done", 15, 7);
  host::Delay(50);
  DrawBox(295, 435, "Done", 0, 7);
  HideMouse();
}

void SaveStrips(SavedStrips& saved) {
  for (int i = 0; i < 4; ++i) {
    // Tops run 80, 180, 280, 380, so the last strip ends at row 479.
    const int top = 80 + 100 * i;
    saved.Strip[i].assign(ImageSize(30, top, 610, top + 99), 0);
    GetImage(30, top, 610, top + 99, saved.Strip[i].data());
  }
}

void RestoreStrips(SavedStrips& saved) {
  for (int i = 0; i < 4; ++i) {
    PutImage(30, 80 + 100 * i, saved.Strip[i].data(), NormalPut);
    // The pixels are gone after this; restoring again needs a new SaveStrips.
    saved.Strip[i].clear();
    saved.Strip[i].shrink_to_fit();
  }
}

#include "ui/options_dialog.h"

#include <cstdio>
#include <string>

#include "host/host.h"
#include "ui/graph.h"
#include "ui/layout.h"
#include "ui/mouse.h"
#include "ui/page_window.h"
#include "ui/setup_dialog.h"
#include "ui/widgets.h"

namespace {

constexpr int LabelX = 60, BoxX = 420, BoxWidth = 120, BoxHeight = 20;
// Ten rows between the keys line and Done: a box, its shadow and a pixel.
constexpr int FirstRow = 182, RowStep = 25, Rows = 10;
constexpr int DoneX = 295, DoneY = 435;

const char* const Labels[Rows] = {"Volume:",       "Mute when hidden:", "Remember Setup:", "Keep unfinished game:",
                                  "Stone marks:",  "Move numbers:",     "Reduced motion:", "Back:",
                                  "Levels:",       "Help:"};

bool Within(int v, int low, int high) { return v >= low && v <= high; }

int RowY(int row) { return FirstRow + row * RowStep; }

bool* Flag(Options& o, int row) {
  switch (row) {
    case 1: return &o.MuteWhenHidden;
    case 2: return &o.RememberSetup;
    case 3: return &o.KeepGame;
    case 4: return &o.StoneMarks;
    case 5: return &o.MoveNumbers;
    case 6: return &o.ReducedMotion;
    case 7: return &o.BackToStart;
    case 8: return &o.FourLevels;
    case 9: return &o.HelpShows;
  }
  return nullptr;
}

// What a row's box says for off and on.
const char* Words(int row, bool on) {
  switch (row) {
    case 7: return on ? "To the start" : "One move";
    case 8: return on ? "Four" : "Three";
    case 9: return on ? "Shows" : "Plays";
  }
  return on ? "Yes" : "No";
}

void SmallBox(int row, const char* text) {
  const int y = RowY(row);
  SetColor(0);
  SetFillStyle(SolidFill, 0);
  FillRegion({BoxX + 5, y + 5, BoxX + BoxWidth + 5, y + BoxHeight + 5});
  SetColor(3);
  SetFillStyle(SolidFill, 3);
  FillRegion({BoxX, y, BoxX + BoxWidth, y + BoxHeight});
  SetTextStyle(SmallFont, HorizDir, 6);
  SetTextJustify(CenterText, TopText);
  SetColor(0);
  OutTextXY(BoxX + BoxWidth / 2, y + 1, text);
}

void ShowRow(Options& o, int row) {
  if (row == 0) {
    // The number right-aligned after the minus, as the board size shows.
    char text[16];
    if (o.Volume == 0) std::snprintf(text, sizeof text, "-    Off    +");
    else std::snprintf(text, sizeof text, "-    %2d    +", o.Volume);
    SmallBox(0, text);
    return;
  }
  SmallBox(row, Words(row, *Flag(o, row)));
}

// A row in words, its label without the colon: "Volume 9".
std::string RowWords(Options& o, int row) {
  const std::string label = Labels[row];
  const std::string value = row != 0 ? Words(row, *Flag(o, row)) : o.Volume == 0 ? "Off" : std::to_string(o.Volume);
  return label.substr(0, label.size() - 1) + " " + value;
}

void SayOptions(Options& o) {
  std::string all = "Options.";
  for (int row = 0; row < Rows; ++row) {
    // Piece by piece: GCC 12 warns falsely (-Wrestrict) on " " + a temporary.
    all += ' ';
    all += RowWords(o, row);
    all += ',';
  }
  all.back() = '.';
  host::Say(all + " Done to go back.", false);
}

void DrawOptionsWindow(Options& o) {
  DrawDialogWindow("Options", "(Click on boxes to change them)", 134);
  SetTextStyle(SmallFont, HorizDir, 5);
  OutTextXY(310, 166, "Keys: F2 Options   M Mute   F11 Full screen");
  SetTextJustify(LeftText, TopText);
  SetTextStyle(SansSerifFont, HorizDir, 1);
  SetColor(1);
  for (int row = 0; row < Rows; ++row) OutTextXY(LabelX, RowY(row) - 2, Labels[row]);
  for (int row = 0; row < Rows; ++row) ShowRow(o, row);
  SayOptions(o);
}

// A press at (x, y) on a box changes its value and redraws it; false when
// it is on none of them.
bool ChangeBox(int x, int y, Options& o) {
  if (!Within(x, BoxX, BoxX + BoxWidth)) return false;
  for (int row = 0; row < Rows; ++row) {
    if (!Within(y, RowY(row), RowY(row) + BoxHeight)) continue;
    if (row == 0) {
      if (x <= BoxX + BoxWidth / 2 && o.Volume > 0) --o.Volume;
      if (x > BoxX + BoxWidth / 2 && o.Volume < MaxVolume) ++o.Volume;
    } else {
      *Flag(o, row) = !*Flag(o, row);
    }
    HideMouse();
    ShowRow(o, row);
    host::Say(RowWords(o, row), false);
    return true;
  }
  return false;
}

// The places the keys' pointer goes to: the volume's minus and plus, every
// other box, and Done.
void PublishBoxes() {
  Zone zones[Rows + 2];
  int n = 0;
  const int half = BoxX + BoxWidth / 2;
  zones[n++] = {BoxX, RowY(0), half, RowY(0) + BoxHeight};
  zones[n++] = {half + 1, RowY(0), BoxX + BoxWidth, RowY(0) + BoxHeight};
  for (int row = 1; row < Rows; ++row) zones[n++] = {BoxX, RowY(row), BoxX + BoxWidth, RowY(row) + BoxHeight};
  zones[n++] = {DoneX - 5, DoneY - 5, DoneX + 70, DoneY + 40};
  AnswersNext(zones, n);
}

}  // namespace

void OptionsDialog(Options& options) {
  DrawOptionsWindow(options);
  PublishBoxes();
  WaitOnDialogBoxes([&options](int x, int y, Zone& box) {
    if (!ChangeBox(x, y, options)) return false;
    // Held on the volume, the press steps it again as a key repeats.
    const int row = (y - FirstRow) / RowStep;
    box = {BoxX, RowY(row), BoxX + BoxWidth, RowY(row) + BoxHeight};
    return true;
  });
  // The press on Done ends here, not on what lies under the window.
  WaitForLeftRelease();
}

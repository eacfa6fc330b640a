#include "ui/setup_dialog.h"

#include <cstdio>
#include <string>

#include "position/board.h"
#include "host/host.h"
#include "host/random.h"
#include "options/stored_settings.h"
#include "ui/page_window.h"
#include "ui/graph.h"
#include "ui/layout.h"
#include "ui/mouse.h"
#include "ui/widgets.h"

namespace {

// Left column of boxes, right column, and the rows they share.
constexpr int LeftBoxX = 175, RightBoxX = 460;
constexpr int Row1 = 210, Row2 = 260, Row3 = 310, Row4 = 360;
constexpr int BoxWidth = 120, BoxHeight = 30;

bool Within(int v, int low, int high) { return v >= low && v <= high; }

void ShowPlayer2(bool vsComputer) { ValueBox(LeftBoxX, Row2, vsComputer ? "Computer" : "Human", 0, 0); }

void ShowColour(char player2Colour) {
  ValueBox(LeftBoxX, Row3, player2Colour == GreenStone ? "Green" : "Yellow", 0, 0);
}

// Music is never on without beeps from here; should it be, it shows as
// Music and the next click turns everything off.
void ShowSound(bool musicOn) { ValueBox(LeftBoxX, Row4, musicOn ? "Music" : BeepsOn ? "Beeps" : "None", 0, 0); }

void ShowLogicLevel(int level) {
  static const char* const names[] = {"Easy", "Medium", "Hard", "Expert"};
  ValueBox(RightBoxX, Row2, names[level >= 1 && level <= 4 ? level - 1 : 2], 0, 0);
}

void ShowForks(bool forksLegal) { ValueBox(RightBoxX, Row3, forksLegal ? "Legal" : "Illegal", 0, 0); }

void ShowPairCaptures(bool pairCaptures) { ValueBox(RightBoxX, Row4, pairCaptures ? "Yes" : "No", 0, 0); }

int RandomHandicap() { return Random(BoardSize * BoardSize / 4); }

}  // namespace

void ValueBox(int x, int y, const std::string& text, int labelColour, int shadowColour) {
  SetTextStyle(TriplexFont, HorizDir, 2);
  SetTextJustify(CenterText, TopText);
  SetColor(shadowColour);
  SetFillStyle(SolidFill, shadowColour);
  FillRegion({x + 7, y + 7, x + BoxWidth + 7, y + BoxHeight + 7});
  SetColor(3);
  SetFillStyle(SolidFill, 3);
  FillRegion({x, y, x + BoxWidth, y + BoxHeight});
  SetColor(labelColour);
  OutTextXY(x + BoxWidth / 2, y, text);
}

void ShowBoardSize() {
  if (BoardSize < MinBoardSize || BoardSize > MaxBoardSize) return;
  // The number right-aligned in four places after the minus.
  char text[16];
  std::snprintf(text, sizeof text, "-%4d  +", static_cast<int>(BoardSize));
  ValueBox(LeftBoxX, Row1, text, 0, 0);
}

void ShowHandicap(int handicap) {
  const char digit = handicap >= 0 && handicap <= 9 ? static_cast<char>('0' + handicap) : '?';
  ValueBox(RightBoxX, Row1, std::string("-   ") + digit + "   +", 0, 0);
}

namespace {

// Each box's label and value in words, for host::Say.
struct SetupWords {
  const char* Label;
  std::string Value;
};

SetupWords WordsOf(int boxX, int boxY, char player2Colour, int16_t handicap, bool vsComputer, int16_t logicLevel,
                   bool musicOn, bool forksLegal, bool pairCaptures) {
  if (boxX == LeftBoxX) {
    if (boxY == Row1) return {"Boardsize", std::to_string(BoardSize)};
    if (boxY == Row2) return {"Player 2", vsComputer ? "Computer" : "Human"};
    if (boxY == Row3) return {"Computer Colour", player2Colour == GreenStone ? "Green" : "Yellow"};
    return {"Sound", musicOn ? "Music" : BeepsOn ? "Beeps" : "None"};
  }
  if (boxY == Row1) return {"Handicap", handicap <= 9 ? std::to_string(handicap) : "random"};
  if (boxY == Row2)
    return {"Logic Level", logicLevel == 1 ? "Easy" : logicLevel == 2 ? "Medium" : logicLevel == 3 ? "Hard" : "Expert"};
  if (boxY == Row3) return {"Forks", forksLegal ? "Legal" : "Illegal"};
  return {"Pair Capture", pairCaptures ? "Yes" : "No"};
}

// The whole window when it opens, one box when it changes.
void SaySetup(int boxX, int boxY, char player2Colour, int16_t handicap, bool vsComputer, int16_t logicLevel,
              bool musicOn, bool forksLegal, bool pairCaptures) {
  auto words = [&](int x, int y) {
    const SetupWords w = WordsOf(x, y, player2Colour, handicap, vsComputer, logicLevel, musicOn, forksLegal, pairCaptures);
    return std::string(w.Label) + " " + w.Value;
  };
  if (boxX != 0) {
    host::Say(words(boxX, boxY), false);
    return;
  }
  std::string all = "Setup.";
  for (int x : {LeftBoxX, RightBoxX})
    for (int y : {Row1, Row2, Row3, Row4}) {
      // Piece by piece: GCC 12 warns falsely (-Wrestrict) on " " + a temporary.
      all += ' ';
      all += words(x, y);
      all += ',';
    }
  all.back() = '.';
  host::Say(all + " Done to play.", false);
}

// The window, its titles and labels, and every box with its value.
void DrawSetupWindow(char player2Colour, int16_t handicap, bool vsComputer, int16_t logicLevel, bool musicOn,
                     bool forksLegal, bool pairCaptures) {
  DrawDialogWindow("Setup", "(Click on boxes to change settings)", 150);
  Randomize();

  SetTextJustify(LeftText, TopText);
  SetTextStyle(SansSerifFont, HorizDir, 2);
  OutTextXY(50, 210, "Boardsize: ");
  OutTextXY(50, 260, "Player 2: ");
  OutTextXY(50, 300, "Computer");
  OutTextXY(50, 320, "Colour:");
  OutTextXY(50, 360, "Sound:");
  OutTextXY(315, 210, "Handicap: ");
  OutTextXY(315, 260, "Logic Level: ");
  OutTextXY(315, 310, "Forks:");
  OutTextXY(315, 360, "Pair Capture:");

  ShowBoardSize();
  ShowPlayer2(vsComputer);
  ShowColour(player2Colour);
  ShowSound(musicOn);
  ShowHandicap(handicap);
  ShowLogicLevel(logicLevel);
  ShowForks(forksLegal);
  ShowPairCaptures(pairCaptures);
  SaySetup(0, 0, player2Colour, handicap, vsComputer, logicLevel, musicOn, forksLegal, pairCaptures);
}

// A press at (x, y) on a box of the left column changes its value and
// redraws it; false when it is on none of them.
bool ChangeLeftBox(int x, int y, char& player1Colour, char& player2Colour, bool& vsComputer, bool& musicOn) {
  if (!Within(x, LeftBoxX, LeftBoxX + BoxWidth)) return false;
  if (Within(y, Row1, Row1 + BoxHeight)) {
    if (x <= 235 && BoardSize > MinBoardSize) --BoardSize;
    if (x > 235 && BoardSize < MaxBoardSize) ++BoardSize;
    HideMouse();
    ShowBoardSize();
  } else if (Within(y, Row2, Row2 + BoxHeight)) {
    vsComputer = !vsComputer;
    HideMouse();
    ShowPlayer2(vsComputer);
  } else if (Within(y, Row3, Row3 + BoxHeight)) {
    if (player2Colour == GreenStone) {
      player2Colour = YellowStone;
      player1Colour = GreenStone;
    } else {
      player2Colour = GreenStone;
      player1Colour = YellowStone;
    }
    HideMouse();
    ShowColour(player2Colour);
  } else if (Within(y, Row4, Row4 + BoxHeight)) {
    if (musicOn) {
      BeepsOn = false;
      musicOn = false;
    } else if (BeepsOn) {
      musicOn = true;
    } else {
      BeepsOn = true;
    }
    HideMouse();
    ShowSound(musicOn);
  } else {
    return false;
  }
  return true;
}

// The same for the right column.
bool ChangeRightBox(int x, int y, int16_t& handicap, int16_t& logicLevel, bool& forksLegal, bool& pairCaptures) {
  if (!Within(x, RightBoxX, RightBoxX + BoxWidth)) return false;
  if (Within(y, Row1, Row1 + BoxHeight)) {
    if (handicap > 9)
      handicap = 9;
    else if (x <= 520)
      handicap = handicap > 0 ? handicap - 1 : RandomHandicap();
    else
      handicap = handicap < 9 ? handicap + 1 : RandomHandicap();
    HideMouse();
    ShowHandicap(handicap);
  } else if (Within(y, Row2, Row2 + BoxHeight)) {
    // Expert comes after Hard only where the player asked for four levels.
    const int16_t top = CurrentSettings().Opt.FourLevels ? 4 : 3;
    logicLevel = logicLevel < top ? logicLevel + 1 : 1;
    HideMouse();
    ShowLogicLevel(logicLevel);
  } else if (Within(y, Row3, Row3 + BoxHeight)) {
    forksLegal = !forksLegal;
    HideMouse();
    ShowForks(forksLegal);
  } else if (Within(y, Row4, Row4 + BoxHeight)) {
    pairCaptures = !pairCaptures;
    HideMouse();
    ShowPairCaptures(pairCaptures);
  } else {
    return false;
  }
  return true;
}

// The places the keys' pointer goes to: every box, the minus and plus
// halves of the two that count, and Done.
void PublishBoxes() {
  Zone zones[11];
  int n = 0;
  zones[n++] = {LeftBoxX, Row1, 235, Row1 + BoxHeight};
  zones[n++] = {236, Row1, LeftBoxX + BoxWidth, Row1 + BoxHeight};
  zones[n++] = {RightBoxX, Row1, 520, Row1 + BoxHeight};
  zones[n++] = {521, Row1, RightBoxX + BoxWidth, Row1 + BoxHeight};
  for (int row : {Row2, Row3, Row4})
    for (int x : {LeftBoxX, RightBoxX}) zones[n++] = {x, row, x + BoxWidth, row + BoxHeight};
  zones[n++] = {290, 430, 365, 475};
  AnswersNext(zones, n);
}

}  // namespace

void SetupDialog(char& player1Colour, char& player2Colour, int16_t& handicap, bool& vsComputer, int16_t& logicLevel,
                 bool& musicOn, bool& forksLegal, bool& pairCaptures) {
  DrawSetupWindow(player2Colour, handicap, vsComputer, logicLevel, musicOn, forksLegal, pairCaptures);

  PublishBoxes();
  WaitOnDialogBoxes([&](int x, int y, Zone& box) {
    // A press anywhere in a box counts, even one that changes nothing
    // (the minus at 9): the box is redrawn and the dialog waits. The two
    // columns do not overlap, so at most one of them acts.
    const bool pressed = ChangeLeftBox(x, y, player1Colour, player2Colour, vsComputer, musicOn) ||
                         ChangeRightBox(x, y, handicap, logicLevel, forksLegal, pairCaptures);
    if (!pressed) return false;
    // Held on the same box, the press changes it again as a key repeats.
    const int boxX = x <= LeftBoxX + BoxWidth ? LeftBoxX : RightBoxX;
    const int boxY = y < Row2 ? Row1 : y < Row3 ? Row2 : y < Row4 ? Row3 : Row4;
    SaySetup(boxX, boxY, player2Colour, handicap, vsComputer, logicLevel, musicOn, forksLegal, pairCaptures);
    box = {boxX, boxY, boxX + BoxWidth, boxY + BoxHeight};
    return true;
  });
  SetTextJustify(CenterText, TopText);
  // The press on Done ends here, not on the board drawn next.
  WaitForLeftRelease();
}

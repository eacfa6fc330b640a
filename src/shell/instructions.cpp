/*
 * Shows the help pages and the About page in one window, with the same drawing code for both.
 * ShowInstructions keeps the page index and loops: DrawInstructionPage paints the whole page,
 * WaitPageButton reports the button, and the index moves on until Done. ShowAbout draws its single
 * page and waits once. Colour, line style and text style are shared drawing state, so each helper
 * sets what it needs, and both viewers end in PressDone, which leaves thin lines behind.
 */
#include "shell/instructions.h"

#include <sstream>
#include <string>

#include "host/host.h"
#include "ui/page_window.h"
#include "ui/graph.h"
#include "ui/mouse.h"
#include "ui/widgets.h"

// Pages 2 and 3 keep their lines from y = 275 on short: the diagrams take
// the right-hand half from there down.
const InstructionPage InstructionPages[PageCount] = {
    {"Table of Contents",
     {"",
      "            1. About VGA-Quorvel ",
      "            2. Rules",
      "            3. Options",
      "            4. Game Play",
      "            5. Ordering Info",
      "",
      "        Please see the file Quorvel.txt",
      "        for more information.",
      "        Have Fun and Good Luck!",
      ""}},
    {"Introduction",
     {"VGA-Quorvel is a game for two players, Green",
      "and Yellow. It is played with stones on the",
      "361 intersections of a grid of 19 by 19 lines.",
      "",
      "The players take turns, and each turn places a",
      "single stone of the player's colour on a vacant",
      "point of the grid.",
      "",
      "A player wins by capturing five pairs of the",
      "opponent's stones, or by making a line of five",
      "stones in any direction: across, down or slanting."}},
    {"Rules",
     {"Rule 1: Green moves first, on an empty board;",
      "then the players take turns on vacant points.",
      "Rule 2: Two lines of three that meet at a corner",
      "are an illegal fork, unless a stone of the same",
      "colour lies just past the tip of one of them.",
      "Nothing behind the corner",
      "counts. The red lines mark",
      "three illegal Green forks.",
      "Yellow's four runs on",
      "past its tip: legal.",
      "Yellow's five wins."}},
    {"Rules (page 2)",
     {"Rule 3: A pair capture traps exactly two",
      "adjacent opposing stones between two of your",
      "own. Your move must make the capture: moving",
      "into a trapped position is safe. Five captures",
      "win the game.",
      "Rule 4: Exactly five in a row wins; six do not.",
      "Green at A captures the",
      "Yellow pair; Yellow at B",
      "is safe. Yellow's five at",
      "C wins; Green's six at D",
      "does not."}},
    {"Rules (page 3)",
     {"The game is a tie when the player to move has",
      "no legal move left: no vacant point where a",
      "stone would not make an illegal fork.",
      "",
      "When you try to make an illegal fork, a red",
      "line shows the fork, and you choose another",
      "move.",
      "",
      "The computer's last move carries a small dot",
      "of colour. In the two-player game the moves of",
      "both players carry it."}},
    {"Options",
     {"Board Size: a grid of 9 to 19 lines.",
      "",
      "Players: two people play against each other,",
      "or one plays against the computer.",
      "",
      "Computer's Colour: Green or Yellow. Green",
      "always moves first.",
      "",
      "Handicap: 0 to 9 extra stones for the",
      "computer, or \"?\" to let the computer choose",
      "how many."}},
    {"Options (page 2)",
     {"Logic Level: Easy, Medium or Hard.",
      "",
      "Sound: None, Beeps or Music.",
      "",
      "Forks: Legal or Illegal.",
      "",
      "Pair Captures: Yes or No.",
      "",
      "Changing either of the last two options",
      "changes the strategy of the game completely.",
      ""}},
    {"Game Play",
     {"Point at a vacant point and press the left",
      "button to play a stone. The move is then",
      "judged for forks and wins, with messages in",
      "the message box.",
      "",
      "Quit: ends the program and returns to DOS.",
      "New: starts a new game with the same setup.",
      "Back: available after each turn; it returns",
      "the board to the way it was before your last",
      "move.",
      ""}},
    {"Game Play (page 2)",
     {"Setup: changes the setup for a new game.",
      "Help: the computer makes your next move for",
      "you, at its logic level.",
      "Instr: shows these pages during a game and",
      "then returns to it.",
      "Demo: the computer plays both sides at the",
      "Easy level.",
      "About: shows information on the game.",
      "",
      "",
      ""}},
    {"Game Play (page 3)",
     {"Pairs Lost: the pairs each side has lost.",
      "A side that loses five pairs loses the game.",
      "",
      "The box at the bottom right shows whose turn",
      "it is.",
      "",
      "After a message in the message box, click",
      "the left button to continue.",
      "",
      "Hold the right button down to silence a tune.",
      ""}},
    {"Ordering Info",
     {"VGA-Quorvel 2.0 is free software. There is",
      "nothing to order and nothing to pay: you may",
      "use it, copy it, share it and change it.",
      "Please pass it on to anyone who enjoys a",
      "good board game.",
      "",
      "The source code is in the project's",
      "repository, and the manual Quorvel.txt is in",
      "the game's documentation folder. Questions,",
      "ideas and improvements are welcome there.",
      "Thank you for playing!"}},
};

// Kept out of InstructionPages so that Prev and Next cannot reach it. Blank lines are written as
// "" because the drawing loop reads the first character of each line, which a null pointer would
// not allow.
const InstructionPage AboutPage = {
    "About VGA-Quorvel",
    {"VGA-Quorvel 2.0",
     "A five-in-a-row board game for one or two",
     "players, played with the mouse alone.",
     "",
     "Made by the Quorvel Team. It is free software:",
     "use it, copy it, share it and change it.",
     "",
     "Source code: the project's repository.",
     "Manual: Quorvel.txt, in the game's",
     "documentation folder.",
     ""}};

namespace {

constexpr int ButtonY = 435, PrevX = 105, DoneX = 295, NextX = 485;
// Each zone starts five pixels left of and above its button's drawing position, as 290, 430 for
// Done at 295, 435. The order must match the enum below, whose values index this array and are
// compared with the zone that WaitForAnswer returns.
const Zone PageZones[3] = {{100, 430, 175, 475}, {290, 430, 365, 475}, {480, 430, 560, 475}};
enum { PrevZone, DoneZone, NextZone };

void Stone(int x, int y, int colour) {
  SetColor(colour);
  SetFillStyle(SolidFill, colour);
  FillEllipse(x, y, 10, 10);
}

void RedLine(int x1, int y1, int x2, int y2) {
  SetColor(4);
  Line(x1, y1, x2, y2);
}

// Three illegal Green forks and two legal Yellow shapes.
void DrawForkDiagrams() {
  constexpr int Green = 2, Yellow = 14;
  // The two grids stand side by side, x 360 to 460 and 480 to 580. Stone positions are pixels, so
  // each must be a grid corner plus multiples of 20 to sit on a crossing.
  DrawDiagramGrid(480, 300);
  DrawDiagramGrid(360, 300);
  const int green[][2] = {{500, 300}, {500, 320}, {500, 340}, {520, 300}, {540, 300},
                          {420, 300}, {400, 320}, {440, 320}, {380, 340}, {460, 340},
                          {420, 360}, {420, 380}, {420, 400}, {440, 380}, {460, 400}};
  for (const auto& p : green) Stone(p[0], p[1], Green);
  // The red lines come after the stones so that they stay visible across them. Each pair starts at
  // the shared corner: (500, 300), (420, 300) and (420, 360).
  SetLineStyle(SolidLn, 0, ThickWidth);
  RedLine(500, 300, 500, 340);
  RedLine(500, 300, 540, 300);
  RedLine(420, 300, 460, 340);
  RedLine(420, 300, 380, 340);
  RedLine(420, 360, 420, 400);
  RedLine(420, 360, 460, 400);
  SetLineStyle(SolidLn, 0, NormWidth);
  // The corner is (580, 400). Its upward arm has its tip at (580, 360), and the extra stone at
  // (580, 340) continues it, which makes the shape legal under the fork rule.
  const int yellow[][2] = {{540, 400}, {560, 400}, {580, 400}, {580, 380}, {580, 360}, {580, 340}};
  for (const auto& p : yellow) Stone(p[0], p[1], Yellow);
  for (int y = 300; y <= 380; y += 20) Stone(360, y, Yellow);
}

// Captures (A, B) and lines of five and six (C, D).
void DrawCaptureDiagrams() {
  constexpr int Green = 2, Yellow = 14;
  DrawDiagramGrid(480, 320);
  DrawDiagramGrid(360, 320);
  // Both ends count: y = 320 to 420 in steps of 20 gives six stones, the line that does not win.
  // The Yellow loop further down stops at 400 and gives five.
  for (int y = 320; y <= 420; y += 20) Stone(420, y, Green);
  // The first two enclose the Yellow pair on the top row, the capture at A. The last two stand at
  // the ends of the upright pair at B, where Yellow moved in between and nothing is taken.
  const int green[][2] = {{500, 320}, {560, 320}, {560, 420}, {560, 360}};
  for (const auto& p : green) Stone(p[0], p[1], Green);
  const int yellow[][2] = {{520, 320}, {540, 320}, {560, 400}, {560, 380}};
  for (const auto& p : yellow) Stone(p[0], p[1], Yellow);
  for (int y = 320; y <= 400; y += 20) Stone(360, y, Yellow);
  SetColor(1);
  SetTextStyle(TriplexFont, HorizDir, 2);
  SetTextJustify(LeftText, TopText);
  // Drawn after the stones, since the letters lie on them: each starts 5 pixels left of and 15
  // above the centre of its stone, so A at (555, 305) belongs to (560, 320).
  OutTextXY(555, 305, "A");
  OutTextXY(555, 385, "B");
  OutTextXY(355, 385, "C");
  OutTextXY(415, 385, "D");
}

// The title, then the lines as one text, their spaces of layout gone.
void SayPage(const InstructionPage& page) {
  std::string words = std::string(page.Title) + ".";
  for (const char* line : page.Lines) {
    std::istringstream in(line);
    // Reading word by word drops the indents and skips empty lines, so "            2. Rules" adds
    // just " 2. Rules".
    for (std::string word; in >> word;) {
      words += ' ';
      words += word;
    }
  }
  host::Say(words, false);
}

void DrawTitleAndBody(const InstructionPage& page) {
  SetColor(4);
  SetTextStyle(TriplexFont, HorizDir, 5);
  SetTextJustify(CenterText, TopText);
  OutTextXY(320, 100, page.Title);
  SetColor(1);
  SetTextStyle(TriplexFont, HorizDir, 2);
  SetTextJustify(LeftText, TopText);
  // An empty line draws nothing but still takes its step in height, because the position comes
  // from k and not from a count of the lines drawn.
  for (int k = 0; k < PageLineCount; ++k)
    if (page.Lines[k][0] != '\0') OutTextXY(PageLineX, PageLineTop + PageLineStep * k, page.Lines[k]);
  SayPage(page);
}

// The last drawing of both viewers. The window left thick lines in force;
// the game's command panel, drawn next with whatever thickness is set,
// must look as it did before. The press on Done ends here, not on what the
// caller shows next (the Setup dialog has its own Done right there, the
// board lies under it).
void PressDone() {
  // Pressed colours, a short pause so that they can be seen, then the normal caption again.
  DrawBox(DoneX, ButtonY, "Done", 15, 7);
  host::Delay(50);
  DrawBox(DoneX, ButtonY, "Done", 0, 7);
  SetLineStyle(SolidLn, 0, NormWidth);
  WaitForLeftRelease();
}

}  // namespace

void DrawPageButtons() {
  DrawBox(PrevX, ButtonY, "Prev", 0, 0);
  DrawBox(DoneX, ButtonY, "Done", 0, 0);
  DrawBox(NextX, ButtonY, "Next", 0, 0);
}

void DrawDiagramGrid(int x, int y) {
  // Sets thin lines itself, because the page window leaves thick ones in force. The last pass of
  // the loop, k = 5, falls on the right and bottom edges of the frame.
  SetColor(4);
  SetLineStyle(SolidLn, 0, NormWidth);
  Rectangle(x, y, x + 100, y + 100);
  for (int k = 1; k <= 5; ++k) {
    Line(x + 20 * k, y, x + 20 * k, y + 100);
    Line(x, y + 20 * k, x + 100, y + 20 * k);
  }
}

// The window goes first because everything else lies on it, and the diagrams last, beside the
// shortened text. The index must be from 0 to PageCount - 1; it is not checked here.
void DrawInstructionPage(int index) {
  DrawPageWindow();
  DrawPageButtons();
  DrawTitleAndBody(InstructionPages[index]);
  // The diagrams are tied to positions in InstructionPages: a page inserted before the rules would
  // move the text but not these numbers.
  if (index == 2) DrawForkDiagrams();
  if (index == 3) DrawCaptureDiagrams();
}

// Next is reported by leaving both flags false, so the caller needs no third one.
void WaitPageButton(bool& done, bool& prev) {
  done = false;
  prev = false;
  int x, y;
  // Holding Prev or Next turns on page after page.
  const int zone = WaitForAnswer(x, y, PageZones, 3, true);
  // Done is left out of the repeat, as it ends the viewer and has no next page to turn to.
  if (zone != DoneZone) RepeatWhileHeld(PageZones[zone]);
  if (zone == DoneZone) {
    PressDone();
    done = true;
  } else if (zone == PrevZone) {
    // Left in its pressed colours: the caller repaints the whole page, buttons included, straight
    // away.
    DrawBox(PrevX, ButtonY, "Prev", 15, 7);
    prev = true;
  } else {
    DrawBox(NextX, ButtonY, "Next", 15, 7);
  }
}

void ShowInstructions() {
  int pageIndex = 0;
  for (;;) {
    DrawInstructionPage(pageIndex);
    bool done, prev;
    WaitPageButton(done, prev);
    if (done) return;
    // Wraps round at both ends. Prev adds PageCount - 1 instead of taking 1 away, so the left side
    // of % never turns negative: with 11 pages, page 0 goes to (0 + 10) % 11 = 10, and Next from
    // page 10 goes to 11 % 11 = 0.
    pageIndex = (pageIndex + (prev ? PageCount - 1 : 1)) % PageCount;
  }
}

void ShowAbout() {
  DrawPageWindow();
  DrawBox(DoneX, ButtonY, "Done", 0, 0);
  DrawTitleAndBody(AboutPage);
  int x, y;
  // Passes the address of the Done zone with a count of 1, so the places of Prev and Next, which
  // are not drawn here, are not offered as answers. The result needs no test, as there is only one
  // zone.
  WaitForAnswer(x, y, &PageZones[DoneZone], 1);
  PressDone();
}

// The eleven instruction pages with Prev, Done and Next, and the About
// page with Done only, drawn over whatever is on the screen. The callers
// save and restore the screen around them.
#pragma once

constexpr int PageCount = 11;
// Body lines at x = 50 and y = 150, 175, ..., 400: the last one ends above
// the button row.
constexpr int PageLineCount = 11;
constexpr int PageLineX = 50, PageLineTop = 150, PageLineStep = 25;

struct InstructionPage {
  const char* Title;
  const char* Lines[PageLineCount];  // empty for a blank line
};
extern const InstructionPage InstructionPages[PageCount];
extern const InstructionPage AboutPage;

void ShowInstructions();
void ShowAbout();

// One page without waiting: window, buttons, title, body and diagrams.
void DrawInstructionPage(int index);
void DrawPageButtons();
// Waits for a click on Prev, Done or Next and shows it pressed; Next sets
// neither flag.
void WaitPageButton(bool& done, bool& prev);
// A 100 x 100 grid of 5 x 5 squares with its top-left corner at (x, y).
void DrawDiagramGrid(int x, int y);

// The boxes, command buttons, message box and status displays of the
// right-hand panel and the dialogs. None of them waits for input.
#pragma once

#include <string>

// Captions of the command panel, in drawing order, with their reference
// points.
struct CommandButton {
  const char* Caption;
  int X, Y;
};
extern const CommandButton CommandButtons[8];

void DrawBox(int x, int y, const std::string& caption, int captionColour, int shadowColour);
void DrawCommandButton(int x, int y, const std::string& caption, int captionColour, int shadowColour);
void DrawCommandPanel(int captionColour, int shadowColour);
void ClearMessageBox(int colour);
void ShowMessage(const std::string& first, const std::string& second, int size);
void ShowPairsLost();
// Whether the panel holds the pairs-lost display: the pair captures
// setting of the game on the screen. A message covers the display, and the
// panel put back after it holds it again when this is set.
extern bool PairsLostShown;
// 'X' Green to move, 'O' Yellow, 'H' handicap stones, 'D' demonstration;
// anything else an empty box.
void ShowTurn(char turnCode);

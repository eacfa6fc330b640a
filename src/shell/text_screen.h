// The 80 x 25 text screen the program returns to after graphics.
#pragma once

#include <string>

// Text screen services over the host's text cells. Columns 1..80 and rows
// 1..25; writing moves the cursor on, wraps at column 80 and scrolls the
// screen up below row 25.
void ClearTextScreen();  // blank cells, cursor at (1, 1)
void SetTextColour(int colour, bool blink);  // for the text written next
void PlaceCursor(int column, int row);
void WriteText(const std::string& text);
void WriteAt(int column, int row, const std::string& text);
int CursorColumn();
int CursorRow();

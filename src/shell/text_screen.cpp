/*
 * Writes characters into the host's text cells through one cursor, colour and blink setting that
 * all calls share. Clearing resets the cells and the cursor but keeps the colour. Clearing and
 * writing each raise Version once, after the cells are done.
 */
#include "shell/text_screen.h"

#include "host/host.h"
#include "options/stored_settings.h"

namespace {
int Column = 1, Row = 1;
int Colour = 7;
bool Blinking = false;

void ScrollUp() {
  host::VideoMemory& v = host::Video();
  // Runs from the top down so that each row is copied before it is overwritten.
  for (int r = 1; r < host::TextRows; ++r)
    for (int c = 0; c < host::TextColumns; ++c) v.Text[r - 1][c] = v.Text[r][c];
  for (int c = 0; c < host::TextColumns; ++c) v.Text[host::TextRows - 1][c] = host::TextCell{};
}
}  // namespace

void ClearTextScreen() {
  host::VideoMemory& v = host::Video();
  for (auto& row : v.Text)
    for (host::TextCell& cell : row) cell = host::TextCell{};
  Column = Row = 1;
  ++v.Version;
}

void SetTextColour(int colour, bool blink) {
  Colour = colour & 15;
  // Reduced motion: blinking text stands still, in its colour.
  Blinking = blink && !MotionReduced();
}

void PlaceCursor(int column, int row) {
  // Out-of-range places are ignored, as the console does.
  if (column < 1 || column > host::TextColumns || row < 1 || row > host::TextRows) return;
  Column = column;
  Row = row;
}

void WriteText(const std::string& text) {
  host::VideoMemory& v = host::Video();
  for (unsigned char ch : text) {
    // Wrapping waits for the next character: after column 80 the cursor rests at 81, so filling
    // the last cell of row 25 does not scroll yet.
    if (Column > host::TextColumns) {
      Column = 1;
      ++Row;
    }
    if (Row > host::TextRows) {
      ScrollUp();
      Row = host::TextRows;
    }
    v.Text[Row - 1][Column - 1] = {ch, static_cast<unsigned char>(Colour), Blinking};
    ++Column;
  }
  ++v.Version;
}

void WriteAt(int column, int row, const std::string& text) {
  PlaceCursor(column, row);
  WriteText(text);
}

int CursorColumn() { return Column; }
int CursorRow() { return Row; }

/*
 * Turns rows of characters into a complete board for a test. BoardSize is set before the board is
 * cleared and numbered, and the marked move is handed back, with Colour left at 0 when nothing is
 * marked.
 */
#include "tests/rules_support.h"

#include "position/board.h"

Move Lay(int size, const Rows& rows, char fill) {
  BoardSize = static_cast<int16_t>(size);
  ClearBoard();
  NumberPoints();
  Move move;
  for (int r = 1; r <= size; ++r)
    for (int c = 1; c <= size; ++c) {
      const char ch = r <= static_cast<int>(rows.size()) && c <= static_cast<int>(rows[r - 1].size())
                          ? rows[r - 1][c - 1]
                          : fill;
      // With several marks, the last in reading order is returned.
      if (ch == 'x' || ch == 'o' || ch == '*')
        move = {static_cast<int16_t>(r), static_cast<int16_t>(c), ch == 'o' ? YellowStone : GreenStone};
      const bool green = ch == 'X' || ch == 'x' || ch == '#' || ch == '*';
      const bool yellow = ch == 'O' || ch == 'o';
      Board(r, c).Kind = green ? GreenStone : yellow ? YellowStone : EmptyPoint;
    }
  return move;
}

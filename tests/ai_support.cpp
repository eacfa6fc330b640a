#include "tests/ai_support.h"

#include <string>

void FreshBoard(int size) {
  BoardSize = static_cast<int16_t>(size);
  ClearBoard();
  NumberPoints();
  GreenPairsLost = YellowPairsLost = 0;
}

const int ScanSteps[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

void LayLine(const char* line, int row, int col, int dr, int dc, char first, char second) {
  std::string cells;
  for (const char* s = line; *s; ++s)
    if (*s != ' ') cells += *s;
  const int p = static_cast<int>(cells.find('P'));
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    const int k = i - p;
    if (cells[i] == 'M' || cells[i] == 'C') Board(row + k * dr, col + k * dc).Kind = first;
    if (cells[i] == 'T' || cells[i] == 'D') Board(row + k * dr, col + k * dc).Kind = second;
  }
}

bool LayGrid(const char* const rows[7], int top, int left, char own, char opponent, int& pRow, int& pCol) {
  pRow = pCol = 0;
  for (int i = 0; i < 7 && rows[i]; ++i)
    for (int j = 0; rows[i][j]; ++j) {
      const int r = top + i, c = left + j;
      const char ch = rows[i][j];
      if (ch == 'M') Board(r, c).Kind = own;
      if (ch == 'T') Board(r, c).Kind = opponent;
      if (ch == 'P') pRow = r, pCol = c;
    }
  return pRow != 0;
}

// What the screen says, in words for a screen reader (host::Say): points
// as the game record writes them, row then column.
#pragma once

#include <string>

// "Green" or "Yellow" for a stone's kind.
const char* SideName(char kind);
// A new stone, politely: "Green 7 8".
void SayStone(char kind, int row, int col);
// A pair taken by `captor`, politely: "Green takes a pair at 7 9 and 7 10".
void SayPairTaken(char captor, int row1, int col1, int row2, int col2);

/*
 * Joins a side's name and PointText's points into one phrase for host::Say.
 */
#include "ui/speech.h"

#include "host/host.h"
#include "options/game_record.h"
#include "position/board.h"

// Any kind but GreenStone, an empty point included, comes out as Yellow.
const char* SideName(char kind) { return kind == GreenStone ? "Green" : "Yellow"; }

void SayStone(char kind, int row, int col) { host::Say(std::string(SideName(kind)) + " " + PointText(row, col), false); }

void SayPairTaken(char captor, int row1, int col1, int row2, int col2) {
  host::Say(std::string(SideName(captor)) + " takes a pair at " + PointText(row1, col1) + " and " + PointText(row2, col2),
            false);
}

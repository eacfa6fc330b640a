// The move check: the fork rule first (while forks are illegal), then the
// exactly-five test, and the announcement of a five.
#pragma once

#include <cstdint>

// (Row, Col) already holds Colour. Illegal comes back true when the move
// forms an illegal fork; the point is then vacant again and Won is false.
// Otherwise Won is set when the move lies on exactly five in a row. Won is
// never cleared on entry; GameTied and OpponentColour are not used.
void CheckMove(bool& Won, bool& Illegal, bool& GameTied, int16_t Row, int16_t Col, char Colour, char OpponentColour,
               bool ForksLegal);

// The four windows of five anchored at (AnchorRow, AnchorCol); sets Won
// when one of them holds the move and exactly five own stones.
void TestFive(bool& Won, int16_t AnchorRow, int16_t AnchorCol, int16_t MoveNumber, char Colour);

// "Green"/"Yellow" "Wins!", the win sound and a click, then the panel back.
void AnnounceWin(bool Won, char Colour, bool MusicOn);

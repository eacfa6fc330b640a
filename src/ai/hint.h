// Help that shows its move: the point the computer would choose for the
// side to move, with the board left as it was.
#pragma once

#include <cstdint>

// False when no vacant point is acceptable for OwnColour.
bool HintPoint(char OpponentColour, char OwnColour, int16_t LogicLevel, bool PairCaptures, bool ForksLegal,
               int16_t& Row, int16_t& Col);

// The evaluators: each gives one vacant point the Score that the move
// selection compares, and changes nothing else.
#pragma once

#include <cstdint>

// The run of stones that starts next to the point, one side at a time.
void EvaluateEasy(int16_t Row, int16_t Col, char OpponentColour, char OwnColour, bool PairCaptures);

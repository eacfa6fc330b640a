// The evaluators: each gives one vacant point the Score that the move
// selection compares, and changes nothing else.
#pragma once

#include <cstdint>
#include <span>

#include "ai/patterns.h"

// The run of stones that starts next to the point, one side at a time.
void EvaluateEasy(int16_t Row, int16_t Col, char OpponentColour, char OwnColour, bool PairCaptures);

// Easy's runs, the point filling a gap, no six, and claims that lift an
// exclusion.
void EvaluateMedium(int16_t Row, int16_t Col, char OpponentColour, char OwnColour, bool PairCaptures);

// The five-cell windows through the point for both sides, then the capture
// rules. OwnCaptures: the opponent pairs the side to move has taken.
void EvaluateHard(int16_t Row, int16_t Col, char OpponentColour, char OwnColour, int16_t OwnCaptures,
                  bool PairCaptures);

// Each level's tables as the plain walk of ScanPatterns takes them; the
// evaluators use their index, which must score the same.
std::span<const RuleStage> EasyStages();
std::span<const RuleStage> MediumStages();
std::span<const RuleStage> HardStages();

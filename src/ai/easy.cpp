/*
 * Scores one vacant point for the Easy level by matching the stones beside it against a short
 * pattern table. The table is indexed at compile time, and EvaluateEasy hands that index to the
 * shared scanner, while EasyStages exposes the same table unindexed for the plain walk.
 */
#include "ai/evaluators.h"
#include "ai/patterns.h"

namespace {

using enum When;

// Tried in this order in each direction.
// clang-format off
constexpr PatternRule EasyRules[] = {
    //   Pattern       When      Action           Order
    Rule("P M",        Always,   Raise(2)),    // 1
    Rule("P M T",      Captures, Exclude()),   // 2
    Rule("P M M",      Always,   Raise(8)),    // 3
    Rule("P M M T",    Captures, Raise(21)),   // 4
    Rule("P M M M",    Always,   Raise(13)),   // 5
    Rule("P M M M M",  Always,   Raise(60)),   // 6
    Rule("P T",        Always,   Raise(1)),    // 7
    Rule("P T T",      Always,   Raise(5)),    // 8
    Rule("P T T M",    Captures, Raise(50)),   // 9
    Rule("P T T T",    Always,   Raise(25)),   // 10
    Rule("P T T T T",  Always,   Raise(55)),   // 11
};
// clang-format on

constexpr RuleStage EasyTable[] = {{EasyRules}};
constexpr auto EasyIndex = IndexLevel<IndexedSize(EasyTable)>(EasyTable);

}  // namespace

void EvaluateEasy(int16_t Row, int16_t Col, char OpponentColour, char OwnColour, bool PairCaptures) {
  // Easy takes no count of captures, so a constant 0 goes in its place.
  ScanLevel(Row, Col, OpponentColour, OwnColour, 0, PairCaptures, EasyIndex.View());
}

std::span<const RuleStage> EasyStages() { return EasyTable; }

/*
 * Scores one point by the line patterns around it, in eight directions. The table is parsed and
 * indexed while compiling, and EvaluateMedium only walks that index. Order matters, as each rule
 * acts on the score left by those before it: an exclusion sets 99, which Raise leaves alone but a
 * later Claim or Set replaces.
 */
#include "ai/evaluators.h"
#include "ai/patterns.h"

namespace {

using enum When;
using enum Condition;

// Tried in this order in each direction.
// clang-format off
constexpr PatternRule MediumRules[] = {
    //   Pattern          When      Action                   Order
    Rule("P M",           Always,   Raise(2)),               // 1
    Rule("M P M",         Always,   Raise(8)),               // 2
    Rule("M _ P M",       Always,   Raise(9)),               // 3
    Rule("P M T",         Captures, Exclude(ScoreBelow50)),  // 4
    Rule("T P M",         Captures, Exclude(ScoreBelow50)),  // 5
    Rule("P M M",         Always,   Raise(8)),               // 6
    Rule("M P M M",       Always,   Raise(9)),               // 7
    Rule("P M M T",       Captures, Raise(21)),              // 8
    Rule("P M M M",       Always,   Raise(13)),              // 9
    Rule("P M M M M",     Always,   Claim(60)),              // 10
    Rule("P M M M M M",   Always,   Set(0)),                 // 11
    Rule("P T",           Always,   Raise(1)),               // 12
    Rule("T P T",         Always,   Raise(5)),               // 13
    Rule("P T T",         Always,   Raise(5)),               // 14
    Rule("T P T T",       Always,   Raise(25)),              // 15
    Rule("P T T M",       Captures, Claim(50)),              // 16
    Rule("P T T T",       Always,   Raise(25)),              // 17
    Rule("T P T T T",     Always,   Raise(55)),              // 18
    Rule("P T T T T",     Captures, Raise(50)),              // 19
};
// clang-format on

constexpr RuleStage MediumTable[] = {{MediumRules}};
// The size is counted first because it is a template argument; both steps must be given the same
// table, or the build stops.
constexpr auto MediumIndex = IndexLevel<IndexedSize(MediumTable)>(MediumTable);

}  // namespace

// The result goes into the point's Score on the Board. The captures are passed as 0 because only
// the FifthCapture condition reads them, and no rule here uses it.
void EvaluateMedium(int16_t Row, int16_t Col, char OpponentColour, char OwnColour, bool PairCaptures) {
  ScanLevel(Row, Col, OpponentColour, OwnColour, 0, PairCaptures, MediumIndex.View());
}

// The span views a table that lives for the whole run, so callers may keep it.
std::span<const RuleStage> MediumStages() { return MediumTable; }

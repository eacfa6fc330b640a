#include "ai/evaluators.h"
#include "ai/patterns.h"

namespace {

using enum When;
using enum Condition;

// The guard cells of each group, which must not hold the side's stone, so
// that a line of six never scores as a five.
constexpr const char* Centred = "!C ? ? P ? ? !C";  // -3 and +3
constexpr const char* Back = "!C ? P ? ? ? !C";     // -2 and +4
constexpr const char* Forward = "!C P ? ? ? ? !C";  // -1 and +5

// The own pass and then the opponent pass walk these in each direction,
// with C as M and the Own weights, then as T and the Opponent weights.
// clang-format off
constexpr PatternRule HardWindows[] = {
    //     Group     Shape                  Own         Opponent
    // Centred window, cells -2 .. +2.
    Window(Centred, "_ _ P C C",            Raise(10),  Raise(7)),
    Window(Centred, "C _ P C C",            Raise(13),  Raise(20)),
    Window(Centred, "_ C P C C",            Raise(17),  Raise(25)),
    Window(Centred, "C C P C C",            Claim(60),  Claim(55)),
    Window(Centred, "_ _ P C _",            Raise(4),   Raise(1)),
    Window(Centred, "C _ P C _",            Raise(9),   Raise(6)),
    Window(Centred, "_ C P C _",            Raise(10),  Raise(7)),
    Window(Centred, "C C P C _",            Raise(17),  Raise(25)),
    Window(Centred, "_ _ P _ C",            Raise(3),   Raise(2)),
    Window(Centred, "C _ P _ C",            Raise(8),   Raise(6)),
    Window(Centred, "C C P _ C",            Raise(13),  Raise(25)),
    // Back window, cells -1 .. +3.
    Window(Back,    "C P _ C C",            Raise(13),  Raise(20)),
    Window(Back,    "C P C _ C",            Raise(15),  Raise(20)),
    Window(Back,    "C P _ _ _",            Raise(3),   Raise(2)),
    Window(Back,    "C P C _ _",            Raise(10),  Raise(6)),
    Window(Back,    "C P C C _",            Raise(17),  Raise(25)),
    Window(Back,    "C P C C C",            Claim(60),  Claim(55)),
    Window(Back,    "C P _ C _",            Raise(9),   Raise(6)),
    Window(Back,    "_ P _ C C",            Raise(8),   Raise(6)),
    Window(Back,    "_ P C _ C",            Raise(8),   Raise(6)),
    Window(Back,    "_ P C _ _",            Raise(3),   Raise(2)),
    Window(Back,    "_ P _ C _",            Raise(3),   Raise(1)),
    Window(Back,    "_ P C C _",            Raise(10),  Raise(6)),
    Window(Back,    "_ P C C C",            Raise(17),  Raise(25)),
    // Split four, cells -3 .. +4; -1 is not examined.
    Rule(           "_ C ? P C C _ !C",     Always, Raise(52), Raise(51)),
    // Forward window, cells P .. +4.
    Window(Forward, "P C _ _ _",            Raise(3),   Raise(2)),
    Window(Forward, "P C _ C C",            Raise(13),  Raise(20)),
    Window(Forward, "P C _ C _",            Raise(9),   Raise(6)),
    Window(Forward, "P C _ _ C",            Raise(8),   Raise(5)),
    Window(Forward, "P C C _ _",            Raise(10),  Raise(6)),
    Window(Forward, "P C C _ C",            Raise(15),  Raise(20)),
    Window(Forward, "P C C C _",            Raise(52),  Raise(51)),
    Window(Forward, "P C C C C",            Claim(60),  Claim(55)),
    Window(Forward, "P _ C _ _",            Raise(3),   Raise(2)),
    Window(Forward, "P _ C _ C",            Raise(8),   Raise(5)),
    Window(Forward, "P _ C C _",            Raise(9),   Raise(6)),
    Window(Forward, "P _ C C C",            Raise(13),  Raise(20)),
};

// After both passes in each direction, when captures are in force.
constexpr PatternRule HardCaptures[] = {
    //   Pattern      When      Action                          Order
    Rule("P M M T",   Captures, Raise(21)),                     // 1
    Rule("P T T _",   Captures, Raise(12)),                     // 2
    Rule("P T T M",   Captures, Claim(50)),                     // 3
    Rule("P T T M",   Captures, Set(60, FifthCapture)),         // 4
    Rule("_ P M T",   Captures, Exclude(ScoreBelow50Not21)),    // 5
    Rule("T P M _",   Captures, Exclude(ScoreBelow50Not21)),    // 6
};
// clang-format on

constexpr RuleStage HardTable[] = {{HardWindows, false}, {HardWindows, true}, {HardCaptures}};
constexpr auto HardIndex = IndexLevel<IndexedSize(HardTable)>(HardTable);

}  // namespace

void EvaluateHard(int16_t Row, int16_t Col, char OpponentColour, char OwnColour, int16_t OwnCaptures,
                  bool PairCaptures) {
  ScanLevel(Row, Col, OpponentColour, OwnColour, OwnCaptures, PairCaptures, HardIndex.View());
}

std::span<const RuleStage> HardStages() { return HardTable; }

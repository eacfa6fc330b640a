// The pattern scan that all three evaluators share: the cell codes, the
// score actions, the rule records and the walk over the eight directions.
//
// A pattern is written as in the tables, cells from the lowest distance to
// the highest with P at distance 0: "M _ P M" is -2 own, -1 vacant, +1 own.
// Codes: M own, T opponent, _ vacant, !M not own, !T not opponent, ? not
// examined; C and !C stand for M and !M in an own pass, T and !T in an
// opponent pass. The tables are parsed while compiling, so a mistyped
// pattern does not build.
//
// A level is a list of stages; in each direction all of them are walked,
// in order, before the next direction. Easy and Medium have one table;
// Hard has its windows (each shape with its group's guards, see Window)
// in an own and an opponent pass, then its capture rules.
#pragma once

#include <cstdint>
#include <span>

// A vacant point the best-score search never chooses.
constexpr int16_t ExcludedScore = 99;

// The cells that a pattern may examine, relative to P.
constexpr int LowestDistance = -3;
constexpr int HighestDistance = 5;
constexpr int MaxPatternCells = HighestDistance - LowestDistance;  // P itself is never read

enum class CellCode : uint8_t { Own, Opponent, Vacant, NotOwn, NotOpponent, Side, NotSide };

// A line through P as the scan reads it: four bits for each cell from
// -3 to +5 (P left out), exactly one of them set, saying what is there.
constexpr uint32_t OwnBit = 1, OpponentBit = 2, VacantBit = 4, OffBoardBit = 8;

constexpr int LineSlot(int distance) {
  return distance < 0 ? distance - LowestDistance : distance - LowestDistance - 1;
}

// The examined cells ("?" cells and P are not stored), and for the own and
// the opponent pass the bits of the line that the pattern refuses: it
// matches a line exactly when the line has none of them.
struct Pattern {
  int8_t Count = 0;
  int8_t Distance[MaxPatternCells] = {};
  CellCode Code[MaxPatternCells] = {};
  uint32_t Refused[2] = {};
};

enum class Action : uint8_t { Raise, Claim, Set, Exclude };

// What a rule asks of the Score gathered so far (or of the captures made)
// before its action is taken.
enum class Condition : uint8_t {
  None,
  ScoreBelow50,       // Medium's exclusions
  ScoreBelow50Not21,  // Hard's exclusions spare a pair defence
  FifthCapture,       // OwnCaptures = 4: the capture wins
};

struct ScoreAction {
  Action Kind = Action::Raise;
  int16_t Weight = 0;
  Condition If = Condition::None;
};

enum class When : uint8_t { Always, Captures };

// One line of a rule table. Opponent is the action of an opponent pass
// (Hard's windows score the other side's shapes with weights of their
// own); every other rule has the same action in both.
struct PatternRule {
  Pattern Shape;
  When Applies = When::Always;
  ScoreAction Own;
  ScoreAction Opponent;
};

// One table as a level walks it in every direction: in an opponent pass C
// stands for T and the Opponent actions are taken.
struct RuleStage {
  std::span<const PatternRule> Rules;
  bool OpponentPass = false;
};

namespace pattern_detail {

// Not constexpr: reaching it while compiling a table stops the build.
inline void MalformedPattern() {}

constexpr bool IsSpace(char c) { return c == ' '; }

constexpr bool Same(const char* a, int length, const char* b) {
  int i = 0;
  for (; i < length; ++i)
    if (b[i] != a[i]) return false;
  return b[i] == '\0';
}

// Token k of text: its start and length.
constexpr bool TokenAt(const char* text, int k, int& start, int& length) {
  int i = 0, n = -1;
  for (;;) {
    while (IsSpace(text[i])) ++i;
    if (text[i] == '\0') return false;
    int j = i;
    while (text[j] != '\0' && !IsSpace(text[j])) ++j;
    if (++n == k) {
      start = i;
      length = j - i;
      return true;
    }
    i = j;
  }
}

struct CodeName {
  const char* Token;
  CellCode Code;
};
constexpr CodeName CodeNames[] = {
    {"M", CellCode::Own},          {"T", CellCode::Opponent}, {"_", CellCode::Vacant},   {"!M", CellCode::NotOwn},
    {"!T", CellCode::NotOpponent}, {"C", CellCode::Side},     {"!C", CellCode::NotSide},
};
constexpr int CodeCount = sizeof CodeNames / sizeof CodeNames[0];

// The kinds of cell a code accepts; C depends on the pass.
constexpr uint32_t Accepted(CellCode code, bool opponentPass) {
  switch (code) {
    case CellCode::Own:
      return OwnBit;
    case CellCode::Opponent:
      return OpponentBit;
    case CellCode::Vacant:
      return VacantBit;
    case CellCode::NotOwn:
      return OpponentBit | VacantBit | OffBoardBit;
    case CellCode::NotOpponent:
      return OwnBit | VacantBit | OffBoardBit;
    case CellCode::Side:
      return opponentPass ? OpponentBit : OwnBit;
    case CellCode::NotSide:
      return opponentPass ? OwnBit | VacantBit | OffBoardBit : OpponentBit | VacantBit | OffBoardBit;
  }
  return 0;
}

constexpr void AddCell(Pattern& p, int distance, CellCode code) {
  for (int i = 0; i < p.Count; ++i)
    if (p.Distance[i] == distance) MalformedPattern();  // one cell, two codes
  p.Distance[p.Count] = static_cast<int8_t>(distance);
  p.Code[p.Count] = code;
  ++p.Count;
  for (int pass = 0; pass < 2; ++pass)
    p.Refused[pass] |= (~Accepted(code, pass == 1) & 0xFu) << (4 * LineSlot(distance));
}

}  // namespace pattern_detail

consteval Pattern ParsePattern(const char* text) {
  using namespace pattern_detail;
  int start = 0, length = 0, tokens = 0, p = -1;
  while (TokenAt(text, tokens, start, length)) {
    if (Same(text + start, length, "P")) {
      if (p >= 0) MalformedPattern();  // two Ps
      p = tokens;
    }
    ++tokens;
  }
  if (p < 0) MalformedPattern();
  Pattern result;
  for (int k = 0; k < tokens; ++k) {
    if (k == p) continue;
    TokenAt(text, k, start, length);
    const char* t = text + start;
    const int distance = k - p;
    if (distance < LowestDistance || distance > HighestDistance) MalformedPattern();
    if (Same(t, length, "?")) continue;
    int c = 0;
    while (c < CodeCount && !Same(t, length, CodeNames[c].Token)) ++c;
    if (c == CodeCount) MalformedPattern();
    AddCell(result, distance, CodeNames[c].Code);
  }
  return result;
}

consteval ScoreAction Raise(int weight) { return {Action::Raise, static_cast<int16_t>(weight), Condition::None}; }
consteval ScoreAction Claim(int weight) { return {Action::Claim, static_cast<int16_t>(weight), Condition::None}; }
consteval ScoreAction Set(int weight, Condition condition = Condition::None) {
  return {Action::Set, static_cast<int16_t>(weight), condition};
}
consteval ScoreAction Exclude(Condition condition = Condition::None) {
  return {Action::Exclude, ExcludedScore, condition};
}

consteval PatternRule Rule(const char* pattern, When when, ScoreAction action) {
  return {ParsePattern(pattern), when, action, action};
}

// A rule scored differently in the own and the opponent pass.
consteval PatternRule Rule(const char* pattern, When when, ScoreAction own, ScoreAction opponent) {
  return {ParsePattern(pattern), when, own, opponent};
}

// A window of Hard's groups: the shape with its group's guard cells
// ("!C ? ? P ? ? !C"), scored by the own or the opponent action.
consteval PatternRule Window(const char* guards, const char* shape, ScoreAction own, ScoreAction opponent) {
  Pattern merged = ParsePattern(shape);
  const Pattern extra = ParsePattern(guards);
  for (int g = 0; g < extra.Count; ++g) pattern_detail::AddCell(merged, extra.Distance[g], extra.Code[g]);
  return {merged, When::Always, own, opponent};
}

// The index that spares the scan the rules that cannot match: a level's
// stages flattened in walking order (own actions for an own pass, the
// Opponent actions for an opponent pass), and for each arrangement of the
// cells at the key distances the rules that accept it, still in that order.
// The scan then tests a line only against the few rules of its key.
constexpr int KeyDistances[] = {-2, -1, 1, 2};
constexpr int KeyCells = sizeof KeyDistances / sizeof KeyDistances[0];
constexpr int KeyCount = 1 << (2 * KeyCells);

struct IndexedRule {
  uint32_t Refused = 0;
  When Applies = When::Always;
  ScoreAction Act;
};

// A level's index as the scan reads it: the rules of key k are
// Rules[First[k]] .. Rules[First[k + 1] - 1].
struct LevelIndex {
  const uint16_t* First;
  const IndexedRule* Rules;
};

template <int Size>
struct LevelTable {
  uint16_t First[KeyCount + 1] = {};
  IndexedRule Rules[Size > 0 ? Size : 1] = {};
  constexpr LevelIndex View() const { return {First, Rules}; }
};

namespace pattern_detail {

// Whether the rule can match a line whose key cells hold the kinds of key.
constexpr bool KeyAccepted(uint32_t refused, int key) {
  for (int i = 0; i < KeyCells; ++i) {
    const uint32_t kind = 1u << ((key >> (2 * i)) & 3);
    if ((refused >> (4 * LineSlot(KeyDistances[i]))) & kind) return false;
  }
  return true;
}

template <typename Visit>
constexpr void ForEachRule(std::span<const RuleStage> stages, Visit visit) {
  for (const RuleStage& stage : stages)
    for (const PatternRule& rule : stage.Rules)
      visit(IndexedRule{rule.Shape.Refused[stage.OpponentPass], rule.Applies,
                        stage.OpponentPass ? rule.Opponent : rule.Own});
}

}  // namespace pattern_detail

// The number of index entries of a level: the first template argument of
// IndexLevel.
consteval int IndexedSize(std::span<const RuleStage> stages) {
  int size = 0;
  for (int key = 0; key < KeyCount; ++key)
    pattern_detail::ForEachRule(stages,
                                [&](const IndexedRule& r) { size += pattern_detail::KeyAccepted(r.Refused, key); });
  return size;
}

template <int Size>
consteval LevelTable<Size> IndexLevel(std::span<const RuleStage> stages) {
  LevelTable<Size> table;
  int next = 0;
  for (int key = 0; key < KeyCount; ++key) {
    table.First[key] = static_cast<uint16_t>(next);
    pattern_detail::ForEachRule(stages, [&](const IndexedRule& r) {
      if (pattern_detail::KeyAccepted(r.Refused, key)) table.Rules[next++] = r;
    });
  }
  table.First[KeyCount] = static_cast<uint16_t>(next);
  if (next != Size) pattern_detail::MalformedPattern();
  return table;
}

// The line through (Row, Col) in the direction (RowStep, ColStep).
uint32_t ReadLine(int Row, int Col, int RowStep, int ColStep, char OwnColour, char OpponentColour);

// Whether the shape stands on that line; in an opponent pass C is T.
bool PatternMatches(const Pattern& shape, int Row, int Col, int RowStep, int ColStep, char OwnColour,
                    char OpponentColour, bool OpponentPass);

// One action on a Score.
void ApplyAction(const ScoreAction& action, int16_t& Score, int16_t OwnCaptures);

// The shared evaluation: Score := 0, then in each direction (NW, N, NE, W,
// E, SW, S, SE) every stage's rules in table order; rules for captures are
// skipped when PairCaptures is false. Writes the Score of (Row, Col) only.
void ScanPatterns(int16_t Row, int16_t Col, char OpponentColour, char OwnColour, int16_t OwnCaptures, bool PairCaptures,
                  std::span<const RuleStage> Stages);

// The same evaluation through a level's index, with the same result.
void ScanLevel(int16_t Row, int16_t Col, char OpponentColour, char OwnColour, int16_t OwnCaptures, bool PairCaptures,
               const LevelIndex& Level);

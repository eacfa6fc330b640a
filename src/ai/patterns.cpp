#include "ai/patterns.h"

#include <cstddef>

#include "position/board.h"
#include "rules/directions.h"

namespace {

// The evaluators' order, which differs from the rules' own. Direction d
// and 7 - d are opposite, so four reads of a whole line serve all eight.
constexpr Step ScanSteps[8] = {Steps[NW], Steps[N], Steps[NE], Steps[W], Steps[E], Steps[SW], Steps[S], Steps[SE]};

// For every Kind, with Green and with Yellow to move: its bit of a line
// (OwnBit .. OffBoardBit) in the low four bits, its number (0 own, 1
// opponent, 2 vacant, 3 OffBoard) for a key above them. A table, as the
// scan reads 40 cells a point.
struct KindTable {
  uint8_t Of[2][256];
};
constexpr uint8_t KindEntry(int number) { return static_cast<uint8_t>(1u << number | number << 4); }
constexpr KindTable MakeKindTable() {
  KindTable t{};
  for (int yellow = 0; yellow < 2; ++yellow) {
    for (int k = 0; k < 256; ++k) t.Of[yellow][k] = KindEntry(3);
    t.Of[yellow][static_cast<uint8_t>(GreenStone)] = KindEntry(yellow ? 1 : 0);
    t.Of[yellow][static_cast<uint8_t>(YellowStone)] = KindEntry(yellow ? 0 : 1);
    t.Of[yellow][static_cast<uint8_t>(EmptyPoint)] = KindEntry(2);
  }
  return t;
}
constexpr KindTable Kinds = MakeKindTable();

// Direction A and its opposite 7 - A from one pass over the cells -5 .. +5
// of their line. Unrolled, each cell is a load at a fixed offset from P.
template <int A>
inline void ReadAxis(const unsigned char* p, const uint8_t* kind, uint32_t (&Lines)[8], uint8_t (&Keys)[8]) {
  constexpr std::ptrdiff_t stride = (ScanSteps[A].Row * BoardSpan + ScanSteps[A].Col) * std::ptrdiff_t{sizeof(Cell)};
  uint32_t n[11];  // the entry of distance k in n[k + 5]
#pragma GCC unroll 11
  for (int k = -5; k <= 5; ++k) n[k + 5] = kind[p[k * stride]];
  uint32_t ahead = 0, back = 0, aheadKey = 0, backKey = 0;
#pragma GCC unroll 9
  for (int k = LowestDistance; k <= HighestDistance; ++k)
    if (k != 0) {
      ahead |= (n[k + 5] & 0xFu) << (4 * LineSlot(k));
      back |= (n[5 - k] & 0xFu) << (4 * LineSlot(k));
    }
#pragma GCC unroll 4
  for (int i = 0; i < KeyCells; ++i) {
    aheadKey |= (n[KeyDistances[i] + 5] >> 4) << (2 * i);
    backKey |= (n[5 - KeyDistances[i]] >> 4) << (2 * i);
  }
  Lines[A] = ahead;
  Lines[7 - A] = back;
  Keys[A] = static_cast<uint8_t>(aheadKey);
  Keys[7 - A] = static_cast<uint8_t>(backKey);
}

// The eight lines through P in scan order, each as ReadLine gives it, and
// the key of each. OwnColour is one of the two stones; the opponent is the
// other.
void ReadLines(int Row, int Col, char OwnColour, uint32_t (&Lines)[8], uint8_t (&Keys)[8]) {
  const uint8_t* kind = Kinds.Of[OwnColour == YellowStone];
  // P's Kind among the bytes of Board, from which each cell of a line lies
  // a fixed number of bytes away.
  const unsigned char* p = reinterpret_cast<const unsigned char*>(&Board) + offsetof(Cell, Kind) +
                           ((Row - BoardLow) * BoardSpan + (Col - BoardLow)) * sizeof(Cell);
  ReadAxis<0>(p, kind, Lines, Keys);
  ReadAxis<1>(p, kind, Lines, Keys);
  ReadAxis<2>(p, kind, Lines, Keys);
  ReadAxis<3>(p, kind, Lines, Keys);
}

bool Allowed(Condition condition, int16_t Score, int16_t OwnCaptures) {
  switch (condition) {
    case Condition::None:
      return true;
    case Condition::ScoreBelow50:
      return Score < 50;
    case Condition::ScoreBelow50Not21:
      return Score < 50 && Score != 21;
    case Condition::FifthCapture:
      return OwnCaptures == 4;
  }
  return false;
}

// Every cell holds one of the four kinds, so exactly one bit is set.
uint32_t KindBits(char kind, char OwnColour, char OpponentColour) {
  return (kind == OwnColour ? OwnBit : 0) | (kind == OpponentColour ? OpponentBit : 0) |
         (kind == EmptyPoint ? VacantBit : 0) | (kind == OffBoard ? OffBoardBit : 0);
}

inline void Apply(const ScoreAction& action, int16_t& Score, int16_t OwnCaptures) {
  if (!Allowed(action.If, Score, OwnCaptures)) return;
  switch (action.Kind) {
    case Action::Raise:
      if (Score < action.Weight) Score = action.Weight;
      break;
    case Action::Claim:
      if (Score < action.Weight || Score == ExcludedScore) Score = action.Weight;
      break;
    case Action::Set:
      Score = action.Weight;
      break;
    case Action::Exclude:
      Score = ExcludedScore;
      break;
  }
}

}  // namespace

uint32_t ReadLine(int Row, int Col, int RowStep, int ColStep, char OwnColour, char OpponentColour) {
  // No bounds tests: the OffBoard margin holds every distance of a pattern.
  uint32_t line = 0;
  for (int k = 1; k <= HighestDistance; ++k)
    line |= KindBits(Board(Row + k * RowStep, Col + k * ColStep).Kind, OwnColour, OpponentColour) << (4 * LineSlot(k));
  for (int k = -1; k >= LowestDistance; --k)
    line |= KindBits(Board(Row + k * RowStep, Col + k * ColStep).Kind, OwnColour, OpponentColour) << (4 * LineSlot(k));
  return line;
}

bool PatternMatches(const Pattern& shape, int Row, int Col, int RowStep, int ColStep, char OwnColour,
                    char OpponentColour, bool OpponentPass) {
  return (ReadLine(Row, Col, RowStep, ColStep, OwnColour, OpponentColour) & shape.Refused[OpponentPass]) == 0;
}

void ApplyAction(const ScoreAction& action, int16_t& Score, int16_t OwnCaptures) { Apply(action, Score, OwnCaptures); }

void ScanPatterns(int16_t Row, int16_t Col, char /*OpponentColour*/, char OwnColour, int16_t OwnCaptures,
                  bool PairCaptures, std::span<const RuleStage> Stages) {
  uint32_t lines[8];
  uint8_t keys[8];
  ReadLines(Row, Col, OwnColour, lines, keys);
  int16_t score = 0;
  for (const uint32_t line : lines)
    // Read once; every rule of the direction is then one mask test.
    for (const RuleStage& stage : Stages)
      for (const PatternRule& rule : stage.Rules) {
        if (rule.Applies == When::Captures && !PairCaptures) continue;
        if (line & rule.Shape.Refused[stage.OpponentPass]) continue;
        Apply(stage.OpponentPass ? rule.Opponent : rule.Own, score, OwnCaptures);
      }
  Board(Row, Col).Score = score;
}

void ScanLevel(int16_t Row, int16_t Col, char /*OpponentColour*/, char OwnColour, int16_t OwnCaptures,
               bool PairCaptures, const LevelIndex& Level) {
  uint32_t lines[8];
  uint8_t keys[8];
  ReadLines(Row, Col, OwnColour, lines, keys);
  int16_t score = 0;
  for (int d = 0; d < 8; ++d) {
    const IndexedRule* rule = Level.Rules + Level.First[keys[d]];
    const IndexedRule* const end = Level.Rules + Level.First[keys[d] + 1];
    for (; rule != end; ++rule) {
      if (lines[d] & rule->Refused) continue;
      if (rule->Applies == When::Captures && !PairCaptures) continue;
      Apply(rule->Act, score, OwnCaptures);
    }
  }
  Board(Row, Col).Score = score;
}

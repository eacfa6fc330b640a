#include "ai/patterns.h"

#include "game/board.h"
#include "rules/directions.h"

namespace {

// The evaluators' order, which differs from the rules' own.
const Step ScanSteps[8] = {Steps[NW], Steps[N], Steps[NE], Steps[W], Steps[E], Steps[SW], Steps[S], Steps[SE]};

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

void ApplyAction(const ScoreAction& action, int16_t& Score, int16_t OwnCaptures) {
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

void ScanPatterns(int16_t Row, int16_t Col, char OpponentColour, char OwnColour, int16_t OwnCaptures, bool PairCaptures,
                  std::span<const RuleStage> Stages) {
  int16_t score = 0;
  for (const Step& d : ScanSteps) {
    // Read once; every rule of the direction is then one mask test.
    const uint32_t line = ReadLine(Row, Col, d.Row, d.Col, OwnColour, OpponentColour);
    for (const RuleStage& stage : Stages)
      for (const PatternRule& rule : stage.Rules) {
        if (rule.Applies == When::Captures && !PairCaptures) continue;
        if (line & rule.Shape.Refused[stage.OpponentPass]) continue;
        ApplyAction(stage.OpponentPass ? rule.Opponent : rule.Own, score, OwnCaptures);
      }
  }
  Board(Row, Col).Score = score;
}

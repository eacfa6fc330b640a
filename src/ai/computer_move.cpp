#include "ai/computer_move.h"

#include "ai/evaluators.h"
#include "ai/expert.h"
#include "ai/patterns.h"
#include "position/board.h"
#include "host/random.h"
#include "rules/fork.h"
#include "rules/move_check.h"
#include "ui/graph.h"
#include "ui/speech.h"
#include "ui/stones.h"

namespace {

// The one place that chooses the evaluator of a logic level.
void Evaluate(int16_t LogicLevel, int16_t Row, int16_t Col, char OpponentColour, char OwnColour, int16_t OwnCaptures,
              bool PairCaptures) {
  switch (LogicLevel) {
    case 2:
      EvaluateMedium(Row, Col, OpponentColour, OwnColour, PairCaptures);
      break;
    case 3:
      EvaluateHard(Row, Col, OpponentColour, OwnColour, OwnCaptures, PairCaptures);
      break;
    default:
      EvaluateEasy(Row, Col, OpponentColour, OwnColour, PairCaptures);
      break;
  }
}

}  // namespace

void ScoreVacantPoints(char OpponentColour, char OwnColour, int16_t OwnCaptures, int16_t LogicLevel,
                       bool PairCaptures) {
  for (int16_t r = 1; r <= BoardSize; ++r)
    for (int16_t c = 1; c <= BoardSize; ++c)
      if (Board(r, c).Kind == EmptyPoint)
        Evaluate(LogicLevel, r, c, OpponentColour, OwnColour, OwnCaptures, PairCaptures);
}

void FindCandidates(CandidateList& list) {
  list.BestScore = 0;
  list.CandidateCount = 1;
  list.Row[0] = list.Col[0] = 0;
  for (int16_t r = 1; r <= BoardSize; ++r)
    for (int16_t c = 1; c <= BoardSize; ++c) {
      const Cell& cell = Board(r, c);
      if (cell.Kind != EmptyPoint || cell.Score == ExcludedScore) continue;
      if (cell.Score > list.BestScore) {
        list.BestScore = cell.Score;
        list.CandidateCount = 1;
        list.Row[0] = r;
        list.Col[0] = c;
      } else if (cell.Score == list.BestScore && list.CandidateCount < MaxCandidates) {
        list.Row[list.CandidateCount] = r;
        list.Col[list.CandidateCount] = c;
        ++list.CandidateCount;
      }
    }
}

void PickPoint(const CandidateList& list, int16_t& Row, int16_t& Col) {
  int k;
  do k = Random(list.CandidateCount + 1);
  while (k == 0);
  Row = list.Row[k - 1];
  Col = list.Col[k - 1];
  // Nothing scored: anywhere will do, and a pick off the playing area is
  // simply drawn again.
  if (list.BestScore == 0) {
    Row = static_cast<int16_t>(Random(BoardSize + 1));
    Col = static_cast<int16_t>(Random(BoardSize + 1));
  }
}

bool SelectPoint(bool& GameWon, bool& MoveIllegal, bool& GameTied, char OpponentColour, char OwnColour, int16_t& Row,
                 int16_t& Col, bool HandicapPhase, bool ForksLegal) {
  // Nothing changes between attempts, so a refused point would be refused
  // again: it is tried once, and when every vacant point has been refused
  // there is no move to make.
  bool refused[MaxBoardSize + 1][MaxBoardSize + 1] = {};
  int acceptable = 0;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c)
      if (Board(r, c).Kind == EmptyPoint) ++acceptable;

  CandidateList list;  // nothing scored: the opening's picks are random
  while (acceptable > 0) {
    if (!HandicapPhase) FindCandidates(list);
    int16_t row, col;
    PickPoint(list, row, col);
    Cell& cell = Board(row, col);
    if (cell.Kind != EmptyPoint || refused[row][col]) continue;
    cell.Kind = OwnColour;
    CheckMove(GameWon, MoveIllegal, GameTied, row, col, OwnColour, OpponentColour, ForksLegal);
    if (!MoveIllegal) {
      Row = row;
      Col = col;
      return true;
    }
    cell.Score = ExcludedScore;
    refused[row][col] = true;
    --acceptable;
  }
  MoveIllegal = true;
  return false;
}

void ComputerMove(bool& GameWon, bool& MoveIllegal, bool& GameTied, bool& MusicOn, char OpponentColour, char OwnColour,
                  int16_t& Row, int16_t& Col, bool HandicapPhase, int16_t LogicLevel, bool PairCaptures,
                  bool ForksLegal) {
  Searching = true;
  Randomize();
  SetLineStyle(SolidLn, 0, NormWidth);
  const int16_t OwnCaptures = OwnColour == GreenStone ? YellowPairsLost : GreenPairsLost;
  // Expert searches instead of scoring; its opening stones are drawn as
  // every level's are.
  const bool expert = LogicLevel == 4 && !HandicapPhase;
  // Scored once; the attempts after a refusal reuse the scores.
  if (!HandicapPhase && !expert) ScoreVacantPoints(OpponentColour, OwnColour, OwnCaptures, LogicLevel, PairCaptures);
  const bool placed =
      expert ? ExpertSelectPoint(GameWon, MoveIllegal, GameTied, OpponentColour, OwnColour, Row, Col, PairCaptures,
                                 ForksLegal)
             : SelectPoint(GameWon, MoveIllegal, GameTied, OpponentColour, OwnColour, Row, Col, HandicapPhase, ForksLegal);
  if (placed) {
    SetLineStyle(SolidLn, 0, NormWidth);
    NumberMove(Row, Col);
    SayStone(OwnColour, Row, Col);
    PlaceStone(Row, Col, OwnColour == GreenStone ? 2 : 14);
    if (GameWon) AnnounceWin(GameWon, OwnColour, MusicOn);
  }
  Searching = false;
}

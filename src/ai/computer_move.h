// The computer player: scores every vacant point with the evaluator of the
// logic level, draws one of the first ten best points and has the move
// check accept it; level 4 (Expert) searches instead (ai/expert.h).
#pragma once

#include <cstdint>

constexpr int MaxCandidates = 10;

// The first points, in row-major order, that share the best score.
struct CandidateList {
  int16_t BestScore = 0;
  int16_t CandidateCount = 1;  // 1 .. MaxCandidates
  int16_t Row[MaxCandidates] = {};
  int16_t Col[MaxCandidates] = {};
};

// Every vacant point gets the Score of the evaluator of LogicLevel.
void ScoreVacantPoints(char OpponentColour, char OwnColour, int16_t OwnCaptures, int16_t LogicLevel, bool PairCaptures);

// The best-score search over the vacant points not marked ExcludedScore.
void FindCandidates(CandidateList& list);

// One of the candidates at random, or any cell of rows and columns
// 0 .. BoardSize when the best score is 0.
void PickPoint(const CandidateList& list, int16_t& Row, int16_t& Col);

// The attempts: picks points until the move check accepts a stone of
// OwnColour, which then stands in Board (not drawn yet) at (Row, Col).
// False when no vacant point can be accepted: then MoveIllegal is true,
// Board is as it was (but for the 99s of the refused points) and Row, Col
// are untouched.
bool SelectPoint(bool& GameWon, bool& MoveIllegal, bool& GameTied, char OpponentColour, char OwnColour, int16_t& Row,
                 int16_t& Col, bool HandicapPhase, bool ForksLegal);

// Places one stone for OwnColour: random in the HandicapPhase, else one of
// the best-scored points. Draws it and announces a five. Returns with
// MoveIllegal true and nothing placed when no vacant point is acceptable.
void ComputerMove(bool& GameWon, bool& MoveIllegal, bool& GameTied, bool& MusicOn, char OpponentColour, char OwnColour,
                  int16_t& Row, int16_t& Col, bool HandicapPhase, int16_t LogicLevel, bool PairCaptures,
                  bool ForksLegal);

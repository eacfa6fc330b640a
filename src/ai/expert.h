// The fourth logic level, Expert: an alpha-beta search that looks several
// moves ahead over the game's whole rules, on its own board
// (ai/expert_board.h), with a search of fours and captures past its depth.
#pragma once

#include <cstdint>

// What one Expert move may spend. The nodes are the budget, so a move
// repeats exactly for a seed; the milliseconds only stop a search that a
// slow machine would let run on.
struct ExpertBudget {
  long Nodes = 40000;
  int Millis = 250;
};
extern ExpertBudget ExpertLimits;

// What the last Expert move did, for the tools and tests.
struct ExpertReport {
  long Nodes = 0;
  int Depth = 0;          // the deepest search finished
  int Score = 0;          // for the side to move
  int Refused = 0;        // choices the move check turned down
  bool HadWin = false;    // a win by five or by pairs stood one move away
};
extern ExpertReport ExpertLast;

// The Expert counterpart of SelectPoint: leaves an accepted stone of
// OwnColour in Board at (Row, Col) and true, or MoveIllegal true and false
// when no vacant point is acceptable. The draw among equally good moves
// uses the game's random source.
bool ExpertSelectPoint(bool& GameWon, bool& MoveIllegal, bool& GameTied, char OpponentColour, char OwnColour,
                       int16_t& Row, int16_t& Col, bool PairCaptures, bool ForksLegal);

// The search alone on the game's Board: the point it would play for
// OwnColour (row and column 0 when it has none), nothing changed.
void ExpertChoice(char OwnColour, bool PairCaptures, bool ForksLegal, int16_t& Row, int16_t& Col);

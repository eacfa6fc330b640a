#include "ai/hint.h"

#include <memory>

#include "ai/computer_move.h"
#include "ai/expert.h"
#include "host/random.h"
#include "position/board.h"
#include "rules/fork.h"

bool HintPoint(char OpponentColour, char OwnColour, int16_t LogicLevel, bool PairCaptures, bool ForksLegal,
               int16_t& Row, int16_t& Col) {
  // The choice writes scores and its trial stone into the board: all of it
  // goes back, so that the player's own move finds the board as shown.
  const auto kept = std::make_unique<BoardArray>(Board);
  Searching = true;
  Randomize();
  bool won = false, illegal = false, tied = false, found = false;
  if (LogicLevel == 4) {
    found = ExpertSelectPoint(won, illegal, tied, OpponentColour, OwnColour, Row, Col, PairCaptures, ForksLegal);
  } else {
    const int16_t OwnCaptures = OwnColour == GreenStone ? YellowPairsLost : GreenPairsLost;
    ScoreVacantPoints(OpponentColour, OwnColour, OwnCaptures, LogicLevel, PairCaptures);
    found = SelectPoint(won, illegal, tied, OpponentColour, OwnColour, Row, Col, false, ForksLegal);
  }
  Board = *kept;
  Searching = false;
  return found;
}

#include "rules/tie.h"

#include <cstdint>

#include "position/board.h"
#include "rules/announce.h"
#include "rules/fork.h"
#include "rules/move_check.h"
#include "sound/sound.h"
#include "ui/mouse.h"
#include "ui/widgets.h"

void CheckTie(bool& GameTied, char Colour, bool ForksLegal) {
  int16_t VacantCount = 0;
  bool LegalFound = false;
  GameTied = false;
  Searching = true;
  for (int i = 1; i <= BoardSize; ++i)
    for (int j = 1; j <= BoardSize; ++j) {
      Cell& point = Board(i, j);
      if (point.Kind != EmptyPoint) continue;
      ++VacantCount;
      if (ForksLegal) continue;
      // Tried only as a corner: a point that would be an arm stone of a
      // fork still counts as legal.
      point.Kind = Colour;
      bool fork = false;
      TestFork(fork, static_cast<int16_t>(i), static_cast<int16_t>(j), point.Number, Colour);
      if (!fork) LegalFound = true;
      point.Kind = EmptyPoint;
    }
  Searching = false;
  // With forks legal every vacant point is a legal move: only a board with
  // at most one of them left ties.
  GameTied = VacantCount <= 1 || (!ForksLegal && !LegalFound);
  if (GameTied) AnnounceTie();
}

void AnnounceTie() {
  Announce("Tie", "Game", MessageSound::BeepFirst, false, true);
  PutPanelBack();
  WaitForLeftRelease();
}

bool AnyAcceptablePoint(char Colour, char OpponentColour, bool ForksLegal) {
  bool found = false;
  Searching = true;
  for (int16_t i = 1; i <= BoardSize && !found; ++i)
    for (int16_t j = 1; j <= BoardSize && !found; ++j) {
      Cell& point = Board(i, j);
      if (point.Kind != EmptyPoint) continue;
      if (ForksLegal) {
        found = true;
        break;
      }
      point.Kind = Colour;
      bool won = false, illegal = false, tied = false;
      CheckMove(won, illegal, tied, i, j, Colour, OpponentColour, ForksLegal);
      found = !illegal;
      point.Kind = EmptyPoint;
    }
  Searching = false;
  return found;
}

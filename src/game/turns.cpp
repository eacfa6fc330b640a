#include "game/turns.h"

#include <algorithm>

#include "ai/computer_move.h"
#include "ai/hint.h"
#include "game/back.h"
#include "game/kept_game.h"
#include "game/new_game.h"
#include "host/host.h"
#include "options/game_record.h"
#include "options/stored_settings.h"
#include "rules/captures.h"
#include "rules/fork.h"
#include "rules/move_check.h"
#include "rules/tie.h"
#include "ui/graph.h"
#include "ui/layout.h"
#include "ui/mouse.h"
#include "ui/speech.h"
#include "ui/stones.h"
#include "ui/widgets.h"

namespace {

int StoneColour(char colour) { return colour == GreenStone ? 2 : 14; }

// ComputerMove comes back with MoveIllegal still set only when no vacant
// point would be accepted: the side to move has no move, so it is a tie.
void NoMoveLeft(GameState& game) {
  if (!game.MoveIllegal) return;
  game.MoveIllegal = false;
  game.GameTied = true;
  AnnounceTie();
}

void Computer(GameState& game, char opponent, char own, bool handicap) {
  game.MoveIllegal = false;
  ComputerMove(game.GameWon, game.MoveIllegal, game.GameTied, game.MusicOn, opponent, own, game.LastRow,
               game.LastCol, handicap, game.LogicLevel, game.PairCaptures, game.ForksLegal);
  if (!game.MoveIllegal) NoteStone(game, own, game.LastRow, game.LastCol);
}

// A side left with no point it may take ties the game at once, whether
// the tie check is due or not: otherwise a human would click for ever.
void TieWithoutAcceptablePoint(GameState& game, char side, char opponent) {
  if (game.GameWon || game.GameTied || AnyAcceptablePoint(side, opponent, game.ForksLegal)) return;
  game.GameTied = true;
  AnnounceTie();
}

void AfterMove(GameState& game, char mover, char other, int16_t& captured) {
  if (game.PairCaptures) {
    CapturePairs(mover, other, game.LastRow, game.LastCol, captured, game.VsComputer);
    if (captured >= 1) {
      if (mover == GreenStone) YellowPairsLost = static_cast<int16_t>(YellowPairsLost + captured);
      else GreenPairsLost = static_cast<int16_t>(GreenPairsLost + captured);
      ShowPairsLost();
      CheckPairsWin(game.GameWon, game.MusicOn);
    }
  }
  if (game.TieCheckDue && !game.GameWon) CheckTie(game.GameTied, other, game.ForksLegal);
  // Also before the tie check is due (a handicap can fill a board early):
  // the side to move, human or computer, has nowhere to play.
  TieWithoutAcceptablePoint(game, other, mover);
  ShowTurn(other);
}

// One attempt: true when a stone stands. A press that chose no vacant
// point, or a refused fork, leaves the position, the snapshot and the
// last-move point as they were, and the pass ends.
bool HumanMove(GameState& game, BoardSnapshot& snapshot, char mover, char other) {
  BoardSnapshot before;
  before.GreenPairsLost = GreenPairsLost;
  before.YellowPairsLost = YellowPairsLost;
  const int16_t lastRow = game.LastRow, lastCol = game.LastCol;
  int16_t row, col;
  if (!ReadHumanMove(before.Board, mover, row, col)) return false;
  game.LastRow = row;
  game.LastCol = col;
  CheckMove(game.GameWon, game.MoveIllegal, game.GameTied, row, col, mover, other, game.ForksLegal);
  if (game.MoveIllegal) {
    RedrawNeighbourhood(row, col);
    game.MoveIllegal = false;
    game.LastRow = lastRow;
    game.LastCol = lastCol;
    TieWithoutAcceptablePoint(game, mover, other);
    return false;
  }
  NoteSnapshot(game, &snapshot == &game.Player1Snapshot ? 1 : 2);
  NoteStone(game, mover, row, col);
  snapshot = before;
  if (game.GameWon) AnnounceWin(game.GameWon, mover, game.MusicOn);
  return true;
}

}  // namespace

void (*HumanStoneCheck)() = nullptr;

int OpeningStoneLimit() { return BoardSize * BoardSize / 4 - 1; }

void PlayOpening(GameState& game) {
  game.HandicapPhase = true;
  // A handicap drawn for a larger board is cut to what this board takes.
  int stones = std::min<int>(game.Handicap, OpeningStoneLimit());
  if (game.Player2Colour == GreenStone && game.VsComputer) ++stones;
  if (game.Handicap > 0) ShowTurn('H');
  for (int k = 0; k < stones && !game.GameWon && !game.GameTied; ++k) {
    Computer(game, game.Player1Colour, game.Player2Colour, true);
    if (game.MoveIllegal) {
      game.MoveIllegal = false;
      break;
    }
  }
  game.HandicapPhase = false;
  game.Player1ToMove = true;
}

void BoardClick(GameState& game) {
  if (game.Player1ToMove) {
    if (!Player1HumanMove(game)) return;
    if (!game.GameWon && !game.NewGameRequested && !game.GameTied && game.VsComputer) {
      DrawCommandPanel(7, 0);
      ComputerTurn(game);
    }
    if (!game.VsComputer) game.Player1ToMove = false;
  } else if (!game.NewGameRequested && !game.GameTied && !game.GameWon && !game.VsComputer) {
    if (Player2HumanMove(game)) game.Player1ToMove = true;
  }
}

bool Player1HumanMove(GameState& game) {
  if (!HumanMove(game, game.Player1Snapshot, game.Player1Colour, game.Player2Colour)) return false;
  if (!game.GameWon) AfterPlayer1Move(game);
  return true;
}

bool Player2HumanMove(GameState& game) {
  if (!HumanMove(game, game.Player2Snapshot, game.Player2Colour, game.Player1Colour)) return false;
  if (!game.GameWon) AfterPlayer2Move(game);
  return true;
}

void ComputerTurn(GameState& game) {
  Computer(game, game.Player1Colour, game.Player2Colour, false);
  NoMoveLeft(game);
  if (!game.GameWon && !game.GameTied) AfterPlayer2Move(game);
}

void AfterPlayer1Move(GameState& game) { AfterMove(game, game.Player1Colour, game.Player2Colour, game.Player1Captured); }

void AfterPlayer2Move(GameState& game) { AfterMove(game, game.Player2Colour, game.Player1Colour, game.Player2Captured); }

bool ReadHumanMove(BoardArray& snapshot, char colour, int16_t& row, int16_t& col) {
  ShowMouse();
  AnswersNext(nullptr, 0, CellPitch(), BoardSize);
  BeginPlayerWait();
  int x, y;
  while (!PollPress(x, y)) {
  }
  TakePress();
  EndPlayerWait();
  HideMouse();
  int r, c;
  PixelToPoint(x, y, r, c);
  if (r < 1 || r > BoardSize || c < 1 || c > BoardSize || Board(r, c).Kind != EmptyPoint) return false;
  row = static_cast<int16_t>(r);
  col = static_cast<int16_t>(c);
  snapshot = Board;
  SetLineStyle(SolidLn, 0, NormWidth);
  Board(row, col).Kind = colour;
  NumberMove(row, col);
  if (HumanStoneCheck) HumanStoneCheck();
  SayStone(colour, row, col);
  PlaceStone(row, col, StoneColour(colour));
  return true;
}

namespace {

// The point flashes as a dot and stays dotted while the game waits for the
// player's own click; the board is not changed.
bool ShowHint(GameState& game) {
  const char own = game.Player1ToMove ? game.Player1Colour : game.Player2Colour;
  const char other = game.Player1ToMove ? game.Player2Colour : game.Player1Colour;
  int16_t row = 0, col = 0;
  if (!HintPoint(other, own, game.LogicLevel, game.PairCaptures, game.ForksLegal, row, col)) return false;
  DrawCommandPanel(7, 0);
  host::Say(std::string("Help shows ") + SideName(own) + " " + PointText(row, col), false);
  for (int flash = 0; flash < 3; ++flash) {
    ToggleMarker(row, col, game.MarkerImage);
    host::Delay(125);
    ToggleMarker(row, col, game.MarkerImage);
    host::Delay(125);
  }
  ToggleMarker(row, col, game.MarkerImage);
  game.HintRow = row;
  game.HintCol = col;
  return true;
}

}  // namespace

void HelpMove(GameState& game) {
  // With no acceptable point the hint has nothing to show: Help plays, and
  // the game ends in the tie as it always has.
  if (CurrentSettings().Opt.HelpShows && ShowHint(game)) return;
  TakeSnapshot(game);
  DrawCommandPanel(7, 0);
  if (game.Player1ToMove) {
    Computer(game, game.Player2Colour, game.Player1Colour, false);
    NoMoveLeft(game);
    if (!game.GameWon && !game.GameTied) AfterPlayer1Move(game);
    if (!game.GameWon && !game.NewGameRequested && !game.GameTied && game.VsComputer) ComputerTurn(game);
  } else {
    Computer(game, game.Player1Colour, game.Player2Colour, false);
    NoMoveLeft(game);
    if (!game.GameWon && !game.GameTied) AfterPlayer2Move(game);
  }
  if (!game.VsComputer) game.Player1ToMove = !game.Player1ToMove;
}

void DemoGame(GameState& game) {
  DrawCommandPanel(7, 0);
  ShowTurn('D');
  const int16_t level = game.LogicLevel;
  game.LogicLevel = 1;
  NewGame(game);
  do {
    Computer(game, game.Player2Colour, game.Player1Colour, false);
    NoMoveLeft(game);
    if (!game.GameWon && !game.GameTied) AfterPlayer1Move(game);
    if (!game.GameWon && !game.NewGameRequested && !game.GameTied) {
      Computer(game, game.Player1Colour, game.Player2Colour, false);
      NoMoveLeft(game);
      if (!game.GameWon && !game.GameTied) AfterPlayer2Move(game);
    }
  } while (!game.GameWon && !game.GameTied);
  game.LogicLevel = level;
  game.NewGameRequested = true;
}

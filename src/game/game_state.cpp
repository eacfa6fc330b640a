/*
 * Clears what belongs to a single game and converts the Setup choices between the live state and
 * their stored form. Both touch globals as well as the GameState: the board size, the beeps and
 * the pairs lost.
 */
#include "game/game_state.h"

void ResetGameState(GameState& game) {
  game.LastCol = 0;
  game.LastRow = 0;
  game.HintRow = game.HintCol = 0;
  GreenPairsLost = 0;
  YellowPairsLost = 0;
  game.Player1Captured = 0;
  game.Player2Captured = 0;
  game.Player1Snapshot.GreenPairsLost = game.Player1Snapshot.YellowPairsLost = 0;
  game.Player2Snapshot.GreenPairsLost = game.Player2Snapshot.YellowPairsLost = 0;
  game.TurnCount = 0;
  game.TieCheckDue = false;
  game.GameTied = false;
  game.NewGameRequested = false;
  game.GameWon = false;
  game.MoveIllegal = false;
  game.CellPitch = static_cast<int16_t>(CellPitch());
  game.Events.clear();
  game.Ahead.clear();
  game.Replaying = false;
  // An empty position of the current size, so BoardSize must be final before the reset.
  game.Noted = EmptyPosition(BoardSize);
}

SetupChoices ChoicesOf(const GameState& game) {
  SetupChoices c;
  c.BoardSize = BoardSize;
  c.VsComputer = game.VsComputer;
  c.Player2Green = game.Player2Colour == GreenStone;
  // One number for two flags: 2 is music, 1 beeps alone, 0 silence. Music wins, whatever BeepsOn
  // says.
  c.Sound = game.MusicOn ? 2 : BeepsOn ? 1 : 0;
  c.Handicap = game.Handicap;
  c.LogicLevel = game.LogicLevel;
  c.ForksLegal = game.ForksLegal;
  c.PairCaptures = game.PairCaptures;
  return c;
}

void TakeChoices(GameState& game, const SetupChoices& c) {
  BoardSize = static_cast<int16_t>(c.BoardSize);
  game.VsComputer = c.VsComputer;
  game.Player2Colour = c.Player2Green ? GreenStone : YellowStone;
  // Player 1 gets the other colour, so the two can never match.
  game.Player1Colour = c.Player2Green ? YellowStone : GreenStone;
  // Music always comes with the beeps, as Setup sets them.
  game.MusicOn = c.Sound == 2;
  BeepsOn = c.Sound >= 1;
  game.Handicap = static_cast<int16_t>(c.Handicap);
  game.LogicLevel = static_cast<int16_t>(c.LogicLevel);
  game.ForksLegal = c.ForksLegal;
  game.PairCaptures = c.PairCaptures;
}

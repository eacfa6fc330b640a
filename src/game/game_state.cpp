#include "game/game_state.h"

void ResetGameState(GameState& game) {
  game.LastCol = 0;
  game.LastRow = 0;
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
}

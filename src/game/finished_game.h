// The record of every finished game: one that ended in a win or a tie
// (not one left by New, Setup or Quit, not the demonstration, not a
// replay), kept by the host (host/store.h) as the game ends.
#pragma once

#include "game/game_state.h"

// How the game on the board stands.
GameResult ResultOf(const GameState& game);
// The record of the game just won or tied, to the host; a record that
// cannot be kept is said once a run on standard error.
void KeepFinishedGameRecord(GameState& game);

// Setting up the next game: a fresh board under the current settings, after
// the Setup dialog when it was asked for.
#pragma once

#include "game/game_state.h"

// The whole screen drawn afresh, after Setup when NewSetupRequested.
void FullNewGame(GameState& game);
void NewGame(GameState& game);
// Setup over the game screen, then a fresh board.
void NewGameWithSetup(GameState& game);

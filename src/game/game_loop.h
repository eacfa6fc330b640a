// The program's spine: start-up, then one game after another until Quit.
#pragma once

#include "game/game_state.h"

void GameLoop();
// One pass of the click loop: a click handled and counted.
void ClickPass(GameState& game);

// Round(BoardSize^2 * 0.95 / 2), halves away from zero.
int TieLimit();

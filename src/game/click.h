// One pass of the click loop: wait for a left click and act on it.
#pragma once

#include "game/game_state.h"

void HandleClick(GameState& game);

// Called with the position drawn and the dot shown, just before the click
// loop waits; lets a test check the screen against the board.
extern void (*ClickWaitCheck)(const GameState& game);

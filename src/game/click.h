// One pass of the click loop: wait for a left click and act on it.
#pragma once

#include "game/board.h"

void HandleClick(GameState& game);

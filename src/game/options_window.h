// The Options window over whatever wait the player is at.
#pragma once

#include "game/game_state.h"

// Saves the screen and the drawing state, shows the Options window, puts
// both back, and keeps what the player changed. Over the game's board,
// stones take up a change of their marks at once.
void OpenOptionsWindow();

// While the click loop waits: the board is on the screen, with this game's
// last-move dot shown as `dotShown` says (nullptr: something else is).
// Stones whose marks or numbers changed meanwhile are drawn anew.
void OptionsOverBoard(const GameState* game, bool dotShown);

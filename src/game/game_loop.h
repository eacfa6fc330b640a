// The program's spine: start-up, then one game after another until Quit.
#pragma once

#include "game/board.h"

void GameLoop();
// One pass of the click loop: a click handled and counted.
void ClickPass(GameState& game);
void FullNewGame(GameState& game);
void NewGame(GameState& game);
void NewGameWithSetup(GameState& game);

// Round(BoardSize^2 * 0.95 / 2), halves away from zero.
int TieLimit();

// The four strips of 581 x 100 pixels under the Setup dialog and the
// instruction pages.
struct SavedStrips {
  ScreenImage Strip[4];
};
void SaveStrips(SavedStrips& saved);
void RestoreStrips(SavedStrips& saved);

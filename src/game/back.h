// Back: one level of undo for each side.
#pragma once

#include "game/game_state.h"

void TakeSnapshot(GameState& game);
void TakeBack(GameState& game);
void RestoreSnapshot(bool& gameWon, const BoardSnapshot& snapshot, bool pairCaptures);
void OfferBackAfterWin(GameState& game);

// Who places the next stone and what follows each stone.
#pragma once

#include "game/game_state.h"

void PlayOpening(GameState& game);
void BoardClick(GameState& game);
// True when a stone was placed; false when the press chose no vacant point
// or the stone was refused (the pass ends, nothing changed).
bool Player1HumanMove(GameState& game);
bool Player2HumanMove(GameState& game);
void ComputerTurn(GameState& game);
void AfterPlayer1Move(GameState& game);
void AfterPlayer2Move(GameState& game);
// Takes the press handed on by the click wait; on a vacant point it copies
// Board into `snapshot`, places and flashes the stone and gives true.
bool ReadHumanMove(BoardArray& snapshot, char colour, int16_t& row, int16_t& col);
// Called as a human stone goes on the board (nullptr: nothing), for tests
// that check which press placed it.
extern void (*HumanStoneCheck)();
void HelpMove(GameState& game);
void DemoGame(GameState& game);

// The most opening stones a board of the current size takes: the largest
// handicap the Setup dialog can draw for it.
int OpeningStoneLimit();

// Who places the next stone and what follows each stone.
#pragma once

#include "game/board.h"

void PlayOpening(GameState& game);
void BoardClick(GameState& game);
void Player1HumanMove(GameState& game);
void Player2HumanMove(GameState& game);
void ComputerTurn(GameState& game);
void AfterPlayer1Move(GameState& game);
void AfterPlayer2Move(GameState& game);
void ReadHumanMove(BoardArray& snapshot, char colour, int16_t& row, int16_t& col);
// Called as a human stone goes on the board (nullptr: nothing), for tests
// that check which press placed it.
extern void (*HumanStoneCheck)();
void HelpMove(GameState& game);
void DemoGame(GameState& game);

// The most opening stones a board of the current size takes: the largest
// handicap the Setup dialog can draw for it.
int OpeningStoneLimit();

// A recorded game shown for its moves (quorvel --replay FILE, a file dropped
// on the page): it starts at its first stone; Back and Forward step one
// stone (or one recorded Back) at a time. The board takes no stone and Help
// plays none; New, Setup and Demo leave it for a game of the player's own,
// under the record's Setup.
#pragma once

#include <string>

#include "game/game_state.h"
#include "options/game_record.h"

// The record as the rules would have played it, on a board of its own:
// each stone on a vacant point, no fork while its Setup has forks illegal,
// each stone's captures exactly the pairs the rules take, nothing but a
// Back after a win, and the result its events end in. False with why,
// naming the line; the game's own board is left as it was.
bool CheckRecordedGame(const GameRecord& record, std::string& why);
// ParseGameRecord and CheckRecordedGame together; a record of no game is
// refused too.
bool ReadRecordForReplay(const std::string& text, GameRecord& record, std::string& why);

// The game loop shows this record first, in place of the opening question
// (the hosts' --replay).
void ReplayAtStart(const GameRecord& record);
// Takes the record given to ReplayAtStart; false when there is none.
bool TakeReplayAtStart(GameRecord& record);

// The record's game on a fresh screen under its Setup, at its first stone.
void StartReplay(GameState& game, const GameRecord& record);
// The turn box: the colour of the next stone, or after the last stone the
// other colour.
void ShowReplayTurn(const GameState& game);
// A record the player gave the host at the click wait (a file dropped on
// the page, `name`) replaces the game on the screen; a refused one is said
// where the player sees it (host::RefuseRecord). True when it started.
bool ReplayGivenRecord(GameState& game, const std::string& text, const std::string& name);

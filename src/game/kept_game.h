// The unfinished game kept in the store while Options.KeepGame is on: every
// stone, Back snapshot and Back is noted as it happens; the game loop
// writes the record after each pass and reads it at the start.
#pragma once

#include "game/game_state.h"

// The notes, always taken (the option may come on mid-game).
void NoteStone(GameState& game, char colour, int row, int col);
void NoteSnapshot(GameState& game, int player);
// Before `snapshot` (player's) is put back on the board.
void NoteBack(GameState& game, int player, const BoardSnapshot& snapshot);

// The captures of the last noted stone, noted: the notes are the board.
void SettleNotes(GameState& game);

// The record of the game as it stands.
GameRecord RecordOf(GameState& game);
// With KeepGame on, the game as it stands goes to the store, or "none"
// once it is won, tied or left; nothing when the text would not change.
void KeepUnfinishedGame(GameState& game);
// With KeepGame on and a record kept: its settings taken, the screen drawn
// as FullNewGame draws it and the game put back as it was left; true. A
// refused record says why on standard error, and false, as without one.
bool ResumeKeptGame(GameState& game);

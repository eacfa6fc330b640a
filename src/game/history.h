// The whole game's history, with Back to the start on (Options::BackToStart):
// each Back takes back one more turn of the side to move (with the
// computer's reply), down to the first move; Forward plays again what Back
// took, until a new move drops it. The history is the game's own events
// (kept_game.h): those that make the board (GameState::Events) and those
// taken back, oldest first (GameState::Ahead).
#pragma once

#include <cstdint>
#include <vector>

#include "game/game_state.h"

// Plain data: a position as the events make it, each stone with its move
// number as the game numbers it.
struct HistoryPoint {
  char Kind = '.';  // '.', 'G', 'Y'
  int16_t Order = 0;
  bool operator==(const HistoryPoint&) const = default;
};
struct HistoryPosition {
  HistoryPoint Points[MaxBoardSize][MaxBoardSize] = {};
  int GreenPairsLost = 0, YellowPairsLost = 0;
  // The same stones and pairs lost (the numbers aside).
  bool SameStones(const HistoryPosition& other) const;
};
struct HistoryPositions {
  HistoryPosition Now, Back1, Back2;
};

// The first `count` events played from an empty board of `size`: a stone
// numbered one more than the latest stone on the board, its captures
// emptied, the Back snapshots taken and put back as the game does. Events
// off the board are passed by (a record is checked before it comes here).
HistoryPositions PlayEvents(int size, const std::vector<RecordedEvent>& events, size_t count);

// Back and Forward by the side to move's turns; false when there is none
// to take back or to play again (nothing changes then).
bool HistoryBack(GameState& game);
bool HistoryForward(GameState& game);
// A replayed record's steps: one stone (or one recorded Back) at a time.
bool StepBack(GameState& game);
bool StepForward(GameState& game);

// The position game.Events make, on the board, the screen and both Back
// snapshots, with its last move and the pairs lost; not the turn box.
void ShowEventsPosition(GameState& game);

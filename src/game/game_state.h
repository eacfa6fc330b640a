// The per-run game state: the settings, whose turn, the game's flags, the
// last move and both Back snapshots. Owned by the game loop.
#pragma once

#include "options/game_record.h"
#include "options/settings.h"
#include "position/board.h"
#include "ui/graph.h"

struct GameState {
  // Settings.
  char Player1Colour = GreenStone;
  char Player2Colour = YellowStone;
  bool VsComputer = true;
  int16_t LogicLevel = 3;
  int16_t Handicap = 0;
  bool ForksLegal = false;
  bool PairCaptures = true;
  bool MusicOn = false;

  // Turn and game flags.
  bool Player1ToMove = true;
  bool HandicapPhase = false;
  bool GameWon = false;
  bool GameTied = false;
  bool MoveIllegal = false;
  bool TieCheckDue = false;
  int16_t TurnCount = 0;
  bool NewGameRequested = false;
  bool NewSetupRequested = true;
  bool QuitRequested = false;
  bool WantInstructions = false;

  // Last move and captures.
  int16_t LastRow = 0, LastCol = 0;
  // The point Help showed without playing it (0: none), dotted until the
  // next click.
  int16_t HintRow = 0, HintCol = 0;
  int16_t Player1Captured = 0;
  int16_t Player2Captured = 0;
  int16_t CellPitch = 0;
  ScreenImage MarkerImage;

  BoardSnapshot Player1Snapshot;
  BoardSnapshot Player2Snapshot;

  // The game as its record keeps it (kept_game.h): what happened, and the
  // stones those events leave.
  std::vector<RecordedEvent> Events;
  RecordedPosition Noted;
  // What Back to the start took back, for Forward (history.h); a new move
  // drops it.
  std::vector<RecordedEvent> Ahead;
  // A recorded game shown for its moves (replay.h), not played.
  bool Replaying = false;
};

// Fresh flags, counts and pairs lost for a new game; the settings stay.
void ResetGameState(GameState& game);

// Setup's choices (with the board size and the beeps) as the store keeps
// them, and back.
SetupChoices ChoicesOf(const GameState& game);
void TakeChoices(GameState& game, const SetupChoices& choices);

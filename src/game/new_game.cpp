/*
 * Makes a fresh game and its screen in a fixed order: Setup if asked for, then the cleared board,
 * the drawing, and last a copy of the empty board into both snapshots. Setup comes first because
 * its choices shape the board and what is drawn.
 */
#include "game/new_game.h"

#include "options/stored_settings.h"
#include "ui/board_draw.h"
#include "ui/graph.h"
#include "ui/page_window.h"
#include "ui/setup_dialog.h"
#include "ui/layout.h"
#include "ui/widgets.h"

namespace {

void CopyBoardIntoSnapshots(GameState& game) {
  game.Player1Snapshot.Board = Board;
  game.Player2Snapshot.Board = Board;
}

void Setup(GameState& game) {
  SetupDialog(game.Player1Colour, game.Player2Colour, game.Handicap, game.VsComputer, game.LogicLevel, game.MusicOn,
              game.ForksLegal, game.PairCaptures);
  if (!CurrentSettings().Opt.RememberSetup) return;
  // Starts from the current settings so that the options stored beside the setup are kept.
  Settings kept = CurrentSettings();
  kept.HasSetup = true;
  kept.Setup = ChoicesOf(game);
  StoreSettings(kept);
}

void FreshBoard(GameState& game) {
  ResetGameState(game);
  PairsLostShown = game.PairCaptures;
  ClearBoard();
  NumberPoints();
}

void BoardOnlyRedraw(const GameState& game) {
  DrawBoard();
  ClearMessageBox(7);
  DrawCommandPanel(7, 0);
  if (game.PairCaptures) ShowPairsLost();
}

}  // namespace

void FullNewGame(GameState& game) {
  if (game.NewSetupRequested) Setup(game);
  FreshBoard(game);
  ClearViewPort();
  DrawLogo();
  DrawBoard();
  DrawPanel();
  ClearMessageBox(7);
  DrawCommandPanel(7, 0);
  if (game.PairCaptures) ShowPairsLost();
  ShowTurn(' ');
  CopyBoardIntoSnapshots(game);
}

void NewGame(GameState& game) {
  if (game.NewSetupRequested) {
    FullNewGame(game);
    return;
  }
  FreshBoard(game);
  BoardOnlyRedraw(game);
  CopyBoardIntoSnapshots(game);
}

void NewGameWithSetup(GameState& game) {
  SavedStrips saved;
  SaveStrips(saved);
  Setup(game);
  // What the dialog covered outside the board must be put back here, since BoardOnlyRedraw draws
  // neither logo nor panel.
  RestoreStrips(saved);
  FreshBoard(game);
  BoardOnlyRedraw(game);
  CopyBoardIntoSnapshots(game);
  game.NewSetupRequested = false;
}

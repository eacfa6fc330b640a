#include "game/game_loop.h"

#include <cmath>

#include "game/back.h"
#include "game/click.h"
#include "game/turns.h"
#include "game/program.h"
#include "shell/closing_screen.h"
#include "shell/instructions.h"
#include "shell/opening_screen.h"
#include "shell/startup.h"
#include "ui/graph.h"
#include "sound/sound.h"
#include "ui/layout.h"
#include "ui/setup_dialog.h"
#include "ui/stones.h"
#include "ui/widgets.h"

namespace {

void CopyBoardIntoSnapshots(GameState& game) {
  game.Player1Snapshot.Board = Board;
  game.Player2Snapshot.Board = Board;
}

void Setup(GameState& game) {
  SetupDialog(game.Player1Colour, game.Player2Colour, game.Handicap, game.VsComputer, game.LogicLevel, game.MusicOn,
              game.ForksLegal, game.PairCaptures);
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

int TieLimit() { return static_cast<int>(std::floor(BoardSize * BoardSize * 0.95 / 2 + 0.5)); }

void SaveStrips(SavedStrips& saved) {
  for (int i = 0; i < 4; ++i) {
    const int top = 80 + 100 * i;
    saved.Strip[i].assign(ImageSize(30, top, 610, top + 99), 0);
    GetImage(30, top, 610, top + 99, saved.Strip[i].data());
  }
}

void RestoreStrips(SavedStrips& saved) {
  for (int i = 0; i < 4; ++i) {
    PutImage(30, 80 + 100 * i, saved.Strip[i].data(), NormalPut);
    saved.Strip[i].clear();
    saved.Strip[i].shrink_to_fit();
  }
}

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
  RestoreStrips(saved);
  FreshBoard(game);
  BoardOnlyRedraw(game);
  CopyBoardIntoSnapshots(game);
  game.NewSetupRequested = false;
}

void ClickPass(GameState& game) {
  HandleClick(game);
  ++game.TurnCount;
  if (game.TurnCount > TieLimit()) game.TieCheckDue = true;
}

void GameLoop() {
  static GameState game;  // large: two whole boards
  StartGraphics();

  game.NewSetupRequested = true;
  game.Handicap = 0;
  game.ForksLegal = false;
  game.PairCaptures = true;
  BoardSize = 12;
  BeepsOn = true;
  game.MusicOn = false;
  game.Player1Colour = GreenStone;
  game.Player2Colour = YellowStone;
  game.VsComputer = true;
  game.LogicLevel = 3;
  game.QuitRequested = false;

  MakeMarkerImage(game.MarkerImage);
  OpeningScreen(game.WantInstructions);
  if (game.WantInstructions) ShowInstructions();

  FullNewGame(game);
  game.NewSetupRequested = false;

  while (!game.QuitRequested) {
    if (game.MusicOn) StartTune();
    PlayOpening(game);
    if (game.MusicOn) ReadyTune();
    ShowTurn(game.Player1Colour);
    // A five made by the opening stones is offered for Back at once.
    bool click = !game.GameWon;
    do {
      if (click) ClickPass(game);
      click = true;
      if (game.GameWon) OfferBackAfterWin(game);
    } while (!game.NewGameRequested && !game.GameWon && !game.GameTied && !game.QuitRequested &&
             !game.NewSetupRequested);
    if (game.NewSetupRequested) NewGameWithSetup(game);
    else if (!game.QuitRequested) NewGame(game);
  }
  CloseGraph();
  ClosingScreen();
}

int QuorvelMain() {
  GameLoop();
  return 0;
}

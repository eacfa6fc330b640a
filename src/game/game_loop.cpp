#include "game/game_loop.h"

#include <cmath>
#include <memory>

#include "game/back.h"
#include "game/click.h"
#include "game/finished_game.h"
#include "game/kept_game.h"
#include "game/new_game.h"
#include "game/options_window.h"
#include "game/replay.h"
#include "game/turns.h"
#include "game/program.h"
#include "host/host.h"
#include "options/stored_settings.h"
#include "shell/closing_screen.h"
#include "shell/instructions.h"
#include "shell/opening_screen.h"
#include "shell/startup.h"
#include "ui/graph.h"
#include "sound/sound.h"
#include "ui/mouse.h"
#include "ui/stones.h"
#include "ui/widgets.h"

int TieLimit() { return static_cast<int>(std::floor(BoardSize * BoardSize * 0.95 / 2 + 0.5)); }

void ClickPass(GameState& game) {
  HandleClick(game);
  ++game.TurnCount;
  if (game.TurnCount > TieLimit()) game.TieCheckDue = true;
}

namespace {

// Every run starts from the game's own defaults, then the stored settings
// and what they keep.
void StartRun(GameState& game) {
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
  LoadSettings();
  host::SetToneVolume(CurrentSettings().Opt.Volume);
  host::SetMuteWhenHidden(CurrentSettings().Opt.MuteWhenHidden);
  // What the player last chose in Setup, where they asked for it.
  if (CurrentSettings().Opt.RememberSetup && CurrentSettings().HasSetup) {
    TakeChoices(game, CurrentSettings().Setup);
    // A remembered Expert is Hard while three levels are offered.
    if (!CurrentSettings().Opt.FourLevels && game.LogicLevel > 3) game.LogicLevel = 3;
  }
}

// The opening question and the first game: a replay, the kept game or a
// new one. True where a game is already under way and skips its opening.
bool FirstGame(GameState& game) {
  SetOptionsOpener(OpenOptionsWindow);
  MakeMarkerImage(game.MarkerImage);
  // A record to replay comes in place of the opening question.
  GameRecord replay;
  const bool replaying = TakeReplayAtStart(replay);
  if (!replaying) {
    OpeningScreen(game.WantInstructions);
    if (game.WantInstructions) ShowInstructions();
  }

  const bool resumed = replaying || ResumeKeptGame(game);
  if (replaying) StartReplay(game, replay);
  else if (!resumed) FullNewGame(game);
  game.NewSetupRequested = false;
  return resumed;
}

// One game, from its opening (unless resumed) to a win, a tie or a request
// to leave it.
void PlayGame(GameState& game, bool resumed) {
  if (!resumed) {
    if (game.MusicOn) StartTune();
    PlayOpening(game);
    if (game.MusicOn) ReadyTune();
    ShowTurn(game.Player1Colour);
  }
  KeepUnfinishedGame(game);
  // A five made by the opening stones is offered for Back at once.
  bool click = !game.GameWon;
  do {
    if (click) ClickPass(game);
    click = true;
    if (game.GameWon) OfferBackAfterWin(game);
    KeepUnfinishedGame(game);
  } while (!game.NewGameRequested && !game.GameWon && !game.GameTied && !game.QuitRequested &&
           !game.NewSetupRequested);
  KeepFinishedGameRecord(game);
}

void EndRun() {
  // The closing screen is text: no window over it.
  SetOptionsOpener(nullptr);
  CloseGraph();
  ClosingScreen();
}

}  // namespace

void GameLoop() {
  // Afresh for every run; on the heap, as it holds three whole boards.
  const auto state = std::make_unique<GameState>();
  GameState& game = *state;
  StartRun(game);
  bool resumed = FirstGame(game);
  while (!game.QuitRequested) {
    PlayGame(game, resumed);
    resumed = false;
    if (game.NewSetupRequested) NewGameWithSetup(game);
    else if (!game.QuitRequested) NewGame(game);
  }
  EndRun();
}

int QuorvelMain() {
  GameLoop();
  return 0;
}

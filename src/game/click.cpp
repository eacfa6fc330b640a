#include "game/click.h"

#include "game/back.h"
#include "game/history.h"
#include "game/replay.h"
#include "game/options_window.h"
#include "ui/confirm_dialog.h"
#include "game/turns.h"
#include "host/host.h"
#include "position/board.h"
#include "host/store.h"
#include "options/stored_settings.h"
#include "shell/instructions.h"
#include "ui/mouse.h"
#include "ui/page_window.h"
#include "ui/stones.h"
#include "ui/widgets.h"

namespace {

enum class Command { Quit, New, Back, Setup, Help, Demo, Instr, About };

struct HitRectangle {
  Command What;
  int Button;  // index into CommandButtons
  Zone Area;
};

// Tested in this order; bounds inclusive.
const HitRectangle HitRectangles[8] = {
    {Command::Quit, 0, {485, 130, 559, 180}},  {Command::New, 4, {565, 130, 639, 180}},
    {Command::Back, 1, {485, 184, 560, 233}},  {Command::Setup, 5, {565, 184, 640, 233}},
    {Command::Help, 2, {485, 247, 560, 286}},  {Command::Demo, 6, {565, 247, 640, 286}},
    {Command::Instr, 3, {485, 300, 560, 349}}, {Command::About, 7, {565, 300, 640, 349}},
};

void Confirm(bool& answer, const char* question) { ConfirmDialog(60, 200, 1, answer, question); }

// The pages come over the game in four saved strips.
void OverSavedStrips(void (*show)()) {
  SavedStrips saved;
  SaveStrips(saved);
  show();
  RestoreStrips(saved);
}

// Shift and Back is Forward, where there is a history to go forward in.
void BackOrForward(GameState& game, bool forward) {
  if (game.Replaying) {
    if (forward) StepForward(game);
    else StepBack(game);
    ShowReplayTurn(game);
  } else if (forward && CurrentSettings().Opt.BackToStart) {
    HistoryForward(game);
  } else {
    TakeBack(game);
  }
}

enum class Ended { Click, Forward, Record };

// The click wait, which a Forward request (Ctrl+Y) and a record given to
// replay (a file dropped on the page) also end. Neither costs the scripted
// clock anything, so the wait runs as a plain click wait without them.
Ended WaitForClickOrRequest(int& x, int& y, const GameState& game, std::string& text, std::string& name) {
  ShowMouse();
  BeginPlayerWait();
  Ended ended = Ended::Click;
  while (!PollPress(x, y, true)) {
    // Forward only where there is a history to go forward in.
    if (host::ForwardAsked() && (game.Replaying || CurrentSettings().Opt.BackToStart)) {
      ended = Ended::Forward;
      break;
    }
    if (host::RecordToReplay(text, name)) {
      ended = Ended::Record;
      break;
    }
  }
  if (ended == Ended::Click) TakePress();
  EndPlayerWait();
  HideMouse();
  return ended;
}

void Run(Command command, GameState& game) {
  switch (command) {
    case Command::Quit: Confirm(game.QuitRequested, "Exit to DOS?"); break;
    case Command::New: Confirm(game.NewGameRequested, "New Game?"); break;
    case Command::Setup: Confirm(game.NewSetupRequested, "New Game with New Setup?"); break;
    case Command::Back: BackOrForward(game, TakenPressShifted()); break;
    case Command::Help:
      if (!game.Replaying) HelpMove(game);
      break;
    case Command::Demo: DemoGame(game); break;
    case Command::Instr: OverSavedStrips(ShowInstructions); break;
    case Command::About: OverSavedStrips(ShowAbout); break;
  }
}

}  // namespace

void (*ClickWaitCheck)(const GameState& game) = nullptr;

void HandleClick(GameState& game) {
  game.NewGameRequested = false;
  const bool dot = game.LastRow != 0 && game.LastCol != 0;
  if (dot) ToggleMarker(game.LastRow, game.LastCol, game.MarkerImage);
  DrawCommandPanel(0, 0);
  if (ClickWaitCheck) ClickWaitCheck(game);
  int x, y;
  // The panel stays in its place while the computer moves: a press made
  // on it then is meant for it. Not one on the board: its owner had not
  // seen the reply.
  TakeEarlyPressesIn({480, 0, 639, 479});
  // The keys' pointer goes to the command buttons and the board's points.
  Zone buttons[8];
  for (int i = 0; i < 8; ++i) buttons[i] = HitRectangles[i].Area;
  AnswersNext(buttons, 8, CellPitch(), BoardSize);
  // Holding a command button runs it again, as a held key repeats.
  OptionsOverBoard(&game, dot);
  std::string text, name;
  const Ended ended = WaitForClickOrRequest(x, y, game, text, name);
  OptionsOverBoard(nullptr, false);
  if (dot) ToggleMarker(game.LastRow, game.LastCol, game.MarkerImage);
  if (game.HintRow != 0) ToggleMarker(game.HintRow, game.HintCol, game.MarkerImage);
  game.HintRow = game.HintCol = 0;
  if (ended == Ended::Forward) BackOrForward(game, true);
  if (ended == Ended::Record) ReplayGivenRecord(game, text, name);
  if (ended != Ended::Click) return;

  for (const HitRectangle& hit : HitRectangles) {
    const Zone& a = hit.Area;
    if (x < a.X1 || x > a.X2 || y < a.Y1 || y > a.Y2) continue;
    const CommandButton& b = CommandButtons[hit.Button];
    DrawCommandButton(b.X, b.Y, b.Caption, 15, 7);
    host::Delay(50);
    DrawCommandButton(b.X, b.Y, b.Caption, 0, 0);
    RepeatWhileHeld(a);
    Run(hit.What, game);
    return;
  }
  // A replayed game is looked at, not played.
  if (x >= 480 || game.Replaying) return;
  // The same press chooses the point.
  PassPressOn();
  BoardClick(game);
}

// quorvel-monkey [--seed N] [--events N] [--runs N] [--settings TEXT] [--trace DIR]
//
// Random input against the whole game on the scripted host. The runs follow
// one another in one process, each from a fresh game and a fresh host: each
// plays a script of N random events (default 5000) made from its seed: clicks and holds
// weighted towards the command buttons, the board, the dialogs and the
// message box, right presses, moves and waits; the script's end closes the
// window at whatever moment it falls. Runs use seeds N, N+1, ... (default
// seed 1, one run).
//
// Checked at every human stone: the press that placed it answered no box,
// message, dialog or Back offer, and it is the press the click wait took
// (no wait for a point that the command buttons cannot reach). At every
// press a wait takes while a message is up: it began after the message
// appeared. At every click-loop wait: the board array (stones and vacant
// points inside, OffBoard in the margin), the pairs-lost counters against
// the stones that vanished since the last wait, and the screen against the
// board at every point, with the last-move dot. At every poll and Delay
// (the host calls are wrapped at link time): the board size and counters
// stay in range, and the virtual clock moves on. A watchdog ends a run that
// stops polling or whose clock stands still. ASan's leak check covers the
// saved screen images.
//
// --settings TEXT puts TEXT (key = value lines, "\n" between them) in each
// run's store as its settings, so that options such as "levels = four" are
// in force; Setup's random presses then reach what they offer.
//
// --trace DIR writes each run's golden trace (script_host.h: the frame and
// the tones at every wait) to DIR/seed-N.trace.
//
// Prints one line per run: seed, events, and the games that reached a five,
// five pairs, a tie, and a Quit. Exit code 0, or 1 naming the failing seed.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "position/board.h"
#include "game/click.h"
#include "game/program.h"
#include "game/turns.h"
#include "ai/expert.h"
#include "host/host.h"
#include "host/store.h"
#include "options/stored_settings.h"
#include "host/script/script_host.h"
#include "ui/mouse.h"
#include "ui/stones.h"


namespace {

struct Stats {
  long Events = 0, Five = 0, Pairs = 0, Tie = 0, Quit = 0, Waits = 0;
  // The settings played under, one mark each: sizes 9..19; forks legal
  // and captures on, as two bits; music off and on; human, Easy, Medium,
  // Hard as the second player.
  std::string Sizes = std::string(11, '.'), Rules = "....", Music = "..", Opponent = ".....";
};

uint64_t RunSeed = 0;
Stats Run;
// The game loop's state while the game runs (it owns it; gone after).
const GameState* Game = nullptr;
bool WasWon = false, WasTied = false, QuitSeen = false;
// The last press taken before this pass's click wait, and the press that
// wait took (0 until it takes one).
uint32_t BeforeClickWait = 0, ClickWaitPress = 0;

[[noreturn]] void Fail(const char* format, ...) {
  std::fflush(stdout);
  std::fprintf(stderr, "quorvel-monkey: seed %llu, clock %llu: ", static_cast<unsigned long long>(RunSeed),
               static_cast<unsigned long long>(script::Clock()));
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fprintf(stderr, "\n");
  std::_Exit(1);
}

// ---- the checks at every poll and Delay -------------------------------

struct Seen {
  bool Valid = false;
  int Size = 0;
  int16_t TurnCount = 0;
  BoardArray Board;
  int16_t GreenLost = 0, YellowLost = 0;
  size_t Ahead = 0;  // moves taken back that Forward can play again
};
Seen Last;
unsigned Polls = 0;
void CheckBoardArray();

void Observe() {
  if (BoardSize < MinBoardSize || BoardSize > MaxBoardSize) Fail("board size %d", BoardSize);
  const int most = MaxBoardSize * MaxBoardSize / 2;
  if (GreenPairsLost < 0 || YellowPairsLost < 0 || GreenPairsLost > most || YellowPairsLost > most)
    Fail("pairs lost %d / %d", GreenPairsLost, YellowPairsLost);
  if (!Game) return;
  // Every 16th poll, for speed; not while the Setup dialog has changed the
  // size of a board not yet cleared.
  if (BoardSize == Last.Size && ++Polls % 16 == 0) CheckBoardArray();
  // A game counts once when it reaches its end; Back may take it up again.
  if (Game->GameWon && !WasWon) {
    if (Game->PairCaptures && (GreenPairsLost >= 5 || YellowPairsLost >= 5)) ++Run.Pairs;
    else ++Run.Five;
  }
  if (Game->GameTied && !WasTied) ++Run.Tie;
  WasWon = Game->GameWon;
  WasTied = Game->GameTied;
  if (Game->QuitRequested) QuitSeen = true;
}

// ---- the checks at every click-loop wait ------------------------------

uint64_t LastWaitClock = 0;

bool IsStone(char k) { return k == GreenStone || k == YellowStone; }

bool SameAsSnapshot(const BoardSnapshot& s) {
  if (s.GreenPairsLost != GreenPairsLost || s.YellowPairsLost != YellowPairsLost) return false;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c)
      if (s.Board(r, c).Kind != Board(r, c).Kind) return false;
  return true;
}

void CheckBoardArray() {
  const int n = BoardSize;
  for (int r = BoardLow; r <= BoardHigh; ++r)
    for (int c = BoardLow; c <= BoardHigh; ++c) {
      const char k = Board(r, c).Kind;
      const bool inside = r >= 1 && r <= n && c >= 1 && c <= n;
      if (inside && !IsStone(k) && k != EmptyPoint) Fail("point (%d,%d) holds kind %d", r, c, k);
      if (!inside && k != OffBoard) Fail("margin cell (%d,%d) holds kind %d", r, c, k);
    }
}

void CheckCounters(const GameState& game) {
  if (!game.PairCaptures && (GreenPairsLost != 0 || YellowPairsLost != 0))
    Fail("pairs lost %d / %d without pair captures", GreenPairsLost, YellowPairsLost);
  if (game.PairCaptures && (GreenPairsLost >= 5 || YellowPairsLost >= 5))
    Fail("game goes on at pairs lost %d / %d", GreenPairsLost, YellowPairsLost);
}

// Since the last wait of the same game: every stone that left its point
// went in a captured pair, unless Back put a saved position back.
void CheckCaptures(const GameState& game) {
  const bool sameGame = Last.Valid && game.TurnCount == Last.TurnCount + 1 && Last.Size == BoardSize;
  if (!sameGame) return;
  if (SameAsSnapshot(game.Player1Snapshot) || SameAsSnapshot(game.Player2Snapshot)) return;
  // Back to the start and Forward move through the game's own history.
  if (game.Ahead.size() != Last.Ahead) return;
  const int dGreen = GreenPairsLost - Last.GreenLost, dYellow = YellowPairsLost - Last.YellowLost;
  if (dGreen < 0 || dYellow < 0) Fail("pairs lost fell from %d / %d to %d / %d without Back", Last.GreenLost,
                                      Last.YellowLost, GreenPairsLost, YellowPairsLost);
  int goneGreen = 0, goneYellow = 0;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) {
      const char was = Last.Board(r, c).Kind, now = Board(r, c).Kind;
      if (was == now || !IsStone(was)) continue;
      (was == GreenStone ? goneGreen : goneYellow)++;
    }
  if (goneGreen > 2 * dGreen || goneYellow > 2 * dYellow)
    Fail("%d green and %d yellow stones gone, pairs lost up by %d / %d", goneGreen, goneYellow, dGreen, dYellow);
  // One pass is at most one move a side.
  int newGreen = 0, newYellow = 0;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) {
      const char was = Last.Board(r, c).Kind, now = Board(r, c).Kind;
      if (was != now && IsStone(now)) (now == GreenStone ? newGreen : newYellow)++;
    }
  if (newGreen > 1 || newYellow > 1) Fail("%d green and %d yellow stones new in one pass", newGreen, newYellow);
}

// The opening stones and at most two a pass: no more stones than moves.
void CheckStoneCount(const GameState& game) {
  int stones = 0;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) stones += IsStone(Board(r, c).Kind);
  const int opening = std::min<int>(game.Handicap, BoardSize * BoardSize / 4 - 1) + 1;
  if (stones > opening + 2 * game.TurnCount)
    Fail("%d stones after %d passes and at most %d opening stones", stones, game.TurnCount, opening);
}

// The turn box names the side to move, and the pairs-lost heading stands
// under the buttons exactly while pair captures are on.
void CheckPanel(const GameState& game) {
  const host::VideoMemory& v = host::Video();
  const char mover = game.Player1ToMove ? game.Player1Colour : game.Player2Colour;
  const int box = v.Pixel[475][484];
  if (box != (mover == GreenStone ? 2 : 14)) Fail("turn box in colour %d, %c to move", box, mover);
  int heading = 0;
  for (int y = 338; y <= 362; ++y)
    for (int x = 485; x <= 635; ++x) heading += v.Pixel[y][x] == 1;
  if (game.PairCaptures ? heading < 50 : heading > 0)
    Fail("%d pixels of the pairs-lost heading with pair captures %s", heading, game.PairCaptures ? "on" : "off");
}

// The colour at each point's pixels matches the board; the dot is XORed in
// at the last move.
void CheckScreen(const GameState& game) {
  const host::VideoMemory& v = host::Video();
  if (!v.GraphicsMode) Fail("click loop waits in text mode");
  const int p = CellPitch();
  const bool dot = game.LastRow != 0 && game.LastCol != 0;
  if (game.LastRow < 0 || game.LastRow > BoardSize || game.LastCol < 0 || game.LastCol > BoardSize)
    Fail("last move (%d,%d) off the board", game.LastRow, game.LastCol);
  if (dot && !IsStone(Board(game.LastRow, game.LastCol).Kind))
    Fail("last-move dot at vacant point (%d,%d)", game.LastRow, game.LastCol);
  // Marks and numbers cover the stone's middle: its colour is then read
  // above them, and the dot is not looked for.
  const bool marked = CurrentSettings().Opt.StoneMarks || CurrentSettings().Opt.MoveNumbers;
  const int above = 3 * StoneRadius() / 4;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) {
      const char k = Board(r, c).Kind;
      const int x = c * p, y = r * p;
      // Inside the stone (centre x-1, y-1, radius >= 11), clear of the dot.
      const int body = marked ? v.Pixel[y - 1 - above][x - 1] : v.Pixel[y - 6][x - 6];
      const int centre = v.Pixel[y][x];
      const bool here = dot && r == game.LastRow && c == game.LastCol;
      if (IsStone(k)) {
        const int colour = k == GreenStone ? 2 : 14;
        if (body != colour) Fail("point (%d,%d) holds %c but shows colour %d", r, c, k, body);
        if (!marked && (here ? centre == colour : centre != colour))
          Fail("point (%d,%d): centre colour %d, dot %s", r, c, centre, here ? "expected" : "not expected");
      } else if (body == 2 || body == 14 || centre == 2 || centre == 14) {
        Fail("vacant point (%d,%d) shows stone colour %d / %d", r, c, body, centre);
      }
    }
  CheckPanel(game);
}

void AtClickWait(const GameState& game) {
  Game = &game;
  BeforeClickWait = TakenPress();
  ClickWaitPress = 0;
  ++Run.Waits;
  const int topLevel = CurrentSettings().Opt.FourLevels ? 4 : 3;
  if (game.LogicLevel < 1 || game.LogicLevel > topLevel) Fail("logic level %d", game.LogicLevel);
  Run.Sizes[(BoardSize - MinBoardSize) % 11] = 'x';
  Run.Rules[game.ForksLegal * 2 + game.PairCaptures] = 'x';
  Run.Music[game.MusicOn] = 'x';
  Run.Opponent[game.VsComputer ? game.LogicLevel : 0] = 'x';
  const uint64_t now = script::Clock();
  if (Last.Valid && now <= LastWaitClock) Fail("virtual clock stands at %llu", static_cast<unsigned long long>(now));
  LastWaitClock = now;
  Observe();
  CheckBoardArray();
  CheckCounters(game);
  CheckCaptures(game);
  CheckStoneCount(game);
  CheckScreen(game);
  Last.Valid = true;
  Last.Size = BoardSize;
  Last.TurnCount = game.TurnCount;
  Last.Board = Board;
  Last.GreenLost = GreenPairsLost;
  Last.YellowLost = YellowPairsLost;
  Last.Ahead = game.Ahead.size();
}

// ---- the random script --------------------------------------------------

struct Rect {
  int X1, Y1, X2, Y2;
};

// Command buttons, then the dialogs' zones.
const Rect Commands[] = {{485, 130, 559, 180}, {565, 130, 639, 180}, {485, 184, 560, 233}, {565, 184, 639, 233},
                         {485, 247, 560, 286}, {565, 247, 639, 286}, {485, 300, 560, 349}, {565, 300, 639, 349}};
const Rect YesNo[] = {{110, 250, 170, 290}, {315, 250, 365, 290}};
const Rect Opening[] = {{190, 370, 250, 410}, {395, 370, 445, 410}};
const Rect Pages[] = {{100, 430, 175, 475}, {290, 430, 365, 475}, {480, 430, 560, 475}};
const Rect SetupBoxes[] = {{175, 210, 295, 240}, {175, 260, 295, 290}, {175, 310, 295, 340}, {175, 360, 295, 390},
                           {460, 210, 580, 240}, {460, 260, 580, 290}, {460, 310, 580, 340}, {460, 360, 580, 390},
                           {290, 430, 365, 475}};
const Rect MessageBox = {480, 246, 639, 440};
const Rect Board480 = {0, 0, 479, 479};
const Rect Screen = {0, 0, 639, 479};

struct Generator {
  std::mt19937_64 Rng;
  explicit Generator(uint64_t seed) : Rng(seed * 0x9E3779B97F4A7C15ull + 1) {}
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Rng); }
  template <size_t N>
  const Rect& Pick(const Rect (&rects)[N]) {
    return rects[Uniform(0, N - 1)];
  }

  void Place(const Rect& r, int& x, int& y) {
    x = Uniform(r.X1, r.X2);
    y = Uniform(r.Y1, r.Y2);
  }

  // Each run leans its own way: the zones' weights are drawn per seed.
  int Weights[8] = {};
  void DrawWeights() {
    const int base[8] = {24, 26, 10, 15, 5, 7, 7, 6};
    for (int i = 0; i < 8; ++i) Weights[i] = Uniform(0, 2) == 0 ? base[i] : Uniform(0, 3 * base[i]);
    Weights[1] = std::max(Weights[1], 1);
  }

  void Target(int& x, int& y) {
    int total = 0;
    for (int w : Weights) total += w;
    int w = Uniform(0, total - 1), zone = 0;
    while (w >= Weights[zone]) w -= Weights[zone++];
    switch (zone) {
      // Quit less often than the rest, so that runs last.
      case 0: Place(Commands[Uniform(0, 30) == 0 ? 0 : Uniform(1, 7)], x, y); break;
      case 1: Place(Board480, x, y); break;
      case 2: Place(Pick(YesNo), x, y); break;
      case 3: Place(Pick(SetupBoxes), x, y); break;
      case 4: Place(Pick(Pages), x, y); break;
      case 5: Place(Pick(Opening), x, y); break;
      case 6: Place(MessageBox, x, y); break;
      default: Place(Screen, x, y); break;
    }
  }

  uint64_t ShortWait() { return Uniform(0, 3) == 0 ? Uniform(1, 3000) : Uniform(1, 200); }

  script::Script Make(long events) {
    script::Script s;
    DrawWeights();
    bool key = false;
    for (long i = 0; i < events; ++i) {
      script::Command c;
      const int w = Uniform(0, 99);
      if (w < 55) {
        c.What = script::Op::Click;
        Target(c.X, c.Y);
      } else if (w < 68) {
        c.What = script::Op::Hold;
        Target(c.X, c.Y);
        c.Ms = Uniform(0, 4) == 0 ? Uniform(200, 4000) : Uniform(0, 200);  // 0: a tap
      } else if (w < 76) {
        c.What = script::Op::Right;
        c.Ms = Uniform(1, 500);
      } else if (w < 82) {
        c.What = script::Op::Move;
        Target(c.X, c.Y);
      } else if (w < 99 || key) {
        c.What = script::Op::Wait;
        c.Ms = Uniform(0, 9) == 0 ? Uniform(1000, 60000) : ShortWait();
      } else {
        c.What = script::Op::Key;  // stays waiting from now on
        key = true;
      }
      s.push_back(c);
      // Mostly a gap after a press, so that the next reads as its own.
      if ((c.What == script::Op::Click || c.What == script::Op::Hold) && Uniform(0, 9) < 8 && i + 1 < events) {
        script::Command gap;
        gap.What = script::Op::Wait;
        gap.Ms = ShortWait();
        s.push_back(gap);
        ++i;
      }
    }
    return s;
  }
};

// ---- one run, in its own process ---------------------------------------

constexpr auto HangTime = std::chrono::seconds(20);
constexpr auto RunCap = std::chrono::seconds(600);

// Counts the runs, for the watchdog.
std::atomic<uint64_t> RunNumber{0};

void Watchdog() {
  uint64_t activity = script::Activity(), clock = script::Clock(), run = RunNumber;
  auto start = std::chrono::steady_clock::now();
  auto since = start;
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto now = std::chrono::steady_clock::now();
    const uint64_t a = script::Activity(), c = script::Clock();
    if (RunNumber != run) {
      run = RunNumber;
      start = since = now;
      activity = a;
      clock = c;
    } else if (a != activity && c != clock) {
      activity = a;
      clock = c;
      since = now;
    } else if (now - since >= HangTime) {
      Fail("hang: %s for %lld s of real time", a == activity ? "no poll or Delay" : "the clock stands still",
           static_cast<long long>(HangTime.count()));
    }
    if (now - start >= RunCap) Fail("run still going after %lld s of real time", static_cast<long long>(RunCap.count()));
  }
}

void AtEveryWait();
void AtHumanStone();

std::string TraceDir;
std::string SettingsText;

void ForgetRun();

int OneRun(uint64_t seed, long events) {
  ForgetRun();
  ForgetPresses();
  RunSeed = seed;
  ++RunNumber;
  Generator gen(seed);
  const script::Script s = gen.Make(events);
  script::Reset(seed % 100000);
  if (!SettingsText.empty()) {
    std::string why;
    if (!host::WriteStored("settings", SettingsText, why)) Fail("the settings could not be stored: %s", why.c_str());
  }
  script::Load(s);
  script::SetEnding(script::Ending::Throw);
  ClickWaitCheck = AtClickWait;
  HumanStoneCheck = AtHumanStone;
  script::SetObserver(AtEveryWait);
  script::TraceWaits(!TraceDir.empty());
  bool quit = false;
  try {
    QuorvelMain();
    quit = true;
  } catch (const script::ScriptEnded&) {
  }
  Game = nullptr;
  if (quit && !QuitSeen) Fail("the game returned without a Quit");
  if (quit) ++Run.Quit;
  std::string error;
  if (!TraceDir.empty() && !script::WriteWaitTrace(TraceDir + "/seed-" + std::to_string(seed) + ".trace", error))
    Fail("trace not written: %s", error.c_str());
  // The events that started before the run ended.
  const uint64_t end = script::Clock();
  uint64_t t = seed % 100000;
  for (const script::Command& c : s) {
    if (t > end) break;
    ++Run.Events;
    t += c.What == script::Op::Click ? 30 : (c.What == script::Op::Move || c.What == script::Op::Key) ? 0 : c.Ms;
  }
  std::printf("seed %llu: events %ld, waits %ld, five %ld, five pairs %ld, tie %ld, quit %ld, sizes %s, forks/captures "
              "%s, music %s, opponent %s\n",
              static_cast<unsigned long long>(seed), Run.Events, Run.Waits, Run.Five, Run.Pairs, Run.Tie, Run.Quit,
              Run.Sizes.c_str(), Run.Rules.c_str(), Run.Music.c_str(), Run.Opponent.c_str());
  std::fflush(stdout);
  return 0;
}

bool Number(const char* text, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return *text && !*end && value >= 0;
}

}  // namespace

namespace {
// After every button poll and Delay of the host.
// The presses that answered a box, a message, a dialog or the Back offer.
std::set<uint32_t> Spent;

// A message's red words are in the message box. They were drawn after the
// last look that did not see them: a press begun before that look began
// before the message.
bool MessageUp = false;
uint64_t MessageAbsentAt = 0, LastLook = 0;
unsigned MessageVersion = ~0u;
uint32_t LastTaken = 0;
uint64_t LastWaitAt = 0;

bool MessageOnScreen() {
  const host::VideoMemory& v = host::Video();
  if (!v.GraphicsMode) return false;
  int red = 0;
  for (int y = 258; y <= 335; ++y)
    for (int x = 483; x <= 636; ++x) red += v.Pixel[y][x] == 4;
  return red > 30;
}

void CheckAnswers(uint64_t now) {
  // Taken at the poll before, when the screen was as last seen.
  if (TakenPress() != LastTaken) {
    LastTaken = TakenPress();
    if (ClickWaitPress == 0 && LastTaken != BeforeClickWait) ClickWaitPress = LastTaken;
    if (MessageUp && static_cast<int32_t>(TakenPressBeganMs() - static_cast<uint32_t>(MessageAbsentAt)) < 0)
      Fail("press %u, begun at %u, answered a message not yet shown at %llu", LastTaken, TakenPressBeganMs(),
           static_cast<unsigned long long>(MessageAbsentAt));
  }
  if (host::Video().Version != MessageVersion) {
    MessageVersion = host::Video().Version;
    const bool up = MessageOnScreen();
    if (up && !MessageUp) MessageAbsentAt = LastLook;
    MessageUp = up;
  }
  LastLook = now;
}

void AtEveryWait() {
  const uint64_t now = script::Clock();
  if (now < LastWaitAt) Fail("the clock went back from %llu", static_cast<unsigned long long>(LastWaitAt));
  LastWaitAt = now;
  if (SpentPress() != 0) Spent.insert(SpentPress());
  CheckAnswers(now);
  Observe();
}

void AtHumanStone() {
  if (SpentPress() != 0) Spent.insert(SpentPress());
  if (Spent.count(TakenPress()))
    Fail("press %u answered a box, a message or a dialog and then placed a stone", TakenPress());
  if (TakenPress() != ClickWaitPress)
    Fail("press %u placed a stone, but the click wait took press %u: the board waited with deaf buttons",
         TakenPress(), ClickWaitPress);
}
// Each run from the state a fresh process would have.
void ForgetRun() {
  Run = Stats{};
  Game = nullptr;
  WasWon = WasTied = QuitSeen = false;
  BeforeClickWait = ClickWaitPress = 0;
  Last = Seen{};
  Polls = 0;
  LastWaitClock = 0;
  Spent.clear();
  MessageUp = false;
  MessageAbsentAt = LastLook = 0;
  MessageVersion = ~0u;
  LastTaken = 0;
  LastWaitAt = 0;
}

// A crash names its seed; the sanitizers' report comes before.
void OnCrash(int signal) {
  char text[80];
  const int n = std::snprintf(text, sizeof text, "quorvel-monkey: FAILED seed %llu (signal %d)\n",
                              static_cast<unsigned long long>(RunSeed), signal);
  if (n > 0) (void)!write(STDERR_FILENO, text, static_cast<size_t>(n));
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

int main(int argc, char** argv) {
  long seed = 1, events = 5000, runs = 1;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--trace") && i + 1 < argc) {
      TraceDir = argv[++i];
      continue;
    }
    if (!std::strcmp(argv[i], "--settings") && i + 1 < argc) {
      for (const char* c = argv[++i]; *c; ++c) {
        if (c[0] == '\\' && c[1] == 'n') {
          SettingsText += '\n';
          ++c;
        } else {
          SettingsText += *c;
        }
      }
      if (!SettingsText.empty()) SettingsText += '\n';
      continue;
    }
    long* target = !std::strcmp(argv[i], "--seed")     ? &seed
                   : !std::strcmp(argv[i], "--events") ? &events
                   : !std::strcmp(argv[i], "--runs")   ? &runs
                                                       : nullptr;
    if (!target || i + 1 == argc || !Number(argv[i + 1], *target)) {
      std::fprintf(stderr, "usage: quorvel-monkey [--seed N] [--events N] [--runs N] [--settings TEXT] [--trace DIR]\n");
      return 2;
    }
    ++i;
  }
  // Expert's moves keep to their node budget alone: the milliseconds that
  // stop a slow machine's search would make a run depend on the machine's
  // speed, and a failing seed would not replay as it failed.
  ExpertLimits.Millis = std::numeric_limits<int>::max();
  for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(signal, OnCrash);
  std::thread(Watchdog).detach();
  for (long k = 0; k < runs; ++k) {
    if (OneRun(static_cast<uint64_t>(seed + k), events) != 0) {
      std::fprintf(stderr, "quorvel-monkey: FAILED seed %llu\n", static_cast<unsigned long long>(seed + k));
      return 1;
    }
  }
  return 0;
}

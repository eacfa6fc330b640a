// The clicks that decide what a pass of the click loop does, played
// in-process on the scripted host: hit rectangles, the rounding of a board
// click, held buttons, the count that starts the tie check, Demo, the
// opening and the last-move dot after Back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "position/board.h"
#include "game/game_loop.h"
#include "game/back.h"
#include "game/new_game.h"
#include "game/turns.h"
#include "rules/tie.h"
#include "host/script/script_host.h"
#include "tests/test_support.h"
#include "ui/board_draw.h"
#include "ui/layout.h"
#include "ui/mouse.h"
#include "ui/stones.h"
#include "ui/widgets.h"

namespace {

std::string Xy(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

// A click, and `gap` ms from its start to the next. The pointer gets there
// first, as a hand would bring it: the waits read the place a poll before
// the buttons.
std::string Click(int x, int y, int gap = 500) {
  return "move " + Xy(x, y) + "\nwait 5\nclick " + Xy(x, y) + "\nwait " + std::to_string(gap - 35) + "\n";
}
std::string ClickPoint(int row, int col, int gap = 500) { return Click(col * 36, row * 36, gap); }

constexpr int EmptyPanelX = 600, EmptyPanelY = 420;
const std::string BackClick = Click(520, 205), YesClick = Click(140, 270);
// Ends a win announcement that a random position may bring; read by
// nothing otherwise.
const std::string Dismiss = Click(EmptyPanelX, EmptyPanelY);

int Count(char kind) {
  int n = 0;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) n += Board(r, c).Kind == kind;
  return n;
}

// What stands on each point of the playing area.
std::vector<char> Kinds() {
  std::vector<char> kinds;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) kinds.push_back(Board(r, c).Kind);
  return kinds;
}

// Every point taken, as GreenInFilling gives it.
void Fill() {
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) Board(r, c).Kind = GreenInFilling(r, c) ? GreenStone : YellowStone;
}

// The turn box shows `code`: drawing it again changes nothing.
bool TurnBoxShows(char code) {
  const auto before = Area(480, 443, 639, 479);
  ShowTurn(code);
  return Area(480, 443, 639, 479) == before;
}

class GameClicks : public ::testing::Test {
 protected:
  GameState game;

  void SetUp() override {
    script::Reset();
    StartTestGraphics();
    MakeMarkerImage(game.MarkerImage);
  }

  // A new game on the screen with these settings, before its opening.
  void NewGameWith(bool vsComputer, int16_t handicap = 0, char player2 = YellowStone, int16_t size = 12) {
    Play("");  // no input: an announcement that waits for a click throws
    BoardSize = size;
    BeepsOn = true;
    game.VsComputer = vsComputer;
    game.Handicap = handicap;
    game.Player2Colour = player2;
    game.Player1Colour = player2 == GreenStone ? YellowStone : GreenStone;
    game.LogicLevel = 1;
    game.QuitRequested = game.NewSetupRequested = false;
    FullNewGame(game);
  }

  // The same, its opening played, Player 1 to move.
  void Start(bool vsComputer, int16_t handicap = 0, char player2 = YellowStone, int16_t size = 12) {
    NewGameWith(vsComputer, handicap, player2, size);
    PlayOpening(game);
    ShowTurn(game.Player1Colour);
  }

  // The input from now on, then 10 s for the program to finish; a wait
  // past that throws ScriptEnded. The pointer starts afresh: a release
  // the last input had not yet given would otherwise never come.
  static void Play(const std::string& text) {
    script::Reset(script::Clock());
    std::string error;
    ASSERT_TRUE(script::LoadText(text + "wait 10000\n", error)) << error;
    script::SetEnding(script::Ending::Throw);
  }

  void Passes(int n) {
    for (int k = 0; k < n; ++k) ClickPass(game);
  }
};

// Which command a click ran, told by what it left behind in a two-human
// game with one Green stone at (3,3) and Yellow to move.
enum class Did { Nothing, Quit, New, Back, Setup, Help };

const char* Name(Did d) {
  const char* names[] = {"nothing", "Quit", "New", "Back", "Setup", "Help"};
  return names[static_cast<int>(d)];
}

TEST_F(GameClicks, HitRectanglesDecideTheCommand) {
  const struct {
    int X, Y;
    Did Expected;
  } cases[] = {
      {559, 150, Did::Quit},    {560, 150, Did::Nothing}, {562, 150, Did::Nothing}, {560, 200, Did::Back},
      {485, 130, Did::Quit},    {484, 150, Did::Nothing}, {559, 180, Did::Quit},    {559, 181, Did::Nothing},
      {485, 129, Did::Nothing}, {560, 184, Did::Back},    {560, 233, Did::Back},    {560, 234, Did::Nothing},
      {560, 247, Did::Help},    {485, 286, Did::Help},    {560, 287, Did::Nothing}, {565, 130, Did::New},
      {564, 150, Did::Nothing}, {639, 180, Did::New},     {565, 184, Did::Setup},   {639, 233, Did::Setup},
      {564, 200, Did::Nothing}, {600, 420, Did::Nothing}, {480, 200, Did::Nothing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Xy(c.X, c.Y));
    Start(false);
    // A dialog the click opens is answered Yes; otherwise the Yes click
    // is never read.
    Play(ClickPoint(3, 3) + Click(c.X, c.Y) + YesClick);
    ClickPass(game);
    ASSERT_EQ(Board(3, 3).Kind, GreenStone);
    const auto before = Area();
    ASSERT_NO_THROW(ClickPass(game));

    Did did = Did::Nothing;
    if (game.QuitRequested) did = Did::Quit;
    else if (game.NewGameRequested) did = Did::New;
    else if (game.NewSetupRequested) did = Did::Setup;
    else if (Board(3, 3).Kind == EmptyPoint) did = Did::Back;
    else if (Count(YellowStone) == 1) did = Did::Help;
    EXPECT_STREQ(Name(did), Name(c.Expected));
    if (c.Expected == Did::Nothing) {
      EXPECT_EQ(Area(), before);
      EXPECT_EQ(Count(GreenStone) + Count(YellowStone), 1);
    }
    EXPECT_EQ(game.TurnCount, 2);
  }
}

// x and y each round to the nearest line, halves going up; a point off
// the grid is no move: the pass ends, nothing changed, and the panel
// answers the next press.
TEST_F(GameClicks, BoardClickRoundsHalfAPitchUp) {
  const struct {
    int X, Y, Row, Col;  // Row 0: no point
  } cases[] = {
      {18, 108, 3, 1},  {17, 108, 0, 0},   {53, 108, 3, 1},  {54, 108, 3, 2},  {449, 108, 3, 12},
      {450, 108, 0, 0}, {108, 18, 1, 3},   {108, 17, 0, 0},  {108, 449, 12, 3}, {108, 450, 0, 0},
      {470, 470, 0, 0}, {0, 0, 0, 0},      {449, 449, 12, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Xy(c.X, c.Y));
    Start(false);
    const bool missed = c.Row == 0;
    Play(Click(c.X, c.Y) + Click(520, 155) + YesClick);
    ASSERT_NO_THROW(ClickPass(game));
    EXPECT_EQ(Count(GreenStone), missed ? 0 : 1);
    EXPECT_EQ(game.LastRow, c.Row);
    EXPECT_EQ(game.LastCol, c.Col);
    if (missed) {
      EXPECT_TRUE(game.Player1ToMove);
    }
    ASSERT_NO_THROW(ClickPass(game));
    EXPECT_TRUE(game.QuitRequested) << "Quit answered the next press";
  }
}

std::vector<char> Kinds(const BoardArray& board) {
  std::vector<char> kinds;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) kinds.push_back(board(r, c).Kind);
  return kinds;
}

// A press that chooses no vacant point (an occupied one, one off the grid)
// and a refused fork end the attempt: the position, both snapshots and the
// last-move dot stay, the pass is counted, and Back still takes back the
// last move and its reply.
TEST_F(GameClicks, AMissedPointEndsTheAttempt) {
  const struct {
    const char* What;
    int Row, Col;  // where the press goes; 0: on the computer's reply
  } cases[] = {{"an occupied point", 0, 0}, {"off the grid", 13, 13}, {"a refused fork", 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Start(true);
    game.ForksLegal = false;
    Play(ClickPoint(10, 10, 2000));
    ClickPass(game);
    ASSERT_EQ(Count(GreenStone), 1);
    ASSERT_EQ(Count(YellowStone), 1);
    // A fork's arms at (2,3), (2,4) and (3,2), (4,2), corner (2,2).
    for (const auto& [r, col] : {std::pair{2, 3}, std::pair{2, 4}, std::pair{3, 2}, std::pair{4, 2}}) {
      ASSERT_EQ(Board(r, col).Kind, EmptyPoint);
      Board(r, col).Kind = GreenStone;
      DrawStone(r, col, 2);
    }
    const int row = c.Row ? c.Row : game.LastRow, col = c.Col ? c.Col : game.LastCol;
    const auto kinds = Kinds();
    const auto snapshot1 = Kinds(game.Player1Snapshot.Board), snapshot2 = Kinds(game.Player2Snapshot.Board);
    const int16_t lastRow = game.LastRow, lastCol = game.LastCol;
    // The fork's message is ended by the second click, after its beep.
    Play(ClickPoint(row, col, 1000) + Click(EmptyPanelX, EmptyPanelY, 1000));
    ASSERT_NO_THROW(ClickPass(game));
    EXPECT_EQ(Kinds(), kinds);
    EXPECT_EQ(Kinds(game.Player1Snapshot.Board), snapshot1);
    EXPECT_EQ(Kinds(game.Player2Snapshot.Board), snapshot2);
    EXPECT_EQ(game.LastRow, lastRow);
    EXPECT_EQ(game.LastCol, lastCol);
    EXPECT_FALSE(game.MoveIllegal);
    EXPECT_FALSE(game.GameTied);
    EXPECT_EQ(game.TurnCount, 2);
    Play(BackClick);
    ASSERT_NO_THROW(ClickPass(game));
    EXPECT_EQ(Board(10, 10).Kind, EmptyPoint) << "Back took the last move back";
    EXPECT_EQ(Count(YellowStone), 0) << "and its reply";
  }
}

// The waits read the button's state, not a fresh press.
// Help held for a second runs at 5, 405 (the repeat delay) and at the end
// of that move, due again by then.
TEST_F(GameClicks, HeldButtonRepeatsItsCommandAfterTheDelay) {
  Start(false);
  Play("move 520 260\nwait 5\nhold 520 260 1000\nwait 2000\n");  // Help
  for (int k = 1; k <= 3; ++k) {
    ClickPass(game);
    EXPECT_EQ(game.TurnCount, k);
    EXPECT_EQ(Count(GreenStone) + Count(YellowStone), k);
  }
  EXPECT_EQ(Count(GreenStone), 2);
  EXPECT_FALSE(game.Player1ToMove);
  EXPECT_TRUE(TurnBoxShows(YellowStone));
  // Released: the next pass waits until the input runs out.
  EXPECT_THROW(ClickPass(game), script::ScriptEnded);
  EXPECT_EQ(Count(GreenStone) + Count(YellowStone), 3);
}

TEST_F(GameClicks, ButtonHeldIntoTheQuestionDoesNotAnswerIt) {
  Start(false);
  Play("move 600 155\nwait 5\nhold 600 155 400\nwait 100\n" + Click(340, 270));  // New, then No
  ClickPass(game);
  EXPECT_FALSE(game.NewGameRequested);
  EXPECT_GT(script::Clock(), 505u) << "answered only after the hold";
}

// Every pass counts, whatever it did; once the count passes the limit the
// tie check is due, and Back does not take that back.
TEST_F(GameClicks, ClicksOnTheEmptyPanelTurnOnTheTieCheck) {
  const struct {
    int16_t Size;
    int Limit;
  } cases[] = {{12, 68}, {10, 48}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Size);
    Start(true, 0, YellowStone, c.Size);
    EXPECT_EQ(TieLimit(), c.Limit);
    std::string text;
    for (int k = 0; k <= c.Limit; ++k) text += "click " + Xy(EmptyPanelX, EmptyPanelY) + "\nwait 20\n";
    Play("move " + Xy(EmptyPanelX, EmptyPanelY) + "\nwait 5\n" + text + BackClick);
    for (int k = 1; k <= c.Limit + 1; ++k) {
      ClickPass(game);
      ASSERT_EQ(game.TieCheckDue, k > c.Limit) << k;
    }
    EXPECT_EQ(game.TurnCount, c.Limit + 1);
    EXPECT_EQ(Count(GreenStone) + Count(YellowStone), 0);
    ClickPass(game);
    EXPECT_EQ(game.TurnCount, c.Limit + 2);
    EXPECT_TRUE(game.TieCheckDue);
  }
}

// A demonstration game at each logic level, from the same clock and so
// the same random draws: the final boards agree, so every level played
// Easy; the level is back afterwards and a new game is asked for.
TEST_F(GameClicks, DemoPlaysEasyWhateverTheLevel) {
  std::vector<std::vector<char>> finals;
  for (int16_t level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    script::Reset();
    StartTestGraphics();
    Start(true);
    game.LogicLevel = level;
    // A click a second while the demonstration runs: the first after its
    // announcement appeared ends it.
    std::string clicks;
    for (int k = 0; k < 200; ++k) clicks += Click(300, 300, 1000);
    Play(Click(600, 260) + clicks);
    ClickPass(game);
    EXPECT_EQ(game.LogicLevel, level);
    EXPECT_TRUE(game.NewGameRequested);
    EXPECT_TRUE(game.GameWon || game.GameTied);
    finals.push_back(Kinds());
  }
  EXPECT_EQ(finals[1], finals[0]);
  EXPECT_EQ(finals[2], finals[0]);
}

// Player 2's stones before Player 1's first move: the handicap, plus the
// first move when the computer plays Green.
TEST_F(GameClicks, OpeningPlacesPlayerTwosStones) {
  const struct {
    bool Vs;
    char Player2;
    int16_t Handicap;
    int Stones;
  } cases[] = {
      {true, YellowStone, 0, 0}, {true, GreenStone, 0, 1}, {true, YellowStone, 3, 3},
      {true, GreenStone, 3, 4},  {false, YellowStone, 2, 2}, {false, GreenStone, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Vs ? "computer " : "human ") + c.Player2 + " handicap " + std::to_string(c.Handicap));
    NewGameWith(c.Vs, c.Handicap, c.Player2);
    PlayOpening(game);
    const char player1 = game.Player1Colour;
    EXPECT_EQ(Count(c.Player2), c.Stones);
    EXPECT_EQ(Count(player1), 0);
    EXPECT_TRUE(game.Player1ToMove);
    EXPECT_FALSE(game.HandicapPhase);
    if (c.Stones > 0) {
      EXPECT_EQ(Board(game.LastRow, game.LastCol).Kind, c.Player2);
    }
    EXPECT_TRUE(TurnBoxShows(c.Handicap > 0 ? 'H' : ' ')) << "Handicap Move, or the blank box of a new game";
    ShowTurn(player1);

    if (!c.Vs) continue;
    // Player 1's first stone is in Player 1's colour and the computer
    // replies in its own.
    int row = 1, col = 1;
    while (Board(row, col).Kind != EmptyPoint) col == 12 ? (++row, col = 1) : ++col;
    Play(ClickPoint(row, col) + Dismiss);
    ClickPass(game);
    EXPECT_EQ(Board(row, col).Kind, player1);
    EXPECT_EQ(Count(player1), 1);
    EXPECT_EQ(Count(c.Player2), c.Stones + 1);
    EXPECT_TRUE(TurnBoxShows(player1));
  }
}

// A handicap drawn on 19 x 19 is larger than a 9 x 9 board can take: the
// opening is cut short and Player 1 can move.
TEST_F(GameClicks, OversizedHandicapDoesNotHangTheOpening) {
  for (char player2 : {YellowStone, GreenStone}) {
    SCOPED_TRACE(player2);
    Start(true, 89, player2, 9);
    const int extra = player2 == GreenStone ? 1 : 0;
    EXPECT_LT(OpeningStoneLimit(), 81);
    // Random stones may make five, which ends the opening early.
    if (game.GameWon) {
      EXPECT_LE(Count(player2), OpeningStoneLimit() + extra);
    } else {
      EXPECT_EQ(Count(player2), OpeningStoneLimit() + extra);
    }
    EXPECT_TRUE(game.Player1ToMove);
    int row = 1, col = 1;
    while (Board(row, col).Kind != EmptyPoint) col == 9 ? (++row, col = 1) : ++col;
    Play(Click(col * 48, row * 48, 3000) + Dismiss);
    const int before = Count(player2);
    ASSERT_NO_THROW(ClickPass(game));
    EXPECT_EQ(Board(row, col).Kind, game.Player1Colour);
    EXPECT_EQ(Count(player2), before + 1) << "the reply";
  }
}

void Put(int row, int col, char kind) {
  Board(row, col).Kind = kind;
  DrawStone(row, col, kind == GreenStone ? 2 : 14);
}

// A pair taken counts against the victim's colour, whichever player took
// it: Green at (5,5), the victims at (5,6) and (5,7), the capture at (5,8).
TEST_F(GameClicks, CapturesCountAgainstTheVictimsColour) {
  const struct {
    char Player2;
    bool ByPlayer2;
  } cases[] = {{YellowStone, false}, {GreenStone, false}, {GreenStone, true}};
  for (const auto& c : cases) {
    Start(false, 0, c.Player2);
    const char captor = c.ByPlayer2 ? game.Player2Colour : game.Player1Colour;
    const char victim = captor == GreenStone ? YellowStone : GreenStone;
    SCOPED_TRACE(std::string("captor ") + captor);
    Put(5, 5, captor);
    Put(5, 6, victim);
    Put(5, 7, victim);
    Play((c.ByPlayer2 ? ClickPoint(10, 10) : "") + ClickPoint(5, 8, 2000));
    Passes(c.ByPlayer2 ? 2 : 1);
    EXPECT_EQ(Board(5, 6).Kind, EmptyPoint);
    EXPECT_EQ(Board(5, 7).Kind, EmptyPoint);
    EXPECT_EQ(victim == GreenStone ? GreenPairsLost : YellowPairsLost, 1);
    EXPECT_EQ(victim == GreenStone ? YellowPairsLost : GreenPairsLost, 0);
    // The pair of discs in the victim's row of the display.
    EXPECT_EQ(PixelAt(520, victim == GreenStone ? 388 : 418), victim == GreenStone ? 2 : 14);
  }
}

// A move that makes five wins at once: the pair it would take stays.
TEST_F(GameClicks, FiveInARowEndsTheTurnBeforeCaptures) {
  Start(false);
  for (int c = 1; c <= 4; ++c) Put(3, c, GreenStone);
  Put(4, 5, YellowStone);
  Put(5, 5, YellowStone);
  Put(6, 5, GreenStone);
  Play(ClickPoint(3, 5, 2000) + Dismiss);
  ClickPass(game);
  EXPECT_TRUE(game.GameWon);
  EXPECT_EQ(Board(4, 5).Kind, YellowStone);
  EXPECT_EQ(Board(5, 5).Kind, YellowStone);
  EXPECT_EQ(YellowPairsLost, 0);
}

// After Back, the next wait shows the last-move dot on no vacant point.
TEST_F(GameClicks, BackLeavesNoDotOnAVacantPoint) {
  const struct {
    const char* What;
    bool Vs;
    int16_t Handicap;
    std::vector<std::pair<int, int>> Clicks;  // points; (0, 0) for Help
  } cases[] = {
      {"two humans, a stone each", false, 0, {{3, 3}, {4, 4}}},
      {"a stone and the reply", true, 0, {{6, 6}}},
      {"Help and the reply", true, 0, {{0, 0}}},
      {"the opening", true, 2, {}},
      {"a capture", false, 0, {{5, 5}, {5, 6}, {1, 1}, {5, 7}, {5, 8}}},
  };
  const std::string png = TestPath("clicks_back_dot.png");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Start(c.Vs, c.Handicap);
    // Room for captures and replies between the clicks.
    std::string text;
    for (const auto& [row, col] : c.Clicks) text += row == 0 ? Click(520, 260, 2000) : ClickPoint(row, col, 2000);
    std::remove(png.c_str());
    // Back, then Back again with the shot taken while it waits.
    Play(text + Click(520, 205, 2000) + "shot " + png + "\n" + BackClick);
    Passes(static_cast<int>(c.Clicks.size()));
    const std::vector<char> before = Kinds();
    ClickPass(game);  // Back
    EXPECT_NE(Kinds(), before) << "Back took something back";
    if (game.LastRow != 0 || game.LastCol != 0) {
      EXPECT_NE(Board(game.LastRow, game.LastCol).Kind, EmptyPoint);
    }

    const std::vector<char> once = Kinds();
    ClickPass(game);
    EXPECT_EQ(Kinds(), once) << "a second Back changes nothing";
    Shot waiting;
    ASSERT_TRUE(ReadShot(png, waiting));
    const std::vector<uint32_t> after = script::Picture();
    for (int r = 1; r <= BoardSize; ++r)
      for (int col = 1; col <= BoardSize; ++col) {
        if (Board(r, col).Kind != EmptyPoint) continue;
        for (int y = r * 36 - 3; y <= r * 36 + 3; ++y)
          for (int x = col * 36 - 3; x <= col * 36 + 3; ++x)
            ASSERT_EQ(waiting.At(x, y), after[y * 640 + x]) << "dot on (" << r << "," << col << ")";
      }
  }
}

// A side with no point left that the move check would accept: the
// computer's turn, and Help, end the game as a tie instead of searching
// for ever.
TEST_F(GameClicks, NoAcceptablePointLeftEndsTheGameAsATie) {
  for (bool help : {false, true}) {
    SCOPED_TRACE(help ? "Help" : "the computer's turn");
    Start(true, 0, YellowStone, 9);
    for (int r = 1; r <= 9; ++r)
      for (int c = 1; c <= 9; ++c) Board(r, c).Kind = (r + c) % 2 ? GreenStone : YellowStone;
    DrawBoard();
    const auto kinds = Kinds();
    Play("wait 1000\n" + Click(EmptyPanelX, EmptyPanelY));  // ends the tie announcement, once it is up
    if (help) HelpMove(game);
    else ComputerTurn(game);
    EXPECT_TRUE(game.GameTied);
    EXPECT_FALSE(game.GameWon);
    EXPECT_FALSE(game.MoveIllegal);
    EXPECT_EQ(Kinds(), kinds);
    EXPECT_GT(::Count(485, 338, 635, 362, 1), 50) << "the pairs-lost heading back after the message";
    // The tie's beep sounded: 650 Hz then 500 Hz.
    const auto tones = script::Tones();
    ASSERT_EQ(tones.size(), 2u);
    EXPECT_EQ(tones[0].Hz, 650);
    EXPECT_EQ(tones[1].Hz, 500);
  }
}

// A board that fills before the tie check is due: the human side has no
// point left either, and the game is a tie at once instead of a board
// click that waits for ever.
TEST_F(GameClicks, AFullBoardIsATieForTheHumanSideToo) {
  Start(true);
  game.ForksLegal = true;
  game.PairCaptures = false;
  Fill();  // no five anywhere
  ASSERT_TRUE(GreenInFilling(1, 1));
  ASSERT_FALSE(GreenInFilling(12, 11));
  Board(1, 1).Kind = Board(12, 11).Kind = EmptyPoint;  // one for each side
  DrawBoard();
  Play(ClickPoint(1, 1, 1500) + Click(EmptyPanelX, EmptyPanelY));  // the stone, then the tie's message
  ClickPass(game);
  EXPECT_FALSE(game.TieCheckDue);
  EXPECT_EQ(Count(EmptyPoint), 0) << "the computer took the last point";
  EXPECT_TRUE(game.GameTied);
  EXPECT_FALSE(game.GameWon);
}

// A full board but for one vacant point that would be an illegal fork for
// the human, the tie check not yet due: a tie, whichever way the human is
// asked for a point, instead of a board that refuses every click.
TEST_F(GameClicks, OnlyAForkPointLeftIsATieForTheHuman) {
  const struct {
    const char* What;
    std::string Input;
  } paths[] = {
      // The fork's message, then the tie's, each ended once it is up.
      {"a press on it", ClickPoint(6, 6, 1000) + Click(EmptyPanelX, EmptyPanelY, 1000) +
                            Click(EmptyPanelX, EmptyPanelY)},
      {"Help", Click(520, 260, 1000) + Click(EmptyPanelX, EmptyPanelY)},
      {"the move before it", "wait 1000\n" + Click(EmptyPanelX, EmptyPanelY)},
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(path.What);
    Start(true);
    game.ForksLegal = false;
    game.PairCaptures = false;
    // Runs of at most three; the corner (6,6) with arms E and S, closed
    // behind it and at both tips by Yellow.
    Fill();
    for (const auto& [r, c] : {std::pair{6, 7}, std::pair{6, 8}, std::pair{7, 6}, std::pair{8, 6}})
      Board(r, c).Kind = GreenStone;
    for (const auto& [r, c] : {std::pair{6, 9}, std::pair{9, 6}, std::pair{6, 5}, std::pair{5, 6}})
      Board(r, c).Kind = YellowStone;
    Board(6, 6).Kind = EmptyPoint;
    DrawBoard();
    ASSERT_FALSE(AnyAcceptablePoint(GreenStone, YellowStone, false));
    ASSERT_TRUE(AnyAcceptablePoint(YellowStone, GreenStone, false));
    const auto kinds = Kinds();
    Play(path.Input);
    if (std::string(path.What) == "the move before it") {
      game.LastRow = game.LastCol = 1;
      ASSERT_NO_THROW(AfterPlayer2Move(game));
    } else {
      ASSERT_NO_THROW(ClickPass(game));
    }
    EXPECT_TRUE(game.GameTied);
    EXPECT_FALSE(game.GameWon);
    EXPECT_FALSE(game.TieCheckDue);
    EXPECT_EQ(Kinds(), kinds);
  }
}

// Presses every 50 ms, in two places by turns so that none is the second
// click of a double click, from `from` ms on for `ms` ms.
std::string PressesEvery50(int from, int ms) {
  std::string text = "wait " + std::to_string(from) + "\n";
  for (int t = 0; t < ms; t += 50)
    text += t / 50 % 2 ? "tap 300 300\nwait 50\n" : "tap 100 420\nwait 50\n";
  return text;
}

// A "Wins!" message that comes at the end of a move (the computer's reply,
// a Help move, Demo's last move) is answered only by a press begun after it
// appeared, though presses rain on the board all the while; the Back offer
// after it likewise.
TEST_F(GameClicks, AWinIsAnsweredOnlyByAPressMadeAfterIt) {
  for (const char* path : {"the computer's reply", "Help", "Demo"}) {
    SCOPED_TRACE(path);
    Start(true);
    game.LogicLevel = 3;
    game.PairCaptures = false;
    const std::string what = path;
    // Four in row 3, open at both ends, for the side that is to win.
    const char four = what == "Help" ? GreenStone : YellowStone;
    for (int c = 4; c <= 7; ++c) {
      Board(3, c).Kind = four;
      DrawStone(3, c, four == GreenStone ? 2 : 14);
    }
    if (what == "Demo") {
      Play(Click(600, 260) + PressesEvery50(0, 200000));
    } else if (what == "Help") {
      Play(Click(520, 260, 100) + PressesEvery50(0, 4000));
    } else {
      Play(ClickPoint(10, 10) + PressesEvery50(0, 4000));
    }
    ASSERT_NO_THROW(ClickPass(game));
    ASSERT_TRUE(game.GameWon || game.GameTied);
    EXPECT_GE(TakenPressBeganMs(), LastShownMs()) << "the press that ended the message began after it";
    if (what == "Demo") continue;  // a new game follows, no Back offer
    const uint32_t answered = TakenPress();
    ASSERT_NO_THROW(OfferBackAfterWin(game));
    EXPECT_GT(TakenPress(), answered);
    EXPECT_GE(TakenPressBeganMs(), LastShownMs()) << "and the Back offer's press began after the offer";
  }
}

}  // namespace

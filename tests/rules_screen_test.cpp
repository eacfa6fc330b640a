// What the rules show and sound on the scripted host: the fork lines and
// their removal, the win, fork and tie messages, the flashing of captured
// stones, and the beeps in the tone record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "position/board.h"
#include "host/host.h"
#include "host/script/script_host.h"
#include "rules/captures.h"
#include "rules/fork.h"
#include "rules/move_check.h"
#include "rules/tie.h"
#include "sound/sound.h"
#include "tests/rules_support.h"
#include "tests/test_support.h"
#include "ui/board_draw.h"
#include "ui/graph.h"
#include "ui/layout.h"
#include "ui/mouse.h"
#include "ui/stones.h"
#include "ui/widgets.h"

namespace {

// The script clock starts here in each test, and a test's times are counted from it. A test lays a
// position, draws the screen, loads a script of waits, shots and clicks, then calls a rule that
// runs through that script by itself. Afterwards the live screen, the shots, the clock and the
// tone record are compared with drawings and sounds made afresh.
constexpr uint64_t T0 = 1000;

using Frame = std::vector<uint8_t>;

// Palette indices as the screen holds them. A kind other than Green's gives Yellow's 14, an empty
// point too, so pass only stones.
int StoneColour(char kind) { return kind == GreenStone ? 2 : 14; }

// Gives -1 for a colour outside the 16. GrabShot's cast turns that into 255, which equals no
// palette index, so a stray colour in a shot fails a comparison instead of passing for a real one.
int PaletteIndex(uint32_t rgb) {
  for (int i = 0; i < 16; ++i)
    if (host::VgaPalette[i] == rgb) return i;
  return -1;
}

// Both corners are included and pixels run row by row, so the result can be compared directly with
// Area over the same corners.
Frame GrabShot(const Shot& shot, int x1, int y1, int x2, int y2) {
  Frame f;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) f.push_back(static_cast<uint8_t>(PaletteIndex(shot.At(x, y))));
  return f;
}

int Count(const Frame& f, int colour) {
  int n = 0;
  for (uint8_t c : f) n += c == colour;
  return n;
}

// Reads the live screen at the very point where fork lines cross a stone: a green stone gives 2
// here until a line is drawn over it, then the line's colour.
int CentreColour(int row, int col) {
  int x, y;
  PointToPixel(row, col, x, y);
  return PixelAt(x, y);
}

// Inside a stone, clear of the intersection's grid lines.
int StonePixel(int row, int col) {
  int x, y;
  PointToPixel(row, col, x, y);
  return PixelAt(x - 5, y - 5);
}

// The same offset as StonePixel but read from a shot, for states that are gone from the live
// screen by the time the rule returns.
int ShotStonePixel(const Shot& shot, int row, int col) {
  int x, y;
  PointToPixel(row, col, x, y);
  return PaletteIndex(shot.At(x - 5, y - 5));
}

// The message box below the divider, inside its frame.
constexpr int MsgX1 = 483, MsgY1 = 249, MsgX2 = 639, MsgY2 = 437;

// The message box as the announcement should show it, drawn here.
Frame ExpectedMessage(const std::string& first, const std::string& second) {
  // This draws on the live screen, so the message that was in the box is lost; grab it first if it
  // is still to be compared.
  ClearMessageBox(7);
  ShowMessage(first, second, 3);
  return Area(MsgX1, MsgY1, MsgX2, MsgY2);
}

// PairsLostShown and the two counters are read as the panel is drawn, so a test sets them before
// this call, not after.
void DrawGameScreen() {
  DrawLogo();
  DrawBoard();
  DrawPanel();
  ClearMessageBox(7);
  DrawCommandPanel(7, 0);
  if (PairsLostShown) ShowPairsLost();
}

// One line per tone: "start hz duration".
std::string Show(const std::vector<script::Tone>& tones) {
  // The start time is part of each line, so two records are equal only when the tones also begin
  // at the same moments.
  std::string text;
  for (const script::Tone& t : tones)
    text += std::to_string(t.Start) + ' ' + std::to_string(t.Hz) + ' ' + std::to_string(t.Duration) + '\n';
  return text;
}

// The tones a sound makes when started at `at` with nothing pressed.
std::string ToneRecord(void (*sound)(), uint64_t at) {
  // The reset drops the tones recorded so far and moves the clock. A test therefore copies its own
  // record with Show before it asks for an expected one.
  script::Reset(at);
  MouseReset();
  sound();
  return Show(script::Tones());
}

class RulesScreen : public ::testing::Test {
 protected:
  // Tests with several cases call this again for each case, while TearDown runs once at the end. A
  // global that a case changes must therefore be put back here too, or it leaks into the next
  // case.
  void SetUp() override {
    StartTestGraphics();
    script::Reset(T0);
    MouseReset();
    Searching = false;
    BeepsOn = true;
    GreenPairsLost = YellowPairsLost = 0;
    PairsLostShown = true;
  }
  // Leaves the shared globals at the same defaults as SetUp, with the clock at 0, for tests
  // outside this fixture that run in the same process.
  void TearDown() override {
    host::ToneOff();
    MouseReset();
    script::Reset(0);
    Searching = false;
    BeepsOn = true;
    GreenPairsLost = YellowPairsLost = 0;
    PairsLostShown = true;
  }

  // The timeline from now; past its end a wait would throw.
  static void Script(const std::string& text) {
    std::string error;
    // The long wait is joined straight onto the text, so the text must end with a newline.
    ASSERT_TRUE(script::LoadText(text + "wait 100000\n", error)) << error;
    // Code that waits for a click the script never makes then ends in an exception, which
    // ASSERT_NO_THROW reports, rather than waiting on.
    script::SetEnding(script::Ending::Throw);
  }

  static Shot ReadBack(const std::string& file) {
    // Shots stay pending until taken, so this has to come before the file is read.
    script::TakePendingShots();
    Shot shot;
    EXPECT_TRUE(ReadShot(TestPath(file), shot)) << file;
    // A failed read is reported by the EXPECT but does not stop the test, so a black picture
    // stands in to give later At calls pixels to read.
    if (shot.Rgb.empty()) shot.Rgb.assign(640 * 480, 0);
    return shot;
  }
};

TEST_F(RulesScreen, ForkLinesRedUntilTheClickThenGreyAndRepaired) {
  // The repair puts the pairs-lost display back, its heading too while
  // no pair is lost, and leaves it out with pair captures off.
  const struct {
    bool Beeps, Shown;
    int16_t GreenLost, YellowLost;
  } runs[] = {{true, true, 0, 0}, {false, true, 1, 2}, {false, false, 0, 0}};
  for (const auto& run : runs) {
    const bool beeps = run.Beeps;
    SCOPED_TRACE(std::string(beeps ? "beeps on" : "beeps off") + (run.Shown ? "" : ", no pairs display"));
    SetUp();
    BeepsOn = beeps;
    PairsLostShown = run.Shown;
    GreenPairsLost = run.GreenLost;
    YellowPairsLost = run.YellowLost;
    // Shape 18 at corner (3,3): arms E and NW, the NW far end off the board.
    const Move move = Lay(12, {"#", ".#", "..##*"});
    // The move's stone is lifted for one drawing, so that `before` is the board without it. It is
    // then put back and drawn, since CheckMove expects the move already on the board.
    Board(move.Row, move.Col).Kind = EmptyPoint;
    DrawGameScreen();
    const Frame before = Area();
    Board(move.Row, move.Col).Kind = move.Colour;
    DrawStone(move.Row, move.Col, 2);
    const int points[5][2] = {{1, 1}, {2, 2}, {3, 3}, {3, 4}, {3, 5}};
    // Grey board between the diagonal's stones, and beside the grid line
    // between (3,3) and (3,4).
    const int gaps[2][2] = {{54, 54}, {126, 107}};
    // Both gaps have to start grey, or finding them red in the shot and grey after the click would
    // prove nothing about the lines.
    for (const auto& g : gaps) ASSERT_EQ(PixelAt(g[0], g[1]), 7);

    const std::string a = beeps ? "rules_fork_a1.png" : "rules_fork_a0.png";
    const std::string b = beeps ? "rules_fork_b1.png" : "rules_fork_b0.png";
    // Shot a falls at 100, inside the short beep of 200, and shot b at 300, after it. The click
    // comes at 100 + 200 + 300 = 600, and the wait for it ends 31 later, hence the 631 below.
    Script("wait 100\nshot " + TestPath(a) + "\nwait 200\nshot " + TestPath(b) + "\nwait 300\nclick 300 300\n");
    bool won = false, illegal = false, tied = false;
    ASSERT_NO_THROW(CheckMove(won, illegal, tied, move.Row, move.Col, move.Colour, YellowStone, false));
    EXPECT_TRUE(illegal);
    EXPECT_FALSE(won);
    EXPECT_EQ(Board(move.Row, move.Col).Kind, EmptyPoint);
    EXPECT_EQ(script::Clock(), T0 + 631) << "returns at the first poll that sees the click's button up";
    // Copied now because ToneRecord, used for the expected beep at the end, starts the record
    // over.
    const std::string tones = Show(script::Tones());

    // While waiting: red from each tip to the corner.
    const Shot shotA = ReadBack(a), shotB = ReadBack(b);
    for (const auto& p : points) {
      int x, y;
      PointToPixel(p[0], p[1], x, y);
      EXPECT_EQ(PaletteIndex(shotA.At(x, y)), 4) << p[0] << "," << p[1];
    }
    for (const auto& g : gaps) EXPECT_EQ(PaletteIndex(shotA.At(g[0], g[1])), 4);
    const Frame messageA = GrabShot(shotA, MsgX1, MsgY1, MsgX2, MsgY2);
    if (beeps) {
      // With beeps on the message is drawn only after the beep, so shot a finds an empty box;
      // without beeps it is already up at that time.
      EXPECT_EQ(Count(messageA, 7), static_cast<int>(messageA.size())) << "the box is cleared, then the beep";
    } else {
      EXPECT_TRUE(messageA == ExpectedMessage("Illegal", "Fork"));
    }
    const Frame messageB = GrabShot(shotB, MsgX1, MsgY1, MsgX2, MsgY2);

    // After the click: the lines drawn over in grey, the message left up.
    for (const auto& p : points) EXPECT_EQ(CentreColour(p[0], p[1]), 7) << p[0] << "," << p[1];
    for (const auto& g : gaps) EXPECT_EQ(PixelAt(g[0], g[1]), 7);
    // Grabbed before RedrawNeighbourhood, which takes the message away along with the rest of the
    // fork's traces.
    const Frame shown = Area(MsgX1, MsgY1, MsgX2, MsgY2);

    RedrawNeighbourhood(move.Row, move.Col);
    EXPECT_TRUE(Area() == before) << "the board and panel as before the move";

    const Frame message = ExpectedMessage("Illegal", "Fork");
    // Guards the two comparisons that follow: if nothing were drawn for the expected message,
    // blank boxes would match each other.
    EXPECT_GT(Count(message, 4), 200);
    EXPECT_TRUE(messageB == message);
    EXPECT_TRUE(shown == message);
    EXPECT_EQ(tones, beeps ? ToneRecord(ShortBeep, T0) : "");
  }
}

// The fork shown is the first found: corners in row-major order, then the
// shapes in table order at that corner.
TEST_F(RulesScreen, FirstForkFoundIsTheOneShown) {
  struct Case {
    const char* What;
    Rows Position;
  };
  // '#' and '*' mark the fork that must be shown, '*' being the move, and 'X' marks green stones
  // outside it. In the first case both (5,5) and (7,5) are corners. The upper one wins, so the two
  // stones right of (7,5) stay green.
  const Case cases[] = {
      {"two corners, the upper one first", {"", "", "", "", "....###", "....*", "....#XX"}},
      {"three arms: N with E before E with S", {"", "", "....#", "....#", "....*##", "....X", "....X"}},
      {"an earlier corner holding the move", {"", "", "..X.#", "...##", "..#X*"}},
      {"corner (3,3), arms E and NW", {"*", ".#", "..###"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SetUp();
    const Move move = Lay(12, c.Position);
    DrawGameScreen();
    Script("wait 1000\nclick 300 300\n");  // after the beep, once the message is up
    bool won = false, illegal = false, tied = false;
    ASSERT_NO_THROW(CheckMove(won, illegal, tied, move.Row, move.Col, move.Colour, YellowStone, false));
    ASSERT_TRUE(illegal);
    for (int r = 1; r <= static_cast<int>(c.Position.size()); ++r)
      for (int col = 1; col <= static_cast<int>(c.Position[r - 1].size()); ++col) {
        const char ch = c.Position[r - 1][col - 1];
        if (ch == '.') continue;
        // The shown fork's centres have been drawn over in red and then in grey, so they read 7. A
        // stone no line crossed still reads 2.
        EXPECT_EQ(CentreColour(r, col), ch == 'X' ? 2 : 7) << r << "," << col;
      }
  }
}

// At one corner with three or four open arms, the shape shown is the first
// of them in this order.
TEST_F(RulesScreen, ShapesAtOneCornerTriedInTheirOrder) {
  // Clockwise from north; the values index `step` and are also the bit numbers in `arms`.
  enum { N, NE, E, SE, S, SW, W, NW };
  const int step[8][2] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};
  // Of the 28 pairs of directions the four opposite ones are left out, as those make a straight
  // line and not a corner. Index 17, {E, NW}, is shape 18, the one used in the fork lines test
  // above.
  const int order[24][2] = {{NW, N}, {W, N},   {N, SW},  {N, NE},  {N, E},   {N, SE},  {NE, E},  {NE, SE},
                            {NE, S}, {NW, NE}, {W, NE},  {E, SE},  {E, S},   {E, SW},  {S, SW},  {S, SE},
                            {W, SE}, {E, NW},  {S, NW},  {S, W},   {W, NW},  {SW, NW}, {SW, SE}, {W, SW}};
  const int R = 6, C = 6;
  int tried = 0;
  for (unsigned arms = 0; arms < 256; ++arms) {
    const int count = __builtin_popcount(arms);
    // With two arms there is at most one pair to find, so the order shows only from three arms up.
    if (count < 3 || count > 4) continue;
    int first = -1;
    for (int k = 0; k < 24 && first < 0; ++k)
      if ((arms >> order[k][0] & 1) && (arms >> order[k][1] & 1)) first = k;
    ASSERT_GE(first, 0) << "three arms always hold a pair that is not opposite";
    SCOPED_TRACE("arms " + std::to_string(arms) + ", shape " + std::to_string(first + 1));
    SetUp();
    Lay(12, {});
    Board(R, C).Kind = GreenStone;
    // Two stones on each arm make three in line with the corner. From (6,6) they reach rows and
    // columns 4 to 8, well inside the board.
    for (int d = 0; d < 8; ++d)
      if (arms >> d & 1)
        for (int k = 1; k <= 2; ++k) Board(R + k * step[d][0], C + k * step[d][1]).Kind = GreenStone;
    DrawBoard();
    Script("wait 1000\nclick 300 300\n");  // after the beep, once the message is up
    bool illegal = false;
    ASSERT_NO_THROW(TestFork(illegal, R, C, Board(R, C).Number, GreenStone));
    ASSERT_TRUE(illegal);
    EXPECT_EQ(CentreColour(R, C), 7);
    for (int d = 0; d < 8; ++d) {
      if (!(arms >> d & 1)) continue;
      // Only the two arms of the first matching pair may have been drawn over; the others must
      // keep their green centres.
      const bool shown = d == order[first][0] || d == order[first][1];
      for (int k = 1; k <= 2; ++k)
        EXPECT_EQ(CentreColour(R + k * step[d][0], C + k * step[d][1]), shown ? 7 : 2) << "arm " << d;
    }
    ++tried;
  }
  // The ways to pick three arms of eight, 56, and four of eight, 70. The count shows that the
  // filter above skipped none of them.
  EXPECT_EQ(tried, 56 + 70);
}

TEST_F(RulesScreen, NothingShownWhileSearchingOrWithForksLegal) {
  for (bool forksLegal : {false, true}) {
    SCOPED_TRACE(forksLegal ? "forks legal" : "searching");
    SetUp();
    const Move move = Lay(12, {"", "", "", "", "....XXX", "....X", "....x"});
    DrawGameScreen();
    const Frame before = Area();
    Script("wait 1\n");
    Searching = !forksLegal;
    bool won = false, illegal = false, tied = false;
    ASSERT_NO_THROW(CheckMove(won, illegal, tied, move.Row, move.Col, move.Colour, YellowStone, forksLegal));
    // While searching the fork is still reported as illegal; only its lines, message, beep and
    // wait for a click are left out.
    EXPECT_EQ(illegal, !forksLegal);
    EXPECT_TRUE(Area() == before);
    // An unmoved clock shows that the call never waited, neither for a sound nor for a click.
    EXPECT_EQ(script::Clock(), T0);
    EXPECT_TRUE(script::Tones().empty());
  }
}

enum SoundKind { Silent, Beeps, Tune };

// Runs the sound itself on a fresh record from the same start time, so the tests hold no list of
// tones. Silent gives an empty string, which equals the record of a run without tones.
std::string ExpectedSound(SoundKind sound, uint64_t at) {
  if (sound == Beeps) return ToneRecord(WinBeeps, at);
  if (sound == Tune) return ToneRecord(WinTune, at);
  return {};
}

TEST_F(RulesScreen, FiveAnnouncedWithItsSoundUntilTheClick) {
  struct Case {
    bool Won;
    char Colour;
    bool Music, Beeps;
    int GreenLost;
    const char* Winner;  // nullptr: nothing shown, no click awaited
    SoundKind Sound;
    bool Shown = true;  // the pairs-lost display is part of the panel
  };
  // Music takes the tune even with beeps on. The last two cases without a winner cover a win not
  // made and a win flag with no stone's colour; both must return at once.
  const Case cases[] = {
      {true, GreenStone, false, true, 0, "Green", Beeps},   {true, YellowStone, true, true, 0, "Yellow", Tune},
      {true, GreenStone, false, false, 0, "Green", Silent}, {true, YellowStone, false, true, 2, "Yellow", Beeps},
      {false, GreenStone, true, true, 0, nullptr, Silent},  {true, ' ', true, true, 0, nullptr, Silent},
      {true, GreenStone, false, true, 0, "Green", Beeps, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Winner ? c.Winner : "none") + (c.Music ? " music" : c.Beeps ? " beeps" : " quiet"));
    SetUp();
    BeepsOn = c.Beeps;
    PairsLostShown = c.Shown;
    GreenPairsLost = static_cast<int16_t>(c.GreenLost);
    Lay(12, {});
    DrawGameScreen();
    const Frame before = Area();
    // The click at 10000 is late enough that the return time, 10031, is the same whichever sound
    // plays.
    Script("wait 9990\nshot " + TestPath("rules_win.png") + "\nwait 10\nclick 300 300\n");
    ASSERT_NO_THROW(AnnounceWin(c.Won, c.Colour, c.Music));
    const std::string tones = Show(script::Tones());
    EXPECT_EQ(script::Clock(), c.Winner ? T0 + 10031 : T0) << "once the click's button is up";
    EXPECT_FALSE(script::PointerShown());
    EXPECT_TRUE(Area() == before) << "message box cleared, panel and pairs back";
    if (c.Winner) {
      const Shot shot = ReadBack("rules_win.png");
      EXPECT_TRUE(GrabShot(shot, MsgX1, MsgY1, MsgX2, MsgY2) == ExpectedMessage(c.Winner, "Wins!"));
    }
    EXPECT_EQ(tones, ExpectedSound(c.Sound, T0));
  }
}

TEST_F(RulesScreen, FivePairsLostEndTheGame) {
  struct Case {
    int GreenLost, YellowLost;
    bool Music, Beeps;
    const char* Winner;  // nullptr: nothing happens
    SoundKind Sound;
  };
  // The side that lost the pairs loses the game: five lost by Yellow make Green the winner. Six
  // must count as well as five, and four on each side must do nothing.
  const Case cases[] = {
      {0, 5, false, true, "Green", Beeps}, {5, 3, true, true, "Yellow", Tune}, {2, 6, false, false, "Green", Silent},
      {4, 4, true, true, nullptr, Silent}, {0, 1, false, true, nullptr, Silent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.GreenLost) + " green, " + std::to_string(c.YellowLost) + " yellow lost");
    SetUp();
    BeepsOn = c.Beeps;
    GreenPairsLost = static_cast<int16_t>(c.GreenLost);
    YellowPairsLost = static_cast<int16_t>(c.YellowLost);
    Lay(12, {});
    DrawGameScreen();
    // The board is kept apart from the whole screen because after a win the panel does not come
    // back exactly as it was, while the board must.
    const Frame before = Area(), board = Area(0, 0, 478, 479);
    Script("wait 9990\nshot " + TestPath("rules_pairs.png") + "\nwait 10\nclick 300 300\n");
    bool won = false;
    ASSERT_NO_THROW(CheckPairsWin(won, c.Music));
    const std::string tones = Show(script::Tones());
    EXPECT_EQ(won, c.Winner != nullptr);
    EXPECT_EQ(script::Clock(), c.Winner ? T0 + 10031 : T0) << "once the click's button is up";
    // Taken before the expected panel is drawn below, which overwrites the live one.
    const Frame after = Area();
    EXPECT_TRUE(Area(0, 0, 478, 479) == board);
    if (!c.Winner) {
      EXPECT_TRUE(after == before);
    } else {
      // The pairs go back before the panel, whose buttons then get thin
      // outlines.
      ClearMessageBox(7);
      ShowPairsLost();
      DrawCommandPanel(7, 0);
      EXPECT_TRUE(after == Area());
      const Shot shot = ReadBack("rules_pairs.png");
      EXPECT_TRUE(GrabShot(shot, MsgX1, MsgY1, MsgX2, MsgY2) == ExpectedMessage(c.Winner, "Wins"));
    }
    EXPECT_EQ(tones, ExpectedSound(c.Sound, T0));
  }
}

// Yellow at 4 loses two pairs to one stone: the counter jumps past five.
TEST_F(RulesScreen, DoubleCaptureFromFourWins) {
  BeepsOn = false;
  YellowPairsLost = 4;
  // Green's move at (5,5) closes a pair to the right and a pair below it, each held at its far end
  // by a green stone.
  const Move move = Lay(12, {"", "", "", "", "....xOOX", "....O", "....O", "....X"});
  DrawGameScreen();
  Script("wait 5000\nclick 300 300\n");
  int16_t taken = 0;
  bool won = false;
  CapturePairs(move.Colour, YellowStone, move.Row, move.Col, taken, true);
  ASSERT_EQ(taken, 2);
  // CapturePairs only reports how many pairs were taken; adding them to the loser's counter is
  // left to its caller. Here 4 + 2 = 6, which CheckPairsWin then reads.
  YellowPairsLost = static_cast<int16_t>(YellowPairsLost + taken);
  ShowPairsLost();
  ASSERT_NO_THROW(CheckPairsWin(won, false));
  EXPECT_TRUE(won);
  EXPECT_EQ(script::Clock(), T0 + 5031);
}

TEST_F(RulesScreen, CapturedStonesFlashThenVanishWithTheirBeeps) {
  for (char captor : {GreenStone, YellowStone})
    for (bool beeps : {true, false}) {
      SCOPED_TRACE(std::string(captor == GreenStone ? "Green" : "Yellow") + (beeps ? " beeps" : " quiet"));
      SetUp();
      BeepsOn = beeps;
      const char victim = captor == GreenStone ? YellowStone : GreenStone;
      const Move move = Lay(12, {"", "", "", "", captor == GreenStone ? "....XOOx" : "....OXXo"});
      DrawGameScreen();
      const int16_t r = move.Row;
      // The far victim (5,6) goes first, then (5,7).
      const uint64_t beep = beeps ? 200 : 0, second = 375 + beep;
      // Counted from the start: the first stone's dark phase, the middle of its beep, the second
      // stone's dark phase. With beeps each stone takes 575, giving 10, 475 and 585; without them
      // 375, giving 10, 375 and 385.
      const uint64_t times[3] = {10, 375 + beep / 2, second + 10};
      std::string text;
      uint64_t at = 0;
      for (int k = 0; k < 3; ++k) {
        // Script waits add up, so each is the difference from the shot before: 10, 465 and 110
        // with beeps on.
        text += "wait " + std::to_string(times[k] - at) + "\nshot " + TestPath("rules_cap" + std::to_string(k) + ".png") + "\n";
        at = times[k];
      }
      Script(text);
      int16_t taken = 0;
      CapturePairs(captor, victim, move.Row, move.Col, taken, false);
      // Pairs are counted, not stones.
      EXPECT_EQ(taken, 1);
      EXPECT_EQ(script::Clock(), T0 + 2 * second);
      const int colour = StoneColour(victim);
      const Shot dark = ReadBack("rules_cap0.png"), lit = ReadBack("rules_cap1.png"), next = ReadBack("rules_cap2.png");
      EXPECT_EQ(ShotStonePixel(dark, r, 6), 0);
      EXPECT_EQ(ShotStonePixel(dark, r, 7), colour);
      if (beeps) {
        EXPECT_EQ(ShotStonePixel(lit, r, 6), colour) << "drawn in its colour for the beep";
      }
      // The first stone is back to bare board before the second turns black, so the two never
      // flash together.
      EXPECT_EQ(ShotStonePixel(next, r, 6), 7);
      EXPECT_EQ(ShotStonePixel(next, r, 7), 0);
      EXPECT_EQ(StonePixel(r, 6), 7);
      EXPECT_EQ(StonePixel(r, 7), 7);
      const std::string tones = Show(script::Tones());
      // Each beep follows its stone's 375 of darkness, so they start at T0 + 375 and T0 + 950.
      const std::string want = beeps ? ToneRecord(ShortBeep, T0 + 375) + ToneRecord(ShortBeep, T0 + second + 375) : "";
      EXPECT_EQ(tones, want);
    }
}

// Captured points look exactly like points never played, at the edges too.
TEST_F(RulesScreen, CapturedPointsRestoredToAFreshBoard) {
  const Rows cases[] = {
      {"", "", "", "", "...XOOx"},
      {"XOOx"},
      {"x", "O", "O", "X"},
      {"", "", "", "", "", "", "", "", "", "", "", "....XOOx"},
      {"", "", "", "", "", "", "", "", "...........X", "...........O", "...........O", "...........x"},
      {"...........X", "...........O", "...........O", "...........x"},
      {"", "", "", "", "", "", "", "", "........x", ".........O", "..........O", "...........X"},
  };
  for (const Rows& rows : cases) {
    SCOPED_TRACE(rows.back());
    SetUp();
    BeepsOn = false;
    const Move move = Lay(12, rows);
    // Catches a layout with no move marked in it, which would leave nothing to capture with.
    ASSERT_NE(move.Colour, 0);
    DrawGameScreen();
    int16_t taken = 0;
    CapturePairs(move.Colour, YellowStone, move.Row, move.Col, taken, false);
    EXPECT_EQ(taken, 1);
    const Frame after = Area();
    // A full redraw from the emptied board over the repaired screen: any pixel that differs is
    // something the capture left behind or rubbed out.
    DrawBoard();
    EXPECT_TRUE(Area() == after);
  }
}

// Two vacant points on a 9 x 9 board full of Yellow, each an open fork
// corner for Green.
const Rows TwoForkCorners = {
    "OOOOOOOOO", "O.XXOOOOO", "OXOOOOOOO", "OXOOOOOOO", "OOOO.XXOO", "OOOOXOOOO", "OOOOXOOOO",
};

TEST_F(RulesScreen, TieAnnouncedWithoutForkLines) {
  // The panel comes back with the pairs-lost heading, or without it when
  // pair captures are off.
  for (bool beeps : {true, false}) {
    SCOPED_TRACE(beeps ? "beeps on, pairs display" : "beeps off, no pairs display");
    SetUp();
    BeepsOn = beeps;
    PairsLostShown = beeps;
    // The rows list seven of the nine lines; the 'O' fills the rest with Yellow, leaving (2,2) and
    // (5,5) as the only vacant points.
    Lay(9, TwoForkCorners, 'O');
    DrawGameScreen();
    const Frame before = Area();
    const Frame board = Area(0, 0, 478, 479);
    Script("wait 300\nshot " + TestPath("rules_tie.png") + "\nwait 10\nclick 300 300\n");
    bool tied = false;
    ASSERT_NO_THROW(CheckTie(tied, GreenStone, false));
    EXPECT_TRUE(tied);
    const std::string tones = Show(script::Tones());
    EXPECT_EQ(script::Clock(), T0 + 341) << "once the click's button is up";
    EXPECT_FALSE(script::PointerShown());
    EXPECT_TRUE(Area() == before);
    const Shot shot = ReadBack("rules_tie.png");
    // The tie check tries Green at fork corners, so this makes sure none of those trials reached
    // the screen while the message was up.
    EXPECT_TRUE(GrabShot(shot, 0, 0, 478, 479) == board) << "no fork drawn on the board";
    EXPECT_TRUE(GrabShot(shot, MsgX1, MsgY1, MsgX2, MsgY2) == ExpectedMessage("Tie", "Game"));
    EXPECT_EQ(tones, beeps ? ToneRecord(ShortBeep, T0) : "");
  }
}

TEST_F(RulesScreen, NoTieShowsNothing) {
  Rows position = TwoForkCorners;
  // Row 5, column 8, counted from one. The arm east of (5,5) now makes four in line with the
  // corner instead of three, so Green has a legal move there and the game is not tied.
  position[4][7] = 'X';
  Lay(9, position, 'O');
  DrawGameScreen();
  const Frame before = Area();
  Script("wait 1\n");
  // Starts as true so that the check below passes only if CheckTie itself writes false.
  bool tied = true;
  ASSERT_NO_THROW(CheckTie(tied, GreenStone, false));
  EXPECT_FALSE(tied);
  EXPECT_TRUE(Area() == before);
  EXPECT_EQ(script::Clock(), T0);
  EXPECT_TRUE(script::Tones().empty());
}

}  // namespace

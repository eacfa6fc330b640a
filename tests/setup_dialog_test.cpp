// The Setup dialog, played in-process on the scripted host.
#include "ui/setup_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

#include "position/board.h"
#include "host/random.h"
#include "host/script/script_host.h"
#include "ui/board_draw.h"
#include "ui/page_window.h"
#include "tests/test_support.h"
#include "ui/graph_state.h"
#include "ui/layout.h"
#include "ui/mouse.h"
#include "ui/widgets.h"

namespace {

// The ten settings the dialog changes, by short names.
using Fields = std::map<std::string, std::string>;

// Every test starts from these settings and lays its own changes over them with With. The values
// are strings because Play parses them before the dialog and rebuilds them after it, and comparing
// two whole maps catches a change to a setting the test never mentioned.
const Fields Defaults = {{"P1", "X"},    {"P2", "O"},    {"Hcap", "0"},  {"Vs", "1"},    {"Level", "3"},
                         {"Music", "0"}, {"Forks", "0"}, {"Pairs", "1"}, {"Size", "12"}, {"Beeps", "1"}};

// "P1=O P2=X" over the fields.
Fields With(Fields f, const std::string& overrides) {
  // The overrides are split at white space, so an empty string gives the fields back unchanged.
  // "Beeps=0 Music=0" becomes two words, and each is cut at its '='.
  std::istringstream words(overrides);
  std::string word;
  while (words >> word) {
    const size_t eq = word.find('=');
    // A misspelt name is reported here, because the assignment below would quietly add it as an
    // eleventh field.
    EXPECT_TRUE(f.count(word.substr(0, eq))) << word;
    f[word.substr(0, eq)] = word.substr(eq + 1);
  }
  return f;
}

// The box at (x, y) shows `text`: drawing it again over itself changes
// nothing.
::testing::AssertionResult BoxShows(int x, int y, const std::string& text) {
  // The area takes in the face and the shadow, which ends 127 columns right of x and 37 rows below
  // y. The redraw uses a black label and a black shadow, so a box left in its pressed colours does
  // not match either. After a failure the screen holds the text that was tried.
  const auto before = Area(x, y, x + 127, y + 37);
  ValueBox(x, y, text, 0, 0);
  if (Area(x, y, x + 127, y + 37) == before) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the box at " << x << "," << y << " does not show \"" << text << "\"";
}

// The 120 ms after each click outlast the 100 ms the dialog waits after a press, so the next click
// meets a dialog that is reading the mouse again. With n = 0 the script is empty, which leaves the
// dialog as first drawn.
std::string Clicks(int x, int y, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 120\n";
  return s;
}

// The wait gives the dialog input time for the 50 ms pressed look. Without it the script could run
// out first, and Play would report the dialog as still open.
const std::string Done = "click 320 450\nwait 100\n";

class Setup : public ::testing::Test {
 protected:
  void TearDown() override { script::Reset(0); }

  // Draws the dialog with the settings `f` on the current screen and plays
  // `input` from `clock` on; gives the settings back in `f`. True when
  // Done closed the dialog before the input ran out.
  static bool Play(const std::string& input, Fields& f, uint64_t clock = 0) {
    // The order matters: the clock is set first, then the script is loaded to play from there.
    // With Ending::Throw a dialog that never closes is ended by an exception when the input runs
    // out, instead of waiting for ever.
    script::Reset(clock);
    std::string error;
    EXPECT_TRUE(script::LoadText(input, error)) << error;
    script::SetEnding(script::Ending::Throw);
    char p1 = f["P1"][0], p2 = f["P2"][0];
    int16_t handicap = static_cast<int16_t>(std::stoi(f["Hcap"]));
    int16_t level = static_cast<int16_t>(std::stoi(f["Level"]));
    bool vs = f["Vs"] == "1", music = f["Music"] == "1", forks = f["Forks"] == "1", pairs = f["Pairs"] == "1";
    // Board size and beeps are globals the dialog changes in place, while the other eight settings
    // go by reference. They have to be set before the call and read back after it.
    BoardSize = static_cast<int16_t>(std::stoi(f["Size"]));
    BeepsOn = f["Beeps"] == "1";
    bool closed = true;
    try {
      SetupDialog(p1, p2, handicap, vs, level, music, forks, pairs);
    } catch (const script::ScriptEnded&) {
      // The exception leaves the dialog midway, with the pointer possibly still on the screen.
      // Hiding it keeps it out of the pixels a test reads next.
      closed = false;
      HideMouse();
    }
    // From here on nothing the test does with the host can raise ScriptEnded.
    script::SetEnding(script::Ending::Never);
    // The fields are rebuilt on both ways out, so a test can also check the settings of a dialog
    // that did not close.
    f = {{"P1", std::string(1, p1)},    {"P2", std::string(1, p2)},       {"Hcap", std::to_string(handicap)},
         {"Vs", vs ? "1" : "0"},        {"Level", std::to_string(level)}, {"Music", music ? "1" : "0"},
         {"Forks", forks ? "1" : "0"},  {"Pairs", pairs ? "1" : "0"},     {"Size", std::to_string(BoardSize)},
         {"Beeps", BeepsOn ? "1" : "0"}};
    return closed;
  }

  // The same on a fresh black screen.
  static bool PlayFresh(const std::string& input, Fields& f, uint64_t clock = 0) {
    StartTestGraphics();
    return Play(input, f, clock);
  }
};

struct Step {
  const char* Text;       // the box after this many clicks
  const char* Overrides;  // the settings then, over the start
};

// Start is laid over Defaults to give the settings before the first click. Each step's overrides
// are laid over that start, not over the step before, so a step has to name everything that
// differs by then.
struct Cycle {
  const char* Row;
  int X, Y;        // where to click
  int BoxX, BoxY;  // the box that shows it
  const char* Start;
  std::vector<Step> Steps;  // from no click on
};

// The handicap rows stop at 9 and at 0 because one more click there draws a random number. A
// handicap above 9 shows as "?", and either half of the box brings it to 9. Level 0 is shown as
// Hard and stays 0 until a click, which makes it 1.
TEST_F(Setup, EveryRowCyclesThroughItsValuesAndTouchesNothingElse) {
  // clang-format off
  const Cycle cycles[] = {
      {"board size minus", 200, 225, 175, 210, "Size=11",
       {{"-  11  +", ""}, {"-  10  +", "Size=10"}, {"-   9  +", "Size=9"}, {"-   9  +", "Size=9"}}},
      {"board size plus", 280, 225, 175, 210, "Size=17",
       {{"-  17  +", ""}, {"-  18  +", "Size=18"}, {"-  19  +", "Size=19"}, {"-  19  +", "Size=19"}}},
      {"player 2", 235, 275, 175, 260, "", {{"Computer", ""}, {"Human", "Vs=0"}, {"Computer", "Vs=1"}}},
      {"colour", 235, 325, 175, 310, "", {{"Yellow", ""}, {"Green", "P1=O P2=X"}, {"Yellow", "P1=X P2=O"}}},
      {"sound", 235, 375, 175, 360, "",
       {{"Beeps", ""}, {"Music", "Music=1"}, {"None", "Beeps=0 Music=0"}, {"Beeps", "Beeps=1"}}},
      {"sound from none", 235, 375, 175, 360, "Beeps=0", {{"None", ""}, {"Beeps", "Beeps=1"}}},
      {"handicap plus", 550, 225, 460, 210, "Hcap=7",
       {{"-   7   +", ""}, {"-   8   +", "Hcap=8"}, {"-   9   +", "Hcap=9"}}},
      {"handicap minus", 490, 225, 460, 210, "Hcap=2",
       {{"-   2   +", ""}, {"-   1   +", "Hcap=1"}, {"-   0   +", "Hcap=0"}}},
      {"random handicap, minus", 490, 225, 460, 210, "Hcap=40",
       {{"-   ?   +", ""}, {"-   9   +", "Hcap=9"}, {"-   8   +", "Hcap=8"}}},
      {"random handicap, plus", 550, 225, 460, 210, "Hcap=10", {{"-   ?   +", ""}, {"-   9   +", "Hcap=9"}}},
      {"logic level", 520, 275, 460, 260, "",
       {{"Hard", ""}, {"Easy", "Level=1"}, {"Medium", "Level=2"}, {"Hard", "Level=3"}}},
      {"logic level out of range", 520, 275, 460, 260, "Level=0", {{"Hard", ""}, {"Easy", "Level=1"}}},
      {"forks", 520, 325, 460, 310, "", {{"Illegal", ""}, {"Legal", "Forks=1"}, {"Illegal", "Forks=0"}}},
      {"pair capture", 520, 375, 460, 360, "", {{"Yes", ""}, {"No", "Pairs=0"}, {"Yes", "Pairs=1"}}},
      // Two humans keep colour, handicap and level.
      {"colour, two humans", 235, 325, 175, 310, "Vs=0", {{"Yellow", ""}, {"Green", "P1=O P2=X"}}},
      {"handicap, two humans", 550, 225, 460, 210, "Vs=0", {{"-   0   +", ""}, {"-   1   +", "Hcap=1"}}},
      {"logic level, two humans", 520, 275, 460, 260, "Vs=0", {{"Hard", ""}, {"Easy", "Level=1"}}},
  };
  // clang-format on
  for (const Cycle& c : cycles) {
    const Fields start = With(Defaults, c.Start);
    for (size_t k = 0; k < c.Steps.size(); ++k) {
      SCOPED_TRACE(std::string(c.Row) + ", clicks: " + std::to_string(k));
      // Each step plays the whole dialog again from the start with k clicks, so a wrong step does
      // not spoil the ones after it. Step 0 clicks only Done and checks the first drawing.
      Fields f = start;
      ASSERT_TRUE(PlayFresh(Clicks(c.X, c.Y, static_cast<int>(k)) + Done, f));
      EXPECT_EQ(f, With(start, c.Steps[k].Overrides));
      // The boxes stay on the screen after Done, so the last text can still be compared here.
      EXPECT_TRUE(BoxShows(c.BoxX, c.BoxY, c.Steps[k].Text));
    }
  }
}

// Size 12 and handicap 5 lie in the middle of their ranges, so minus and plus each have one
// definite result and no random draw comes in. Column 235 is the last of the minus half, giving
// 11, and column 236 the first of the plus half, giving 13.
TEST_F(Setup, ZoneBoundsAreInclusiveAndSplitAt235And520) {
  struct Case {
    int X, Y;
    const char* Overrides;  // after one click from size 12, handicap 5
  // clang-format off
  } cases[] = {
      {235, 225, "Size=11"},   {236, 225, "Size=13"},   {175, 210, "Size=11"}, {295, 240, "Size=13"},
      {174, 225, ""},          {296, 225, ""},          {235, 209, ""},        {235, 241, ""},
      {520, 225, "Hcap=4"},    {521, 225, "Hcap=6"},    {460, 210, "Hcap=4"},  {580, 240, "Hcap=6"},
      {459, 225, ""},          {581, 225, ""},          {520, 209, ""},        {520, 241, ""},
      {175, 260, "Vs=0"},      {295, 290, "Vs=0"},      {235, 259, ""},        {235, 291, ""},
      {175, 310, "P1=O P2=X"}, {295, 340, "P1=O P2=X"}, {235, 309, ""},        {235, 341, ""},
      {175, 360, "Music=1"},   {295, 390, "Music=1"},   {235, 359, ""},        {235, 391, ""},
      {460, 260, "Level=1"},   {580, 290, "Level=1"},   {520, 259, ""},        {520, 291, ""},
      {460, 310, "Forks=1"},   {580, 340, "Forks=1"},   {520, 309, ""},        {520, 341, ""},
      {460, 360, "Pairs=0"},   {580, 390, "Pairs=0"},   {520, 359, ""},        {520, 391, ""},
      {380, 225, ""},          {100, 225, ""},          {320, 150, ""},        {620, 300, ""},
  };
  // clang-format on
  const Fields start = With(Defaults, "Hcap=5");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
    Fields f = start;
    // A click outside the boxes must neither close the dialog nor change a setting, so the Done
    // click still has to be what ends it.
    ASSERT_TRUE(PlayFresh(Clicks(c.X, c.Y, 1) + Done, f));
    EXPECT_EQ(f, With(start, c.Overrides));
  }
}

// The corners show that the Done zone is x 290..365 and y 430..475, edges included. The script has
// no other Done click, so a miss runs out of input and Play gives false.
TEST_F(Setup, OnlyTheDoneBoxCloses) {
  struct Case {
    int X, Y;
    bool Closes;
  } cases[] = {{290, 430, true}, {289, 430, false}, {365, 475, true},  {366, 475, false},
               {290, 475, true}, {365, 430, true},  {320, 429, false}, {320, 476, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
    Fields f = Defaults;
    EXPECT_EQ(PlayFresh(Clicks(c.X, c.Y, 1), f), c.Closes);
    EXPECT_EQ(f, Defaults);
  }
}

TEST_F(Setup, DoneShowsThePressedLookFor50MsThenClosesWithTheShadowGone) {
  const std::string early = TestPath("setup_done_early.png"), pressed = TestPath("setup_done_pressed.png");
  Fields f = Defaults;
  // The first picture is taken before the press. The second comes about 20 ms into it, well inside
  // the 50 ms of the pressed look.
  ASSERT_TRUE(PlayFresh("shot " + early + "\nwait 10\nclick 320 450\nwait 20\nshot " + pressed + "\nwait 200\n", f));
  // Pressed at 10 or 11; back 50 ms later.
  EXPECT_GE(script::Clock(), 60u);
  // The script would last 230 ms, so a clock this low shows that the dialog closed by itself.
  EXPECT_LE(script::Clock(), 63u);
  EXPECT_FALSE(script::PointerShown());
  EXPECT_EQ(Graph().HorizJustify, CenterText);
  EXPECT_EQ(Graph().VertJustify, TopText);

  // This rectangle lies inside the face and takes in the label, while (360, 470) lies in the
  // shadow to the lower right. The press turns the label from black to white and paints the shadow
  // grey.
  constexpr Box done{296, 436, 354, 464};
  Shot s;
  ASSERT_TRUE(ReadShot(early, s));
  EXPECT_EQ(s.At(360, 470), Black);
  EXPECT_EQ(s.At(297, 437), Cyan);
  EXPECT_GT(CountIn(s, done, Black), 20);
  ASSERT_TRUE(ReadShot(pressed, s));
  EXPECT_EQ(s.At(360, 470), Grey);
  EXPECT_GT(CountIn(s, done, White), 20);
  // A single black pixel would mean that the old label shows through the white one.
  EXPECT_EQ(CountIn(s, done, Black), 0);
  // And as it is left on the screen.
  EXPECT_EQ(PixelAt(360, 470), 7);
  EXPECT_EQ(PixelAt(305, 470), 7);
  // The label is black again after the release, while the shadow pixels checked above stay in the
  // window's grey.
  EXPECT_GT(Count(296, 436, 354, 464, 0), 20);
  EXPECT_EQ(Count(296, 436, 354, 464, 15), 0);
}

// A press changes a box once, whatever its length up to the repeat delay;
// held longer it changes the box again as a held key repeats.
TEST_F(Setup, AHeldButtonRepeatsAsAKeyDoes) {
  // The first repeat comes 400 ms after the first change and the others 125 ms apart. A hold of
  // 700 ms takes in the changes at 2, 402, 527 and 652, four in all, so 12 becomes 16. A hold of
  // 2000 ms has time for more changes than there are sizes left and stops at 19 or at 9.
  struct Case {
    const char* Hold;
    const char* Start;
    const char* Overrides;
  } cases[] = {
      // Changes at 2, 402, 527, 652, ... ms into the hold.
      {"tap 280 225", "", "Size=13"},      {"hold 280 225 30", "", "Size=13"},   {"hold 280 225 150", "", "Size=13"},
      {"hold 280 225 300", "", "Size=13"}, {"hold 280 225 450", "", "Size=14"},  {"hold 280 225 700", "", "Size=16"},
      {"hold 280 225 2000", "", "Size=19"}, {"hold 200 225 2000", "", "Size=9"},
      {"hold 550 225 550", "", "Hcap=3"},  {"hold 520 275 300", "", "Level=1"},  // 3, 1
      {"hold 520 275 150", "", "Level=1"},
      {"hold 235 375 150", "", "Music=1"},  // Beeps, Music
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Hold);
    const Fields start = With(Defaults, c.Start);
    Fields f = start;
    // The 150 ms after the release let the wait from the last change run out before Done is
    // clicked.
    ASSERT_TRUE(PlayFresh(std::string(c.Hold) + "\nwait 150\n" + Done, f));
    EXPECT_EQ(f, With(start, c.Overrides));
  }
}

TEST_F(Setup, APressThatChangesNothingStillHoldsTheDialog100Ms) {
  // The Done click comes and goes while the dialog waits after the minus;
  // it is read when the wait is over.
  uint64_t closedAt[2];
  // From 9 the minus has nothing to change, from 12 it gives 11. Both runs must take the same
  // time.
  const char* starts[2] = {"Size=9", "Size=12"};
  for (int i = 0; i < 2; ++i) {
    Fields f = With(Defaults, starts[i]);
    ASSERT_TRUE(PlayFresh("click 200 225\nwait 10\nclick 320 450\nwait 300\n", f));
    EXPECT_EQ(f["Size"], i == 0 ? "9" : "11");
    closedAt[i] = script::Clock();
  }
  EXPECT_EQ(closedAt[0], closedAt[1]);
  // The wait after the minus takes 100 ms and the pressed look of Done another 50.
  EXPECT_GE(closedAt[0], 150u);
}

// The quarter is rounded down: 9 x 9 / 4 gives 20, so draws run from 0 to 19, and size 19 gives
// 90, so they run to 89. Each size gets at least ten runs per possible value, enough for both ends
// to turn up, and the fixed clocks make the outcome the same each time.
TEST_F(Setup, RandomHandicapSpansAQuarterOfTheBoard) {
  struct Case {
    int Size, Runs;
  } cases[] = {{9, 200}, {12, 400}, {19, 1000}};
  uint64_t clock = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Size);
    const int range = c.Size * c.Size / 4;
    // Both start outside the range, so the first draw replaces them.
    int low = range, high = -1;
    for (int run = 0; run < c.Runs; ++run) {
      // Minus at 0 and plus at 9 both draw.
      const bool minus = run % 2 == 0;
      Fields f = With(Defaults, "Size=" + std::to_string(c.Size) + (minus ? " Hcap=0" : " Hcap=9"));
      // The dialog seeds the generator from the clock, so the clock has to move on between runs or
      // each would draw the same number. Play draws over the last dialog without starting the
      // graphics again.
      ASSERT_TRUE(Play(Clicks(minus ? 490 : 550, 225, 1) + Done, f, clock += 7919));
      const int h = std::stoi(f["Hcap"]);
      ASSERT_GE(h, 0);
      ASSERT_LT(h, range);
      low = std::min(low, h);
      high = std::max(high, h);
      const std::string shown = h <= 9 ? std::to_string(h) : "?";
      ASSERT_TRUE(BoxShows(460, 210, "-   " + shown + "   +")) << h;
      ASSERT_EQ(f, With(Defaults, "Size=" + std::to_string(c.Size) + " Hcap=" + std::to_string(h)));
    }
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, range - 1);
  }
}

TEST_F(Setup, TheGeneratorIsSeededFromTheClockWhenTheDialogIsDrawn) {
  int drawn[2];
  for (int i = 0; i < 2; ++i) {
    // The generator is left in two different states: seed 1 with nothing drawn, then seed 2 with
    // three numbers drawn. Only seeding from the shared clock 12345 makes both dialogs draw alike.
    RandSeed(1 + i);
    for (int k = 0; k < 3 * i; ++k) Random(100);
    // Size 19 has 90 possible handicaps, which leaves little room for the two draws to agree by
    // chance.
    Fields f = With(Defaults, "Size=19");
    ASSERT_TRUE(PlayFresh(Clicks(490, 225, 1) + Done, f, 12345));
    drawn[i] = std::stoi(f["Hcap"]);
  }
  EXPECT_EQ(drawn[0], drawn[1]);
}

TEST_F(Setup, ValueBoxHasAFaceOverASevenPixelShadow) {
  // The second look has different colours for label and shadow, so mixing up the two arguments
  // would show.
  struct Look {
    int Label, Shadow;
  } looks[] = {{0, 0}, {15, 1}};
  for (const Look& l : looks) {
    SCOPED_TRACE(l.Label);
    StartTestGraphics();
    // On grey ground a black shadow can be told from pixels the box never touched.
    SetFillStyle(SolidFill, 7);
    Bar(0, 0, 639, 479);
    ValueBox(100, 100, "Medium", l.Label, l.Shadow);
    // Face 100..220 x 100..130, shadow 107..227 x 107..137.
    EXPECT_EQ(PixelAt(101, 101), 3);
    EXPECT_EQ(PixelAt(219, 129), 3);
    EXPECT_EQ(PixelAt(226, 136), l.Shadow);
    EXPECT_EQ(PixelAt(108, 136), l.Shadow);
    EXPECT_EQ(PixelAt(226, 108), l.Shadow);
    // These four points lie one pixel outside the shadow, to its left, above it, to its right and
    // below it.
    EXPECT_EQ(PixelAt(106, 136), 7);
    EXPECT_EQ(PixelAt(226, 106), 7);
    EXPECT_EQ(PixelAt(228, 120), 7);
    EXPECT_EQ(PixelAt(150, 138), 7);
    // The text in the label colour, centred on x = 160, its top at y = 100.
    int left = 640, right = -1, top = 480;
    // The scan stays one pixel inside the face and finds the bounds of the label's pixels. If
    // there are none, right is still -1 and the assertion below stops the test.
    for (int y = 101; y <= 129; ++y)
      for (int x = 101; x <= 219; ++x)
        if (PixelAt(x, y) == l.Label) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
        }
    ASSERT_GE(right, 0);
    EXPECT_GT(right - left, 40);
    EXPECT_NEAR((left + right) / 2.0, 160, 2);
    EXPECT_LE(top, 108);
    // The inside of the face is 119 columns by 29 rows, and each pixel must have the face colour
    // or the label colour.
    EXPECT_EQ(Count(101, 101, 219, 129, 3) + Count(101, 101, 219, 129, l.Label), 119 * 29);
  }
}

TEST_F(Setup, BoardSizeAndHandicapTexts) {
  // The texts are indexed by n - 9. Size 9 has an extra space in front, so all the texts are
  // equally long.
  const char* sizes[] = {"-   9  +", "-  10  +", "-  11  +", "-  12  +", "-  13  +", "-  14  +",
                         "-  15  +", "-  16  +", "-  17  +", "-  18  +", "-  19  +"};
  for (int n = 9; n <= 19; ++n) {
    StartTestGraphics();
    BoardSize = static_cast<int16_t>(n);
    ShowBoardSize();
    EXPECT_TRUE(BoxShows(175, 210, sizes[n - 9])) << n;
  }
  // For a size outside 9..19 nothing at all is drawn, not even an empty box, so the whole screen
  // stays black.
  for (int n : {8, 20, 0}) {
    StartTestGraphics();
    BoardSize = static_cast<int16_t>(n);
    ShowBoardSize();
    EXPECT_EQ(Count(0, 0, 639, 479, 0), 640 * 480) << n;
  }
  const std::pair<int, const char*> handicaps[] = {{0, "-   0   +"}, {1, "-   1   +"},  {5, "-   5   +"},
                                                   {9, "-   9   +"}, {10, "-   ?   +"}, {89, "-   ?   +"},
                                                   {-1, "-   ?   +"}};
  // Only 0 to 9 are shown as digits. Everything else, negative numbers included, shows as "?".
  for (const auto& [h, text] : handicaps) {
    StartTestGraphics();
    ShowHandicap(h);
    EXPECT_TRUE(BoxShows(460, 210, text)) << h;
  }
}

TEST_F(Setup, DrawnOverAGameScreenInsideItsWindow) {
  // A full game screen is drawn first, because on black ground a stray pixel of the dialog or a
  // hole in its window could go unseen.
  StartTestGraphics();
  BoardSize = 12;
  ClearBoard();
  NumberPoints();
  DrawLogo();
  DrawBoard();
  DrawPanel();
  ClearMessageBox(7);
  DrawCommandPanel(7, 0);
  ShowPairsLost();
  ShowTurn(' ');
  const auto game = Area();

  Fields f = Defaults;
  ASSERT_TRUE(Play(Done, f));
  std::string error;
  ASSERT_TRUE(script::Shot(TestPath("setup_dialog.png"), error)) << error;

  // Nothing outside the window and its 3-pixel frame has changed.
  const auto now = Area();
  int outside = 0;
  // There is no lower bound to test, since the frame reaches the last row of the screen.
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (x < 39 || x > 601 || y < 94) outside += now[y * 640 + x] != game[y * 640 + x];
  EXPECT_EQ(outside, 0);
  for (auto [x, y] : {std::pair{40, 300}, {600, 300}, {320, 95}, {320, 478}, {40, 95}, {600, 478}})
    EXPECT_EQ(PixelAt(x, y), 4) << x << "," << y;
  EXPECT_EQ(PixelAt(45, 100), 7);
  EXPECT_EQ(PixelAt(595, 473), 7);

  // Red title, blue subtitle.
  EXPECT_GT(Count(240, 97, 380, 145, 4), 200);
  // All the red inside the window must lie in the title's place, so the count over the whole
  // inside equals the count there.
  EXPECT_EQ(Count(42, 97, 598, 476, 4), Count(240, 97, 380, 149, 4));
  EXPECT_GT(Count(60, 150, 560, 185, 1), 300);

  // Every label has blue in its place, and no blue reaches a box or lies
  // below the rows.
  struct Label {
    int X, Y;
  } labels[] = {{50, 210}, {50, 260}, {50, 300}, {50, 320}, {50, 360}, {315, 210}, {315, 260}, {315, 310}, {315, 360}};
  // Where a label has two lines, at y 300 and 320, each line is checked by itself.
  for (const Label& l : labels) EXPECT_GT(Count(l.X, l.Y, l.X + 100, l.Y + 18, 1), 30) << l.X << "," << l.Y;
  EXPECT_EQ(Count(165, 195, 310, 400, 1), 0);
  EXPECT_EQ(Count(455, 195, 598, 400, 1), 0);
  EXPECT_EQ(Count(42, 400, 598, 476, 1), 0);

  // The boxes with the settings.
  EXPECT_TRUE(BoxShows(175, 210, "-  12  +"));
  EXPECT_TRUE(BoxShows(175, 260, "Computer"));
  EXPECT_TRUE(BoxShows(175, 310, "Yellow"));
  EXPECT_TRUE(BoxShows(175, 360, "Beeps"));
  EXPECT_TRUE(BoxShows(460, 210, "-   0   +"));
  EXPECT_TRUE(BoxShows(460, 260, "Hard"));
  EXPECT_TRUE(BoxShows(460, 310, "Illegal"));
  EXPECT_TRUE(BoxShows(460, 360, "Yes"));
}

TEST(PageWindow, GreyWithARedThreePixelFrame) {
  StartTestGraphics();
  DrawPageWindow();
  // Columns 42..598 and rows 97..476 make 557 x 380 pixels, and a single one in another colour
  // fails the count.
  EXPECT_EQ(Count(42, 97, 598, 476, 7), 557 * 380);
  for (auto [x, y] : {std::pair{39, 300}, {40, 300}, {41, 300}, {601, 300}, {320, 94}, {320, 96}, {320, 479}})
    EXPECT_EQ(PixelAt(x, y), 4) << x << "," << y;
  EXPECT_EQ(PixelAt(38, 300), 0);
  EXPECT_EQ(PixelAt(602, 300), 0);
  EXPECT_EQ(PixelAt(320, 93), 0);
  // The window leaves thick lines set, which whatever draws next takes over.
  EXPECT_EQ(Graph().Thickness, ThickWidth);
}

}  // namespace

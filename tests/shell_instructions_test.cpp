// The instruction pages and the About page: paging, the button zones, the
// page layout and the two diagrams.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/script/script_host.h"
#include "shell/instructions.h"
#include "ui/page_window.h"
#include "tests/test_support.h"
#include "ui/graph_state.h"
#include "ui/mouse.h"
#include "ui/widgets.h"

namespace {

const char* const Titles[PageCount] = {"Table of Contents", "Introduction",       "Rules",
                                       "Rules (page 2)",    "Rules (page 3)",     "Options",
                                       "Options (page 2)",  "Game Play",          "Game Play (page 2)",
                                       "Game Play (page 3)", "Ordering Info"};

// Between the window's frame and the first body line.
constexpr int TitleTop = 97, TitleBottom = 146;

std::vector<uint8_t> TitleArea() { return Area(43, TitleTop, 597, TitleBottom); }

// The title as the page draws it: red triplex size 5 centred at x = 320,
// top 100, after the window and the buttons.
std::vector<uint8_t> ExpectedTitle(const char* title, bool allButtons = true) {
  StartTestGraphics();
  DrawPageWindow();
  if (allButtons) DrawPageButtons();
  else DrawBox(295, 435, "Done", 0, 0);
  SetColor(4);
  SetTextStyle(TriplexFont, HorizDir, 5);
  SetTextJustify(CenterText, TopText);
  OutTextXY(320, 100, title);
  return TitleArea();
}

// Where the labels A, B, C and D of the captures diagrams are written.
const int LabelBoxes[4][2] = {{555, 305}, {555, 385}, {355, 385}, {415, 385}};
int LabelPixels() {
  int n = 0;
  for (const auto& l : LabelBoxes) n += Count(l[0], l[1], l[0] + 15, l[1] + 20, 1);
  return n;
}

class Pages : public ::testing::Test {
 protected:
  void SetUp() override {
    script::Reset();
    StartTestGraphics();
  }
  void Run(const std::string& text) {
    std::string error;
    ASSERT_TRUE(script::LoadText(text, error)) << error;
    script::SetEnding(script::Ending::Throw);
  }
};

TEST_F(Pages, EachPageHasItsTitle) {
  for (int i = 0; i < PageCount; ++i) {
    SCOPED_TRACE(Titles[i]);
    EXPECT_STREQ(InstructionPages[i].Title, Titles[i]);
    const std::vector<uint8_t> expected = ExpectedTitle(Titles[i]);
    StartTestGraphics();
    DrawInstructionPage(i);
    EXPECT_EQ(TitleArea(), expected);
    EXPECT_GT(Count(43, TitleTop, 597, TitleBottom, 4), 100);
  }
}

// Next eleven times round to the contents again, then Prev eleven times,
// with a shot after every click.
TEST_F(Pages, NextAndPrevCycleOverElevenPages) {
  std::vector<int> expected = {0};
  std::string text = "wait 20\nshot " + TestPath("page_step_0.png") + "\n";
  for (int step = 1; step <= 22; ++step) {
    const bool next = step <= 11;
    expected.push_back(next ? step % PageCount : (PageCount - (step - 11)) % PageCount);
    text += std::string("click ") + (next ? "520 450" : "130 450") + "\nwait 270\nshot " +
            TestPath("page_step_" + std::to_string(step) + ".png") + "\n";
  }
  EXPECT_EQ(expected[1], 1);
  EXPECT_EQ(expected[12], 10) << "Prev on the contents page";
  Run(text);
  EXPECT_THROW(ShowInstructions(), script::ScriptEnded);

  std::vector<std::vector<uint32_t>> reference(PageCount);
  for (int i = 0; i < PageCount; ++i) {
    StartTestGraphics();
    DrawInstructionPage(i);
    reference[i] = script::Picture();
  }
  for (size_t step = 0; step < expected.size(); ++step) {
    SCOPED_TRACE(step);
    Shot shot;
    ASSERT_TRUE(ReadShot(TestPath("page_step_" + std::to_string(step) + ".png"), shot));
    int differing = 0;
    for (int y = TitleTop; y <= 420; ++y)
      for (int x = 43; x <= 597; ++x) differing += shot.At(x, y) != reference[expected[step]][y * 640 + x];
    EXPECT_EQ(differing, 0) << "page " << expected[step];
  }
}

struct ZoneCase {
  int X, Y;
  int Button;  // 0 Prev, 1 Done, 2 Next, -1 ignored
};

TEST_F(Pages, ButtonZonesWithInclusiveBounds) {
  const ZoneCase cases[] = {
      {365, 440, 1},  {176, 440, -1}, {290, 430, 1},  {289, 450, -1}, {366, 450, -1}, {320, 429, -1},
      {320, 475, 1},  {320, 476, -1}, {100, 430, 0},  {175, 475, 0},  {99, 450, -1},  {480, 430, 2},
      {560, 475, 2},  {561, 450, -1}, {479, 450, -1}, {320, 300, -1}, {130, 410, -1}, {520, 478, -1},
  };
  for (const ZoneCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
    SetUp();
    DrawInstructionPage(0);
    Run("click " + std::to_string(c.X) + " " + std::to_string(c.Y) + "\nwait 100\n");
    bool done = true, prev = true;
    if (c.Button < 0) {
      EXPECT_THROW(WaitPageButton(done, prev), script::ScriptEnded);
      continue;
    }
    WaitPageButton(done, prev);
    EXPECT_EQ(done, c.Button == 1);
    EXPECT_EQ(prev, c.Button == 0);
    EXPECT_FALSE(script::PointerShown());
  }
}

TEST_F(Pages, PressedButtonLooks) {
  // Done: white caption over a grey shadow for 50 ms, then a black caption.
  DrawInstructionPage(5);
  Run("hold 320 450 10\nwait 10\nshot " + TestPath("page_done_pressed.png") + "\nwait 100\n");
  bool done = false, prev = true;
  WaitPageButton(done, prev);
  EXPECT_TRUE(done);
  EXPECT_EQ(script::Clock(), 2 + 50 + 1) << "one read finds the press over";
  Shot pressed;
  ASSERT_TRUE(ReadShot(TestPath("page_done_pressed.png"), pressed));
  EXPECT_GT(CountIn(pressed, {296, 436, 354, 464}, White), 20);
  EXPECT_EQ(Count(296, 436, 354, 464, 15), 0);
  EXPECT_GT(Count(296, 436, 354, 464, 0), 20);
  EXPECT_EQ(Count(357, 444, 362, 471, 7), 6 * 28) << "the shadow stays grey";

  // Prev and Next stay pressed; the next page covers them.
  for (const ZoneCase& c : {ZoneCase{130, 450, 0}, ZoneCase{520, 450, 2}}) {
    SetUp();
    DrawInstructionPage(5);
    Run("click " + std::to_string(c.X) + " " + std::to_string(c.Y) + "\nwait 100\n");
    WaitPageButton(done, prev);
    const int left = c.Button == 0 ? 105 : 485;
    EXPECT_GT(Count(left + 1, 436, left + 59, 464, 15), 20);
    EXPECT_EQ(Count(left + 62, 444, left + 67, 471, 7), 6 * 28);
    EXPECT_EQ(script::Clock(), 2u) << "no pause";
  }
}

// A press on Prev or Next turns one page, whatever its length up to the
// repeat delay; held longer it turns on as a held key repeats.
TEST_F(Pages, HeldButtonTurnsPagesAsAKeyRepeats) {
  struct Case {
    const char* Script;
    int Page;
  } cases[] = {
      {"tap 520 450\nwait 100\n", 1},
      {"hold 520 450 30\nwait 100\n", 1},
      {"hold 520 450 150\nwait 100\n", 1},
      {"hold 520 450 300\nwait 100\n", 1},
      {"hold 520 450 1000\nwait 100\n", 6},  // turns at 2, 402, 527, 652, 777 and 902
      {"hold 130 450 300\nwait 100\n", 10},
      {"click 520 450\nwait 40\nclick 520 450\nwait 300\n", 2},  // two presses, two pages
      {"tap 520 450\ntap 520 450\nwait 300\n", 1},  // within one poll: one press
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Script);
    SetUp();
    Run(c.Script);
    EXPECT_THROW(ShowInstructions(), script::ScriptEnded);
    const std::vector<uint8_t> shown = TitleArea();
    StartTestGraphics();
    DrawInstructionPage(c.Page);
    EXPECT_EQ(shown, TitleArea());
  }
  // An ordinary click on Done is over before the caller reads the mouse.
  SetUp();
  Run("hold 330 450 200\nwait 500\n");
  ShowInstructions();
  MouseButtons(LeftButton, RightButton, MiddleButton);
  EXPECT_FALSE(LeftButton);
}

TEST_F(Pages, DoneEndsTheInstructionsWithCentredTextInForce) {
  Run("click 520 450\nwait 300\nclick 520 450\nwait 300\nclick 330 460\nwait 500\n");
  ShowInstructions();
  EXPECT_GE(script::Clock(), 660 + 50);
  EXPECT_LE(script::Clock(), 660 + 50 + 4);
  EXPECT_EQ(Graph().HorizJustify, CenterText);
  EXPECT_EQ(Graph().VertJustify, TopText);
  EXPECT_EQ(Graph().Thickness, NormWidth) << "the game's panel is drawn next";
  // The last page shown was page 2, under the released Done box.
  EXPECT_GT(Count(360, 300, 580, 400, 2), 500) << "the Rules diagrams";
}

TEST_F(Pages, BodyTextStaysInsideTheWindowAndOffTheDiagrams) {
  for (int i = 0; i < PageCount; ++i) {
    SCOPED_TRACE(Titles[i]);
    StartTestGraphics();
    DrawInstructionPage(i);
    // Body text is the only blue: none outside the body area, none on the
    // button row.
    EXPECT_EQ(Count(0, 0, 639, 479, 1), Count(50, 148, 590, 428, 1));
    EXPECT_GT(Count(50, 148, 590, 428, 1), 300);
    if (i == 2) {
      EXPECT_EQ(Count(345, 286, 595, 430, 1), 0);
    }
    // On page 3 only the four labels are blue inside the diagrams.
    if (i == 3) {
      EXPECT_EQ(Count(345, 300, 595, 430, 1), LabelPixels());
    }
  }
  // Each non-empty body line is drawn at its place.
  for (int i = 0; i < PageCount; ++i)
    for (int k = 0; k < PageLineCount; ++k) {
      const char* line = InstructionPages[i].Lines[k];
      if (line[0] == '\0') continue;
      SetTextStyle(TriplexFont, HorizDir, 2);
      EXPECT_LE(PageLineX + TextWidth(line), 590) << Titles[i] << ": " << line;
    }
}

TEST_F(Pages, ContentsPageEntriesAndNotes) {
  const char* entries[] = {"1. About VGA-Quorvel ", "2. Rules", "3. Options", "4. Game Play", "5. Ordering Info"};
  const char* notes[] = {"Please see the file Quorvel.txt", "for more information.", "Have Fun and Good Luck!"};
  const InstructionPage& page = InstructionPages[0];
  for (int k = 0; k < 5; ++k) EXPECT_EQ(page.Lines[1 + k], std::string(12, ' ') + entries[k]) << "y " << 175 + 25 * k;
  for (int k = 0; k < 3; ++k) EXPECT_EQ(page.Lines[7 + k], std::string(8, ' ') + notes[k]) << "y " << 325 + 25 * k;
  for (int k : {0, 6, 10}) EXPECT_STREQ(page.Lines[k], "");
  EXPECT_EQ(PageLineX, 50);
  EXPECT_EQ(PageLineTop + PageLineStep * 1, 175);
  EXPECT_EQ(PageLineTop + PageLineStep * 7, 325);

  // Ordering Info: two blocks of five lines.
  const InstructionPage& order = InstructionPages[10];
  for (int k = 0; k < PageLineCount; ++k) EXPECT_EQ(order.Lines[k][0] == '\0', k == 5) << k;
}

struct StoneAt {
  int X, Y, Colour;
};

// Most of the disc of radius 9 is in the stone's colour (lines and labels
// may cross it).
void ExpectStone(const StoneAt& s) {
  int inside = 0, coloured = 0;
  for (int dy = -9; dy <= 9; ++dy)
    for (int dx = -9; dx <= 9; ++dx)
      if (dx * dx + dy * dy <= 81) {
        ++inside;
        coloured += PixelAt(s.X + dx, s.Y + dy) == s.Colour;
      }
  EXPECT_GT(coloured * 10, inside * 6) << s.X << "," << s.Y;
}

TEST_F(Pages, DiagramGrid) {
  SetFillStyle(SolidFill, 7);
  Bar(0, 0, 639, 479);
  SetLineStyle(SolidLn, 0, ThickWidth);
  DrawDiagramGrid(200, 100);
  for (int k = 0; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(PixelAt(200 + 20 * k, 150), 4);
    EXPECT_EQ(PixelAt(250, 100 + 20 * k), 4);
    if (k < 5) {
      EXPECT_EQ(PixelAt(202 + 20 * k, 150), 7) << "thin lines";
    }
  }
  EXPECT_EQ(Count(201, 101, 219, 119, 7), 19 * 19);
  EXPECT_EQ(Count(199, 95, 301, 99, 4), 0);
  EXPECT_EQ(Count(302, 95, 305, 205, 4), 0);
  EXPECT_EQ(Count(195, 201, 305, 205, 4), 0);
  EXPECT_EQ(Count(200, 100, 300, 200, 4), 6 * 101 * 2 - 36);
}

TEST_F(Pages, RulesDiagrams) {
  DrawInstructionPage(2);
  const StoneAt stones[] = {
      {500, 300, 2}, {500, 320, 2}, {500, 340, 2}, {520, 300, 2}, {540, 300, 2}, {420, 300, 2},  {400, 320, 2},
      {440, 320, 2}, {380, 340, 2}, {460, 340, 2}, {420, 360, 2}, {420, 380, 2}, {420, 400, 2},  {440, 380, 2},
      {460, 400, 2}, {540, 400, 14}, {560, 400, 14}, {580, 400, 14}, {580, 380, 14}, {580, 360, 14},
      {580, 340, 14}, {360, 300, 14}, {360, 320, 14}, {360, 340, 14}, {360, 360, 14}, {360, 380, 14}};
  for (const StoneAt& s : stones) ExpectStone(s);
  EXPECT_EQ(Count(350, 290, 590, 410, 2), Count(350, 290, 470, 410, 2) + Count(490, 290, 550, 350, 2));
  // The red lines of the three illegal forks, through the stones' centres.
  const int red[][2] = {{500, 310}, {500, 330}, {510, 300}, {530, 300}, {430, 310}, {450, 330},
                        {410, 310}, {390, 330}, {420, 370}, {420, 390}, {430, 370}, {450, 390}};
  for (const auto& p : red) EXPECT_EQ(PixelAt(p[0], p[1]), 4) << p[0] << "," << p[1];
  // Grid lines between the stones.
  EXPECT_EQ(PixelAt(480, 370), 4);
  EXPECT_EQ(PixelAt(370, 400), 4);
  EXPECT_EQ(PixelAt(390, 390), 7);
}

TEST_F(Pages, CapturesDiagrams) {
  DrawInstructionPage(3);
  std::vector<StoneAt> stones = {{500, 320, 2}, {560, 320, 2}, {560, 420, 2}, {560, 360, 2},
                                 {520, 320, 14}, {540, 320, 14}, {560, 400, 14}, {560, 380, 14}};
  for (int y = 320; y <= 420; y += 20) stones.push_back({420, y, 2});
  for (int y = 320; y <= 400; y += 20) stones.push_back({360, y, 14});
  for (const StoneAt& s : stones) ExpectStone(s);
  EXPECT_EQ(Count(350, 310, 590, 430, 14), Count(350, 310, 370, 410, 14) + Count(510, 310, 570, 410, 14));
  // The labels A to D on their stones, and no other blue there.
  for (const auto& l : LabelBoxes) EXPECT_GT(Count(l[0], l[1], l[0] + 15, l[1] + 20, 1), 10) << l[0] << "," << l[1];
  EXPECT_EQ(Count(350, 300, 590, 430, 1), LabelPixels());
}

TEST_F(Pages, AboutPageHasDoneOnly) {
  const std::vector<uint8_t> expected = ExpectedTitle("About VGA-Quorvel", false);
  SetUp();
  Run("click 130 450\nwait 20\nclick 520 450\nwait 20\nclick 365 475\nwait 500\n");
  ShowAbout();
  EXPECT_EQ(Graph().Thickness, NormWidth);
  EXPECT_GE(script::Clock(), 100 + 50) << "the clicks on Prev and Next were ignored";
  EXPECT_LE(script::Clock(), 100 + 50 + 4);
  EXPECT_EQ(TitleArea(), expected);
  EXPECT_STREQ(AboutPage.Title, "About VGA-Quorvel");
  EXPECT_EQ(Count(100, 430, 180, 475, 3), 0) << "no Prev";
  EXPECT_EQ(Count(480, 430, 560, 475, 3), 0) << "no Next";
  EXPECT_GT(Count(295, 435, 355, 465, 3), 1000);
  EXPECT_GT(Count(50, 148, 590, 428, 1), 300);
  std::string all;
  for (const char* line : AboutPage.Lines) all += std::string(line) + " ";
  for (const char* says : {"VGA-Quorvel", "2.0", "free software", "repository", "Quorvel.txt"})
    EXPECT_NE(all.find(says), std::string::npos) << says;
}

}  // namespace

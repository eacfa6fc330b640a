// Start-up, the opening and closing screens and the instruction pages as a
// player meets them: whole runs of the program through the script tool and
// the desktop program.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/script/script_host.h"
#include "shell/instructions.h"
#include "tests/test_support.h"

namespace {

TEST(ShellEndToEnd, MissingHardwareGivesTwoLinesAndExitCodeOne) {
  const struct {
    const char* Options;
    const char* Output;
  } cases[] = {
      {"--no-mouse", "This program requires a mouse.\nProgram aborted ...\n"},
      {"--no-vga", "This program requires VGA 640 X 480 mode.\nProgram aborted ...\n"},
      {"--no-vga --no-mouse", "This program requires a mouse.\nProgram aborted ...\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Options);
    std::string out;
    EXPECT_EQ(RunQuorvelScript("e2e_hardware", "wait 2000\n", c.Options, &out), 1);
    EXPECT_EQ(out, c.Output);
  }
}

// The desktop program where no picture can be shown: no display at all,
// or no usable video driver. The graphics kernel fails to start and
// passes the host's reason on.
TEST(ShellEndToEnd, DesktopWithoutADisplayReportsTheGraphicsError) {
  const std::filesystem::path desktop = std::filesystem::path(QUORVEL_SCRIPT_TOOL).parent_path() / "quorvel";
  ASSERT_TRUE(std::filesystem::exists(desktop)) << desktop;
  struct Case {
    const char* What;
    const char* Environment;
    const char* Reason;  // a word of the host's reason, or ""
  } cases[] = {
      {"no display", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", ""},
      {"no such driver", "env SDL_VIDEODRIVER=no_such_driver", "no_such_driver"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const std::string command =
        std::string(c.Environment) + " SDL_AUDIODRIVER=dummy timeout 20 '" + desktop.string() + "' 2>/dev/null";
    std::string out;
    EXPECT_EQ(RunCommand(command, out), 1);
    const std::string first = "Graphics error: ", last = "\nProgram aborted ...\n";
    ASSERT_GT(out.size(), first.size() + last.size()) << out;
    EXPECT_EQ(out.substr(0, first.size()), first) << out;
    EXPECT_EQ(out.substr(out.size() - last.size()), last) << out;
    EXPECT_NE(out.find(c.Reason), std::string::npos) << "the host's reason: " << out;
    EXPECT_EQ(out.find('\n'), out.size() - last.size()) << "two lines";
  }
}

// A page as the viewer draws it, with colour 0 shown as `background`.
std::vector<uint32_t> PagePicture(int index, int background) {
  script::Reset();
  StartTestGraphics();
  SetBkColor(background);
  DrawInstructionPage(index);
  return script::Picture();
}

int WindowDifferences(const Shot& s, const std::vector<uint32_t>& page) {
  int n = 0;
  for (int y = 95; y <= 478; ++y)
    for (int x = 40; x <= 600; ++x) n += s.At(x, y) != page[y * 640 + x];
  return n;
}

struct Step {
  unsigned At;          // ms from the start of the run
  std::string Command;  // "click X Y", "key" or "shot NAME"
};

std::string Timeline(const std::vector<Step>& steps) {
  std::string text;
  unsigned now = 0;
  for (const Step& s : steps) {
    if (s.At > now) text += "wait " + std::to_string(s.At - now) + "\n";
    now = s.At;
    if (s.Command.rfind("shot ", 0) == 0) {
      const std::string png = TestPath("e2e_" + s.Command.substr(5) + ".png");
      std::remove(png.c_str());
      text += "shot " + png + "\n";
    } else {
      text += s.Command + "\n";
      if (s.Command.rfind("click", 0) == 0) now += 30;
    }
  }
  return text;
}

// The Setup dialog's window with its Done box only, over the blue of the
// opening screen.
void ExpectSetupDialogOverBlue(const Shot& s) {
  int frame = 0;
  for (int y = 100; y <= 470; ++y) frame += (s.At(40, y) == Red) + (s.At(600, y) == Red);
  EXPECT_EQ(frame, 2 * 371) << "the window's frame";
  EXPECT_EQ(s.At(300, 440), Cyan) << "Done";
  EXPECT_EQ(CountIn(s, {100, 430, 175, 475}, Cyan), 0) << "no Prev box";
  EXPECT_GT(CountIn(s, {200, 100, 420, 145}, Red), 100) << "the dialog's title";
  for (int x : {20, 620}) EXPECT_EQ(s.At(x, 300), Blue) << x;
}

Shot Load(const std::string& name) {
  Shot s;
  EXPECT_TRUE(ReadShot(TestPath("e2e_" + name + ".png"), s)) << name;
  if (s.Rgb.empty()) s.Rgb.assign(640 * 480, 0x123456);
  return s;
}

// Opening, Yes, paging, Setup, the game, Instr and About during it, Quit,
// the closing screen and its key.
TEST(ShellEndToEnd, OneRunFromTheTitleToTheClosingScreen) {
  const std::vector<Step> steps = {
      {1190, "shot stones"},     {1300, "shot question"},    {1400, "click 220 390"}, {1600, "shot contents"},
      {1700, "click 520 450"},   {2100, "shot intro"},       {2200, "click 130 450"}, {2600, "click 130 450"},
      {3000, "shot ordering"},   {3100, "click 330 450"},    {3600, "shot setup"},    {3700, "click 320 450"},
      {4100, "shot game"},       {4200, "click 520 320"},    {4500, "shot instr"},    {4600, "click 520 450"},
      {5000, "click 330 450"},   {5500, "shot back"},        {5600, "click 600 320"}, {5900, "shot about"},
      {6000, "click 330 450"},   {6500, "shot back2"},       {6600, "click 520 155"}, {6900, "click 140 270"},
      {7209, "shot closing_off"}, {7476, "shot closing_on"}, {7800, "key"},           {7900, "wait 10"},
  };

  std::string out;
  ASSERT_EQ(RunQuorvelScript("e2e_run", Timeline(steps), "", &out), 0);
  EXPECT_EQ(out, "");

  // The example game is complete before the question; colour 0 shows blue.
  const Shot stones = Load("stones"), question = Load("question");
  EXPECT_EQ(stones.At(335, 295), Yellow);
  EXPECT_EQ(stones.At(335, 265), Green);
  EXPECT_EQ(stones.At(300, 380), Blue);
  EXPECT_EQ(stones.At(0, 240), White);
  EXPECT_EQ(question.At(300, 415), LightBlue) << "the question box";

  // Yes: the contents page, then Next, Prev, Prev: Introduction, contents,
  // Ordering Info. The buttons' black captions and shadows show blue.
  const struct {
    const char* Shot;
    int Page;
  } pages[] = {{"contents", 0}, {"intro", 1}, {"ordering", 10}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.Shot);
    const Shot s = Load(p.Shot);
    EXPECT_EQ(WindowDifferences(s, PagePicture(p.Page, 1)), 0);
    EXPECT_EQ(s.At(170, 470), Blue) << "Prev's shadow";
    EXPECT_EQ(s.At(20, 300), Blue) << "the opening screen around the window";
  }

  // Done: the Setup dialog, still over blue; its Done: the game screen, in
  // which colour 0 is black again.
  const Shot setup = Load("setup"), game = Load("game");
  ExpectSetupDialogOverBlue(setup);
  EXPECT_EQ(game.At(434, 200), Black) << "the board's shadow";
  EXPECT_EQ(game.At(15, 15), Blue);

  // Instr during the game: the contents page over the game (colour 0 now
  // black), Next, Done, and the game screen as it was; the same for About.
  const Shot instr = Load("instr"), back = Load("back"), about = Load("about"), back2 = Load("back2");
  EXPECT_EQ(WindowDifferences(instr, PagePicture(0, 0)), 0);
  EXPECT_EQ(instr.At(170, 470), Black);
  EXPECT_EQ(back.Rgb, game.Rgb);
  EXPECT_GT(CountIn(about, {150, 100, 490, 145}, Red), 100);
  EXPECT_EQ(CountIn(about, {100, 430, 175, 475}, Cyan), 0) << "About has Done only";
  EXPECT_GT(CountIn(about, {290, 435, 355, 465}, Cyan), 1000);
  EXPECT_EQ(back2.Rgb, game.Rgb);

  // Quit, Yes: the closing text screen, its blinking lines hidden from
  // 7209 ms (27 half-cycles of 267 ms) and shown again from 7476 ms.
  const Shot on = Load("closing_on"), off = Load("closing_off");
  const int row25 = 40 + 16 * 24, row7 = 40 + 16 * 6, row5 = 40 + 16 * 4;
  EXPECT_GT(CountIn(on, {72, row25, 72 + 8 * 28, row25 + 15}, White), 100) << "Hit any key to continue ....";
  EXPECT_EQ(CountIn(off, {0, row25, 639, row25 + 15}, White), 0);
  EXPECT_GT(CountIn(on, {72, row5, 639, row5 + 15}, Red), 100);
  EXPECT_EQ(CountIn(off, {0, row5, 639, row5 + 15}, Red), 0);
  EXPECT_GT(CountIn(off, {72, row7, 639, row7 + 15}, White), 100) << "steady lines stay";
  EXPECT_EQ(CountIn(on, {0, 0, 639, 39}, Black), 640 * 40);
  EXPECT_EQ(CountIn(on, {0, 0, 71, 479}, Black), 72 * 480) << "nothing left of column 10";
  EXPECT_EQ(CountIn(on, {0, 0, 639, 479}, Grey), 0);
}

TEST(ShellEndToEnd, NoInstructionsGoesStraightToSetup) {
  const std::vector<Step> steps = {{1300, "click 420 390"}, {1500, "shot no_setup"}};
  ASSERT_EQ(RunQuorvelScript("e2e_no", Timeline(steps)), 0);
  const Shot s = Load("no_setup");
  ExpectSetupDialogOverBlue(s);
  EXPECT_NE(WindowDifferences(s, PagePicture(0, 1)), 0) << "not the contents page";
}

}  // namespace

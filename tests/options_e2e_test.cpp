// The kept settings as a player meets them: Setup's last choices come back
// only when asked for, a damaged settings file gives the defaults and one
// line of warning, and nothing of it shows while the option is off.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/game_run.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;

std::string StoreWith(const std::string& name, const std::string& settings) {
  const fs::path dir = fs::path(TestPath("store-" + name));
  fs::remove_all(dir);
  fs::create_directories(dir);
  if (!settings.empty()) std::ofstream(dir / "settings.txt", std::ios::binary) << settings;
  return dir.string();
}

// The board size box's plus, `times` times, then Done; a shot of the game.
std::string PlusThenDone(int times, const std::string& shot) {
  std::string s = AnswerNoToInstructions + "wait 50\n";
  for (int i = 0; i < times; ++i) s += "click 280 225\nwait 300\n";
  return s + "click 320 450\nwait 300\nshot " + shot + "\n";
}

TEST(KeptSettings, SetupStartsFromTheLastChoicesOnlyWhenAskedTo) {
  const std::string fresh = TestPath("kept-fresh.png"), remembered = TestPath("kept-remembered.png"),
                    ignored = TestPath("kept-ignored.png");
  // 12 and four plus, against a kept 15 and one plus.
  ASSERT_EQ(RunQuorvelScript("kept_setup_fresh", PlusThenDone(4, fresh)), 0);
  const std::string on = StoreWith("on", "remember-setup = yes\nboard-size = 15\nlogic-level = medium\n");
  ASSERT_EQ(RunQuorvelScript("kept_setup_on", PlusThenDone(1, remembered), "--store " + on), 0);
  // Kept choices with the option off change nothing.
  const std::string off = StoreWith("off", "remember-setup = no\nboard-size = 15\n");
  ASSERT_EQ(RunQuorvelScript("kept_setup_off", PlusThenDone(4, ignored), "--store " + off), 0);

  Shot a, b, c;
  ASSERT_TRUE(ReadShot(fresh, a) && ReadShot(remembered, b) && ReadShot(ignored, c));
  EXPECT_EQ(Differences(a, b, WholeScreen), 0);
  EXPECT_EQ(Differences(a, c, WholeScreen), 0);
  // The choices made are kept for the next start; with the option off the
  // file is left as it was.
  const std::string kept = ReadText(on + "/settings.txt");
  EXPECT_NE(kept.find("board-size = 16\n"), std::string::npos) << kept;
  EXPECT_NE(kept.find("logic-level = medium\n"), std::string::npos) << kept;
  EXPECT_NE(kept.find("remember-setup = yes\n"), std::string::npos) << kept;
  EXPECT_EQ(ReadText(off + "/settings.txt"), "remember-setup = no\nboard-size = 15\n");
}

TEST(KeptSettings, ADamagedFileGivesTheDefaultsAndOneLineAndIsLeftAlone) {
  const std::string damaged = "remember-setup = yes\nboard-size = 15\nvolume = 99\n";
  const std::string store = StoreWith("damaged", damaged);
  const std::string script = TestPath("kept-damaged.script"), shot = TestPath("kept-damaged.png"),
                    fresh = TestPath("kept-damaged-fresh.png");
  std::ofstream(script) << PlusThenDone(4, shot);
  std::string out;
  ASSERT_EQ(RunCommand(std::string(QUORVEL_SCRIPT_TOOL) + " --store " + store + " " + script + " 2>&1", out), 0);
  EXPECT_EQ(out, "quorvel: " + store + "/settings.txt: line 3: \"99\" is no value for \"volume\"; "
                 "the settings are the defaults\n");
  ASSERT_EQ(RunQuorvelScript("kept_damaged_fresh", PlusThenDone(4, fresh)), 0);
  Shot a, b;
  ASSERT_TRUE(ReadShot(fresh, a) && ReadShot(shot, b));
  EXPECT_EQ(Differences(a, b, WholeScreen), 0);
  EXPECT_EQ(ReadText(store + "/settings.txt"), damaged);
}

// The volume option sets the gain of every tone and nothing of their
// time: the start tune at volume 3 is the default's, each line with a 3.
TEST(KeptSettings, TheVolumeIsTheTonesGainAndKeepsTheirTime) {
  const std::string music =
      AnswerNoToInstructions + "wait 50\nclick 175 360\nwait 150\nclick 320 450\nwait 3000\n";
  const std::string script = TestPath("volume.script"), full = TestPath("volume-full.tones"),
                    quiet = TestPath("volume-3.tones");
  std::ofstream(script) << music;
  const std::string tool = std::string(QUORVEL_SCRIPT_TOOL) + " --tones ";
  std::string out;
  ASSERT_EQ(RunCommand(tool + full + " " + script, out), 0);
  ASSERT_EQ(RunCommand(tool + quiet + " --store " + StoreWith("volume", "volume = 3\n") + " " + script, out), 0);
  std::istringstream a(ReadText(full)), b(ReadText(quiet));
  int lines = 0;
  for (std::string x, y; std::getline(a, x); ++lines) {
    ASSERT_TRUE(std::getline(b, y)) << "line " << lines;
    EXPECT_EQ(y, x + " 3");
  }
  EXPECT_GT(lines, 10) << "the start tune played";
  std::string rest;
  EXPECT_FALSE(std::getline(b, rest)) << rest;
}

}  // namespace

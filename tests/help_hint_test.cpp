// Help that shows its move, and the fourth level in Setup: both behind
// options whose defaults are the old game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;

std::string StoreWith(const std::string& name, const std::string& settings) {
  const fs::path dir = fs::path(TestPath("hint-store-" + name));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "settings.txt") << settings;
  return dir.string();
}

// The board after Setup's Done and one move with its reply at (5, 5).
const std::string ToAMove = AnswerNoToInstructions + "wait 50\nclick 320 450\nwait 500\nclick 180 180\nwait 2500\n";
const std::string HelpClick = "click 520 265\n";

struct Difference {
  int Count = 0, X1 = 640, Y1 = 480, X2 = -1, Y2 = -1;
};

Difference Differ(const Shot& a, const Shot& b, Box area) {
  Difference d;
  for (int y = area.Y1; y <= area.Y2; ++y)
    for (int x = area.X1; x <= area.X2; ++x) {
      if (a.At(x, y) == b.At(x, y)) continue;
      ++d.Count;
      d.X1 = std::min(d.X1, x), d.Y1 = std::min(d.Y1, y);
      d.X2 = std::max(d.X2, x), d.Y2 = std::max(d.Y2, y);
    }
  return d;
}

constexpr Box BoardArea{0, 0, 479, 479};

TEST(HelpHint, ShownTheMoveIsADotOnAVacantPointAndTheClickThereIsThePlayersMove) {
  const std::string store = StoreWith("shows", "help = shows\n");
  const std::string before = TestPath("hint-before.png"), flash = TestPath("hint-flash.png"),
                    shown = TestPath("hint-shown.png"), played = TestPath("hint-played.png");
  ASSERT_EQ(RunQuorvelScript("help_shows", ToAMove + "shot " + before + "\n" + HelpClick + "wait 240\nshot " + flash +
                                               "\nwait 1500\nshot " + shown + "\n",
                             "--store " + store),
            0);
  Shot a, f, s;
  ASSERT_TRUE(ReadShot(before, a) && ReadShot(flash, f) && ReadShot(shown, s));
  // Once shown the dot stays, a dot and nothing more.
  const Difference dot = Differ(a, s, BoardArea);
  ASSERT_GT(dot.Count, 0);
  EXPECT_LE(dot.X2 - dot.X1, 6);
  EXPECT_LE(dot.Y2 - dot.Y1, 6);
  const int pitch = 480 / 13, x = (dot.X1 + dot.X2) / 2, y = (dot.Y1 + dot.Y2) / 2;
  EXPECT_EQ(x % pitch, 0);
  EXPECT_EQ(y % pitch, 0);
  // No stone there: the point is the board's grey but for the dot. It
  // flashes first: off for a moment mid-flash.
  EXPECT_EQ(s.At(x + 6, y + 6), Grey);
  EXPECT_EQ(Differ(a, f, {dot.X1, dot.Y1, dot.X2, dot.Y2}).Count, 0);

  // The player's click on that point plays it: the dot goes, a Green stone
  // comes, and the computer replies as after any move.
  ASSERT_EQ(RunQuorvelScript("help_shows_played",
                             ToAMove + HelpClick + "wait 1500\nclick " + std::to_string(x) + " " +
                                 std::to_string(y) + "\nwait 2500\nshot " + played + "\n",
                             "--store " + StoreWith("shows-played", "help = shows\n")),
            0);
  Shot p;
  ASSERT_TRUE(ReadShot(played, p));
  EXPECT_EQ(p.At(x + 6, y + 6), Green);
  EXPECT_GT(CountIn(p, BoardArea, Yellow), CountIn(a, BoardArea, Yellow) * 3 / 2);
}

TEST(HelpHint, PlayingHelpIsTheDefault) {
  const std::string before = TestPath("help-plays-before.png"), after = TestPath("help-plays-after.png");
  ASSERT_EQ(RunQuorvelScript("help_plays", ToAMove + "shot " + before + "\n" + HelpClick + "wait 2500\nshot " + after +
                                               "\n",
                             "--store " + StoreWith("plays", "help = plays\n")),
            0);
  Shot a, b;
  ASSERT_TRUE(ReadShot(before, a) && ReadShot(after, b));
  EXPECT_GT(CountIn(b, BoardArea, Green), CountIn(a, BoardArea, Green) * 3 / 2);
}

TEST(Levels, ExpertFollowsHardInSetupOnlyWithFourLevels) {
  struct Case {
    const char* Name;
    const char* Levels;
    const char* After;  // the level after one press on Hard
  } cases[] = {{"three", "three", "easy"}, {"four", "four", "expert"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string store =
        StoreWith(std::string("levels-") + c.Name, std::string("remember-setup = yes\nlevels = ") + c.Levels + "\n");
    ASSERT_EQ(RunQuorvelScript(std::string("levels_") + c.Name,
                               AnswerNoToInstructions + "wait 50\nclick 550 275\nwait 300\nclick 320 450\nwait 500\n",
                               "--store " + store),
              0);
    EXPECT_NE(ReadText(store + "/settings.txt").find(std::string("logic-level = ") + c.After + "\n"),
              std::string::npos)
        << ReadText(store + "/settings.txt");
  }
}

}  // namespace

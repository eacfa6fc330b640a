// The Options window as a player meets it: F2 at a wait opens it over the
// screen, its boxes change what is kept, Done puts the screen back as it
// was, and the wait it came over goes on untouched by its presses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/game_run.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;

std::string EmptyStore(const std::string& name) {
  const fs::path dir = fs::path(TestPath("options-store-" + name));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

// Inside the window: the volume's minus, the boxes of its rows, Done.
const std::string VolumeDown = "click 430 192\nwait 300\n", MoveNumbersBox = "click 480 317\nwait 300\n",
                  StoneMarksBox = "click 480 292\nwait 300\n",
                  KeepGameBox = "click 480 267\nwait 300\n", OptionsDone = "click 320 450\nwait 400\n";
const std::string ToTheGame = AnswerNoToInstructions + "wait 50\nclick 320 450\nwait 500\n";

TEST(OptionsWindow, OpensOverTheGameKeepsWhatChangedAndPutsTheScreenBack) {
  const std::string store = EmptyStore("game");
  const std::string before = TestPath("options-before.png"), open = TestPath("options-open.png"),
                    after = TestPath("options-after.png"), played = TestPath("options-played.png");
  const std::string script = ToTheGame + "shot " + before + "\noptions\nwait 300\nshot " + open + "\n" + VolumeDown +
                             VolumeDown + MoveNumbersBox + KeepGameBox + KeepGameBox + OptionsDone + "shot " + after +
                             "\n" + "click 216 216\nwait 1500\nshot " + played + "\n";
  ASSERT_EQ(RunQuorvelScript("options_over_game", script, "--store " + store), 0);
  Shot b, o, a, p;
  ASSERT_TRUE(ReadShot(before, b) && ReadShot(open, o) && ReadShot(after, a) && ReadShot(played, p));
  EXPECT_GT(Differences(b, o, WholeScreen), 10000) << "the window did not open";
  EXPECT_EQ(Differences(b, a, WholeScreen), 0) << "the screen was not put back";
  // The presses in the window placed no stone; the click after it did.
  EXPECT_EQ(StonesOn(a), 0);
  EXPECT_EQ(StoneOn(p, 6, 6), Green);
  const std::string kept = ReadText(store + "/settings.txt");
  EXPECT_NE(kept.find("volume = 8\n"), std::string::npos) << kept;
  EXPECT_NE(kept.find("move-numbers = yes\n"), std::string::npos) << kept;
  EXPECT_NE(kept.find("keep-game = no\n"), std::string::npos) << kept;  // turned on and off again
}

TEST(OptionsWindow, OverSetupTheDialogGoesOnAsItWas) {
  const std::string store = EmptyStore("setup");
  const std::string setup = TestPath("options-setup.png"), back = TestPath("options-setup-back.png"),
                    game = TestPath("options-setup-game.png"), plain = TestPath("options-setup-plain.png");
  const std::string start = AnswerNoToInstructions + "wait 50\n";
  // Setup's plus for the board once, through the window or without it.
  ASSERT_EQ(RunQuorvelScript("options_over_setup",
                             start + "shot " + setup + "\noptions\nwait 300\n" + OptionsDone + "shot " + back +
                                 "\nclick 280 225\nwait 300\nclick 320 450\nwait 500\nshot " + game + "\n",
                             "--store " + store),
            0);
  ASSERT_EQ(RunQuorvelScript("options_setup_plain",
                             start + "click 280 225\nwait 300\nclick 320 450\nwait 500\nshot " + plain + "\n"),
            0);
  Shot s, b, g, p;
  ASSERT_TRUE(ReadShot(setup, s) && ReadShot(back, b) && ReadShot(game, g) && ReadShot(plain, p));
  EXPECT_EQ(Differences(s, b, WholeScreen), 0);
  EXPECT_EQ(Differences(g, p, WholeScreen), 0);
  // Nothing changed in the window: nothing written.
  EXPECT_FALSE(fs::exists(store + "/settings.txt"));
}

TEST(OptionsWindow, TheVolumeStepsDownToOff) {
  const std::string store = EmptyStore("off");
  std::string script = ToTheGame + "options\nwait 300\n";
  for (int i = 0; i < 11; ++i) script += VolumeDown;
  script += OptionsDone;
  ASSERT_EQ(RunQuorvelScript("options_volume_off", script, "--store " + store), 0);
  const std::string kept = ReadText(store + "/settings.txt");
  EXPECT_NE(kept.find("volume = 0\n"), std::string::npos) << kept;
}

// In grey alone: an X (its centre dark) on Green's stones, an O (its
// centre light, its ring dark) on Yellow's.
TEST(OptionsWindow, StoneMarksTellTheColoursApartInGrey) {
  const std::string store = EmptyStore("marks");
  const std::string before = TestPath("marks-before.png"), after = TestPath("marks-after.png"),
                    later = TestPath("marks-later.png");
  // Two moves far apart and their replies, then the marks on, then one
  // more move.
  const std::string script = ToTheGame + "click 108 108\nwait 2500\nclick 324 324\nwait 2500\nshot " + before +
                             "\noptions\nwait 300\n" + StoneMarksBox + OptionsDone + "shot " + after +
                             "\nclick 360 72\nwait 2500\nshot " + later + "\n";
  ASSERT_EQ(RunQuorvelScript("options_stone_marks", script, "--store " + store), 0);
  Shot b, a, l;
  ASSERT_TRUE(ReadShot(before, b) && ReadShot(after, a) && ReadShot(later, l));
  auto grey = [](uint32_t rgb) {
    return (299 * (rgb >> 16 & 255) + 587 * (rgb >> 8 & 255) + 114 * (rgb & 255)) / 1000;
  };
  // The stone's centre is one pixel up and left of its point; the mark's
  // arms and ring reach half the radius (36 * 7 / 15 / 2 = 8). Read on an
  // arm of the X and on the ring, both clear of the last-move dot.
  auto mark = [&](const Shot& s, int row, int col) {
    const int x = col * 36 - 1, y = row * 36 - 1;
    const bool armDark = grey(s.At(x - 5, y - 5)) < 40, ringDark = grey(s.At(x + 8, y)) < 40;
    return armDark == ringDark ? (armDark ? '?' : '-') : armDark ? 'X' : 'O';
  };
  int greens = 0, yellows = 0;
  for (int row = 1; row <= 12; ++row)
    for (int col = 1; col <= 12; ++col) {
      const uint32_t colour = StoneOn(b, row, col);
      if (colour != Green && colour != Yellow) continue;
      SCOPED_TRACE(std::to_string(row) + "," + std::to_string(col));
      // Off: no mark. On: the stones on the board take theirs at once.
      EXPECT_EQ(mark(b, row, col), '-');
      EXPECT_EQ(mark(a, row, col), colour == Green ? 'X' : 'O');
      (colour == Green ? greens : yellows)++;
    }
  EXPECT_EQ(greens, 2);
  EXPECT_EQ(yellows, 2);
  // A stone played afterwards has its mark too.
  EXPECT_EQ(l.At(10 * 36 - 1, 2 * 36 - 6), Green);  // clear of the X's arms
  EXPECT_EQ(mark(l, 2, 10), 'X');
}

}  // namespace

namespace {

// The volume chosen in the window holds for the tones that follow: the
// start tune of the next game, with music chosen in Setup.
TEST(OptionsWindow, TheVolumeChosenHoldsForTheNextTones) {
  const std::string store = EmptyStore("volume"), tones = TestPath("options-volume.tones");
  const std::string script = ToTheGame + "options\nwait 300\n" + VolumeDown + VolumeDown + OptionsDone +
                             // Setup, Yes, Sound to Music, Done: the start tune.
                             "click 600 200\nwait 300\nclick 140 275\nwait 300\nclick 230 370\nwait 300\n"
                             "click 320 450\nwait 3000\n";
  ASSERT_EQ(RunQuorvelScript("options_volume_tones", script, "--store " + store + " --tones " + tones), 0);
  const std::string text = ReadText(tones);
  ASSERT_FALSE(text.empty());
  size_t lines = 0;
  for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1, ++lines)
    EXPECT_EQ(text.substr(end - 2, 2), " 8") << text.substr(at, end - at);
  EXPECT_GT(lines, 5u);
}

}  // namespace

namespace {

// With the move numbers on, each stone shows its move: the first stones'
// middles differ from one another and from an unnumbered stone of their
// colour, and Back takes a number away with its stone.
TEST(OptionsWindow, MoveNumbersShowEachStonesMove) {
  const std::string store = EmptyStore("numbers");
  const std::string plain = TestPath("numbers-plain.png"), numbered = TestPath("numbers-on.png"),
                    back = TestPath("numbers-back.png");
  const std::string moves = "click 108 108\nwait 2500\nclick 324 324\nwait 2500\n";
  // The window opened and closed in both runs, for the same clock and so
  // the same replies; a click on a label changes nothing.
  ASSERT_EQ(RunQuorvelScript("numbers_plain", ToTheGame + "options\nwait 300\nclick 100 300\nwait 300\n" +
                                                  OptionsDone + moves + "shot " + plain + "\n",
                             "--store " + EmptyStore("numbers-plain")),
            0);
  ASSERT_EQ(RunQuorvelScript("numbers_on",
                             ToTheGame + "options\nwait 300\n" + MoveNumbersBox + OptionsDone + moves + "shot " +
                                 numbered + "\nclick 520 205\nwait 1500\nshot " + back + "\n",
                             "--store " + store),
            0);
  Shot p, n, b;
  ASSERT_TRUE(ReadShot(plain, p) && ReadShot(numbered, n) && ReadShot(back, b));
  // The same game, only the numbers added: the stones are where they were.
  std::vector<std::pair<int, int>> stones;
  for (int row = 1; row <= 12; ++row)
    for (int col = 1; col <= 12; ++col)
      if (StoneOn(p, row, col) == Green || StoneOn(p, row, col) == Yellow) stones.push_back({row, col});
  ASSERT_EQ(stones.size(), 4u);
  auto middle = [](int row, int col) { return Box{col * 36 - 7, row * 36 - 7, col * 36 + 5, row * 36 + 5}; };
  for (const auto& [row, col] : stones) {
    SCOPED_TRACE(std::to_string(row) + "," + std::to_string(col));
    EXPECT_GT(Differences(p, n, middle(row, col)), 5) << "no number on the stone";
  }
  // Outside the stones' middles the two screens are the same.
  std::vector<Box> skip;
  for (const auto& [row, col] : stones) skip.push_back(middle(row, col));
  EXPECT_EQ(Differences(p, n, BoardArea, skip), 0);
  // Back took the last two stones with their numbers.
  int left = 0;
  for (const auto& [row, col] : stones) left += StoneOn(b, row, col) == Green || StoneOn(b, row, col) == Yellow;
  EXPECT_EQ(left, 2);
}

}  // namespace

namespace {

// Turned on over a question, the marks come on the stones once the board
// is back at the click loop.
TEST(OptionsWindow, MarksTurnedOnOverAQuestionReachTheBoard) {
  const std::string store = EmptyStore("marks-question"), after = TestPath("marks-question.png");
  const std::string script = ToTheGame + "click 108 108\nwait 2500\n" +
                             "click 520 155\nwait 400\noptions\nwait 300\n" + StoneMarksBox + OptionsDone +
                             "click 340 270\nwait 600\nshot " + after + "\n";  // Quit, the window, No
  ASSERT_EQ(RunQuorvelScript("options_marks_over_question", script, "--store " + store), 0);
  Shot a;
  ASSERT_TRUE(ReadShot(after, a));
  // On the arm of the X of the stone at (3, 3), clear of the dot.
  EXPECT_EQ(a.At(3 * 36 - 1 - 5, 3 * 36 - 1 - 5), Black);
  EXPECT_EQ(a.At(3 * 36 - 1, 3 * 36 - 6), Green);
}

}  // namespace

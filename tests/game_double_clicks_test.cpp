// A double click is one answer, and a press answers only what was on the
// screen when it began. Whole runs of the program through the script tool:
// each run with double clicks on the answers must show, shot for shot,
// what the same run shows with single clicks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/game_run.h"

namespace {

// The time from the first press's release to the second press.
constexpr int Gaps[] = {40, 80, 150, 300};

// A run made twice over: with single clicks (gap 0) and with every answer
// clicked twice, `gap` ms apart. Every step takes the same time either way,
// so the computer draws the same moves and the shots can be compared.
class TwiceRun {
 public:
  TwiceRun(const std::string& name, int gap) : Run(name + "_" + std::to_string(gap)), Gap(gap) { Run.Text = ""; }

  PlayerRun Run;
  std::vector<std::string> Shots;

  void Wait(int ms) { Run.Text += "wait " + std::to_string(ms) + "\n"; }
  // A press of 30 ms; the next step `total` ms after the pointer came.
  void Click(int x, int y, int total = 700) { Run.Click(x, y, total); }
  void Point(int row, int col, int total = 1500) { Run.Point(row, col, total); }
  // The same, clicked twice when this run doubles its answers.
  void Answer(int x, int y, int total = 900) {
    if (Gap == 0) return Click(x, y, total);
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    Run.Text += "move " + at + "\nwait 10\nclick " + at + "\nwait " + std::to_string(Gap) + "\nclick " + at +
                "\nwait " + std::to_string(total - 70 - Gap) + "\n";
  }
  void Snap(const std::string& tag) {
    Run.Snap(tag);
    Shots.push_back(tag);
  }

 private:
  int Gap;
};

// Runs `play` once with single clicks and once for each gap; every shot of
// a doubled run equals the single run's. `check` looks at the single run,
// so that the comparison is not between two wrong pictures.
void SameWithDoubleClicks(const std::string& name, const std::function<void(TwiceRun&)>& play,
                          const std::function<void(const PlayerRun&)>& check) {
  TwiceRun single(name, 0);
  play(single);
  ASSERT_EQ(single.Run.Go(), 0);
  check(single.Run);
  for (int gap : Gaps) {
    SCOPED_TRACE("double clicks " + std::to_string(gap) + " ms apart");
    TwiceRun twice(name, gap);
    play(twice);
    ASSERT_EQ(twice.Run.Go(), 0);
    for (const std::string& tag : single.Shots)
      EXPECT_EQ(Differences(twice.Run.Get(tag), single.Run.Get(tag), WholeScreen), 0) << tag;
  }
}

// Against the computer: "No" and "Yes" of every box, Setup's Done on 12
// and 19 lines, the pages' and About's Done. A second click that leaked
// would place a stone under a box, change a Setup box, close Setup unseen
// or leave the closing screen.
TEST(DoubleClicks, EveryBoxAndDoneTakesOneAnswer) {
  SameWithDoubleClicks(
      "double_boxes",
      [](TwiceRun& r) {
        r.Wait(1300);
        r.Answer(420, 390);  // "Do you want instructions?" No
        r.Snap("setup");
        r.Answer(320, 450);  // Done, under it a 12-line board's margin
        r.Snap("game");
        r.Point(6, 6);
        const int boxes[3][2] = {{520, 155}, {600, 155}, {600, 205}};  // Quit, New, Setup
        for (int k = 0; k < 3; ++k) {
          r.Click(boxes[k][0], boxes[k][1]);
          r.Answer(340, 270);  // No, over the board
          r.Snap("no" + std::to_string(k));
        }
        r.Click(520, 320);  // Instr
        r.Click(520, 450);  // Next
        r.Answer(330, 450);  // Done
        r.Snap("instr_done");
        r.Click(600, 320);  // About
        r.Answer(330, 450);  // Done
        r.Snap("about_done");
        r.Click(600, 155);  // New
        r.Answer(140, 270, 1200);  // Yes, over the board
        r.Snap("new_game");
        r.Point(6, 6);
        r.Click(600, 205);  // Setup
        r.Answer(140, 270);  // Yes, over the dialog's Player 2 box
        r.Snap("setup_again");
        for (int k = 0; k < 7; ++k) r.Run.SetupBox(260, 225);  // 12 -> 19 lines
        r.Answer(320, 450, 1200);  // Done, over a 19-line board's point (19, 13)
        r.Snap("size19");
        r.Run.Pitch = 24;
        r.Point(10, 10);
        r.Snap("size19_moved");
        r.Click(520, 155);  // Quit
        r.Answer(140, 270, 600);  // Yes
        r.Snap("closing");
        r.Run.Text += "key\nwait 100\n";
      },
      [](const PlayerRun& run) {
        EXPECT_EQ(run.Get("setup").At(45, 300), Grey) << "the Setup dialog";
        EXPECT_EQ(StonesOn(run.Get("game")), 0);
        EXPECT_EQ(StonesOn(run.Get("no0")), 2);
        EXPECT_EQ(StonesOn(run.Get("new_game")), 0);
        EXPECT_EQ(run.Get("setup_again").At(45, 300), Grey);
        EXPECT_EQ(StonesOn(run.Get("size19"), 19, 24), 0);
        EXPECT_EQ(StonesOn(run.Get("size19_moved"), 19, 24), 2);
        EXPECT_GT(CountIn(run.Get("closing"), WholeScreen, White), 1000);
      });
}

// Yes to the opening question, then Done on the pages: a second click of
// Done would press Setup's own Done under it.
TEST(DoubleClicks, ThePagesDoneLeavesSetupOnTheScreen) {
  SameWithDoubleClicks(
      "double_pages",
      [](TwiceRun& r) {
        r.Wait(1300);
        r.Answer(220, 390, 1000);  // Yes
        r.Snap("page");
        r.Answer(330, 450);  // Done
        r.Snap("setup");
      },
      [](const PlayerRun& run) { EXPECT_EQ(run.Get("setup").At(45, 300), Grey) << "the Setup dialog"; });
}

// No to the opening question, Setup for two humans (and, when asked, 9
// lines with forks legal and no captures), Done.
void TwoHumans(TwiceRun& r, bool nineLinesFreeForks) {
  r.Wait(1300);
  r.Click(420, 390, 800);    // No
  r.Run.SetupBox(235, 275);  // Player 2: Human
  if (nineLinesFreeForks) {
    for (int k = 0; k < 3; ++k) r.Run.SetupBox(200, 225);  // 9 lines
    r.Run.SetupBox(520, 325);                              // Forks: Legal
    r.Run.SetupBox(520, 375);                              // Pair Capture: No
  }
  r.Click(320, 450, 800);  // Done
}

// Two humans: the fork message, the win message and the Back offer, each
// answered on a vacant point that a leaked click would take.
TEST(DoubleClicks, MessagesAndTheBackOfferTakeOneAnswer) {
  SameWithDoubleClicks(
      "double_messages",
      [](TwiceRun& r) {
        TwoHumans(r, false);
        const Stone opening[] = {{5, 5}, {10, 2}, {5, 6}, {10, 4}, {5, 7}, {10, 6}, {6, 5}, {10, 8}};
        for (const Stone& m : opening) r.Point(m.Row, m.Col, 700);
        r.Point(7, 5, 1000);  // an illegal fork
        r.Snap("fork");
        r.Answer(11 * 36, 2 * 36);  // on (2,11)
        r.Snap("refused");
        const Stone onward[] = {{8, 10}, {11, 1}, {5, 8}, {11, 3}};
        for (const Stone& m : onward) r.Point(m.Row, m.Col, 700);
        r.Point(5, 9, 1500);  // five in row 5
        r.Snap("win");
        r.Answer(11 * 36, 2 * 36);  // on (2,11)
        r.Snap("offer");
        r.Answer(11 * 36, 2 * 36, 1200);  // passes the offer by: a new game
        r.Snap("new_game");
      },
      [](const PlayerRun& run) {
        EXPECT_TRUE(ShowsMessage(run.Get("fork"), "Illegal", "Fork"));
        EXPECT_TRUE(ShowsMessage(run.Get("win"), "Green", "Wins!"));
        EXPECT_TRUE(Available(run.Get("offer"), 490, 193)) << "the Back offer";
        EXPECT_EQ(StonesOn(run.Get("new_game")), 0);
      });
}

// Two humans fill a 9-line board without a five (forks legal, no
// captures) but for one point: a tie. Its message is answered on that
// point, which a leaked click would take in the new game.
TEST(DoubleClicks, TheTieMessageTakesOneAnswer) {
  std::vector<Stone> greens, yellows;
  FillingOfNine(greens, yellows);
  const Stone last = greens.back();
  SameWithDoubleClicks(
      "double_tie",
      [&](TwiceRun& r) {
        TwoHumans(r, true);
        r.Run.Pitch = 48;
        for (int k = 0; k < 40; ++k) {
          r.Point(greens[k].Row, greens[k].Col, 500);
          r.Point(yellows[k].Row, yellows[k].Col, k == 39 ? 1000 : 500);
        }
        r.Snap("tie");
        r.Answer(last.Col * 48, last.Row * 48, 1200);
        r.Snap("new_game");
      },
      [](const PlayerRun& run) {
        EXPECT_TRUE(ShowsMessage(run.Get("tie"), "Tie", "Game"));
        EXPECT_EQ(StonesOn(run.Get("new_game"), 9, 48), 0);
      });
}

// Presses further apart than a double click are two actions: "No", and
// 700 ms later a click in the same place plays the point under the box.
TEST(DoubleClicks, TwoPressesFarApartAreTwoActions) {
  PlayerRun run("double_far_apart");
  run.Done();
  run.Point(6, 6, 1500);
  run.Click(520, 155);  // Quit
  run.Text += "move 340 270\nwait 10\nclick 340 270\nwait 700\nclick 340 270\nwait 1500\n";
  run.Snap("after");
  ASSERT_EQ(run.Go(), 0);
  const Shot after = run.Get("after");
  EXPECT_EQ(StoneOn(after, 8, 9), Green) << "the second press played (8, 9)";
  EXPECT_EQ(StonesOn(after), 4);
}

// A click during the opening picture, before the question is drawn, does
// not answer it: the question waits for a click made after it appeared.
TEST(EarlyPresses, TheOpeningQuestionWaitsForAPressMadeAfterIt) {
  for (int at : {100, 600, 1100}) {
    SCOPED_TRACE(at);
    PlayerRun run("early_opening_" + std::to_string(at));
    run.Text = "wait " + std::to_string(at) + "\nmove 420 390\nwait 10\nclick 420 390\nwait " +
               std::to_string(1500 - at) + "\n";
    run.Snap("question");
    run.Click(420, 390, 800);  // No, now that it is there
    run.Snap("setup");
    ASSERT_EQ(run.Go(), 0);
    EXPECT_GT(CountIn(run.Get("question"), {150, 330, 490, 360}, Yellow), 100) << "the question is still up";
    EXPECT_EQ(run.Get("setup").At(45, 300), Grey) << "then the Setup dialog";
  }
}

}  // namespace

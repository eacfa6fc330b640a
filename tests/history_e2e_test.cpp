// The game's history as a player meets it, through quorvel-script: with
// "back = to-start", Back takes the game down to its first move and
// Forward (Ctrl+Y's `forward`, Shift and Back) up to its end again, each
// step's screen pixel for pixel the one the moves showed when played; a
// new move after Back drops the moves ahead.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/game_run.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;

const int BackX = 520, BackY = 205;

std::string StoreWith(const std::string& name, const std::string& settings) {
  const fs::path dir = fs::path(TestPath("history-" + name));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "settings.txt", std::ios::binary) << settings;
  return dir.string();
}

// Two humans, move numbers on: each round a Green and a Yellow stone, a
// shot with Green to move after each; Green's 6.9 and Yellow's 3.4 take a
// pair each.
const Stone Rounds[][2] = {{{6, 6}, {6, 7}}, {{1, 1}, {6, 8}}, {{6, 9}, {3, 1}}, {{3, 3}, {5, 5}}, {{3, 2}, {3, 4}}};
constexpr int RoundCount = 5;

TEST(HistoryEndToEnd, BackToTheStartAndForwardToTheEndShowWhatPlayShowed) {
  const std::string store =
      StoreWith("rounds", "back = to-start\nmove-numbers = yes\nremember-setup = yes\nplayer-2 = human\n");
  PlayerRun run("history_rounds");
  run.Done();
  run.Snap("played0");
  for (int k = 0; k < RoundCount; ++k) {
    // A capture flashes and beeps before the next press counts.
    for (const Stone& s : Rounds[k]) run.Point(s.Row, s.Col, 2000);
    run.Snap("played" + std::to_string(k + 1));
  }
  for (int k = RoundCount - 1; k >= 0; --k) {
    run.Click(BackX, BackY);
    run.Snap("back" + std::to_string(k));
  }
  // At the start Back changes nothing.
  run.Click(BackX, BackY);
  run.Snap("still");
  for (int k = 1; k <= RoundCount; ++k) {
    if (k <= 2) {
      run.Text += "forward\nwait 700\n";
    } else {
      run.Text += "move " + std::to_string(BackX) + " " + std::to_string(BackY) + "\nwait 10\nshiftclick " +
                  std::to_string(BackX) + " " + std::to_string(BackY) + "\nwait 660\n";
    }
    run.Snap("forward" + std::to_string(k));
  }
  run.Text += "forward\nwait 700\n";
  run.Snap("end");
  // Back twice, then a new move: nothing is ahead any more.
  run.Click(BackX, BackY);
  run.Click(BackX, BackY);
  run.Point(10, 10);
  run.Snap("new");
  run.Text += "forward\nwait 700\n";
  run.Snap("new-forward");
  ASSERT_EQ(RunQuorvelScript("history_rounds", run.Text, "--store " + store), 0);

  for (int k = 0; k <= RoundCount; ++k) {
    const Shot played = run.Get("played" + std::to_string(k));
    EXPECT_EQ(StonesOn(played), 2 * k - (k >= 3 ? 2 : 0) - (k >= 5 ? 2 : 0)) << k;
    if (k < RoundCount) {
      EXPECT_EQ(Differences(run.Get("back" + std::to_string(k)), played, WholeScreen), 0) << k;
    }
    if (k > 0) {
      EXPECT_EQ(Differences(run.Get("forward" + std::to_string(k)), played, WholeScreen), 0) << k;
    }
  }
  EXPECT_EQ(Differences(run.Get("still"), run.Get("played0"), WholeScreen), 0);
  EXPECT_EQ(Differences(run.Get("end"), run.Get("played5"), WholeScreen), 0);
  const Shot fresh = run.Get("new");
  EXPECT_EQ(StoneOn(fresh, 10, 10), Green);
  EXPECT_EQ(StoneOn(fresh, 3, 2), StoneOn(fresh, 12, 12));
  EXPECT_EQ(Differences(run.Get("new-forward"), fresh, WholeScreen), 0);
}

// Kept with moves taken back, the game comes back with them: Back goes on
// to the first move and Forward to the end, as in the run that played it.
TEST(HistoryEndToEnd, AKeptGameComesBackWithItsHistory) {
  const std::string store = StoreWith(
      "kept", "keep-game = yes\nback = to-start\nremember-setup = yes\nplayer-2 = human\n");
  PlayerRun first("history_kept_first");
  first.Done();
  first.Snap("start");
  for (int k = 0; k < 3; ++k) {
    for (const Stone& s : Rounds[k]) first.Point(s.Row, s.Col, 2000);
    first.Snap("played" + std::to_string(k + 1));
  }
  first.Click(BackX, BackY);
  ASSERT_EQ(RunQuorvelScript("history_kept_first", first.Text, "--store " + store), 0);
  EXPECT_NE(ReadText(store + "/game.txt").find("\nahead = 4\n"), std::string::npos) << ReadText(store + "/game.txt");

  PlayerRun again("history_kept_again");
  again.Text += "wait 500\n";
  again.Snap("resumed");
  for (int k = 1; k >= 0; --k) {
    again.Click(BackX, BackY);
    again.Snap("back" + std::to_string(k));
  }
  for (int k = 1; k <= 3; ++k) {
    again.Text += "forward\nwait 700\n";
    again.Snap("forward" + std::to_string(k));
  }
  ASSERT_EQ(RunQuorvelScript("history_kept_again", again.Text, "--store " + store), 0);

  EXPECT_EQ(Differences(again.Get("resumed"), first.Get("played2"), WholeScreen), 0);
  EXPECT_EQ(Differences(again.Get("back1"), first.Get("played1"), WholeScreen), 0);
  EXPECT_EQ(Differences(again.Get("back0"), first.Get("start"), WholeScreen), 0);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Differences(again.Get("forward" + std::to_string(k)), first.Get("played" + std::to_string(k)), WholeScreen),
              0)
        << k;
  }
}

}  // namespace

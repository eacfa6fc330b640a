// The unfinished game kept, as a player meets it: closed after six moves,
// it comes back at the next start as it was left, Back and all; a finished
// one leaves none; a damaged record is said and the game starts afresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "options/game_record.h"
#include "tests/game_run.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;

const std::string KeepTwoHumans = "keep-game = yes\nremember-setup = yes\nplayer-2 = human\n";

std::string StoreWith(const std::string& name, const std::string& settings) {
  const fs::path dir = fs::path(TestPath("kept-game-" + name));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "settings.txt", std::ios::binary) << settings;
  return dir.string();
}

// Setup's Done, then six stones of two humans; Green's fifth takes
// Yellow's pair on row 6.
void SixMoves(PlayerRun& run) {
  run.Done();
  for (const Stone& s : {Stone{6, 6}, {6, 7}, {1, 1}, {6, 8}}) run.Point(s.Row, s.Col);
  // The capture flashes and beeps before the next press counts.
  run.Point(6, 9, 2000);
  run.Point(2, 2);
}

const int BackX = 520, BackY = 205;

TEST(KeptGame, ClosedAfterSixMovesItComesBackAsItWasAndBackWorks) {
  const std::string store = StoreWith("six", KeepTwoHumans);
  PlayerRun first("kept_game_first");
  SixMoves(first);
  first.Snap("left");
  ASSERT_EQ(RunQuorvelScript("kept_game_first", first.Text, "--store " + store), 0);
  const std::string record = ReadText(store + "/game.txt");
  EXPECT_NE(record.find("\ngreen 6 9 takes 6 7 6 8\n"), std::string::npos) << record;

  PlayerRun again("kept_game_again");
  again.Text += "wait 500\n";
  again.Snap("resumed");
  again.Click(BackX, BackY);
  again.Snap("back");
  // Then New, Yes: the game left behind is none.
  again.Click(600, 150);
  again.Click(140, 270);
  ASSERT_EQ(RunQuorvelScript("kept_game_again", again.Text, "--store " + store), 0);

  // The same six moves and Back in one run, kept nowhere.
  PlayerRun once("kept_game_once");
  SixMoves(once);
  once.Click(BackX, BackY);
  once.Snap("back");
  const std::string plain = StoreWith("once", "remember-setup = yes\nplayer-2 = human\n");
  ASSERT_EQ(RunQuorvelScript("kept_game_once", once.Text, "--store " + plain), 0);
  EXPECT_FALSE(fs::exists(plain + "/game.txt")) << "kept with the option off";

  const Shot left = first.Get("left"), resumed = again.Get("resumed"), back = again.Get("back"),
             backOnce = once.Get("back");
  EXPECT_EQ(StonesOn(left), 4);
  EXPECT_EQ(Differences(left, resumed, WholeScreen), 0);
  EXPECT_EQ(Differences(back, backOnce, WholeScreen), 0);
  // Back put Yellow's pair back and took Green's capture and Yellow's reply.
  EXPECT_EQ(StoneOn(back, 6, 7), Yellow);
  EXPECT_EQ(StoneOn(back, 6, 9), StoneOn(back, 3, 3));
  EXPECT_NE(Differences(resumed, back, PairsLostArea), 0);
  EXPECT_EQ(ReadText(store + "/game.txt"), NoGameRecord());
}

TEST(KeptGame, ADamagedRecordIsSaidAndTheGameStartsAfresh) {
  const std::string store = StoreWith("damaged", KeepTwoHumans);
  PlayerRun first("kept_game_to_damage");
  SixMoves(first);
  ASSERT_EQ(RunQuorvelScript("kept_game_to_damage", first.Text, "--store " + store), 0);
  // Yellow's last stone moved onto Green's first.
  std::string record = ReadText(store + "/game.txt");
  const size_t at = record.find("\nyellow 2 2\n");
  ASSERT_NE(at, std::string::npos) << record;
  record.replace(at, 12, "\nyellow 6 6\n");
  std::ofstream(store + "/game.txt", std::ios::binary) << record;
  int line = 1;
  for (size_t k = 0; k <= at; ++k) line += record[k] == '\n';

  const std::string script = TestPath("kept-game-damaged.script"), shot = TestPath("kept-game-damaged.png"),
                    fresh = TestPath("kept-game-damaged-fresh.png");
  std::ofstream(script) << AnswerNoToInstructions + "wait 500\nshot " + shot + "\n";
  std::string out;
  ASSERT_EQ(RunCommand(std::string(QUORVEL_SCRIPT_TOOL) + " --store " + store + " " + script + " 2>&1", out), 0);
  EXPECT_EQ(out, "quorvel: " + store + "/game.txt: line " + std::to_string(line) +
                     ": a stone on an occupied point; the game starts afresh\n");
  // As a start with no record: Setup, over the title.
  ASSERT_EQ(RunQuorvelScript("kept_game_fresh", AnswerNoToInstructions + "wait 500\nshot " + fresh + "\n",
                             "--store " + StoreWith("fresh", KeepTwoHumans)),
            0);
  Shot a, b;
  ASSERT_TRUE(ReadShot(shot, a) && ReadShot(fresh, b));
  EXPECT_EQ(Differences(a, b, WholeScreen), 0);
}

}  // namespace

// The record of every finished game, as the game writes it: games played
// to a win or a tie through quorvel-script each leave one record in the
// store's games/ folder that reads back, passes the rules, and holds the
// position the screen showed at the end; replayed with --replay it shows
// the first move and Forward steps to the end, pixel for pixel as the game
// was played. Damaged records are refused naming their line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/replay.h"
#include "host/common/game_files.h"
#include "options/game_record.h"
#include "tests/game_run.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;

std::string StoreWith(const std::string& name, const std::string& settings) {
  const fs::path dir = fs::path(TestPath("records-" + name));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "settings.txt", std::ios::binary) << settings;
  return dir.string();
}

const std::string TwoHumans = "remember-setup = yes\nplayer-2 = human\n";

struct Played {
  const char* Name;
  std::string Settings;
  std::vector<Stone> Moves;  // in turn; a capture's gap is long enough
  int Pitch, Size;
  GameResult Result;
  // Else the computer won more than once, and the shot after the moves is
  // of a later game.
  bool EndsWithTheMoves = true;
};

// Corners and edges, far from the computer's stones: it wins, and the
// clicks left over play on in the next game.
std::vector<Stone> Astray() {
  return {{1, 1}, {1, 12}, {12, 1}, {12, 12}, {1, 6}, {12, 6}, {6, 1}, {6, 12}, {1, 3}, {12, 3},
          {3, 1}, {3, 12}, {1, 9}, {12, 9}, {9, 1}, {9, 12}, {2, 2}, {11, 11}, {2, 11}, {11, 2}};
}

std::vector<Stone> Five() {
  std::vector<Stone> m;
  for (int c = 1; c <= 5; ++c) {
    m.push_back({1, c});
    if (c < 5) m.push_back({2, c});
  }
  return m;
}

// Green takes five of Yellow's pairs, one on each odd row.
std::vector<Stone> FivePairs() {
  std::vector<Stone> m;
  const Stone elsewhere[] = {{12, 1}, {12, 3}, {12, 5}, {12, 7}, {12, 9}};
  for (int k = 0; k < 5; ++k) {
    const int r = 1 + 2 * k;
    for (const Stone& s : {Stone{r, 1}, Stone{r, 2}, Stone{r + 0, 12}, Stone{r, 3}, Stone{r, 4}})
      m.push_back(s);
    m.push_back(elsewhere[k]);
  }
  m.pop_back();
  return m;
}

std::vector<Stone> Tie() {
  std::vector<Stone> greens, yellows, m;
  FillingOfNine(greens, yellows);
  for (size_t k = 0; k < yellows.size(); ++k) {
    m.push_back(greens[k]);
    m.push_back(yellows[k]);
  }
  return m;
}

// The screen's stones as the record's rows write them.
std::vector<std::string> RowsOn(const Shot& s, int size, int pitch) {
  std::vector<std::string> rows;
  for (int r = 1; r <= size; ++r) {
    std::string row;
    for (int c = 1; c <= size; ++c) {
      const uint32_t on = StoneOn(s, r, c, pitch);
      row += on == Green ? 'G' : on == Yellow ? 'Y' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(FinishedRecords, EachGamePlayedToItsEndLeavesOneRecordOfWhatTheScreenShowed) {
  const Played games[] = {
      {"five", TwoHumans, Five(), 36, 12, GameResult::GreenWins},
      {"pairs", TwoHumans, FivePairs(), 36, 12, GameResult::GreenWins},
      {"tie", TwoHumans + "board-size = 9\nforks = legal\npair-captures = no\n", Tie(), 48, 9, GameResult::Tied},
      {"computer", "remember-setup = yes\n", Astray(), 36, 12, GameResult::YellowWins, false},
  };
  for (const Played& g : games) {
    const std::string store = StoreWith(g.Name, g.Settings);
    PlayerRun run(std::string("records_") + g.Name);
    run.Pitch = g.Pitch;
    run.Done();
    for (const Stone& s : g.Moves) run.Point(s.Row, s.Col, 2000);
    run.Snap("end");
    // The message answered, and the Back after a win declined.
    run.Click(300, 300, 1000);
    run.Click(300, 300, 1000);
    ASSERT_EQ(RunQuorvelScript(std::string("records_") + g.Name, run.Text, "--store " + store), 0) << g.Name;

    const std::vector<std::string> files = host::GameFiles(store + "/games");
    ASSERT_EQ(files.size() == 1, g.EndsWithTheMoves) << g.Name << ": " << files.size() << " records";
    for (const std::string& file : files) {
      GameRecord record;
      std::string why;
      ASSERT_TRUE(ReadRecordForReplay(ReadText(store + "/games/" + file), record, why)) << g.Name << ": " << why;
      EXPECT_EQ(record.Result, g.Result) << g.Name << " " << file;
      EXPECT_EQ(record.Setup.BoardSize, g.Size) << g.Name;
      if (g.EndsWithTheMoves) {
        EXPECT_EQ(record.Now.Rows, RowsOn(run.Get("end"), g.Size, g.Pitch)) << g.Name;
      }
    }
  }
}

// Green's five played with a shot after each stone; the record replayed,
// a shot at its start and after each Forward: the board and the turn as
// play showed them.
TEST(FinishedRecords, AReplayStepsFromTheFirstMoveToTheEndAsTheGameWasPlayed) {
  const std::string store = StoreWith("replayed", TwoHumans);
  const std::vector<Stone> moves = Five();
  PlayerRun play("records_replayed_play");
  play.Done();
  for (size_t k = 0; k < moves.size(); ++k) {
    play.Point(moves[k].Row, moves[k].Col, 1500);
    play.Snap(std::to_string(k + 1));
  }
  play.Click(300, 300, 1000);
  play.Click(300, 300, 1000);
  ASSERT_EQ(RunQuorvelScript("records_replayed_play", play.Text, "--store " + store), 0);
  const std::vector<std::string> files = host::GameFiles(store + "/games");
  ASSERT_EQ(files.size(), 1u);

  PlayerRun replay("records_replayed");
  replay.Text = "wait 500\n";
  replay.Snap("1");
  for (size_t k = 2; k <= moves.size(); ++k) {
    // Ctrl+Y, then Shift and Back, in turn.
    replay.Text += k % 2 ? "forward\nwait 700\n" : "move 520 205\nwait 10\nshiftclick 520 205\nwait 660\n";
    replay.Snap(std::to_string(k));
  }
  replay.Text += "forward\nwait 700\n";
  replay.Snap("past");
  replay.Click(520, 205);
  replay.Snap("back");
  ASSERT_EQ(RunQuorvelScript("records_replayed", replay.Text, "--replay " + store + "/games/" + files[0]), 0);

  for (size_t k = 1; k <= moves.size(); ++k) {
    const Shot shown = replay.Get(std::to_string(k)), played = play.Get(std::to_string(k));
    EXPECT_EQ(StonesOn(shown), static_cast<int>(k));
    // Under the win's message the last stone has no dot.
    const std::vector<Box> dot = {DotOn(moves[k - 1].Row, moves[k - 1].Col)};
    EXPECT_EQ(Differences(shown, played, BoardArea, k < moves.size() ? std::vector<Box>{} : dot), 0) << k;
    // The last stone's turn box names the winner in play.
    if (k < moves.size()) {
      EXPECT_EQ(Differences(shown, played, TurnText), 0) << k;
    }
  }
  EXPECT_EQ(Differences(replay.Get("past"), replay.Get(std::to_string(moves.size())), WholeScreen), 0);
  EXPECT_EQ(Differences(replay.Get("back"), play.Get(std::to_string(moves.size() - 1)), BoardArea), 0);
}

// A good record made bad in one line, read for replay: refused, the line
// named; the one through the tool shows nothing and ends with 1.
TEST(FinishedRecords, ADamagedRecordIsRefusedNamingItsLine) {
  // Green's fork at 6.6 (arms east and south), Yellow along row 1.
  const std::string fork =
      "# VGA-Quorvel game record, version 2\nboard-size = 12\nplayer-2 = human\nplayer-2-colour = yellow\n"
      "sound = none\nhandicap = 0\nlogic-level = hard\nforks = illegal\npair-captures = yes\nevents = 9\n"
      "green 6 7\nyellow 1 1\ngreen 6 8\nyellow 1 3\ngreen 7 6\nyellow 1 5\ngreen 8 6\nyellow 12 12\ngreen 6 6\n"
      "ahead = 0\nto-move = player-2\nturn-count = 9\ntie-check = not-due\nlast-move = 6 6\nresult = playing\n"
      "board pairs-lost = 0 0\nY.Y.Y.......\n............\n............\n............\n............\n"
      ".....GGG....\n.....G......\n.....G......\n............\n............\n............\n...........Y\n"
      "back-1 pairs-lost = 0 0\n............\n............\n............\n............\n............\n"
      "............\n............\n............\n............\n............\n............\n............\n"
      "back-2 pairs-lost = 0 0\n............\n............\n............\n............\n............\n"
      "............\n............\n............\n............\n............\n............\n............\nend\n";
  GameRecord record;
  std::string why;
  const std::string legal = [&] {
    std::string t = fork;
    t.replace(t.find("forks = illegal"), 15, "forks = legal");
    return t;
  }();
  ASSERT_TRUE(ReadRecordForReplay(legal, record, why)) << why;
  auto with = [&](const std::string& from, const std::string& to) {
    std::string t = legal;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  // The same made bad in its events alone, the positions following them:
  // only the rules tell.
  auto played = [&](const std::string& from, const std::string& to) {
    GameRecord g;
    EXPECT_EQ(ParseGameRecord(with(from, to), g, why), RecordRead::Refused);
    EXPECT_EQ(ParseGameRecord(legal, g, why), RecordRead::Game) << why;
    for (RecordedEvent& e : g.Events)
      if (e.What == RecordedEvent::Stone && e.Row == 12 && e.Col == 12) e.Captured = {{6, 7}, {6, 8}};
    size_t at = 0;
    EXPECT_TRUE(ReplayEvents(12, g.Events, g.Now, g.Snapshot1, g.Snapshot2, at, why)) << why;
    return FormatGameRecord(g);
  };
  struct Case {
    const char* What;
    std::string Text;
    std::string Why;  // from "line N: "
  };
  const Case cases[] = {
      {"an illegal fork", fork, "line 19: an illegal fork"},
      {"truncated", legal.substr(0, legal.find("yellow 1 5")), "line 16: the record ends early"},
      {"a point off the board", with("yellow 1 3", "yellow 1 13"), "line 14: not \"green|yellow"},
      {"a move on an occupied point", with("yellow 1 3", "yellow 6 7"), "line 14: a stone on an occupied point"},
      {"a capture that is not one", played("yellow 12 12", "yellow 12 12 takes 6 7 6 8"),
       "line 18: a capture that is not one"},
      {"a win the moves do not make", with("result = playing", "result = yellow-wins"),
       "line 25: the result is a win"},
      {"junk", "\xff\xfe junk\n", "line 1: not text"},
      {"binary", std::string("\0\x01\x02", 3), "line 1: not text"},
      {"not a record", "volume = 3\n", "line 1: not a VGA-Quorvel game record"},
      {"no game", NoGameRecord(), "line 1: the record holds no game"},
      {"10 MB", legal + std::string(10 << 20, '#'), "line 66: the record goes on past"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ReadRecordForReplay(c.Text, record, why)) << c.What;
    EXPECT_EQ(why.rfind(c.Why, 0), 0u) << c.What << ": " << why;
  }

  const std::string file = TestPath("records-fork.txt"), shot = TestPath("records-fork.png");
  std::ofstream(file, std::ios::binary) << fork;
  std::remove(shot.c_str());
  const std::string script = TestPath("records-fork.script");
  std::ofstream(script) << "wait 500\nshot " + shot + "\n";
  std::string out;
  EXPECT_EQ(RunCommand(std::string(QUORVEL_SCRIPT_TOOL) + " --replay " + file + " " + script + " 2>&1", out), 1);
  EXPECT_EQ(out, "quorvel-script: " + file + ": line 19: an illegal fork, and this game's forks are illegal\n");
  EXPECT_FALSE(fs::exists(shot)) << "the refused record was shown";
}

}  // namespace

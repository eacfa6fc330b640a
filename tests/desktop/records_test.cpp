// The desktop's records of finished games: one file a game under
// $XDG_DATA_HOME/quorvel/games/ (a relative XDG_DATA_HOME ignored), the
// newest MaxFinishedGames kept and files not named as records left alone;
// and the program refusing a damaged record to replay, naming its line,
// before any window opens.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/common/game_files.h"
#include "host/store.h"
#include "options/game_record.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, emptied first so that files left by an earlier run can't
// upset the counts. Two tests sharing a name would wipe each other's files.
fs::path Fresh(const std::string& name) {
  const fs::path dir = fs::path(QUORVEL_TEST_TMP) / ("desktop-records-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Reads in binary so that comparisons are byte for byte. A file that can't be opened reads as an
// empty string.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Two humans, Green's five along row 1.
std::string FinishedRecord() {
  GameRecord g;
  g.Setup.VsComputer = false;
  // Green and Yellow alternate, Green first: (1,1), (2,1), (1,2), (2,2) and so on. The condition
  // drops Yellow's fifth stone, so the game ends on Green's (1,5) after nine stones, each preceded
  // by a snap for the side about to play.
  for (int c = 1; c <= 5; ++c)
    for (int side = 0; side < 2 && !(c == 5 && side == 1); ++side) {
      RecordedEvent snap;
      snap.What = RecordedEvent::Snap;
      snap.Player = side + 1;
      RecordedEvent stone;
      stone.Green = side == 0;
      stone.Row = side + 1;
      stone.Col = c;
      g.Events.push_back(snap);
      g.Events.push_back(stone);
    }
  g.Result = GameResult::GreenWins;
  g.Player1ToMove = false;
  g.LastRow = 1;
  g.LastCol = 5;
  size_t at = 0;
  std::string why;
  // The board and both snapshots come from replaying the events, so they can't disagree with the
  // moves. EXPECT rather than ASSERT, because ASSERT returns without a value and this function
  // returns a string.
  EXPECT_TRUE(ReplayEvents(12, g.Events, g.Now, g.Snapshot1, g.Snapshot2, at, why)) << why;
  return FormatGameRecord(g);
}

TEST(DesktopRecords, AFinishedGameIsOneFileUnderTheDataFolderAndTheOldestGoPastTheLimit) {
  const fs::path data = Fresh("data"), games = data / "quorvel" / "games";
  // Must be set before KeepFinishedGame, which is given no folder. It stays set for the rest of
  // the process, so a test that depends on it sets its own.
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  const std::string text = FinishedRecord();
  std::string why;
  ASSERT_TRUE(host::KeepFinishedGame(text, why)) << why;
  const std::vector<std::string> one = host::GameFiles(games.string());
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(Read(games / one[0]), text);

  // MaxFinishedGames older ones and a file of the player's own.
  fs::remove(games / one[0]);
  // Names differ by minute and second, k = 61 giving 00-01-01, and the year 2000 sorts them before
  // the game kept next. That game is one too many, so k = 0 goes and k = 1 becomes the front.
  for (int k = 0; k < host::MaxFinishedGames; ++k) {
    char name[64];
    std::snprintf(name, sizeof name, "2000-01-01T00-%02d-%02d.txt", k / 60, k % 60);
    std::ofstream(games / name) << "old\n";
  }
  std::ofstream(games / "notes.txt") << "mine\n";
  ASSERT_TRUE(host::KeepFinishedGame(text, why)) << why;
  const std::vector<std::string> kept = host::GameFiles(games.string());
  EXPECT_EQ(kept.size(), static_cast<size_t>(host::MaxFinishedGames));
  EXPECT_FALSE(fs::exists(games / "2000-01-01T00-00-00.txt")) << "the oldest stayed";
  EXPECT_EQ(kept.front(), "2000-01-01T00-00-01.txt");
  EXPECT_EQ(Read(games / kept.back()), text);
  EXPECT_TRUE(fs::exists(games / "notes.txt"));
}

TEST(DesktopRecords, ARelativeDataFolderIsIgnored) {
  const fs::path home = Fresh("home");
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_DATA_HOME", "relative/data", 1);
  std::string why;
  ASSERT_TRUE(host::KeepFinishedGame(FinishedRecord(), why)) << why;
  EXPECT_EQ(host::GameFiles((home / ".local/share/quorvel/games").string()).size(), 1u);
  EXPECT_FALSE(fs::exists("relative/data"));
}

TEST(DesktopRecords, GamesEndingInOneSecondTakeNumberedNamesInOrder) {
  const fs::path dir = Fresh("second");
  std::tm when{};
  // Years in std::tm count from 1900 and months from 0, so 126 and 11 mean December 2026.
  when.tm_year = 126;
  when.tm_mon = 11;
  when.tm_mday = 25;
  when.tm_hour = 1;
  when.tm_min = 2;
  when.tm_sec = 3;
  std::string why;
  // Eleven writes in the same second with a limit of 10. The texts run from "0" to "10", so the
  // file numbered _11 holds "10". Sorted as plain text, _10 would come before _2.
  for (int k = 0; k < 11; ++k) ASSERT_TRUE(host::WriteGameFile(dir.string(), std::to_string(k), when, 10, why)) << why;
  const std::vector<std::string> files = host::GameFiles(dir.string());
  ASSERT_EQ(files.size(), 10u);
  // The first went, the eleventh is the newest: _10 after _9.
  EXPECT_EQ(files.front(), "2026-12-25T01-02-03_2.txt");
  EXPECT_EQ(files.back(), "2026-12-25T01-02-03_11.txt");
  EXPECT_EQ(Read(dir / files.back()), "10");
}

// Returns the exit code, or -1 if the command could not be started or did not exit normally, so a
// crash can't pass for a refusal. Error output is merged into `output`.
int RunProgram(const std::string& command, std::string& output) {
  output.clear();
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return -1;
  char buffer[4096];
  // Read to the end before pclose, so the program can't stall on a full pipe or lose its reader.
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) output.append(buffer, n);
  const int status = pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DesktopRecords, ADamagedRecordToReplayIsNamedWithItsLineAndNoWindowOpens) {
  const fs::path dir = Fresh("replay");
  const std::string good = FinishedRecord();
  struct Case {
    const char* What;
    std::string Text;
    std::string Message;  // after "quorvel: FILE: "
  };
  std::string occupied = good;
  // Moves Yellow's first stone onto Green's at (1,1). The 12 is the length of the searched text
  // with both line breaks; if that text were absent, replace would throw.
  occupied.replace(occupied.find("\nyellow 2 1\n"), 12, "\nyellow 1 1\n");
  // The binary case passes its length, 10, because its zero bytes would otherwise end the string
  // early.
  const Case cases[] = {
      {"occupied", occupied, "line 14: a stone on an occupied point"},
      {"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), "line 1: not text"},
      {"ten-megabytes", std::string(10 << 20, 'x'), "line 1: the record goes on past 262144 bytes"},
  };
  for (const Case& c : cases) {
    const fs::path file = dir / (std::string(c.What) + ".txt");
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the program starts.
    std::ofstream(file, std::ios::binary) << c.Text;
    std::string out;
    // No display: a window that opened would fail otherwise.
    EXPECT_EQ(RunProgram("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen-none " QUORVEL_DESKTOP " --replay " +
                      file.string(),
                  out),
              1)
        << c.What << ": " << out;
    // rfind from position 0 matches only at the start: the message must come first, though more
    // may follow it.
    EXPECT_EQ(out.rfind("quorvel: " + file.string() + ": " + c.Message, 0), 0u) << c.What << ": " << out;
  }
}

}  // namespace

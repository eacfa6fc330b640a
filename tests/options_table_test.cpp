// Every option, off and on, over one run: music in Setup (tones), the
// window hidden for a while during the start tune, two moves and their
// replies, and a shot while the first stone flashes. Each option written
// off gives exactly the frames and tones of a run with no settings at all;
// each on changes what it names, and only that.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;

const std::string Run = AnswerNoToInstructions +
                        "wait 50\nclick 175 360\nwait 150\nclick 320 450\n"  // Sound: Music; Done
                        "wait 1000\nhide 1500\nwait 12000\n"                 // hidden in the start tune
                        "click 108 108\n";
// After the first move's press: its stone is in its first dark phase.
const std::string RunAfterFlash = "wait 2500\nclick 324 324\nwait 2500\n";

struct Result {
  std::string Trace, Tones, Settings, Game;
  uint32_t Flash = 0;  // the first stone in the shot during its flash
};

Result RunWith(const std::string& name, const std::string& settings) {
  const fs::path dir = fs::path(TestPath("option-table-" + name));
  fs::remove_all(dir);
  fs::create_directories(dir / "store");
  if (!settings.empty()) std::ofstream(dir / "store" / "settings.txt") << settings;
  std::ofstream(dir / "run.script") << Run << "shot " << (dir / "flash.png").string() << "\n" << RunAfterFlash;
  std::string out;
  const int code = RunCommand(std::string(QUORVEL_SCRIPT_TOOL) + " --store " + (dir / "store").string() +
                                  " --trace " + (dir / "trace").string() + " --tones " + (dir / "tones").string() +
                                  " " + (dir / "run.script").string() + " 2>&1",
                              out);
  EXPECT_EQ(code, 0) << out;
  EXPECT_EQ(out, "") << "a warning for " << name;
  Shot flash;
  EXPECT_TRUE(ReadShot((dir / "flash.png").string(), flash)) << name;
  return {ReadText((dir / "trace").string()), ReadText((dir / "tones").string()),
          ReadText((dir / "store" / "settings.txt").string()), ReadText((dir / "store" / "game.txt").string()),
          flash.Rgb.empty() ? 0 : flash.At(3 * 36 - 1, 3 * 36 - 1)};
}

// Only the frame hashes of a trace: "clock frame tones hash sounding".
std::string Frames(const std::string& trace) {
  std::string frames;
  std::istringstream in(trace);
  for (std::string clock, frame, rest; in >> clock >> frame && std::getline(in, rest);) frames += frame + "\n";
  return frames;
}

// Only the clocks of a trace: when the game waited.
std::string Clocks(const std::string& trace) {
  std::string clocks;
  std::istringstream in(trace);
  for (std::string clock, rest; in >> clock && std::getline(in, rest);) clocks += clock + "\n";
  return clocks;
}

// When the tones end and how long they sound in all, gains aside (a tone
// whose gain changes on the way is written as two).
std::pair<long, long> TonesTime(const std::string& tones) {
  long end = 0, total = 0;
  std::istringstream in(tones);
  for (long start, hz, ms; in >> start >> hz >> ms;) {
    std::string rest;
    std::getline(in, rest);
    end = start + ms;
    total += ms;
  }
  return {end, total};
}

TEST(OptionTable, EachOffIsTheOldGameAndEachOnChangesWhatItNames) {
  const Result plain = RunWith("none", "");
  ASSERT_FALSE(plain.Tones.empty());
  ASSERT_NE(plain.Trace.find('\n'), std::string::npos);
  EXPECT_EQ(plain.Settings, "");  // nothing chosen, nothing written
  EXPECT_EQ(plain.Game, "");
  EXPECT_EQ(plain.Flash, Black);

  struct Case {
    const char* Key;
    const char* Off;
    const char* On;
    bool Frames;  // on changes the frames
    bool Tones;   // on changes the tones' gains
    bool Flash;   // on changes the new stone's flash
  } cases[] = {
      {"volume", "10", "3", false, true, false},
      {"mute-when-hidden", "no", "yes", false, true, false},
      {"remember-setup", "no", "yes", false, false, false},
      {"keep-game", "no", "yes", false, false, false},
      {"stone-marks", "no", "yes", true, false, false},
      {"move-numbers", "no", "yes", true, false, false},
      // The stone in its colour at once; the waits come when they came.
      {"reduced-motion", "no", "yes", false, false, true},
      // Nothing in this run asks for what these change: Back, Setup's level
      // box, Help.
      {"back", "one-move", "to-start", false, false, false},
      {"levels", "three", "four", false, false, false},
      {"help", "plays", "shows", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Key);
    const std::string key = c.Key;
    const Result off = RunWith(key + "-off", key + " = " + c.Off + "\n");
    EXPECT_EQ(off.Trace, plain.Trace);
    EXPECT_EQ(off.Tones, plain.Tones);
    EXPECT_EQ(off.Game, "");
    EXPECT_EQ(off.Flash, plain.Flash);

    const Result on = RunWith(key + "-on", key + " = " + c.On + "\n");
    EXPECT_EQ(Frames(on.Trace) != Frames(plain.Trace), c.Frames);
    EXPECT_EQ(on.Tones != plain.Tones, c.Tones);
    // The tunes keep their time whatever the gain, and the waits theirs.
    EXPECT_EQ(TonesTime(on.Tones), TonesTime(plain.Tones));
    EXPECT_EQ(Clocks(on.Trace), Clocks(plain.Trace));
    EXPECT_EQ(on.Flash, c.Flash ? Green : plain.Flash);
    if (key == "volume") {
      EXPECT_NE(on.Tones.find(" 3\n"), std::string::npos);
    }
    if (key == "mute-when-hidden") {
      EXPECT_NE(on.Tones.find(" 0\n"), std::string::npos) << on.Tones;
    }
    if (key == "remember-setup") {
      EXPECT_NE(on.Settings.find("sound = music\n"), std::string::npos) << on.Settings;
    } else {
      EXPECT_EQ(on.Settings, key + " = " + c.On + "\n") << "written without a change";
    }
    if (key == "keep-game") {
      EXPECT_NE(on.Game.find("\ngreen 3 3\n"), std::string::npos) << on.Game;
    } else {
      EXPECT_EQ(on.Game, "");
    }
  }
}

}  // namespace

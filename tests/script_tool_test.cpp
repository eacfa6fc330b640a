// The quorvel-script tool as the end-to-end tests use it: a real process
// running the game, in the scratch directory.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "host/host.h"
#include "host/png/png_file.h"

namespace {

const std::string Tmp = QUORVEL_TEST_TMP;

struct ToolRun {
  int Code = -1;
  std::string Out, Err;
};

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the tool on `text` saved as name.txt; output goes to name.out/.err.
ToolRun RunTool(const std::string& name, const std::string& args, const std::string& text) {
  std::ofstream(Tmp + "/" + name + ".txt") << text;
  const std::string command = "cd '" + Tmp + "' && '" QUORVEL_SCRIPT_TOOL "' " + args + " " + name + ".txt >" + name +
                              ".out 2>" + name + ".err";
  const int status = std::system(command.c_str());
  ToolRun run;
  if (WIFEXITED(status)) run.Code = WEXITSTATUS(status);
  run.Out = ReadText(Tmp + "/" + name + ".out");
  run.Err = ReadText(Tmp + "/" + name + ".err");
  return run;
}

std::vector<uint32_t> ReadShot(const std::string& file) {
  std::vector<uint32_t> rgb;
  int w = 0, h = 0;
  std::string error;
  EXPECT_TRUE(png::ReadRgb(Tmp + "/" + file, rgb, w, h, error)) << error;
  EXPECT_EQ(w, host::ScreenWidth);
  EXPECT_EQ(h, host::ScreenHeight);
  return rgb;
}

TEST(ScriptTool, ShotOfTheRunningGameThenExitZero) {
  for (const char* name : {"tool_shot_a", "tool_shot_b"}) std::filesystem::remove(Tmp + "/" + name + ".png");
  const ToolRun a = RunTool("tool_shot_a", "", "wait 100\nshot tool_shot_a.png\n");
  EXPECT_EQ(a.Code, 0) << a.Err;
  EXPECT_EQ(a.Err, "");
  const std::vector<uint32_t> picture = ReadShot("tool_shot_a.png");
  ASSERT_EQ(picture.size(), static_cast<size_t>(host::ScreenWidth * host::ScreenHeight));
  const std::set<uint32_t> colours(picture.begin(), picture.end());
  EXPECT_GT(colours.size(), 1u) << "the board screen is not one flat colour";
  for (uint32_t c : colours)
    EXPECT_NE(std::find(host::VgaPalette, host::VgaPalette + 16, c), host::VgaPalette + 16) << std::hex << c;

  // The same script gives the same picture.
  const ToolRun b = RunTool("tool_shot_b", "", "wait 100\nshot tool_shot_b.png\n");
  EXPECT_EQ(b.Code, 0) << b.Err;
  EXPECT_EQ(ReadShot("tool_shot_b.png"), picture);
}

struct Rejected {
  const char* Args;
  const char* Text;
  const char* Says;
};

TEST(ScriptTool, BadScriptOrCommandLineStopsBeforeTheGame) {
  const Rejected cases[] = {
      {"", "wait 10\nshot tool_rejected.png\nclick 5\n", "tool_rejected.txt: line 3: "},
      {"", "# fine\nwait 10 20\n", "line 2: "},
      {"--seed x", "wait 1\nshot tool_rejected.png\n", "seed"},
      {"--frobnicate", "wait 1\nshot tool_rejected.png\n", "unknown option"},
      {"--tones", "wait 1\nshot tool_rejected.png\n", "no script"},
      {"missing.txt", "wait 1\nshot tool_rejected.png\n", "one script"},
  };
  for (const Rejected& c : cases) {
    SCOPED_TRACE(c.Args);
    SCOPED_TRACE(c.Text);
    std::filesystem::remove(Tmp + "/tool_rejected.png");
    const ToolRun run = RunTool("tool_rejected", c.Args, c.Text);
    EXPECT_EQ(run.Code, 2);
    EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
    EXPECT_EQ(run.Out, "");
    EXPECT_FALSE(std::filesystem::exists(Tmp + "/tool_rejected.png")) << "the game ran";
  }
  const int status = std::system(("'" QUORVEL_SCRIPT_TOOL "' '" + Tmp + "/no_such_script.txt' 2>/dev/null").c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
}

TEST(ScriptTool, MissingHardwareReachesTheGame) {
  const std::pair<const char*, const char*> cases[] = {
      {"--no-mouse", "This program requires a mouse."},
      {"--no-vga", "This program requires VGA 640 X 480 mode."},
      {"--no-vga --no-mouse", "This program requires"},
  };
  for (const auto& [args, says] : cases) {
    SCOPED_TRACE(args);
    const ToolRun run = RunTool("tool_hardware", args, "wait 100\n");
    EXPECT_EQ(run.Code, 1) << run.Err;
    EXPECT_NE(run.Out.find(says), std::string::npos) << run.Out;
  }
}

TEST(ScriptTool, TonesFileIsWrittenAtScriptEnd) {
  for (uint64_t seed : {0u, 1000u}) {
    SCOPED_TRACE(seed);
    const std::string path = Tmp + "/tool_tones.tones";
    std::filesystem::remove(path);
    const std::string args = "--seed " + std::to_string(seed) + " --tones tool_tones.tones";
    const ToolRun run = RunTool("tool_tones", args, "wait 200\nclick 320 240\nwait 500\n");
    EXPECT_EQ(run.Code, 0) << run.Err;
    ASSERT_TRUE(std::filesystem::exists(path));
    std::istringstream lines(ReadText(path));
    uint64_t last = seed;
    for (std::string line; std::getline(lines, line);) {
      std::istringstream in(line);
      uint64_t start = 0, hz = 0, ms = 0;
      std::string rest;
      ASSERT_TRUE(in >> start >> hz >> ms) << line;
      EXPECT_FALSE(in >> rest) << line;
      EXPECT_GE(start, last) << line;
      last = start + ms;
    }
  }
}

}  // namespace

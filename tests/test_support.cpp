#include "tests/test_support.h"

#include <gtest/gtest.h>

#include "ui/graph_state.h"
#include "ui/mouse.h"

namespace {
// Each test starts with a mouse that knows of no press, as after a reset
// of the driver: a press one test left untaken must not answer the next.
struct ForgetPressesBetweenTests : testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { ForgetPresses(); }
};
const bool listening = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new ForgetPressesBetweenTests);
  return true;
}();
}  // namespace

void StartTestGraphics() {
  GraphState& g = Graph();
  g = GraphState{};
  RegisterBGIdriver(VgaDriverImage);
  for (int font : {GothicFont, SansSerifFont, SmallFont, TriplexFont}) RegisterBGIfont(StrokedFontImage(font));
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  GraphResult();
  SetBkColor(0);
  ClearViewPort();
}

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "host/png/png_file.h"

std::string TestPath(const std::string& name) { return std::string(QUORVEL_TEST_TMP) + "/" + name; }

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int RunCommand(const std::string& command, std::string& output) {
  output.clear();
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The run's trace against its golden copy in the tree: the frame and the
// tones at every wait, as the game was when the copy was recorded.
// QUORVEL_RECORD_GOLDEN=1 records it anew.
void CheckGolden(const std::string& name, const std::string& tracePath) {
  const std::string golden = std::string(QUORVEL_GOLDEN_DIR) + "/scripts/" + name + ".trace";
  const std::string trace = ReadText(tracePath);
  if (std::getenv("QUORVEL_RECORD_GOLDEN")) {
    std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
    std::ofstream(golden, std::ios::binary) << trace;
    return;
  }
  if (!std::filesystem::exists(golden)) {
    ADD_FAILURE() << "no golden trace for " << name << " (QUORVEL_RECORD_GOLDEN=1 records one)";
    return;
  }
  const std::vector<std::string> want = Lines(ReadText(golden)), got = Lines(trace);
  for (size_t k = 0; k < std::max(want.size(), got.size()); ++k) {
    const std::string w = k < want.size() ? want[k] : "(nothing)", g = k < got.size() ? got[k] : "(nothing)";
    if (w == g) continue;
    ADD_FAILURE() << name << ": the wait on line " << k + 1 << " of " << golden << " differs\n  golden: " << w
                  << "\n  now:    " << g;
    return;
  }
}

}  // namespace

int RunQuorvelScript(const std::string& name, const std::string& script, const std::string& options,
                     std::string* output) {
  const std::string path = TestPath(name + ".script"), trace = TestPath(name + ".trace");
  std::ofstream(path) << script;
  std::remove(trace.c_str());
  const std::string command =
      std::string(QUORVEL_SCRIPT_TOOL) + " --trace " + trace + " " + options + " " + path + " 2>/dev/null";
  std::string text;
  const int code = RunCommand(command, text);
  if (output != nullptr) *output = text;
  CheckGolden(name, trace);
  return code;
}

bool ReadShot(const std::string& path, Shot& shot) {
  int w = 0, h = 0;
  std::string error;
  return png::ReadRgb(path, shot.Rgb, w, h, error) && w == 640 && h == 480;
}

int CountIn(const Shot& s, Box area, uint32_t colour) {
  int n = 0;
  for (int y = area.Y1; y <= area.Y2; ++y)
    for (int x = area.X1; x <= area.X2; ++x) n += s.At(x, y) == colour;
  return n;
}

std::vector<uint8_t> Area(int x1, int y1, int x2, int y2) {
  std::vector<uint8_t> v;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) v.push_back(static_cast<uint8_t>(PixelAt(x, y)));
  return v;
}

int Count(int x1, int y1, int x2, int y2, int c) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += PixelAt(x, y) == c;
  return n;
}

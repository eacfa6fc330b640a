#include "shell/startup.h"

#include <cstdio>
#include <cstdlib>

#include "ui/graph.h"
#include "ui/mouse.h"

namespace {
[[noreturn]] void Abort(const char* line) {
  std::printf("%s\nProgram aborted ...\n", line);
  std::fflush(stdout);
  std::exit(1);
}
}  // namespace

void AbortWithGraphError(const std::string& item) {
  std::printf("%s: %s\n", item.c_str(), GraphErrorMsg(GraphResult()).c_str());
  std::fflush(stdout);
  std::exit(1);
}

void StartGraphics() {
  if (!MousePresent()) Abort("This program requires a mouse.");
  if (RegisterBGIdriver(VgaDriverImage) < 0) AbortWithGraphError("EGA/VGA");
  const struct {
    int Font;
    const char* Name;
  } fonts[] = {{GothicFont, "Gothic"}, {SansSerifFont, "SansSerif"}, {SmallFont, "Small"}, {TriplexFont, "Triplex"}};
  for (const auto& f : fonts)
    if (RegisterBGIfont(StrokedFontImage(f.Font)) < 0) AbortWithGraphError(f.Name);
  int driver = Detect, mode = 0;
  DetectGraph(driver, mode);
  GraphResult();
  if (driver != VGA || mode != VGAHi) Abort("This program requires VGA 640 X 480 mode.");
  InitGraph(driver, mode, "");
  const int result = GraphResult();
  if (result != grOk) {
    const std::string line = "Graphics error: " + GraphErrorMsg(result);
    Abort(line.c_str());
  }
}

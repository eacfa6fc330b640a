/*
 * Checks for a mouse, registers the driver and font images, detects the display and switches
 * graphics on, in that order. The first step to fail prints its reason and exits with code 1.
 * Registration has to come first because InitGraph refuses an unregistered driver.
 */
#include "shell/startup.h"

#include <cstdio>
#include <cstdlib>

#include "ui/graph.h"
#include "ui/mouse.h"

namespace {
[[noreturn]] void Abort(const std::string& line) {
  std::printf("%s\nProgram aborted ...\n", line.c_str());
  std::fflush(stdout);
  std::exit(1);
}

const char* const FontNames[4] = {"Gothic", "SansSerif", "Small", "Triplex"};
}  // namespace

GraphicsImages BuiltInGraphicsImages() {
  return {VgaDriverImage,
          {StrokedFontImage(GothicFont), StrokedFontImage(SansSerifFont), StrokedFontImage(SmallFont),
           StrokedFontImage(TriplexFont)}};
}

// Call it straight after the failed kernel call, since GraphResult both reads and clears the
// pending code.
void AbortWithGraphError(const std::string& item) {
  std::printf("%s: %s\n", item.c_str(), GraphErrorMsg(GraphResult()).c_str());
  std::fflush(stdout);
  std::exit(1);
}

void StartGraphics() { StartGraphics(BuiltInGraphicsImages()); }

void StartGraphics(const GraphicsImages& images) {
  // The mouse first: a machine without one hears of nothing else.
  if (!MousePresent()) Abort("This program requires a mouse.");
  if (RegisterBGIdriver(images.Driver) < 0) AbortWithGraphError("EGA/VGA");
  for (int i = 0; i < 4; ++i)
    if (RegisterBGIfont(images.Fonts[i]) < 0) AbortWithGraphError(FontNames[i]);
  int driver = Detect, mode = 0;
  DetectGraph(driver, mode);
  GraphResult();
  if (driver != VGA || mode != VGAHi) Abort("This program requires VGA 640 X 480 mode.");
  InitGraph(driver, mode, "");
  // Kept in a local because a second GraphResult call would give grOk.
  const int result = GraphResult();
  if (result != grOk) Abort("Graphics error: " + GraphErrorMsg(result));
}

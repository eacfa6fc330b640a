// Start-up in-process: the hardware checks and registrations in their
// order, each failure with its exact output and exit code 1.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/host.h"
#include "host/script/script_host.h"
#include "shell/startup.h"
#include "tests/test_support.h"
#include "ui/graph.h"
#include "ui/graph_state.h"

namespace {

const unsigned char Junk[16] = {};

struct Failure {
  const char* Name;
  bool Mouse, Vga;
  int BadImage;  // -1 none, 0 the driver, 1..4 the fonts in registration order
  std::string Output;
};

TEST(StartGraphics, EachFailureWritesItsLinesAndExitsWithOne) {
  // A fresh process per case: the mouse driver is asked once per run.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Graph() = GraphState{};  // no host reason left in the kernel's texts
  const std::string aborted = "Program aborted ...\n";
  const std::string mouse = "This program requires a mouse.\n" + aborted;
  const std::string vga = "This program requires VGA 640 X 480 mode.\n" + aborted;
  const Failure failures[] = {
      {"no_mouse", false, true, -1, mouse},
      {"no_mouse_first", false, false, 0, mouse},
      {"no_vga", true, false, -1, vga},
      {"driver", true, true, 0, "EGA/VGA: " + GraphErrorMsg(grInvalidDriver) + "\n"},
      {"gothic", true, true, 1, "Gothic: " + GraphErrorMsg(grInvalidFont) + "\n"},
      {"sansserif", true, true, 2, "SansSerif: " + GraphErrorMsg(grInvalidFont) + "\n"},
      {"small", true, true, 3, "Small: " + GraphErrorMsg(grInvalidFont) + "\n"},
      {"triplex", true, true, 4, "Triplex: " + GraphErrorMsg(grInvalidFont) + "\n"},
      // Registration comes before detection.
      {"small_before_vga", true, false, 3, "Small: " + GraphErrorMsg(grInvalidFont) + "\n"},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.Name);
    const std::string path = TestPath(std::string("startup_") + f.Name + ".out");
    std::remove(path.c_str());
    GraphicsImages images = BuiltInGraphicsImages();
    if (f.BadImage == 0) images.Driver = Junk;
    if (f.BadImage > 0) images.Fonts[f.BadImage - 1] = Junk;
    EXPECT_EXIT(
        {
          script::Reset();
          script::SetHardware(f.Mouse, f.Vga);
          Graph() = GraphState{};
          if (std::freopen(path.c_str(), "w", stdout) == nullptr) std::_Exit(9);
          StartGraphics(images);
          std::_Exit(0);  // not reached when the start fails
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(ReadText(path), f.Output);
  }
}

TEST(StartGraphics, ReturnsWithGraphicsOnAndTheFontsRegistered) {
  script::Reset();
  Graph() = GraphState{};
  host::Video().GraphicsMode = false;
  testing::internal::CaptureStdout();
  StartGraphics();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(host::Video().GraphicsMode);
  EXPECT_EQ(GraphResult(), grOk);
  for (int font : {TriplexFont, SmallFont, SansSerifFont, GothicFont}) {
    SetTextStyle(font, HorizDir, 4);
    EXPECT_EQ(GraphResult(), grOk) << font;
    EXPECT_GT(TextWidth("W"), 0) << font;
  }
  // The kernel's start values, which the opening screen draws with.
  EXPECT_EQ(GetColor(), 15);
  EXPECT_EQ(Graph().Thickness, NormWidth);
}

}  // namespace

// Whole games as a player meets them: a run of the program through the
// script tool, and what its screenshots show.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "host/script/script_host.h"
#include "tests/test_support.h"
#include "ui/widgets.h"

constexpr Box WholeScreen{0, 0, 639, 479}, BoardArea{0, 0, 479, 479}, RightPanel{481, 0, 639, 479};
// The message box and the turn box inside their frames, clear of the
// divider.
constexpr Box MessageText{483, 249, 636, 437}, TurnText{484, 447, 635, 476};
// The pairs-lost display below the lowest buttons.
constexpr Box PairsLostArea{483, 334, 636, 437};

inline int Differences(const Shot& a, const Shot& b, Box area, const std::vector<Box>& skip = {}) {
  int n = 0;
  for (int y = area.Y1; y <= area.Y2; ++y)
    for (int x = area.X1; x <= area.X2; ++x) {
      bool skipped = false;
      for (const Box& s : skip) skipped = skipped || (x >= s.X1 && x <= s.X2 && y >= s.Y1 && y <= s.Y2);
      n += !skipped && a.At(x, y) != b.At(x, y);
    }
  return n;
}

// The 7 x 7 square of the last-move dot on a point.
inline Box DotOn(int row, int col, int pitch = 36) { return {col * pitch - 3, row * pitch - 3, col * pitch + 3, row * pitch + 3}; }

// The colour of the stone on a point, read beside the dot; Grey when vacant.
inline uint32_t StoneOn(const Shot& s, int row, int col, int pitch = 36) { return s.At(col * pitch - 6, row * pitch - 6); }

// Exactly five stones of the colour in a line somewhere on a 12 x 12 board.
inline bool HasFive(const Shot& s, uint32_t colour) {
  const int steps[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
  auto own = [&](int r, int c) { return r >= 1 && r <= 12 && c >= 1 && c <= 12 && StoneOn(s, r, c) == colour; };
  for (int r = 1; r <= 12; ++r)
    for (int c = 1; c <= 12; ++c)
      for (const auto& d : steps) {
        if (own(r - d[0], c - d[1])) continue;  // not the start of the run
        int n = 0;
        while (own(r + n * d[0], c + n * d[1])) ++n;
        if (n == 5) return true;
      }
  return false;
}

inline int StonesOn(const Shot& s, int size = 12, int pitch = 36) {
  int n = 0;
  for (int r = 1; r <= size; ++r)
    for (int c = 1; c <= size; ++c) n += StoneOn(s, r, c, pitch) == Green || StoneOn(s, r, c, pitch) == Yellow;
  return n;
}

// A drawing of this process on a fresh screen, as the tool would show it.
inline Shot Drawn(const std::function<void()>& draw) {
  script::Reset();
  StartTestGraphics();
  draw();
  Shot s;
  s.Rgb = script::Picture();
  return s;
}

inline Shot Message(const std::string& first, const std::string& second) {
  return Drawn([&] {
    ClearMessageBox(7);
    ShowMessage(first, second, 3);
  });
}

inline Shot TurnBox(char code) {
  return Drawn([&] { ShowTurn(code); });
}

inline bool ShowsMessage(const Shot& s, const std::string& first, const std::string& second) {
  return Differences(s, Message(first, second), MessageText) == 0;
}

// A command button's face holds black caption pixels in the available
// look and none in the unavailable one.
inline bool Available(const Shot& s, int x, int y) { return CountIn(s, {x + 6, y + 3, x + 54, y + 26}, Black) > 20; }

// A run of the program: timed clicks and shots. The pointer goes to each
// click 10 ms before the press, as a hand would: the waits read the place
// a poll before the buttons. A shot before a click shows the program
// waiting for it.
class PlayerRun {
 public:
  explicit PlayerRun(std::string name) : Name(std::move(name)) {}

  int Pitch = 36;
  std::string Text = AnswerNoToInstructions;

  // A box of the Setup dialog; each change waits 100 ms.
  void SetupBox(int x, int y) { Text += "move " + Xy(x, y) + "\nwait 10\nclick " + Xy(x, y) + "\nwait 140\n"; }
  void Done() { Click(320, 450, 600); }
  void Click(int x, int y, int gap = 700) {
    Text += "move " + Xy(x, y) + "\nwait 10\nclick " + Xy(x, y) + "\nwait " + std::to_string(gap - 40) + "\n";
  }
  void Point(int row, int col, int gap = 700) { Click(col * Pitch, row * Pitch, gap); }
  // A press of `ms` (0: a tap, down and up between two polls), the pointer
  // there 10 ms before; the next command `gap` ms after the pointer came.
  void Press(int x, int y, int ms, int gap = 700) {
    Text += "move " + Xy(x, y) + "\nwait 10\n" +
            (ms == 0 ? "tap " + Xy(x, y) : "hold " + Xy(x, y) + " " + std::to_string(ms)) + "\nwait " +
            std::to_string(gap - 10 - ms) + "\n";
  }
  void PressPoint(int row, int col, int ms, int gap = 700) { Press(col * Pitch, row * Pitch, ms, gap); }
  // A press and release between two polls, as a touchpad taps.
  void Tap(int x, int y, int gap = 700) {
    Text += "move " + Xy(x, y) + "\nwait 10\ntap " + Xy(x, y) + "\nwait " + std::to_string(gap - 10) + "\n";
  }
  void Snap(const std::string& tag) {
    const std::string png = Path(tag);
    std::remove(png.c_str());
    Text += "shot " + png + "\n";
  }
  int Go(const std::string& options = "") { return RunQuorvelScript(Name, Text, options); }
  Shot Get(const std::string& tag) const {
    Shot s;
    EXPECT_TRUE(ReadShot(Path(tag), s)) << tag;
    if (s.Rgb.empty()) s.Rgb.assign(640 * 480, 0x123456);
    return s;
  }

 private:
  std::string Name;
  std::string Path(const std::string& tag) const { return TestPath(Name + "_" + tag + ".png"); }
  static std::string Xy(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
};

// Where a click is no command and no move.
constexpr int EmptyPanelX = 600, EmptyPanelY = 420;

struct Stone {
  int Row, Col;
};

// The points of a 9 x 9 board in the filling of GreenInFilling, Green's
// and Yellow's, row by row.
inline void FillingOfNine(std::vector<Stone>& greens, std::vector<Stone>& yellows) {
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c) (GreenInFilling(r, c) ? greens : yellows).push_back({r, c});
}

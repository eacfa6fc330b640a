// Shared set-up for tests that draw: a started kernel on a black screen
// with the start values in force.
#pragma once

#include "host/host.h"
#include "ui/graph.h"

void StartTestGraphics();

// The palette index at (x, y) of the frame.
inline int PixelAt(int x, int y) { return host::Video().Pixel[y][x]; }

#include <cstdint>
#include <vector>

// The frame's palette indices in a rectangle (corners inclusive), row by
// row, and how many of them are colour c.
std::vector<uint8_t> Area(int x1, int y1, int x2, int y2);
int Count(int x1, int y1, int x2, int y2, int c);

#include <cstdint>
#include <string>
#include <vector>

// Runs the quorvel-script tool on the script text; gives its exit code and
// what it printed on standard output.
int RunQuorvelScript(const std::string& name, const std::string& script, const std::string& options = "",
                     std::string* output = nullptr);
// A scratch file path for this test run.
std::string TestPath(const std::string& name);

// A screenshot as 0xRRGGBB pixels, 640 x 480.
struct Shot {
  std::vector<uint32_t> Rgb;
  uint32_t At(int x, int y) const { return Rgb[y * 640 + x]; }
};
bool ReadShot(const std::string& path, Shot& shot);

// Script lines that answer "Do you want instructions?" with No once the
// title screen's example game has played: the run then stands at the
// Setup dialog, whose Done is at (320, 450).
inline const std::string AnswerNoToInstructions = "wait 1300\nclick 420 390\nwait 100\n";
constexpr uint64_t AnswerNoToInstructionsMs = 1300 + 30 + 100;

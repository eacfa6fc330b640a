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

// The frame's palette indices in a rectangle (corners inclusive; the
// whole screen unless given), row by row, and how many of them are colour
// c.
std::vector<uint8_t> Area(int x1 = 0, int y1 = 0, int x2 = 639, int y2 = 479);
int Count(int x1, int y1, int x2, int y2, int c);

#include <cstdint>
#include <string>
#include <vector>

// A file's whole text; empty when it cannot be read.
std::string ReadText(const std::string& path);

// Runs a shell command line; gives its exit code (-1 when it did not exit)
// and what it wrote on standard output.
int RunCommand(const std::string& command, std::string& output);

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

// The palette's colours as a screenshot holds them.
constexpr uint32_t Black = 0x000000, Blue = 0x0000AA, Green = 0x00AA00, Cyan = 0x00AAAA, Red = 0xAA0000,
                   Grey = 0xAAAAAA, LightBlue = 0x5555FF, LightMagenta = 0xFF55FF, Yellow = 0xFFFF55,
                   White = 0xFFFFFF;

// A rectangle of the picture, corners inclusive.
struct Box {
  int X1, Y1, X2, Y2;
};

// The pixels of the shot in the box that are of the colour.
int CountIn(const Shot& s, Box area, uint32_t colour);

// A filling of the board in which neither colour runs longer than two
// stones in any direction, so no five anywhere: whether Green stands on
// the point.
inline bool GreenInFilling(int row, int col) { return ((row - 1) + 2 * (col - 1)) / 2 % 2 == 0; }

// Script lines that answer "Do you want instructions?" with No once the
// title screen's example game has played: the run then stands at the
// Setup dialog, whose Done is at (320, 450).
inline const std::string AnswerNoToInstructions = "wait 1300\nclick 420 390\nwait 100\n";
constexpr uint64_t AnswerNoToInstructionsMs = 1300 + 30 + 100;

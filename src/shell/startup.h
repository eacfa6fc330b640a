// Start of graphics with the hardware checks; failures end the program.
#pragma once

#include <string>

// The in-memory images that start-up registers with the graphics kernel.
struct GraphicsImages {
  const void* Driver;
  const void* Fonts[4];  // in the order of registration: Gothic, SansSerif, Small, Triplex
};
GraphicsImages BuiltInGraphicsImages();

// Returns only with graphics on in 640 x 480 x 16; otherwise writes the
// reason to standard output and ends the program with exit code 1.
void StartGraphics();
// The same with other images, so that a failing registration can be shown.
void StartGraphics(const GraphicsImages& images);

// "<item>: <the kernel's text for the current error>", exit code 1.
[[noreturn]] void AbortWithGraphError(const std::string& item);

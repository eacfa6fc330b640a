// The kernel's drawing state, shared by the kernel's own source files. It
// sits on graph.h, never under it: graph.h includes nothing of the kernel,
// and the pixel writer stays inside graph.cpp.
#pragma once

#include <string>

#include "host/host.h"
#include "ui/graph.h"

struct StrokedFont;

struct GraphState {
  // Start values of a fresh kernel.
  int Colour = 15;
  int FillColour = 15;
  int Thickness = NormWidth;
  int Font = TriplexFont;
  int CharSize = 1;
  int HorizJustify = LeftText;
  int VertJustify = TopText;
  // The viewport in screen coordinates, corners included.
  int ViewX1 = 0, ViewY1 = 0, ViewX2 = host::ScreenWidth - 1, ViewY2 = host::ScreenHeight - 1;
  bool ViewClip = ClipOn;
  int Result = grOk;
  std::string ResultReason;  // the host's words for the last failure
  bool DriverRegistered = false;
  const StrokedFont* Fonts[5] = {};  // by font number, once registered
  bool Active = false;               // graphics mode on
};

GraphState& Graph();

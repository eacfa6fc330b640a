// The kernel's drawing state, shared by the kernel's own source files.
#pragma once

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
  int Result = grOk;
  std::string ResultReason;  // the host's words for the last failure
  bool DriverRegistered = false;
  const StrokedFont* Fonts[5] = {};  // by font number, once registered
  bool Active = false;               // graphics mode on
};

GraphState& Graph();

// Clipped pixel write/read on the frame; the caller bumps the version once
// per primitive with Touch().
void Plot(int x, int y, int colour);
void Touch();

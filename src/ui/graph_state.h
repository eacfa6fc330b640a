// The kernel's drawing state, shared by the kernel's own source files. It
// needs nothing of graph.h, so graph.h's source can include it; the pixel
// writer stays inside graph.cpp.
#pragma once

#include <string>

struct StrokedFont;

struct GraphState {
  // A fresh kernel's start values (graph.cpp, in graph.h's names).
  GraphState();
  int Colour, FillColour, Thickness, Font, CharSize, HorizJustify, VertJustify;
  // The viewport in screen coordinates, corners included.
  int ViewX1, ViewY1, ViewX2, ViewY2;
  bool ViewClip;
  int Result;
  std::string ResultReason;  // the host's words for the last failure
  bool DriverRegistered = false;
  const StrokedFont* Fonts[5] = {};  // by font number, once registered
  bool Active = false;               // graphics mode on
};

GraphState& Graph();

// The stroked fonts of the graphics kernel: Hershey glyphs as strokes of
// vertices in font units (y grows downwards), made at build time from the
// hershey-fonts data by tools/hershey_to_cpp.
#pragma once

#include <cstdint>

// Marks the image as one of ours when it is registered.
constexpr uint32_t StrokedFontMagic = 0x31465351;  // "QSF1"

// The first and last character a font holds.
constexpr int FirstStrokedChar = 32;
constexpr int LastStrokedChar = 126;
constexpr int StrokedGlyphCount = LastStrokedChar - FirstStrokedChar + 1;

// A vertex pair (PenUp, PenUp) lifts the pen between two strokes.
constexpr int8_t PenUp = -128;

struct StrokedGlyph {
  int16_t Left, Right;   // horizontal extent; the advance is Right - Left
  uint32_t First, Count; // vertex pairs in the font's Points
};

struct StrokedFont {
  uint32_t Magic;
  int Number;  // TriplexFont .. GothicFont
  const char* Name;
  // Font units, measured on 'H' (top, bottom) and 'p' (lowest point).
  int CapTop, Baseline, DescBottom;
  // Pixels at size 4: height of the capitals and depth of the descenders.
  int DesignCap, DesignDesc;
  // Per cent of the capitals' scale used across: the faces are condensed.
  int DesignWidth;
  const StrokedGlyph* Glyphs;  // StrokedGlyphCount, from ' '
  const int8_t* Points;        // x, y, x, y, ...
};

// Fonts 1..4 in number order.
extern const StrokedFont StrokedFonts[4];

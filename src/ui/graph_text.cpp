// Stroked text: font registration, drawing and measuring.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "ui/graph.h"
#include "ui/graph_state.h"
#include "ui/stroked_font.h"

namespace {

// Size 1..10 against the design size (size 4).
const double SizeFactor[10] = {3.0 / 5, 2.0 / 3, 3.0 / 4, 1, 4.0 / 3, 5.0 / 3, 2, 5.0 / 2, 3, 4};

const StrokedFont* CurrentFont() {
  const GraphState& g = Graph();
  if (g.Font < TriplexFont || g.Font > GothicFont) return nullptr;
  return g.Fonts[g.Font];
}

double Factor() { return SizeFactor[std::clamp(Graph().CharSize, 1, 10) - 1]; }

// Pixels per font unit: Across horizontally, Up above the baseline, Below
// stretching the descenders to their design depth.
struct Scale {
  double Across, Up, Below;
};

Scale ScaleOf(const StrokedFont& font) {
  double f = Factor();
  const double up = font.DesignCap * f / (font.Baseline - font.CapTop);
  return {up * font.DesignWidth / 100.0, up, font.DesignDesc * f / (font.DescBottom - font.Baseline)};
}

const StrokedGlyph* GlyphOf(const StrokedFont& font, char c) {
  int code = static_cast<unsigned char>(c);
  if (code < FirstStrokedChar || code > LastStrokedChar) return nullptr;
  return &font.Glyphs[code - FirstStrokedChar];
}

// Rounds halves upwards on both sides of zero, so text partly off the
// left edge keeps its shape.
int Round(double v) { return static_cast<int>(std::floor(v + 0.5)); }

int TextUnits(const StrokedFont& font, const std::string& text) {
  int units = 0;
  for (char c : text)
    if (const StrokedGlyph* glyph = GlyphOf(font, c)) units += glyph->Right - glyph->Left;
  return units;
}

}  // namespace

const void* StrokedFontImage(int font) {
  if (font < TriplexFont || font > GothicFont) return nullptr;
  return &StrokedFonts[font - TriplexFont];
}

int RegisterBGIfont(const void* image) {
  GraphState& g = Graph();
  uint32_t magic = 0;
  if (image != nullptr) std::memcpy(&magic, image, sizeof magic);
  if (magic != StrokedFontMagic) {
    g.Result = grInvalidFont;
    return grInvalidFont;
  }
  const StrokedFont* font = static_cast<const StrokedFont*>(image);
  if (font->Number < TriplexFont || font->Number > GothicFont) {
    g.Result = grInvalidFontNum;
    return grInvalidFontNum;
  }
  g.Fonts[font->Number] = font;
  return font->Number;
}

// Every vertical justification puts y at the top of the capitals: the game
// only ever asks for TopText.
void OutTextXY(int x, int y, const std::string& text) {
  const StrokedFont* font = CurrentFont();
  if (font == nullptr) return;
  const Scale s = ScaleOf(*font);
  const double baseline = y + (font->Baseline - font->CapTop) * s.Up;
  double pen = x;
  if (Graph().HorizJustify == CenterText) pen = x - TextWidth(text) / 2;

  for (char c : text) {
    const StrokedGlyph* glyph = GlyphOf(*font, c);
    if (glyph == nullptr) continue;
    const int8_t* points = font->Points + 2 * glyph->First;
    int lastX = 0, lastY = 0, strokeLength = 0;
    for (uint32_t i = 0; i <= glyph->Count; ++i) {
      if (i == glyph->Count || points[2 * i] == PenUp) {
        if (strokeLength == 1) Line(lastX, lastY, lastX, lastY);  // a lone vertex is a dot
        strokeLength = 0;
        continue;
      }
      int dy = points[2 * i + 1] - font->Baseline;
      int px = Round(pen + (points[2 * i] - glyph->Left) * s.Across);
      int py = Round(baseline + dy * (dy > 0 ? s.Below : s.Up));
      if (strokeLength > 0) Line(lastX, lastY, px, py);
      lastX = px;
      lastY = py;
      ++strokeLength;
    }
    pen += (glyph->Right - glyph->Left) * s.Across;
  }
}

int TextWidth(const std::string& text) {
  const StrokedFont* font = CurrentFont();
  if (font == nullptr) return 0;
  return Round(TextUnits(*font, text) * ScaleOf(*font).Across);
}

int TextHeight(const std::string&) {
  const StrokedFont* font = CurrentFont();
  if (font == nullptr) return 0;
  return Round(font->DesignCap * Factor());
}

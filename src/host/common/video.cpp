/*
 * Draws video memory as 0xRRGGBB pixels and keeps a host's copy of the picture in step with it.
 * UpdateShown asks PictureChanged, then redraws everything, compares bands of rows, or swaps only
 * the blinking cells; UpdatePicture scales the resulting areas onto an output. Changes are noticed
 * through Version, so one made without a new Version may go unseen. StepBlinkAlone moves BlinkStep
 * without touching Rgb, and CatchUpBlinks must make up for that before Rgb is read or compared.
 */
#include "host/common/video.h"

#include <algorithm>
#include <cstddef>

#include "host/host.h"

namespace host {

const uint32_t VgaPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

VideoMemory& Video() {
  static VideoMemory memory;
  return memory;
}

// The 8 x 16 glyphs of the VGA text mode in code page 437 order, made at
// build time from the console font.
extern const unsigned char ConsoleFont[256][16];

// 80 x 25 cells of 8 x 16 pixels make 640 x 400: the text screen sits in
// the middle of the picture with black bars above and below, as a monitor
// shows a 400-line mode without stretching it.
constexpr int GlyphWidth = 8, GlyphHeight = 16;
constexpr int TextTop = (ScreenHeight - TextRows * GlyphHeight) / 2;

namespace {

// Columns x0 .. x1 - 1 of picture row y of the text screen; hidden
// blinking cells and the bars are black.
void RenderTextRow(uint32_t* out, unsigned blinkPhaseMs, int y, int x0, int x1) {
  // Black goes down first, so hidden cells and unset glyph bits can simply be skipped.
  for (int x = x0; x < x1; ++x) out[x] = VgaPalette[0];
  if (y < TextTop || y >= TextTop + TextRows * GlyphHeight) return;
  const int row = (y - TextTop) / GlyphHeight, gy = (y - TextTop) % GlyphHeight;
  // Widened first, since milliseconds times 1000 overflow 32 bits after some 71 minutes. At 300 ms
  // the step is 1, odd, so blinking cells are hidden.
  const bool blinkShown = BlinkStep(int64_t{blinkPhaseMs} * 1000) % 2 == 0;
  // Starts at the cell that holds x0: for x0 = 12 and x1 = 20, columns 1 and 2 are visited and
  // only pixels 12 to 19 may be written.
  for (int col = x0 / GlyphWidth; col * GlyphWidth < x1; ++col) {
    const TextCell& cell = Video().Text[row][col];
    if (cell.Blink && !blinkShown) continue;
    const uint32_t ink = VgaPalette[cell.Colour & 15];
    const unsigned bits = ConsoleFont[cell.Char][gy];
    const int left = col * GlyphWidth;
    for (int x = std::max(left, x0); x < std::min(left + GlyphWidth, x1); ++x)
      if (bits & (0x80u >> (x - left))) out[x] = ink;
  }
}

}  // namespace

int64_t BlinkStep(int64_t us) { return us / BlinkStepUs; }
// A time right on a boundary gives the following one: 267000 yields 534000.
int64_t NextBlinkStepUs(int64_t us) { return (BlinkStep(us) + 1) * BlinkStepUs; }

void RenderPictureRows(uint32_t* rows, unsigned blinkPhaseMs, int y0, int count, int x0, int width) {
  const VideoMemory& v = Video();
  const int x1 = x0 + width;
  // Rows keep their full stride and x counts from the picture's left edge, so `rows` must point at
  // column 0 even when x0 is not 0.
  for (int y = y0; y < y0 + count; ++y, rows += ScreenWidth) {
    if (!v.GraphicsMode) {
      RenderTextRow(rows, blinkPhaseMs, y, x0, x1);
      continue;
    }
    // ShownAs is looked up at drawing time, so changing it recolours pixels already stored.
    for (int x = x0; x < x1; ++x) rows[x] = VgaPalette[v.ShownAs[v.Pixel[y][x] & 15] & 15];
  }
}

void RenderPicture(uint32_t* rgb, unsigned blinkPhaseMs) { RenderPictureRows(rgb, blinkPhaseMs, 0, ScreenHeight); }

PixelRect BlinkingArea(int row) {
  const VideoMemory& v = Video();
  if (v.GraphicsMode || row < 0 || row >= TextRows) return {};
  int first = TextColumns, last = -1;
  for (int col = 0; col < TextColumns; ++col)
    if (v.Text[row][col].Blink) {
      first = std::min(first, col);
      last = col;
    }
  if (last < 0) return {};
  // Blinking cells in columns 3 and 7 give X = 24 and a width of 40; the still cells between them
  // are included.
  return {first * GlyphWidth, TextTop + row * GlyphHeight, (last - first + 1) * GlyphWidth, GlyphHeight};
}

namespace {

// The rows that differ from those shown are copied there; where they
// differ is gathered as areas.
std::vector<PixelRect> CompareBands(ShownPicture& shown, uint32_t now) {
  ChangedRows changes;
  int x0 = 0, x1 = 0;
  for (int y = 0; y < ScreenHeight; y += BandRows) {
    const int rows = std::min(BandRows, ScreenHeight - y);
    RenderPictureRows(shown.Band.data(), now, y, rows);
    for (int r = 0; r < rows; ++r) {
      uint32_t* old = shown.Rgb.data() + (y + r) * ScreenWidth;
      const uint32_t* made = shown.Band.data() + r * ScreenWidth;
      if (!RowDiffers(old, made, x0, x1)) continue;
      changes.Add(y + r, x0, x1);
      std::copy(made, made + ScreenWidth, old);
    }
  }
  return changes.Areas();
}

// A blink step alone: only the blinking cells change, each phase drawn
// once for a version of the text and copied back at the later steps.
std::vector<PixelRect> RedrawBlinking(ShownPicture& shown, uint32_t now) {
  const VideoMemory& v = Video();
  // BlinksOf starts at 0 and could match a real version, hence BlinksKnown. A new Version drops
  // both kept phases, which hold the old text.
  if (!shown.BlinksKnown || shown.BlinksOf != v.Version) {
    shown.Blinks.clear();
    for (int row = 0; row < TextRows; ++row)
      if (const PixelRect area = BlinkingArea(row); !area.Empty()) shown.Blinks.push_back({area, {}});
    shown.BlinksOf = v.Version;
    shown.BlinksKnown = true;
  }
  const auto phase = static_cast<size_t>(BlinkStep(int64_t{now} * 1000) % 2);
  std::vector<PixelRect> areas;
  areas.reserve(shown.Blinks.size());
  for (BlinkCopy& blink : shown.Blinks) {
    const PixelRect& a = blink.Area;
    uint32_t* at = shown.Rgb.data() + a.Y * ScreenWidth + a.X;
    std::vector<uint32_t>& copy = blink.Phase[phase];
    const bool drawn = !copy.empty();
    // The first time in a phase, the cells are drawn straight into Rgb and then kept. The pointer
    // passed is the row's start, not `at`, because RenderPictureRows adds a.X itself.
    if (!drawn) {
      RenderPictureRows(shown.Rgb.data() + a.Y * ScreenWidth, now, a.Y, a.H, a.X, a.W);
      copy.resize(static_cast<size_t>(a.W) * a.H);
    }
    for (int y = 0; y < a.H; ++y) {
      uint32_t* row = at + y * ScreenWidth;
      uint32_t* kept = copy.data() + y * a.W;
      if (drawn) std::copy(kept, kept + a.W, row);
      else std::copy(row, row + a.W, kept);
    }
    areas.push_back(a);
  }
  return areas;
}

}  // namespace

bool PictureChanged(const ShownPicture& shown, uint32_t now) {
  const VideoMemory& v = Video();
  const bool blinkMoved = !v.GraphicsMode && BlinkStep(int64_t{now} * 1000) != shown.BlinkStep;
  return shown.All || v.Version != shown.Version || blinkMoved;
}

void CatchUpBlinks(ShownPicture& shown) {
  // Only parity matters: steps 4 and 6 show the same pixels.
  if (shown.RgbBlinkStep % 2 == shown.BlinkStep % 2) return;
  const auto phase = static_cast<size_t>(shown.BlinkStep % 2);
  for (const BlinkCopy& blink : shown.Blinks) {
    const PixelRect& a = blink.Area;
    // StepBlinkAlone lets the two steps part only when both phases are kept, so there is a copy to
    // read here.
    const std::vector<uint32_t>& copy = blink.Phase[phase];
    for (int y = 0; y < a.H; ++y)
      std::copy_n(copy.data() + y * a.W, a.W, shown.Rgb.data() + (a.Y + y) * ScreenWidth + a.X);
  }
  shown.RgbBlinkStep = shown.BlinkStep;
}

namespace {

// Both phases of every blinking area are kept, for the text shown.
bool BothPhasesKept(const ShownPicture& shown) {
  if (!shown.BlinksKnown || shown.BlinksOf != shown.Version) return false;
  for (const BlinkCopy& blink : shown.Blinks)
    if (blink.Phase[0].empty() || blink.Phase[1].empty()) return false;
  return true;
}

}  // namespace

bool StepBlinkAlone(ShownPicture& shown, uint32_t now) {
  const VideoMemory& v = Video();
  const int64_t step = BlinkStep(int64_t{now} * 1000);
  if (shown.All || v.GraphicsMode || v.Version != shown.Version || step == shown.BlinkStep || !BothPhasesKept(shown))
    return false;
  shown.BlinkStep = step;
  return true;
}

ShownChange UpdateShown(ShownPicture& shown, uint32_t now) {
  ShownChange change;
  if (!PictureChanged(shown, now)) return change;
  const VideoMemory& v = Video();
  // Decided before Version is overwritten below, or a change of text would pass for a blink step
  // alone.
  change.BlinkOnly = !v.GraphicsMode && v.Version == shown.Version && !shown.All;
  const int64_t step = BlinkStep(int64_t{now} * 1000);
  // Comparing with a lagging Rgb could miss a change. Say the output shows step 3, hidden, while
  // Rgb still holds step 2, visible: at step 4 the new cells would match Rgb and not be reported.
  // A full redraw overwrites Rgb anyway.
  if (!shown.All) CatchUpBlinks(shown);
  shown.Version = v.Version;
  shown.BlinkStep = step;
  shown.RgbBlinkStep = step;
  if (shown.All) {
    RenderPicture(shown.Rgb.data(), now);
    change.Areas.push_back({0, 0, ScreenWidth, ScreenHeight});
    change.All = true;
    shown.All = false;
  } else {
    change.Areas = change.BlinkOnly ? RedrawBlinking(shown, now) : CompareBands(shown, now);
  }
  return change;
}

std::vector<PixelRect> UpdatePicture(ShownPicture& shown, uint32_t now, const PictureOutput& out) {
  std::vector<PixelRect> written;
  for (const PixelRect& area : UpdateShown(shown, now).Areas) {
    const PixelRect o = OutputArea(out.Fit, area);
    // An area that comes to no output pixels is neither scaled nor reported.
    if (o.Empty()) continue;
    ScalePicture(shown.Rgb.data(), out.Fit, o, out.Pixels + static_cast<ptrdiff_t>(o.Y) * out.Pitch + o.X, out.Pitch);
    written.push_back(o);
  }
  return written;
}

}  // namespace host

// The picture RenderPicture draws, as the hosts bring their outputs up to
// date with it: the text screen's blink clock, parts of the picture on
// their own, and the one way every host finds what changed and scales it.
#pragma once

#include <cstdint>
#include <vector>

#include "host/common/picture_scale.h"
#include "host/host.h"

namespace host {

// The text screen blinks in steps of BlinkStepUs: blinking cells show in
// the even steps and vanish in the odd ones. The step that a time in
// microseconds on Millis()'s clock falls in, and when the next one begins.
constexpr int64_t BlinkStepUs = 267000;
int64_t BlinkStep(int64_t us);
int64_t NextBlinkStepUs(int64_t us);

// Picture rows y0 .. y0 + count - 1 as RenderPicture draws them, into
// `rows` (count * ScreenWidth pixels, 0xRRGGBB); only columns x0 ..
// x0 + width - 1 of each row are written.
void RenderPictureRows(uint32_t* rows, unsigned blinkPhaseMs, int y0, int count, int x0 = 0,
                       int width = ScreenWidth);

// The picture area of the blinking cells in text row `row` (0-based), from
// the first to the last of them; empty when the row has none or the
// screen is in graphics mode. Only these pixels differ between blink phases.
PixelRect BlinkingArea(int row);

// A new picture is made a band of rows at a time and compared with the
// one shown, so that a host keeps only one whole copy.
constexpr int BandRows = 16;

// A blinking area's pixels in each phase (empty until drawn once), so that
// a blink step copies them instead of drawing the cells again.
struct BlinkCopy {
  PixelRect Area;
  std::vector<uint32_t> Phase[2];
};

// The picture as a host's output last showed it.
struct ShownPicture {
  std::vector<uint32_t> Rgb = std::vector<uint32_t>(ScreenWidth * ScreenHeight);
  std::vector<uint32_t> Band = std::vector<uint32_t>(ScreenWidth * BandRows);  // being made
  unsigned Version = 0;
  int64_t BlinkStep = 0;
  bool All = true;  // the output lost it (new, exposed, resized): all of it again
  std::vector<BlinkCopy> Blinks;  // of the text at BlinksOf, when BlinksKnown
  unsigned BlinksOf = 0;
  bool BlinksKnown = false;
  // The step whose phase Rgb's blinking cells hold. It lags BlinkStep while
  // an output that keeps both phases itself steps the blink without them.
  int64_t RgbBlinkStep = 0;
};

// The output a host shows: 0xRRGGBB pixels, Pitch of them a row, with the
// picture lying at Fit on it.
struct PictureOutput {
  uint32_t* Pixels = nullptr;
  int Pitch = 0;
  PixelRect Fit;
};

// Whether the output no longer shows what video memory does at `now`
// (Millis()).
bool PictureChanged(const ShownPicture& shown, uint32_t now);

// What UpdateShown brought up to date, in picture points: all of it
// after All; for a blink step alone (BlinkOnly) the blinking cells, which
// alone are drawn again; otherwise the bands of rows that differ. No areas
// when nothing changed.
struct ShownChange {
  std::vector<PixelRect> Areas;
  bool All = false;
  bool BlinkOnly = false;
};
ShownChange UpdateShown(ShownPicture& shown, uint32_t now);

// For an output that keeps both phases of every blinking area itself: when
// the blink step alone moved and both phases are kept here too (as
// CatchUpBlinks needs them), notes the step shown and leaves Rgb behind.
// False, with nothing done, otherwise.
bool StepBlinkAlone(ShownPicture& shown, uint32_t now);

// Rgb's blinking cells brought to the phase shown, where they lag; for
// whoever reads Rgb between steps. UpdateShown does it first.
void CatchUpBlinks(ShownPicture& shown);

// Brings `shown` up to video memory at `now` (UpdateShown) and scales
// what changed onto the output. Gives the output's rectangles that were
// written, for the host to show; none when nothing changed. The bars round
// the picture are the host's.
std::vector<PixelRect> UpdatePicture(ShownPicture& shown, uint32_t now, const PictureOutput& out);

}  // namespace host

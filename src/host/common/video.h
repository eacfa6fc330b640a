// Parts of the picture RenderPicture draws, for a host that redraws only
// what changed.
#pragma once

#include <cstdint>

#include "host/common/picture_scale.h"
#include "host/host.h"

namespace host {

// Picture rows y0 .. y0 + count - 1 as RenderPicture draws them, into
// `rows` (count * ScreenWidth pixels, 0xRRGGBB); only columns x0 ..
// x0 + width - 1 of each row are written.
void RenderPictureRows(uint32_t* rows, unsigned blinkPhaseMs, int y0, int count, int x0 = 0,
                       int width = ScreenWidth);

// The picture area of the blinking cells in text row `row` (0-based), from
// the first to the last of them; empty when the row has none or the
// screen is in graphics mode. Only these pixels differ between blink phases.
PixelRect BlinkingArea(int row);

}  // namespace host

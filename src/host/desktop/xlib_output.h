// The desktop window's picture sent with plain Xlib on X11. SDL's window
// surface ends each update in XSync, a second wake-up for every frame, and
// keeps a shared-memory copy of the window; here the picture lives in one
// buffer of ours and goes out with XPutImage and XFlush, waiting for nothing.
#pragma once

#include <cstdint>

#include "host/common/picture_scale.h"

struct SDL_Window;

namespace host {

// Takes over showing `window`'s picture when it is an X11 window whose
// visual has 32-bit pixels laid out as 0xRRGGBB (TrueColor, or DirectColor
// with SDL's straight ramps); false otherwise, and the window stays SDL's
// to show.
bool OpenXlibOutput(SDL_Window* window);
void CloseXlibOutput();

// The buffer for a window of w x h pixels, w of them a row: the one kept,
// or a new one when the size changed.
uint32_t* XlibPixels(int w, int h);

// Sends these rectangles of the buffer to the window, without waiting.
void PutXlibRects(const PixelRect* rects, int count);

}  // namespace host

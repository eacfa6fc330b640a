// The desktop window's picture sent with plain Xlib on X11. SDL's window
// surface ends each update in XSync, a second wake-up for every frame, and
// keeps a shared-memory copy of the window; here the picture is scaled from
// the one copy the host keeps and goes out with XPutImage and XFlush,
// waiting for nothing.
#pragma once

#include <cstdint>

#include "host/common/picture_scale.h"
#include "host/common/video.h"

struct SDL_Window;

namespace host {

// Takes over showing `window`'s picture when it is an X11 window whose
// visual has 32-bit pixels laid out as 0xRRGGBB (TrueColor, or DirectColor
// with SDL's straight ramps); false otherwise, and the window stays SDL's
// to show.
bool OpenXlibOutput(SDL_Window* window);
void CloseXlibOutput();

// Shows what `change` brought up to date in `shown` on the window, the
// picture lying at `fit`; after All also the black bars round it in the
// window of w x h pixels. Sends without waiting.
void ShowXlibChange(const ShownPicture& shown, const ShownChange& change, const PixelRect& fit, int w, int h);

// Whether the window's server keeps both phases of every blinking area of
// `shown` at `fit`, so that a blink step needs nothing of the picture; then
// ShowXlibBlinkStep shows the phase of shown's BlinkStep (StepBlinkAlone)
// with a copy request an area.
bool XlibKeepsBlinkPhases(const ShownPicture& shown, const PixelRect& fit);
void ShowXlibBlinkStep(const ShownPicture& shown, const PixelRect& fit);

// Sleeps until the display connection has something to read, or for
// timeoutMs at most; the events are left for SDL to read. False when the
// time ran out with nothing come.
bool WaitForXlibInput(int timeoutMs);

}  // namespace host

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

void RenderPicture(uint32_t* rgb, unsigned blinkPhaseMs) {
  (void)blinkPhaseMs;
  const VideoMemory& v = Video();
  if (v.GraphicsMode) {
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x)
        rgb[y * ScreenWidth + x] = VgaPalette[v.ShownAs[v.Pixel[y][x] & 15] & 15];
    return;
  }
  // The text screen is drawn by the console font renderer once it exists;
  // until then text mode shows black.
  for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) rgb[i] = 0;
}

}  // namespace host

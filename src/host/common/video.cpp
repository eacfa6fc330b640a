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
// Blinking cells show for one half of the cycle and vanish for the other.
constexpr unsigned BlinkHalfMs = 267;

namespace {

void RenderText(uint32_t* rgb, unsigned blinkPhaseMs) {
  const VideoMemory& v = Video();
  for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) rgb[i] = VgaPalette[0];
  const bool blinkShown = (blinkPhaseMs / BlinkHalfMs) % 2 == 0;
  for (int row = 0; row < TextRows; ++row)
    for (int col = 0; col < TextColumns; ++col) {
      const TextCell& cell = v.Text[row][col];
      if (cell.Blink && !blinkShown) continue;
      const uint32_t ink = VgaPalette[cell.Colour & 15];
      for (int gy = 0; gy < GlyphHeight; ++gy) {
        const unsigned bits = ConsoleFont[cell.Char][gy];
        uint32_t* out = rgb + (TextTop + row * GlyphHeight + gy) * ScreenWidth + col * GlyphWidth;
        for (int gx = 0; gx < GlyphWidth; ++gx)
          if (bits & (0x80u >> gx)) out[gx] = ink;
      }
    }
}

}  // namespace

void RenderPicture(uint32_t* rgb, unsigned blinkPhaseMs) {
  const VideoMemory& v = Video();
  if (v.GraphicsMode) {
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x)
        rgb[y * ScreenWidth + x] = VgaPalette[v.ShownAs[v.Pixel[y][x] & 15] & 15];
    return;
  }
  RenderText(rgb, blinkPhaseMs);
}

}  // namespace host

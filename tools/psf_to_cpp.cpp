// Turns a PC console font (PSF 1 or 2, optionally gzipped, 8 x 16 glyphs,
// the first 256 in code page 437 order) into the C++ table of the text
// screen's glyphs. Run at build time:
//   psf_to_cpp OUT.cpp FONT.psf[.gz]
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int GlyphCount = 256;
constexpr int GlyphHeight = 16;

bool ReadAll(const char* path, std::vector<unsigned char>& data) {
  gzFile in = gzopen(path, "rb");  // reads plain files as they are
  if (in == nullptr) return false;
  unsigned char buffer[8192];
  int n;
  while ((n = gzread(in, buffer, sizeof buffer)) > 0) data.insert(data.end(), buffer, buffer + n);
  const bool ok = n == 0;
  gzclose(in);
  return ok;
}

uint32_t Le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

int Fail(const std::string& why) {
  std::fprintf(stderr, "psf_to_cpp: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: psf_to_cpp OUT.cpp FONT.psf[.gz]");
  std::vector<unsigned char> data;
  if (!ReadAll(argv[2], data)) return Fail(std::string("cannot read ") + argv[2]);

  size_t offset = 0, glyphs = 0, width = 0, height = 0, bytesPerGlyph = 0;
  if (data.size() >= 4 && data[0] == 0x36 && data[1] == 0x04) {
    offset = 4;
    glyphs = (data[2] & 1) ? 512 : 256;
    width = 8;
    height = bytesPerGlyph = data[3];
  } else if (data.size() >= 32 && Le32(data.data()) == 0x864AB572u) {
    offset = Le32(&data[8]);
    glyphs = Le32(&data[16]);
    bytesPerGlyph = Le32(&data[20]);
    height = Le32(&data[24]);
    width = Le32(&data[28]);
  } else {
    return Fail(std::string(argv[2]) + " is not a PSF font");
  }
  if (width != 8 || height != GlyphHeight || bytesPerGlyph != GlyphHeight || glyphs < GlyphCount)
    return Fail(std::string(argv[2]) + ": need at least 256 glyphs of 8 x 16");
  if (data.size() < offset + GlyphCount * bytesPerGlyph) return Fail(std::string(argv[2]) + " is cut short");

  std::ofstream out(argv[1]);
  out << "// Made at build time by psf_to_cpp from " << argv[2] << "; do not edit.\n"
      << "namespace host {\n"
      << "extern const unsigned char ConsoleFont[256][16];\n"
      << "const unsigned char ConsoleFont[256][16] = {\n";
  char hex[8];
  for (int g = 0; g < GlyphCount; ++g) {
    out << "    {";
    for (int row = 0; row < GlyphHeight; ++row) {
      std::snprintf(hex, sizeof hex, "0x%02X", data[offset + g * bytesPerGlyph + row]);
      out << (row ? ", " : "") << hex;
    }
    out << "},\n";
  }
  out << "};\n}  // namespace host\n";
  out.close();
  if (!out) return Fail(std::string("cannot write ") + argv[1]);
  return 0;
}

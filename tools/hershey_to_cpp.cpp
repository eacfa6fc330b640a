// Turns four Hershey .jhf files into the C++ tables of the kernel's stroked
// fonts. Run at build time:
//   hershey_to_cpp OUT.cpp TRIPLEX.jhf SMALL.jhf SANSSERIF.jhf GOTHIC.jhf
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "ui/stroked_font.h"

namespace {

struct FontInfo {
  int Number;
  const char* Name;
  int DesignCap, DesignDesc;  // pixels at size 4
  int DesignWidth;            // per cent of the capitals' scale, across
};

// In font number order, as the arguments come.
const FontInfo Infos[4] = {
    // The game's captions are laid out for faces narrower than the Hershey
    // originals; at full width they would overrun their boxes.
    {1, "Triplex", 24, 7, 72},
    {2, "Small", 7, 2, 90},
    {3, "SansSerif", 25, 7, 84},
    {4, "Gothic", 25, 7, 80},
};

struct Glyph {
  int Left = 0, Right = 0;
  std::vector<int> Points;  // x, y pairs; PenUp pairs between strokes
};

// Some records carry a broken extent (rowmant.jhf gives 'J' as "JJ", no
// width at all). Where the ink runs past a side, that side is put back at
// the bearing of the other one.
void RepairExtent(Glyph& g) {
  int inkLeft = 0, inkRight = 0;
  bool any = false;
  for (size_t i = 0; i < g.Points.size(); i += 2) {
    int x = g.Points[i];
    if (x == PenUp) continue;
    inkLeft = any ? std::min(inkLeft, x) : x;
    inkRight = any ? std::max(inkRight, x) : x;
    any = true;
  }
  if (!any) return;
  int left = inkLeft >= g.Left ? inkLeft - g.Left : -1;
  int right = inkRight <= g.Right ? g.Right - inkRight : -1;
  if (left >= 0 && right >= 0) return;
  if (left < 0) left = std::max(right, 0);
  if (right < 0) right = left;
  g.Left = inkLeft - left;
  g.Right = inkRight + right;
}

// The Gothic 'V' comes with parallel stems joined by a round foot, and at
// logo size it reads as a 'U'. Drawing its stems together towards the foot
// (the head kept as it is) makes it a 'V' with the same strokes.
void TaperToPoint(Glyph& g) {
  constexpr int Centre = 1, Top = -12, Bottom = 7;  // font units of gothiceng
  constexpr double Narrowest = 0.35;                 // of the width at the top
  for (size_t i = 0; i < g.Points.size(); i += 2) {
    if (g.Points[i] == PenUp) continue;
    const double t = std::clamp((g.Points[i + 1] - Top) / double(Bottom - Top), 0.0, 1.0);
    const double f = 1 - (1 - Narrowest) * t;
    g.Points[i] = int(std::lround(Centre + (g.Points[i] - Centre) * f));
  }
}

bool Fail(const std::string& file, int line, const std::string& why) {
  std::cerr << file << ":" << line << ": " << why << "\n";
  return false;
}

// One glyph per record: id (5), vertex count (3), then that many pairs of
// characters, the first the left and right extent. A record may run on
// over several lines.
bool ReadJhf(const std::string& file, std::vector<Glyph>& glyphs) {
  std::ifstream in(file);
  if (!in) return Fail(file, 0, "cannot open");
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    int startLine = lineNo;
    if (line.size() < 10) return Fail(file, lineNo, "record too short");
    int pairs = 0;
    try {
      pairs = std::stoi(line.substr(5, 3));
    } catch (...) {
      return Fail(file, lineNo, "bad vertex count");
    }
    if (pairs < 1) return Fail(file, lineNo, "bad vertex count");
    std::string data = line.substr(8);
    while (data.size() < size_t(pairs) * 2) {
      std::string more;
      if (!std::getline(in, more)) return Fail(file, startLine, "record ends early");
      ++lineNo;
      if (!more.empty() && more.back() == '\r') more.pop_back();
      data += more;
    }
    if (data.size() != size_t(pairs) * 2) return Fail(file, startLine, "vertex count does not match the record");
    Glyph g;
    g.Left = data[0] - 'R';
    g.Right = data[1] - 'R';
    if (g.Right < g.Left) return Fail(file, startLine, "right extent left of the left one");
    for (int i = 1; i < pairs; ++i) {
      char cx = data[2 * i], cy = data[2 * i + 1];
      if (cx == ' ' && cy == 'R') {
        g.Points.push_back(PenUp);
        g.Points.push_back(PenUp);
      } else {
        g.Points.push_back(cx - 'R');
        g.Points.push_back(cy - 'R');
      }
    }
    RepairExtent(g);
    glyphs.push_back(std::move(g));
  }
  if (glyphs.size() < size_t(StrokedGlyphCount))
    return Fail(file, lineNo, "holds " + std::to_string(glyphs.size()) + " glyphs, needs " +
                                  std::to_string(StrokedGlyphCount) + " (ASCII 32 on)");
  glyphs.resize(StrokedGlyphCount);
  return true;
}

// Lowest and highest y of a glyph's vertices.
bool Extent(const Glyph& g, int& top, int& bottom) {
  bool any = false;
  for (size_t i = 0; i < g.Points.size(); i += 2) {
    if (g.Points[i] == PenUp) continue;
    int y = g.Points[i + 1];
    top = any ? std::min(top, y) : y;
    bottom = any ? std::max(bottom, y) : y;
    any = true;
  }
  return any;
}

void WriteFont(std::ostream& out, const FontInfo& info, const std::vector<Glyph>& glyphs) {
  out << "const int8_t " << info.Name << "Points[] = {";
  size_t n = 0;
  for (const Glyph& g : glyphs)
    for (int v : g.Points) out << (n++ % 24 == 0 ? "\n    " : " ") << v << ",";
  if (n == 0) out << "0";
  out << "\n};\n\n";
  out << "const StrokedGlyph " << info.Name << "Glyphs[" << StrokedGlyphCount << "] = {\n";
  uint32_t first = 0;
  for (size_t c = 0; c < glyphs.size(); ++c) {
    uint32_t count = uint32_t(glyphs[c].Points.size() / 2);
    out << "    {" << glyphs[c].Left << ", " << glyphs[c].Right << ", " << first << ", " << count << "},  // "
        << (c + FirstStrokedChar) << "\n";
    first += count;
  }
  out << "};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: hershey_to_cpp OUT.cpp TRIPLEX.jhf SMALL.jhf SANSSERIF.jhf GOTHIC.jhf\n";
    return 2;
  }
  std::ostringstream body, table;
  table << "const StrokedFont StrokedFonts[4] = {\n";
  for (int f = 0; f < 4; ++f) {
    std::string file = argv[2 + f];
    std::vector<Glyph> glyphs;
    if (!ReadJhf(file, glyphs)) return 1;
    if (Infos[f].Number == 4) TaperToPoint(glyphs['V' - FirstStrokedChar]);
    int capTop = 0, baseline = 0, descTop = 0, descBottom = 0;
    if (!Extent(glyphs['H' - FirstStrokedChar], capTop, baseline) ||
        !Extent(glyphs['p' - FirstStrokedChar], descTop, descBottom) || baseline <= capTop ||
        descBottom <= baseline) {
      std::cerr << file << ": no usable 'H' or 'p' to measure the font by\n";
      return 1;
    }
    const FontInfo& info = Infos[f];
    WriteFont(body, info, glyphs);
    table << "    {StrokedFontMagic, " << info.Number << ", \"" << info.Name << "\", " << capTop << ", " << baseline
          << ", " << descBottom << ", " << info.DesignCap << ", " << info.DesignDesc << ", " << info.DesignWidth << ", " << info.Name
          << "Glyphs, " << info.Name << "Points},\n";
  }
  table << "};\n";

  std::string outName = argv[1], tmpName = outName + ".tmp";
  {
    std::ofstream out(tmpName);
    out << "// Made by tools/hershey_to_cpp from the hershey-fonts data. Do not edit.\n"
        << "#include \"ui/stroked_font.h\"\n\nnamespace {\n\n"
        << body.str() << "}  // namespace\n\n"
        << table.str();
    if (!out.flush()) {
      std::cerr << tmpName << ": cannot write\n";
      return 1;
    }
  }
  if (std::rename(tmpName.c_str(), outName.c_str()) != 0) {
    std::cerr << outName << ": cannot write\n";
    return 1;
  }
  return 0;
}

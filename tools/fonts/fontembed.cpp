// latein-fontembed <output.cpp> <triplex.jhf> <small.jhf> <sans.jhf> <gothic.jhf> <psf> [<psf> ...]
//
// Writes the C++ source of the embedded graphics fonts (platform/font_data.h):
// the four stroked fonts from Hershey files, indexed by code-page-437 byte,
// with the German letters ä ö ü Ä Ö Ü composed from base letter and
// diaeresis and ß drawn here, and the 8x8 bitmap font taken glyph by glyph
// from the first console font (PSF 1 with a Unicode table) that has it.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "hershey.h"
#include "platform/cp437.h"

namespace {

using hershey::Glyph;
using hershey::Point;

// Hershey glyphs have their baseline at y = 9; the embedded data use 0.
constexpr int hersheyBaseline = 9;

struct FontSpec {
  std::string name;  // C++ name of the font object
  std::string path;
  int strokeCopies;  // how many side-by-side strokes the font's letters use
};

const Glyph& ascii(const std::vector<Glyph>& font, char c) { return font[static_cast<std::size_t>(c - 32)]; }

// The dot of the i, used for the diaeresis: its strokes above the x-height.
std::vector<std::vector<Point>> dotOfI(const std::vector<Glyph>& font) {
  std::vector<std::vector<Point>> dot;
  for (const auto& stroke : ascii(font, 'i').strokes) {
    const bool above = std::all_of(stroke.begin(), stroke.end(), [](const Point& p) { return p.y < -6; });
    if (above) dot.push_back(stroke);
  }
  if (dot.empty()) dot.push_back({{0, -10}, {1, -10}, {1, -9}, {0, -9}, {0, -10}});
  return dot;
}

// A letter with two dots over it; capitals get them above the cap height.
Glyph withDiaeresis(const std::vector<Glyph>& font, char base, bool capital) {
  Glyph glyph = ascii(font, base);
  const auto dot = dotOfI(font);
  int dotMinX = 100, dotMaxX = -100, dotMinY = 100, dotMaxY = -100;
  for (const auto& s : dot) {
    for (const auto& p : s) {
      dotMinX = std::min(dotMinX, p.x);
      dotMaxX = std::max(dotMaxX, p.x);
      dotMinY = std::min(dotMinY, p.y);
      dotMaxY = std::max(dotMaxY, p.y);
    }
  }
  int inkMinX = 100, inkMaxX = -100, inkTop = 100;
  for (const auto& s : glyph.strokes) {
    for (const auto& p : s) {
      inkMinX = std::min(inkMinX, p.x);
      inkMaxX = std::max(inkMaxX, p.x);
      inkTop = std::min(inkTop, p.y);
    }
  }
  const int centre = (inkMinX + inkMaxX) / 2;
  const int spread = std::max(3, (inkMaxX - inkMinX) / 4);
  const int dotCentreX = (dotMinX + dotMaxX) / 2;
  // Lower case: the dots stand where the i has its dot; capitals: a small
  // gap above the letter's top.
  const int shiftY = capital ? (inkTop - 3) - dotMaxY : 0;
  for (const int side : {-1, 1}) {
    for (const auto& s : dot) {
      std::vector<Point> moved;
      moved.reserve(s.size());
      for (const auto& p : s) moved.push_back({p.x - dotCentreX + centre + side * spread, p.y + shiftY});
      glyph.strokes.push_back(moved);
    }
  }
  return glyph;
}

// The sharp s, drawn for every font in the proportions of the Hershey lower
// case: a stem with a small upper bowl and a larger lower one.
Glyph sharpS(int copies) {
  static const std::vector<std::vector<Point>> path = {
      {{-4, 9},
       {-4, -5},
       {-3, -9},
       {-1, -11},
       {1, -12},
       {3, -12},
       {5, -11},
       {6, -9},
       {6, -7},
       {5, -5},
       {3, -4},
       {1, -4}},
      {{3, -4}, {6, -3}, {8, -1}, {8, 3}, {7, 6}, {5, 8}, {3, 9}, {0, 9}},
  };
  Glyph glyph;
  glyph.left = -8;
  glyph.right = 11;
  for (int copy = 0; copy < copies; ++copy) {
    const int dx = copy - (copies - 1) / 2;
    for (const auto& s : path) {
      std::vector<Point> moved;
      moved.reserve(s.size());
      for (const auto& p : s) moved.push_back({p.x + dx, p.y});
      glyph.strokes.push_back(moved);
    }
  }
  return glyph;
}

std::optional<std::array<Glyph, 256>> strokeFont(const FontSpec& face) {
  const auto font = hershey::readFont(face.path);
  if (font.empty()) return std::nullopt;
  std::array<Glyph, 256> glyphs{};
  const Glyph& blank = ascii(font, ' ');
  for (auto& g : glyphs) g = blank;  // characters the font lacks advance like a blank
  for (int c = 32; c < 127; ++c) glyphs[static_cast<std::size_t>(c)] = font[static_cast<std::size_t>(c - 32)];
  glyphs[0x84] = withDiaeresis(font, 'a', false);
  glyphs[0x94] = withDiaeresis(font, 'o', false);
  glyphs[0x81] = withDiaeresis(font, 'u', false);
  glyphs[0x8E] = withDiaeresis(font, 'A', true);
  glyphs[0x99] = withDiaeresis(font, 'O', true);
  glyphs[0x9A] = withDiaeresis(font, 'U', true);
  glyphs[0xE1] = sharpS(face.strokeCopies);
  return glyphs;
}

void writeStrokeFont(std::ostream& out, const FontSpec& face, const std::array<Glyph, 256>& glyphs) {
  std::vector<int> vertices;
  std::vector<std::array<int, 4>> entries;
  int ascent = 0, descent = 0;
  for (const auto& g : glyphs) {
    const int first = static_cast<int>(vertices.size() / 2);
    bool firstStroke = true;
    for (const auto& s : g.strokes) {
      if (!firstStroke) {
        vertices.push_back(-128);
        vertices.push_back(0);
      }
      firstStroke = false;
      for (const auto& p : s) {
        vertices.push_back(p.x);
        vertices.push_back(p.y - hersheyBaseline);
        ascent = std::max(ascent, hersheyBaseline - p.y);
        descent = std::max(descent, p.y - hersheyBaseline);
      }
    }
    entries.push_back({g.left, g.right, first, static_cast<int>(vertices.size() / 2) - first});
  }
  out << "namespace {\nconst std::int8_t " << face.name << "Vertices[] = {";
  for (std::size_t i = 0; i < vertices.size(); ++i) out << (i % 24 == 0 ? "\n    " : " ") << vertices[i] << ',';
  out << "\n};\nconst StrokeGlyph " << face.name << "Glyphs[256] = {";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    out << (i % 4 == 0 ? "\n    " : " ") << '{' << entries[i][0] << ", " << entries[i][1] << ", " << entries[i][2]
        << ", " << entries[i][3] << "},";
  }
  out << "\n};\n}  // namespace\n";
  out << "const StrokeFont " << face.name << " = {" << face.name << "Glyphs, " << face.name << "Vertices, " << ascent
      << ", " << descent << "};\n\n";
}

// A PSF 1 console font of 8-pixel rows: its glyphs by Unicode code point.
std::map<char32_t, std::array<std::uint8_t, 8>> consoleFont(const std::string& path) {
  std::map<char32_t, std::array<std::uint8_t, 8>> byCodePoint;
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) return byCodePoint;
  std::vector<std::uint8_t> data;
  std::uint8_t chunk[65536];
  int n;
  while ((n = gzread(file, chunk, sizeof chunk)) > 0) data.insert(data.end(), chunk, chunk + n);
  gzclose(file);
  if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04 || data[3] != 8 || !(data[2] & 2)) return byCodePoint;
  const std::size_t count = (data[2] & 1) ? 512 : 256;
  std::size_t pos = 4 + count * 8;
  if (pos > data.size()) return byCodePoint;
  std::size_t glyph = 0;
  while (pos + 1 < data.size() && glyph < count) {
    const char32_t u = static_cast<char32_t>(data[pos] | (data[pos + 1] << 8));
    pos += 2;
    if (u == 0xFFFF) {
      ++glyph;
      continue;
    }
    if (u == 0xFFFE) continue;  // a sequence follows: not needed here
    if (!byCodePoint.count(u)) {
      std::array<std::uint8_t, 8> rows{};
      std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(4 + glyph * 8), 8, rows.begin());
      byCodePoint[u] = rows;
    }
  }
  return byCodePoint;
}

// Glyphs that none of the console fonts holds, drawn here.
const std::map<std::uint8_t, std::array<std::uint8_t, 8>> ownGlyphs = {
    {0x10, {0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00}},  // pointer to the right
    {0x11, {0x02, 0x0E, 0x3E, 0xFE, 0x3E, 0x0E, 0x02, 0x00}},  // pointer to the left
    {0x9E, {0xF0, 0x88, 0x88, 0xF4, 0x8E, 0x84, 0x85, 0x82}},  // peseta sign
    {0xA9, {0x00, 0x00, 0x00, 0xFC, 0xC0, 0xC0, 0x00, 0x00}},  // reversed not sign
    {0xEC, {0x00, 0x00, 0x6C, 0x92, 0x92, 0x6C, 0x00, 0x00}},  // infinity
    {0xEF, {0x00, 0x78, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0x00}},  // intersection
    {0xF0, {0x00, 0xFC, 0x00, 0xFC, 0x00, 0xFC, 0x00, 0x00}},  // identical to
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 7) {
    std::cerr << "usage: latein-fontembed <output.cpp> <triplex.jhf> <small.jhf> <sans.jhf> <gothic.jhf> <psf>...\n";
    return 2;
  }
  const std::vector<FontSpec> faces = {{"triplexFont", argv[2], 3},
                                       {"smallFont", argv[3], 1},
                                       {"sansSerifFont", argv[4], 2},
                                       {"gothicFont", argv[5], 2}};
  std::ostringstream out;
  out << "// Generated at build time by latein-fontembed; not to be edited.\n"
         "#include \"platform/font_data.h\"\n\nnamespace platform::fontdata {\n\n";
  for (const auto& face : faces) {
    const auto glyphs = strokeFont(face);
    if (!glyphs) {
      std::cerr << face.path << ": not a readable Hershey font\n";
      return 1;
    }
    writeStrokeFont(out, face, *glyphs);
  }
  std::vector<std::map<char32_t, std::array<std::uint8_t, 8>>> consoleFonts;
  for (int i = 6; i < argc; ++i) consoleFonts.push_back(consoleFont(argv[i]));
  out << "const std::uint8_t bitmapFont8x8[256][8] = {\n";
  int missing = 0;
  for (int code = 0; code < 256; ++code) {
    std::array<std::uint8_t, 8> rows{};
    const char32_t u = code == 0 ? U' ' : platform::cp437::glyphs[static_cast<std::size_t>(code)];
    bool found = false;
    if (const auto own = ownGlyphs.find(static_cast<std::uint8_t>(code)); own != ownGlyphs.end()) {
      rows = own->second;
      found = true;
    }
    for (const auto& font : consoleFonts) {
      if (found) break;
      if (const auto it = font.find(u); it != font.end()) {
        rows = it->second;
        found = true;
      }
    }
    if (!found) {
      std::cerr << "latein-fontembed: no 8x8 glyph for U+" << std::hex << static_cast<unsigned>(u) << std::dec << '\n';
      const bool needed = (code >= 32 && code < 127) || code == 0x84 || code == 0x94 || code == 0x81 || code == 0x8E ||
                          code == 0x99 || code == 0x9A || code == 0xE1;
      if (needed) ++missing;
    }
    out << "    {";
    for (int r = 0; r < 8; ++r) out << (r ? ", " : "") << static_cast<int>(rows[static_cast<std::size_t>(r)]);
    out << "},\n";
  }
  out << "};\n\n}  // namespace platform::fontdata\n";
  // The letters the program writes must all be there.
  if (missing > 0) {
    std::cerr << "latein-fontembed: the console fonts lack letters of ASCII or German\n";
    return 1;
  }
  std::ofstream file(argv[1], std::ios::trunc);
  file << out.str();
  return file ? 0 : 1;
}

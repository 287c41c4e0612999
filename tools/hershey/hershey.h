// Reader of the Hershey font files (.jhf) of Debian's hershey-fonts-data, for
// the build-time tools. Each line holds one glyph of printable ASCII, from the
// blank on: a number, a vertex count, the left and right bearing and the
// vertices, every coordinate a letter counted from 'R'; " R" lifts the pen.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace hershey {

struct Point {
  int x = 0;
  int y = 0;
};

struct Glyph {
  int left = 0;  // bearings relative to the glyph's origin
  int right = 0;
  std::vector<std::vector<Point>> strokes;  // each a polyline
};

// The 95 glyphs of ASCII 32 to 126, in order. Empty when the file cannot be
// read or holds fewer glyphs.
inline std::vector<Glyph> readFont(const std::string& path) {
  std::ifstream in(path);
  std::vector<Glyph> glyphs;
  std::string line;
  while (glyphs.size() < 95 && std::getline(in, line)) {
    if (line.size() < 10) continue;
    const std::string data = line.substr(8);
    Glyph glyph;
    glyph.left = data[0] - 'R';
    glyph.right = data[1] - 'R';
    std::vector<Point> stroke;
    for (std::size_t i = 2; i + 1 < data.size(); i += 2) {
      if (data[i] == ' ' && data[i + 1] == 'R') {
        if (!stroke.empty()) glyph.strokes.push_back(std::move(stroke));
        stroke.clear();
        continue;
      }
      stroke.push_back({data[i] - 'R', data[i + 1] - 'R'});
    }
    if (!stroke.empty()) glyph.strokes.push_back(std::move(stroke));
    glyphs.push_back(std::move(glyph));
  }
  if (glyphs.size() < 95) glyphs.clear();
  return glyphs;
}

}  // namespace hershey

// The fonts of the graphics screen, embedded in the program: the 8x8 bitmap
// font and the four stroked fonts, all indexed by code-page-437 byte. The
// data are generated at build time from Debian's console and Hershey fonts.
#pragma once

#include <cstdint>

namespace platform::fontdata {

// Marks a lift of the pen in a glyph's vertex list (in place of an x value).
inline constexpr std::int8_t penUp = -128;

struct StrokeGlyph {
  std::int8_t left = 0;  // the glyph spans left to right; the advance is right - left
  std::int8_t right = 0;
  std::uint16_t first = 0;  // index of its first x, y pair in the font's vertices
  std::uint16_t count = 0;  // number of pairs, pen lifts included
};

// Coordinates in font units, y growing downwards, 0 on the baseline.
struct StrokeFont {
  const StrokeGlyph* glyphs;    // 256 entries
  const std::int8_t* vertices;  // x, y pairs
  int ascent;                   // highest ink above the baseline, in units
  int descent;                  // lowest ink below the baseline
};

extern const StrokeFont triplexFont;
extern const StrokeFont smallFont;
extern const StrokeFont sansSerifFont;
extern const StrokeFont gothicFont;

// Eight rows of eight pixels each, the leftmost pixel in the top bit.
extern const std::uint8_t bitmapFont8x8[256][8];

}  // namespace platform::fontdata

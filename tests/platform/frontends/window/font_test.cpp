#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/cp437.h"
#include "platform/frontends/window/cp437_font.h"

namespace {

using platform::window::cp437Font;
using platform::window::Glyph;

bool lit(const Glyph& g, int x, int y) { return (g[static_cast<std::size_t>(y)] & (0x80 >> x)) != 0; }
bool blank(const Glyph& g) {
  return std::all_of(g.begin(), g.end(), [](std::uint8_t row) { return row == 0; });
}

std::string picture(const Glyph& g) {
  std::string out;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) out += lit(g, x, y) ? '#' : '.';
    out += '\n';
  }
  return out;
}

// Only the null byte, the blank and the no-break space are empty; every other
// character has a glyph of its own.
TEST(WindowFont, EveryCharacterHasItsOwnGlyph) {
  for (int b = 0; b < 256; ++b) {
    const bool shouldBeBlank = b == 0 || b == ' ' || b == 255;
    EXPECT_EQ(blank(cp437Font[static_cast<std::size_t>(b)]), shouldBeBlank) << "byte " << b;
  }
  for (int a = 1; a < 255; ++a) {
    for (int b = a + 1; b < 255; ++b) {
      if (a == ' ' || b == ' ') continue;
      EXPECT_NE(cp437Font[static_cast<std::size_t>(a)], cp437Font[static_cast<std::size_t>(b)])
          << "bytes " << a << " and " << b << " look the same:\n"
          << picture(cp437Font[static_cast<std::size_t>(a)]);
    }
  }
}

// The umlauts are their base letter with dots above it.
TEST(WindowFont, UmlautsAreTheLetterWithDots) {
  struct Pair {
    std::uint8_t umlaut, letter;
  };
  for (const Pair p : {Pair{132, 'a'}, Pair{148, 'o'}, Pair{129, 'u'}}) {
    const Glyph& umlaut = cp437Font[p.umlaut];
    const Glyph& letter = cp437Font[p.letter];
    // The body of the small letter lies below the x-height; the dots above.
    for (int y = 5; y < 16; ++y) EXPECT_EQ(umlaut[y], letter[y]) << "byte " << int(p.umlaut) << " row " << y;
    int dotsRows = 0;
    for (int y = 0; y < 5; ++y) dotsRows += umlaut[y] != 0 && letter[y] == 0;
    EXPECT_GE(dotsRows, 1) << picture(umlaut);
  }
  // Capital umlauts and sharp s differ from the plain letters.
  EXPECT_NE(cp437Font[142], cp437Font['A']);
  EXPECT_NE(cp437Font[153], cp437Font['O']);
  EXPECT_NE(cp437Font[154], cp437Font['U']);
  EXPECT_NE(cp437Font[225], cp437Font['B']);
}

// The smiling faces: the white one an outline with eyes and a mouth, the black
// one filled with them cut out, so each is the other's picture inside its face.
TEST(WindowFont, SmilingFacesAreEachOthersNegative) {
  const Glyph& white = cp437Font[1];
  const Glyph& black = cp437Font[2];
  int rows = 0;
  for (int y = 0; y < 16; ++y) {
    if ((white[y] & 0x81) != 0x81) continue;  // not between the sides of the face
    ++rows;
    // Inside the outline (columns 1-6) the pictures are inverse.
    EXPECT_EQ(white[y] & 0x7E, ~black[y] & 0x7E) << "row " << y << "\n" << picture(white) << picture(black);
    EXPECT_EQ(black[y] & 0x81, 0x81) << "row " << y;
  }
  EXPECT_GE(rows, 6);
  // Eyes and mouth: the white face has something inside its outline.
  int inside = 0;
  for (int y = 0; y < 16; ++y) inside += (white[y] & 0x81) == 0x81 && (white[y] & 0x7E) != 0;
  EXPECT_GE(inside, 3) << picture(white);
}

// Box-drawing characters: each arm reaches its edge of the cell as one stroke
// (single) or two (double), and no line touches an edge without an arm, so
// that boxes join up.
TEST(WindowFont, BoxDrawingArmsReachTheEdges) {
  struct Box {
    char32_t codePoint;
    int up, down, left, right;
  };
  const Box boxes[] = {
      {0x2500, 0, 0, 1, 1}, {0x2502, 1, 1, 0, 0}, {0x250C, 0, 1, 0, 1}, {0x2510, 0, 1, 1, 0}, {0x2514, 1, 0, 0, 1},
      {0x2518, 1, 0, 1, 0}, {0x251C, 1, 1, 0, 1}, {0x2524, 1, 1, 1, 0}, {0x252C, 0, 1, 1, 1}, {0x2534, 1, 0, 1, 1},
      {0x253C, 1, 1, 1, 1}, {0x2550, 0, 0, 2, 2}, {0x2551, 2, 2, 0, 0}, {0x2552, 0, 1, 0, 2}, {0x2553, 0, 2, 0, 1},
      {0x2554, 0, 2, 0, 2}, {0x2555, 0, 1, 2, 0}, {0x2556, 0, 2, 1, 0}, {0x2557, 0, 2, 2, 0}, {0x2558, 1, 0, 0, 2},
      {0x2559, 2, 0, 0, 1}, {0x255A, 2, 0, 0, 2}, {0x255B, 1, 0, 2, 0}, {0x255C, 2, 0, 1, 0}, {0x255D, 2, 0, 2, 0},
      {0x255E, 1, 1, 0, 2}, {0x255F, 2, 2, 0, 1}, {0x2560, 2, 2, 0, 2}, {0x2561, 1, 1, 2, 0}, {0x2562, 2, 2, 1, 0},
      {0x2563, 2, 2, 2, 0}, {0x2564, 0, 1, 2, 2}, {0x2565, 0, 2, 1, 1}, {0x2566, 0, 2, 2, 2}, {0x2567, 1, 0, 2, 2},
      {0x2568, 2, 0, 1, 1}, {0x2569, 2, 0, 2, 2}, {0x256A, 1, 1, 2, 2}, {0x256B, 2, 2, 1, 1}, {0x256C, 2, 2, 2, 2},
  };
  // The number of separate runs of lit pixels along one edge.
  auto runs = [](const Glyph& g, bool horizontalEdge, int fixed) {
    int count = 0;
    bool inRun = false;
    const int length = horizontalEdge ? 8 : 16;
    for (int i = 0; i < length; ++i) {
      const bool on = horizontalEdge ? lit(g, i, fixed) : lit(g, fixed, i);
      if (on && !inRun) ++count;
      inRun = on;
    }
    return count;
  };
  for (const Box& box : boxes) {
    const auto byte = platform::cp437::fromUnicode(box.codePoint);
    ASSERT_TRUE(byte.has_value());
    const Glyph& g = cp437Font[*byte];
    const std::string where = "byte " + std::to_string(*byte) + "\n" + picture(g);
    EXPECT_EQ(runs(g, true, 0), box.up) << "top edge, " << where;
    EXPECT_EQ(runs(g, true, 15), box.down) << "bottom edge, " << where;
    EXPECT_EQ(runs(g, false, 0), box.left) << "left edge, " << where;
    EXPECT_EQ(runs(g, false, 7), box.right) << "right edge, " << where;
  }
}

// Block elements fill exactly their part of the cell, so that bars and
// shadows drawn from them close up.
TEST(WindowFont, BlockElementsFillTheirArea) {
  auto count = [](const Glyph& g, int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += lit(g, x, y);
    return n;
  };
  EXPECT_EQ(count(cp437Font[219], 0, 8, 0, 16), 128);  // full block
  EXPECT_EQ(count(cp437Font[220], 0, 8, 8, 16), 64);   // lower half
  EXPECT_EQ(count(cp437Font[220], 0, 8, 0, 8), 0);
  EXPECT_EQ(count(cp437Font[223], 0, 8, 0, 8), 64);  // upper half
  EXPECT_EQ(count(cp437Font[223], 0, 8, 8, 16), 0);
  EXPECT_EQ(count(cp437Font[221], 0, 4, 0, 16), 64);  // left half
  EXPECT_EQ(count(cp437Font[221], 4, 8, 0, 16), 0);
  EXPECT_EQ(count(cp437Font[222], 4, 8, 0, 16), 64);  // right half
  EXPECT_EQ(count(cp437Font[222], 0, 4, 0, 16), 0);
  // The shades grow darker: light, medium, dark.
  const int light = count(cp437Font[176], 0, 8, 0, 16);
  const int medium = count(cp437Font[177], 0, 8, 0, 16);
  const int dark = count(cp437Font[178], 0, 8, 0, 16);
  EXPECT_LT(light, medium);
  EXPECT_LT(medium, dark);
  EXPECT_LT(dark, 128);
}

}  // namespace

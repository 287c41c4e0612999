/*
 * Checks how a screen cell's byte becomes a glyph and how its attribute becomes a curses colour
 * pair with bold, blink and reverse. Glyphs of the upper half are compared with iconv, those below
 * with fixed values. The colour tests build on one another: the order of the colours, then the
 * numbering of pairs from them, then whole looks that use those pair numbers.
 */
#include "platform/frontends/terminal/cell_look.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <set>
#include <string>

#include "platform/cp437.h"

namespace platform::terminal {
namespace {

// The code page's upper half as the C library's converter knows it.
std::string iconvCp437(unsigned char byte) {
  iconv_t cd = iconv_open("UTF-8", "CP437");
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  char in[1] = {static_cast<char>(byte)};
  char out[8] = {};
  char* inPtr = in;
  char* outPtr = out;
  std::size_t inLeft = 1;
  std::size_t outLeft = sizeof out;
  const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  // Closed before the result is examined, so the descriptor is released on both paths.
  iconv_close(cd);
  if (result == static_cast<std::size_t>(-1)) return {};
  // iconv lowers outLeft by what it wrote: byte 132 (ä) takes two bytes, leaving 6 of 8, so the
  // string has length 2.
  return std::string(out, sizeof out - outLeft);
}

TEST(CellLook, UpperHalfMatchesIconv) {
  iconv_t probe = iconv_open("UTF-8", "CP437");
  // Without this skip iconvCp437 would return an empty string for every byte and the comparison
  // would say nothing about screenGlyph.
  if (probe == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "iconv has no CP437";
  iconv_close(probe);
  for (int b = 128; b < 256; ++b) {
    std::string ours;
    cp437::appendUtf8(ours, screenGlyph(static_cast<std::uint8_t>(b)));
    EXPECT_EQ(ours, iconvCp437(static_cast<unsigned char>(b))) << "byte " << b;
  }
}

TEST(CellLook, ControlBytesAreGlyphsAndZeroIsBlank) {
  EXPECT_EQ(screenGlyph(0), U' ');
  EXPECT_EQ(screenGlyph(1), U'\u263A');
  EXPECT_EQ(screenGlyph(2), U'\u263B');  // the smiling face of the data check
  EXPECT_EQ(screenGlyph(7), U'\u2022');
  EXPECT_EQ(screenGlyph(10), U'\u25D9');
  EXPECT_EQ(screenGlyph(13), U'\u266A');
  EXPECT_EQ(screenGlyph(27), U'\u2190');
  EXPECT_EQ(screenGlyph(127), U'\u2302');
  EXPECT_EQ(screenGlyph('A'), U'A');
  for (int b = 1; b < 32; ++b) EXPECT_GT(screenGlyph(static_cast<std::uint8_t>(b)), 0x7Fu) << "byte " << b;
}

TEST(CellLook, BiosColoursInCursesOrder) {
  // BIOS: black, blue, green, cyan, red, magenta, brown, light grey.
  // curses: black 0, red 1, green 2, yellow 3, blue 4, magenta 5, cyan 6, white 7.
  const int expected[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(cursesColour(c), expected[c]) << "BIOS colour " << c;
}

TEST(CellLook, PairsCoverEveryCombinationOnce) {
  for (const ColourLevel level : {ColourLevel::sixteen, ColourLevel::eight}) {
    const int fgCount = level == ColourLevel::sixteen ? 16 : 8;
    std::set<int> seen;
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < fgCount; ++fg) {
        const int pair = pairNumber(fg, bg, level);
        EXPECT_TRUE(seen.insert(pair).second) << "pair " << pair << " twice";
        EXPECT_GE(pair, 0);
        EXPECT_LT(pair, pairCount(level));
        // The low three bits are reordered and the bright bit is kept on top: foreground 14 is 6
        // plus 8, so brown 6 becomes 3 and the result is 11. With eight colours fg stays below 8
        // and no bright bit exists.
        const int expectedFg = cursesColour(fg & 7) + (level == ColourLevel::sixteen ? (fg & 8) : 0);
        EXPECT_EQ(pairForeground(pair, level), expectedFg) << "fg " << fg << " bg " << bg;
        EXPECT_EQ(pairBackground(pair, level), cursesColour(bg)) << "fg " << fg << " bg " << bg;
      }
    }
    // Pair 0 is fixed by curses as light grey on black.
    EXPECT_EQ(pairNumber(7, 0, level), 0);
  }
}

TEST(CellLook, AttributesToLooks) {
  struct Case {
    std::uint8_t attr;
    ColourLevel level;
    CellLook expected;
  };
  // Bits 0 to 3 are the foreground, 4 to 6 the background and 7 blinking, so 0x9E is 14 on 1,
  // blinking. Without colours the pair stays 0: 0x4F turns its background 4 into reverse and its
  // bright foreground into bold, while 0x0F has background 0 and is only bold.
  const Case cases[] = {
      {0x07, ColourLevel::sixteen, {0, false, false, false}},
      {0x1E, ColourLevel::sixteen, {pairNumber(14, 1, ColourLevel::sixteen), false, false, false}},
      {0x9E, ColourLevel::sixteen, {pairNumber(14, 1, ColourLevel::sixteen), false, true, false}},  // blinking
      {0x1E, ColourLevel::eight, {pairNumber(6, 1, ColourLevel::eight), true, false, false}},       // bold for bright
      {0x42, ColourLevel::eight, {pairNumber(2, 4, ColourLevel::eight), false, false, false}},
      {0x4F, ColourLevel::none, {0, true, false, true}},
      {0x0F, ColourLevel::none, {0, true, false, false}},
      {0x87, ColourLevel::none, {0, false, true, false}},
  };
  for (const Case& c : cases) {
    const CellLook got = lookOf(c.attr, c.level);
    EXPECT_EQ(got, c.expected) << "attribute " << int(c.attr) << " level " << int(c.level) << ": pair " << got.pair
                               << " bold " << got.bold << " blink " << got.blink << " reverse " << got.reverse;
  }
}

}  // namespace
}  // namespace platform::terminal

/*
 * Turns BIOS attributes into curses pair numbers, and pair numbers back into the colours to set up
 * for them. lookOf chooses a cell's pair and adds the flags that stand in for colours the level
 * lacks. pairForeground and pairBackground undo pairNumber, so the three must keep the same
 * numbering.
 */
#include "platform/frontends/terminal/cell_look.h"

#include "platform/cp437.h"

namespace platform::terminal {

namespace {
// Pair 0 cannot be changed and means light grey on black: numbering the
// text colours with their light grey bits flipped puts that pair at 0.
constexpr int flipToLightGrey = 7;
}  // namespace

int cursesColour(int biosColour) {
  // The two orders swap the bits of red and blue: BIOS 1, blue, is 4 in curses, and BIOS 4, red,
  // is 1.
  static constexpr int fromBios[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return fromBios[biosColour & 7];
}

int pairNumber(int fg, int bg, ColourLevel level) {
  switch (level) {
    // Each background has a block of 16 pairs: yellow (14) on blue (1) gives 16 + (14 ^ 7) = 25.
    case ColourLevel::sixteen: return (bg & 7) * 16 + ((fg & 15) ^ flipToLightGrey);
    case ColourLevel::eight: return (bg & 7) * 8 + ((fg & 7) ^ flipToLightGrey);
    case ColourLevel::none: return 0;
  }
  return 0;
}

int pairForeground(int pair, ColourLevel level) {
  switch (level) {
    case ColourLevel::sixteen: {
      // Flipping again restores the BIOS colour: pair 25 gives 9 ^ 7 = 14, which becomes 3 + 8 =
      // 11 in curses.
      const int fg = (pair % 16) ^ flipToLightGrey;
      return cursesColour(fg & 7) + (fg & 8);
    }
    case ColourLevel::eight: return cursesColour((pair % 8) ^ flipToLightGrey);
    case ColourLevel::none: return 7;
  }
  return 7;
}

int pairBackground(int pair, ColourLevel level) {
  switch (level) {
    case ColourLevel::sixteen: return cursesColour(pair / 16);
    case ColourLevel::eight: return cursesColour(pair / 8);
    case ColourLevel::none: return 0;
  }
  return 0;
}

int pairCount(ColourLevel level) {
  switch (level) {
    case ColourLevel::sixteen: return 128;
    case ColourLevel::eight: return 64;
    case ColourLevel::none: return 1;
  }
  return 1;
}

CellLook lookOf(std::uint8_t attribute, ColourLevel level) {
  const int fg = attribute & 0x0F;
  const int bg = (attribute >> 4) & 0x07;
  CellLook look;
  look.blink = (attribute & 0x80) != 0;
  look.pair = pairNumber(fg, bg, level);
  switch (level) {
    case ColourLevel::sixteen: break;
    // The pair has lost the brightness bit: colours 6 and 14 share one, and only bold tells them
    // apart.
    case ColourLevel::eight: look.bold = fg >= 8; break;
    case ColourLevel::none:
      look.bold = fg >= 8;
      look.reverse = bg != 0;
      break;
  }
  return look;
}

char32_t screenGlyph(std::uint8_t byte) { return byte == 0 ? U' ' : cp437::glyphs[byte]; }

}  // namespace platform::terminal

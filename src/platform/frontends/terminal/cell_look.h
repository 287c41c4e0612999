// How a text cell looks on a terminal: the character shown for a
// code-page-437 byte and the colours of a BIOS attribute in curses terms.
// Pure functions, so the mapping can be tested without a terminal.
#pragma once

#include <cstdint>

namespace platform::terminal {

// What the terminal can show.
enum class ColourLevel {
  none,     // no colours: reverse video for coloured backgrounds, bold for bright text
  eight,    // 8 colours: bright text as bold
  sixteen,  // 16 colours and at least 128 colour pairs
};

struct CellLook {
  int pair = 0;  // colour pair number; 0 is the terminal's light grey on black
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

// The curses colour number (black, red, green, yellow, blue, magenta, cyan,
// white) of BIOS colour 0-7 (black, blue, green, cyan, red, magenta, brown,
// light grey).
int cursesColour(int biosColour);

// The pair number used for BIOS text colour fg (0-15) on background bg (0-7);
// the pair's curses colours are pairForeground and pairBackground.
int pairNumber(int fg, int bg, ColourLevel level);
int pairForeground(int pair, ColourLevel level);
int pairBackground(int pair, ColourLevel level);
// Pairs a level needs: every pair number below this count.
int pairCount(ColourLevel level);

CellLook lookOf(std::uint8_t attribute, ColourLevel level);

// The Unicode character shown for a byte of the screen: the code page's
// glyph, also for bytes 1-31 and 127; byte 0 is a blank.
char32_t screenGlyph(std::uint8_t byte);

}  // namespace platform::terminal

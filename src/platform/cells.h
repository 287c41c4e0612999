// What the subsystems see of the screen and the keyboard: text cells, key
// strokes and the cursor shape.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

inline constexpr int screenColumns = 80;
inline constexpr int screenRows = 25;

// One text cell: a code-page-437 byte and a BIOS attribute byte
// (bits 0-3 text colour, 4-6 background, 7 blink).
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

using TextCells = std::array<Cell, screenColumns * screenRows>;

// A key as the BIOS reports it: the character (0 for an extended key) and
// the scan code of the physical key.
struct KeyStroke {
  std::uint8_t ch = 0;
  std::uint8_t scan = 0;
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// Cursor shape as start and end scan line; start 32 and up (or start after
// end) hides it, as on the video BIOS.
struct CursorShape {
  std::uint8_t start = 6;
  std::uint8_t end = 7;
  bool visible() const { return start < 32 && start <= end; }
  friend bool operator==(const CursorShape&, const CursorShape&) = default;
};

}  // namespace platform

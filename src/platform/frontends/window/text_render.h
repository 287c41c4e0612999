// The text screen as pixels: cells drawn from the 8x16 font in the 16 text
// colours, with blinking and the cursor.
#pragma once

#include <cstdint>
#include <vector>

#include "internal/machine.h"
#include "internal/screen_damage.h"

namespace platform::window {

inline constexpr int cellWidth = 8;
inline constexpr int cellHeight = 16;
inline constexpr int textScreenWidth = screenColumns * cellWidth;  // 640
inline constexpr int textScreenHeight = screenRows * cellHeight;   // 400

// Blinking text and the cursor change between shown and hidden every
// blinkIntervalMs.
inline constexpr int blinkIntervalMs = 270;

// Whether the blink phase at a time on the monotonic clock shows blinking text.
constexpr bool blinkShown(std::int64_t timeMs) { return (timeMs / blinkIntervalMs) % 2 == 0; }

// Milliseconds from timeMs until the blink phase next changes (1 to
// blinkIntervalMs).
constexpr int msUntilBlinkChange(std::int64_t timeMs) {
  return blinkIntervalMs - static_cast<int>(timeMs % blinkIntervalMs);
}

// Draws one cell with its top-left pixel at (x, y) of a 0xRRGGBB buffer that
// is pitch pixels wide. Text colour attr bits 0-3, background bits 4-6; a cell
// with bit 7 set shows only its background while blinkOn is false.
// Pre: the cell lies inside the buffer.
void renderCell(std::uint32_t* pixels, int pitch, int x, int y, Cell cell, bool blinkOn);

// The scan lines (0-15 of the 16-line cell) that the cursor covers.
struct CursorLines {
  bool visible = false;
  int first = 0;
  int last = 0;
  friend bool operator==(const CursorLines&, const CursorLines&) = default;
};

// Shapes with both lines below 8 were set for an 8-line cell; they are moved
// to the foot of the 16-line cell as the VGA BIOS's cursor emulation does, so
// that the usual 6-7 is an underline. Lines past 15 are cut off.
CursorLines cursorLines(CursorShape shape);

// Whether any cell blinks: only then does the blink phase change the picture.
bool anyCellBlinks(const TextCells& cells);

// The whole text screen, 640x400, into rgb; the cursor is drawn in the text
// colour of its cell while blinkOn is true.
void renderTextScreen(const Machine& state, bool blinkOn, std::vector<std::uint32_t>& rgb);

// What the window shows of the text screen beside its cells: the blink
// phase they were drawn in and the cursor drawn over them.
struct ShownText {
  bool blinkOn = true;
  bool cursorDrawn = false;
  int cursorColumn = 0;
  int cursorRow = 0;
  CursorLines cursor{};
};
ShownText shownTextOf(const Machine& state, bool blinkOn);

// Cells of one row to draw again: columns first to end - 1 (0-based).
struct CellRun {
  int row = 0;
  int first = 0;
  int end = 0;
  friend bool operator==(const CellRun&, const CellRun&) = default;
};

// The cells whose picture differs between what is shown and the state in the
// blink phase blinkOn: the changed cells (damage), blinking cells when the
// phase changed, and the cells the cursor leaves or reaches. Runs in row
// order.
std::vector<CellRun> changedCells(const ShownText& shown, const ScreenDamage& damage, const Machine& state,
                                  bool blinkOn);

// Draws the cells of a run of a 640x400 text screen again, the cursor over
// its cell while blinkOn is true.
// Pre: rgb holds the whole text screen.
void renderCellRun(const Machine& state, bool blinkOn, CellRun run, std::vector<std::uint32_t>& rgb);

}  // namespace platform::window

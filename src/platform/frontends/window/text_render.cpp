/*
 * Draws the text screen into a 640x400 pixel buffer, either whole or only where it changed. For a
 * partial update, changedCells compares the ShownText of the last drawing with the present state
 * and returns runs of cells, and renderCellRun draws each of them. shownTextOf must then record
 * the new blink phase and cursor, or the next comparison starts from the wrong picture.
 * drawnCursor decides for all these paths whether a cursor appears.
 */
#include "platform/frontends/window/text_render.h"

#include <algorithm>
#include <array>

#include "internal/frame.h"
#include "platform/frontends/window/cp437_font.h"

namespace platform::window {

namespace {
std::size_t index(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}
}  // namespace

void renderCell(std::uint32_t* pixels, int pitch, int x, int y, Cell cell, bool blinkOn) {
  // Attribute 0x1E is background 1 and foreground 14. Bit 7 is masked out here because it means
  // blinking, not a bright background.
  const std::uint32_t background = textPalette[(cell.attr >> 4) & 0x07];
  const bool hidden = (cell.attr & 0x80) != 0 && !blinkOn;
  // Hiding paints the glyph in the background colour, so every pixel of the cell is still
  // overwritten and no old content remains.
  const std::uint32_t foreground = hidden ? background : textPalette[cell.attr & 0x0F];
  const Glyph& glyph = cp437Font[cell.ch];
  for (int row = 0; row < cellHeight; ++row) {
    std::uint32_t* out = pixels + index(x, y + row, pitch);
    const std::uint8_t bits = glyph[static_cast<std::size_t>(row)];
    // The leftmost pixel is the highest bit of the row's byte.
    for (int col = 0; col < cellWidth; ++col) out[col] = (bits & (0x80 >> col)) != 0 ? foreground : background;
  }
}

CursorLines cursorLines(CursorShape shape) {
  if (!shape.visible()) return {};
  int first = shape.start;
  int last = shape.end;
  if (first < 8 && last < 8) {
    // An 8-line shape: keep its distance from the bottom of the cell.
    first += cellHeight - 9;
    last += cellHeight - 9;
  }
  if (first >= cellHeight) return {};
  return {true, first, std::min(last, cellHeight - 1)};
}

bool anyCellBlinks(const TextCells& cells) {
  return std::any_of(cells.begin(), cells.end(), [](const Cell& c) { return (c.attr & 0x80) != 0; });
}

namespace {

bool cursorOnScreen(const Machine& state) {
  return state.cursorColumn >= 0 && state.cursorColumn < screenColumns && state.cursorRow >= 0 &&
         state.cursorRow < screenRows;
}

// The cursor over its cell, in the cell's text colour.
void drawCursor(const Machine& state, const CursorLines& lines, std::vector<std::uint32_t>& rgb) {
  const Cell under = state.cells[index(state.cursorColumn, state.cursorRow, screenColumns)];
  const std::uint32_t colour = textPalette[under.attr & 0x0F];
  for (int line = lines.first; line <= lines.last; ++line) {
    std::uint32_t* out =
        rgb.data() + index(state.cursorColumn * cellWidth, state.cursorRow * cellHeight + line, textScreenWidth);
    std::fill(out, out + cellWidth, colour);
  }
}

// The cursor lines drawn in a blink phase; not visible when none is drawn.
CursorLines drawnCursor(const Machine& state, bool blinkOn) {
  // The position test also protects drawCursor and changedCells, which use the cursor's row and
  // column as an index unchecked.
  const CursorLines lines = cursorLines(state.cursorShape);
  if (!lines.visible || !blinkOn || !cursorOnScreen(state)) return {};
  return lines;
}

}  // namespace

// Column, row and lines stay at their defaults when no cursor is drawn; changedCells reads them
// only if cursorDrawn is set.
ShownText shownTextOf(const Machine& state, bool blinkOn) {
  ShownText shown;
  shown.blinkOn = blinkOn;
  const CursorLines lines = drawnCursor(state, blinkOn);
  shown.cursorDrawn = lines.visible;
  if (shown.cursorDrawn) {
    shown.cursorColumn = state.cursorColumn;
    shown.cursorRow = state.cursorRow;
    shown.cursor = lines;
  }
  return shown;
}

// Collects a flag per cell first and joins neighbours afterwards, so a cell that is dirty for
// several reasons is still drawn once.
std::vector<CellRun> changedCells(const ShownText& shown, const ScreenDamage& damage, const Machine& state,
                                  bool blinkOn) {
  std::array<bool, screenColumns * screenRows> dirty{};
  const bool phaseChanged = shown.blinkOn != blinkOn;
  for (std::size_t i = 0; i < dirty.size(); ++i) {
    dirty[i] = damage.cells.test(i) || (phaseChanged && (state.cells[i].attr & 0x80) != 0);
  }
  const CursorLines next = drawnCursor(state, blinkOn);
  const bool cursorMoved = next.visible != shown.cursorDrawn ||
                           (next.visible && (state.cursorColumn != shown.cursorColumn ||
                                             state.cursorRow != shown.cursorRow || next != shown.cursor));
  if (cursorMoved) {
    // Redrawing the old cell is what erases the cursor, as no copy of the pixels beneath it is
    // kept.
    if (shown.cursorDrawn) dirty[index(shown.cursorColumn, shown.cursorRow, screenColumns)] = true;
    if (next.visible) dirty[index(state.cursorColumn, state.cursorRow, screenColumns)] = true;
  }
  std::vector<CellRun> runs;
  for (int row = 0; row < screenRows; ++row) {
    int column = 0;
    while (column < screenColumns) {
      if (!dirty[index(column, row, screenColumns)]) {
        ++column;
        continue;
      }
      // Flags at columns 3, 4, 5 and 9 give the runs 3 to 6 and 9 to 10, the end being exclusive.
      // Runs stop at the end of a row, so each one is a single rectangle.
      const int first = column;
      while (column < screenColumns && dirty[index(column, row, screenColumns)]) ++column;
      runs.push_back({row, first, column});
    }
  }
  return runs;
}

void renderCellRun(const Machine& state, bool blinkOn, CellRun run, std::vector<std::uint32_t>& rgb) {
  for (int col = run.first; col < run.end; ++col) {
    renderCell(rgb.data(), textScreenWidth, col * cellWidth, run.row * cellHeight,
               state.cells[index(col, run.row, screenColumns)], blinkOn);
  }
  // Drawing a cell wipes the cursor lines on it, so the cursor goes on last, even if it has not
  // moved. Outside this run its pixels are still intact.
  const CursorLines cursor = drawnCursor(state, blinkOn);
  if (cursor.visible && state.cursorRow == run.row && state.cursorColumn >= run.first && state.cursorColumn < run.end) {
    drawCursor(state, cursor, rgb);
  }
}

void renderTextScreen(const Machine& state, bool blinkOn, std::vector<std::uint32_t>& rgb) {
  // Row 400 at column 0 is one past the last pixel, which makes the index the buffer size: 256000.
  rgb.resize(index(0, textScreenHeight, textScreenWidth));
  for (int row = 0; row < screenRows; ++row) {
    for (int col = 0; col < screenColumns; ++col) {
      renderCell(rgb.data(), textScreenWidth, col * cellWidth, row * cellHeight,
                 state.cells[index(col, row, screenColumns)], blinkOn);
    }
  }
  const CursorLines cursor = drawnCursor(state, blinkOn);
  if (cursor.visible) drawCursor(state, cursor, rgb);
}

}  // namespace platform::window

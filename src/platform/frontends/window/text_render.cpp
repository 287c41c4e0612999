#include "platform/frontends/window/text_render.h"

#include <algorithm>

#include "internal/frame.h"
#include "platform/frontends/window/cp437_font.h"

namespace platform::window {

namespace {
std::size_t index(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}
}  // namespace

void renderCell(std::uint32_t* pixels, int pitch, int x, int y, Cell cell, bool blinkOn) {
  const std::uint32_t background = textPalette[(cell.attr >> 4) & 0x07];
  const bool hidden = (cell.attr & 0x80) != 0 && !blinkOn;
  const std::uint32_t foreground = hidden ? background : textPalette[cell.attr & 0x0F];
  const Glyph& glyph = cp437Font[cell.ch];
  for (int row = 0; row < cellHeight; ++row) {
    std::uint32_t* out = pixels + index(x, y + row, pitch);
    const std::uint8_t bits = glyph[static_cast<std::size_t>(row)];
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

void renderTextScreen(const Machine& state, bool blinkOn, std::vector<std::uint32_t>& rgb) {
  rgb.resize(index(0, textScreenHeight, textScreenWidth));
  for (int row = 0; row < screenRows; ++row) {
    for (int col = 0; col < screenColumns; ++col) {
      renderCell(rgb.data(), textScreenWidth, col * cellWidth, row * cellHeight,
                 state.cells[index(col, row, screenColumns)], blinkOn);
    }
  }
  const CursorLines lines = cursorLines(state.cursorShape);
  const bool onScreen = state.cursorColumn >= 0 && state.cursorColumn < screenColumns && state.cursorRow >= 0 &&
                        state.cursorRow < screenRows;
  if (!lines.visible || !blinkOn || !onScreen) return;
  const Cell under = state.cells[index(state.cursorColumn, state.cursorRow, screenColumns)];
  const std::uint32_t colour = textPalette[under.attr & 0x0F];
  for (int line = lines.first; line <= lines.last; ++line) {
    std::uint32_t* out =
        rgb.data() + index(state.cursorColumn * cellWidth, state.cursorRow * cellHeight + line, textScreenWidth);
    std::fill(out, out + cellWidth, colour);
  }
}

}  // namespace platform::window

/*
 * Draws a graphics screen as text cells through ncurses, redrawing only cells that differ from the
 * grid kept from the last call.
 */
#include "platform/frontends/terminal/text_graphics_channel.h"

#include <algorithm>

#include "internal/graphics_as_text.h"

namespace platform::terminal {

bool TextGraphicsChannel::present(const Machine& state, const ScreenDamage& damage, bool fresh) {
  const int columns = std::max(screenColumns, session_->columns());
  const int rows = std::max(screenRows, session_->rows());
  // sent_ is laid out by the old width, so a new size rules out comparing by index; the zero sizes
  // left by release also force a full redraw.
  fresh = fresh || columns != sentColumns_ || rows != sentRows_;
  if (!fresh && !damage.everything && !damage.picture) return true;
  const CellGrid grid = graphicsAsText(state, columns, rows);
  text_.drewOther();
  bool changed = fresh;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::size_t i = static_cast<std::size_t>(row * columns + column);
      if (!fresh && grid.cells[i] == sent_[i]) continue;
      text_.putCell(row, column, grid.cells[i]);
      changed = true;
    }
  }
  sent_ = grid.cells;
  sentColumns_ = columns;
  sentRows_ = rows;
  if (!changed && session_->cursorMode() == 0) return true;
  wnoutrefresh(stdscr);
  session_->setCursorMode(0);
  doupdate();
  return true;
}

void TextGraphicsChannel::release() {
  // Text presenting rewrites only 80x25 cells, so after a 100x30 grid the rest would stay; werase
  // shows at the next refresh.
  if (sentColumns_ > screenColumns || sentRows_ > screenRows) werase(stdscr);
  sentColumns_ = sentRows_ = 0;
  sent_.clear();
}

}  // namespace platform::terminal

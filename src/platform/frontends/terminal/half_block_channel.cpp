/*
 * Renders the graphics screen to a frame, turns it into half-block cells and passes those that
 * differ from the last set to ncurses.
 */
#include "platform/frontends/terminal/half_block_channel.h"

#include "internal/frame.h"
#include "platform/frontends/terminal/half_blocks.h"

namespace platform::terminal {

bool HalfBlockChannel::present(const Machine& state, const ScreenDamage& damage, bool fresh) {
  if (!fresh && !damage.everything && !damage.picture) return true;
  renderGraphicsFrame(state, frame_);
  const TextCells cells = halfBlockCells(frame_);
  text_.drewOther();
  bool changed = fresh;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // When fresh, sent_ may not match the screen, so every cell is put.
    if (!fresh && cells[i] == sent_[i]) continue;
    text_.putCell(static_cast<int>(i) / screenColumns, static_cast<int>(i) % screenColumns, cells[i]);
    changed = true;
  }
  sent_ = cells;
  // Even with no cell changed, a nonzero cursor mode must still be set to 0.
  if (!changed && session_->cursorMode() == 0) return true;
  wnoutrefresh(stdscr);
  session_->setCursorMode(0);
  doupdate();
  return true;
}

}  // namespace platform::terminal

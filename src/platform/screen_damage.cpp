/*
 * Reports which cells, cursor or picture differ from the last accepted screen state. since()
 * changes nothing, so differences are measured from the same state until accept() stores a newer
 * one.
 */
#include "internal/screen_damage.h"

namespace platform {

ScreenDamage DamageTracker::since(const Machine& state) const {
  ScreenDamage damage;
  // Without an accepted state of the same mode there is nothing to compare with.
  if (!known_ || state.mode != mode_) {
    damage.everything = true;
    return damage;
  }
  if (state.mode == VideoMode::graphics) {
    damage.picture = state.displayGeneration != generation_;
    return damage;
  }
  for (std::size_t i = 0; i < screenCells; ++i) {
    if (state.cells[i] != cells_[i]) damage.cells.set(i);
  }
  damage.cursor =
      state.cursorColumn != cursorColumn_ || state.cursorRow != cursorRow_ || state.cursorShape != cursorShape_;
  return damage;
}

void DamageTracker::accept(const Machine& state) {
  known_ = true;
  cells_ = state.cells;
  cursorColumn_ = state.cursorColumn;
  cursorRow_ = state.cursorRow;
  cursorShape_ = state.cursorShape;
  mode_ = state.mode;
  generation_ = state.displayGeneration;
}

}  // namespace platform

// Damage tracking between the machine and a display: what changed on the
// screen since the display last showed it. Kept once, by the frontend's
// console; the displays only draw what it names.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>

#include "internal/machine.h"

namespace platform {

inline constexpr std::size_t screenCells = static_cast<std::size_t>(screenColumns) * screenRows;

struct ScreenDamage {
  // Nothing is known to be shown (the first picture, another video mode):
  // everything is to be drawn. The other fields are then empty.
  bool everything = false;
  // The text cells whose character or attribute changed, row by row.
  std::bitset<screenCells> cells;
  // The cursor moved or changed its shape.
  bool cursor = false;
  // The graphics picture changed (video memory, palette, display start,
  // refresh switch).
  bool picture = false;

  bool cellChanged(int column, int row) const {
    return cells.test(static_cast<std::size_t>(row * screenColumns + column));
  }
  bool none() const { return !everything && cells.none() && !cursor && !picture; }
};

class DamageTracker {
 public:
  // What differs between state and what was last accepted as shown.
  ScreenDamage since(const Machine& state) const;
  // The display shows state now.
  void accept(const Machine& state);
  // Nothing is known to be shown any more.
  void forget() { known_ = false; }

 private:
  bool known_ = false;
  TextCells cells_{};
  int cursorColumn_ = 0;
  int cursorRow_ = 0;
  CursorShape cursorShape_{};
  VideoMode mode_ = VideoMode::text;
  std::uint64_t generation_ = 0;
};

}  // namespace platform

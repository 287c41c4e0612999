// The one-byte key with which the scrambled data files are stored. The data
// builder scrambles with it, readScrambledLine undoes it.
#pragma once

#include <cstdint>

namespace ui {

inline constexpr std::uint8_t scrambleKey = 0xAA;

}  // namespace ui

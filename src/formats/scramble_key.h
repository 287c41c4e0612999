// A fact of the data files' format, shared by the program and the data
// builder (tools/databuild): the one-byte key with which every scrambled data
// file (latein.hlp, lernen.lat, stammfor.men, sprichwo.rte, schimpf.lat) is
// stored. The builder scrambles with it, ui::readScrambledLine undoes it.
#pragma once

#include <cstdint>

namespace formats {

inline constexpr std::uint8_t scrambleKey = 0xAA;

}  // namespace formats

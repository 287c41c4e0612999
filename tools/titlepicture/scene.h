// The title picture of Linguatrix: a temple front under an evening sky, a
// scroll with the program's name and laurel branches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "titlepicture/encoder.h"

namespace titlepicture {

struct Picture {
  std::vector<std::uint8_t> pixels;  // width * height colour numbers
  Palette palette{};
};

// Draws the picture; the name is lettered with the triplex Hershey font read
// from fontPath. Empty pixels when the font cannot be read.
Picture drawTitleScene(const std::string& fontPath);

}  // namespace titlepicture

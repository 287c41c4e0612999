// The graphics screen in text cells, for a build without the picture
// library: each cell shows two parts of the picture one above the other (an
// upper half block in the colour of the upper part on the colour of the
// lower part), in the 16 text colours.
#pragma once

#include <cstdint>
#include <vector>

#include "internal/machine.h"

namespace platform::terminal {

// Pre: rgb holds a 640x480 frame as renderGraphicsFrame gives it.
TextCells halfBlockCells(const std::vector<std::uint32_t>& rgb);

}  // namespace platform::terminal

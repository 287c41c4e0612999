// What the display shows, as pixels: for the window, the terminal's picture
// and screenshots.
#pragma once

#include <cstdint>
#include <vector>

#include "internal/machine.h"

namespace platform {

// The visible graphics picture, 640x480, 0xRRGGBB per pixel, from the display
// start; black while the refresh is switched off.
void renderGraphicsFrame(const Machine& state, std::vector<std::uint32_t>& rgb);

// The 16 text colours as 0xRRGGBB, in BIOS order.
extern const std::uint32_t textPalette[16];

}  // namespace platform

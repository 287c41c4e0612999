// Pictures of the screen as PNG files, for tests and for people to look at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "internal/machine.h"

namespace platform {

// The screen as shown: in graphics mode the 640x480 picture from the display
// start (black while the refresh is off); in text mode the 80x25 cells drawn
// with an 8x16 font (the 8x8 font with every row doubled), 640x400, blinking
// characters shown, the cursor not. Pixels are 0xRRGGBB, row by row.
struct ScreenImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;
};
ScreenImage screenImage(const Machine& state);

// Writes the image as an 8-bit RGB PNG; false when the file cannot be written.
bool writePng(const ScreenImage& image, const std::string& path);

// Both in one: the current screen of the machine.
bool saveScreenshot(const Machine& state, const std::string& path);

}  // namespace platform

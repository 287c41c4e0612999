// The picture the window shows, before scaling: the text screen (640x400) or
// the graphics screen (640x480).
#pragma once

#include <cstdint>
#include <vector>

#include "internal/machine.h"

namespace platform::window {

struct PictureSize {
  int width = 0;
  int height = 0;
};

// Renders the machine's screen into rgb (0xRRGGBB, width x height).
PictureSize renderPicture(const Machine& state, bool blinkOn, std::vector<std::uint32_t>& rgb);

// What a window of windowWidth x windowHeight shows: the picture scaled and
// centred on black, as the window draws it.
void composeWindow(const std::vector<std::uint32_t>& picture, PictureSize size, int windowWidth, int windowHeight,
                   std::vector<std::uint32_t>& window);

}  // namespace platform::window

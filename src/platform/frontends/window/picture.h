// The picture the window shows, before scaling: the text screen (640x400) or
// the graphics screen (640x480).
#pragma once

#include <cstdint>
#include <vector>

#include "internal/machine.h"
#include "platform/frontends/window/scaling.h"

namespace platform::window {

struct PictureSize {
  int width = 0;
  int height = 0;
};

// Renders the machine's screen into rgb (0xRRGGBB, width x height).
PictureSize renderPicture(const Machine& state, bool blinkOn, std::vector<std::uint32_t>& rgb);

// A rectangle of pixels.
struct PixelArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

// Scales the part source of the picture into the window's pixels as the
// viewport places the picture (nearest neighbour, as composeWindow does), and
// returns the area of the window written. window is pitch pixels a row.
// Pre: the viewport lies inside the window, source inside the picture.
PixelArea composeArea(const std::uint32_t* picture, PictureSize size, const Viewport& view, PixelArea source,
                      std::uint32_t* window, int pitch);

// What a window of windowWidth x windowHeight shows: the picture scaled and
// centred on black, as the window draws it.
void composeWindow(const std::vector<std::uint32_t>& picture, PictureSize size, int windowWidth, int windowHeight,
                   std::vector<std::uint32_t>& window);

}  // namespace platform::window

/*
 * Renders the machine's screen at its own size and scales it into window pixels. renderPicture
 * picks the graphics or the text renderer and returns the size that later steps need to read the
 * buffer. composeArea copies a part of that picture, in integer arithmetic, so that neighbouring
 * parts meet without gap or overlap; composeWindow runs it once over the whole picture on a
 * cleared window.
 */
#include "platform/frontends/window/picture.h"

#include <algorithm>

#include "internal/frame.h"
#include "platform/frontends/window/scaling.h"
#include "platform/frontends/window/text_render.h"

namespace platform::window {

namespace {
std::size_t pixelIndex(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}
}  // namespace

PictureSize renderPicture(const Machine& state, bool blinkOn, std::vector<std::uint32_t>& rgb) {
  if (state.mode == VideoMode::graphics) {
    renderGraphicsFrame(state, rgb);
    return {VideoMemory::width, VideoMemory::height};
  }
  renderTextScreen(state, blinkOn, rgb);
  return {textScreenWidth, textScreenHeight};
}

PixelArea composeArea(const std::uint32_t* picture, PictureSize size, const Viewport& view, PixelArea source,
                      std::uint32_t* window, int pitch) {
  if (view.width <= 0 || view.height <= 0) return {};
  // Window pixel x shows picture pixel x * size.width / view.width: the window
  // pixels of picture pixels a to b - 1 are ceil(a * view / size) up to
  // ceil(b * view / size) - 1.
  auto first = [](int at, int viewLength, int pictureLength) {
    // Adding pictureLength - 1 makes the division round up. For a picture 640 wide shown at 1280,
    // pixel 3 covers window pixels 6 and 7; shown at 320, pixel 1 runs from 1 up to 1, an empty
    // span.
    return static_cast<int>((static_cast<long long>(at) * viewLength + pictureLength - 1) / pictureLength);
  };
  const int x0 = first(source.x, view.width, size.width);
  const int x1 = first(source.x + source.width, view.width, size.width);
  const int y0 = first(source.y, view.height, size.height);
  const int y1 = first(source.y + source.height, view.height, size.height);
  // No source row is -1, so the first window row is always sampled and the copy below never reads
  // above the area.
  int previousSourceY = -1;
  for (int y = y0; y < y1; ++y) {
    const int sourceY = static_cast<int>(static_cast<long long>(y) * size.height / view.height);
    std::uint32_t* out = window + pixelIndex(view.x + x0, view.y + y, pitch);
    if (sourceY == previousSourceY) {
      // A picture row shown on several window rows: the row above again.
      const std::uint32_t* above = out - pitch;
      std::copy(above, above + (x1 - x0), out);
      continue;
    }
    previousSourceY = sourceY;
    const std::uint32_t* in = picture + pixelIndex(0, sourceY, size.width);
    for (int x = x0; x < x1; ++x) {
      // Rounding down here matches the rounding up in first, so x0 to x1 - 1 read only columns of
      // source.
      out[x - x0] = in[static_cast<long long>(x) * size.width / view.width];
    }
  }
  return {view.x + x0, view.y + y0, x1 - x0, y1 - y0};
}

void composeWindow(const std::vector<std::uint32_t>& picture, PictureSize size, int windowWidth, int windowHeight,
                   std::vector<std::uint32_t>& window) {
  // Zero is black; composeArea leaves the bars untouched.
  window.assign(static_cast<std::size_t>(windowWidth) * static_cast<std::size_t>(windowHeight), 0);
  const Viewport view = fitViewport(windowWidth, windowHeight, size.width, size.height);
  composeArea(picture.data(), size, view, {0, 0, size.width, size.height}, window.data(), windowWidth);
}

}  // namespace platform::window

#include "platform/frontends/window/picture.h"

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

void composeWindow(const std::vector<std::uint32_t>& picture, PictureSize size, int windowWidth, int windowHeight,
                   std::vector<std::uint32_t>& window) {
  window.assign(static_cast<std::size_t>(windowWidth) * static_cast<std::size_t>(windowHeight), 0);
  const Viewport view = fitViewport(windowWidth, windowHeight, size.width, size.height);
  for (int y = 0; y < view.height; ++y) {
    const int sourceY = static_cast<int>(static_cast<long long>(y) * size.height / view.height);
    for (int x = 0; x < view.width; ++x) {
      const int sourceX = static_cast<int>(static_cast<long long>(x) * size.width / view.width);
      window[pixelIndex(view.x + x, view.y + y, windowWidth)] = picture[pixelIndex(sourceX, sourceY, size.width)];
    }
  }
}

}  // namespace platform::window

/*
 * Integer arithmetic that places a picture in a window or picks a first window size. Both
 * functions divide by the picture's size, so it must not be zero.
 */
#include "platform/frontends/window/scaling.h"

#include <algorithm>

namespace platform::window {

Viewport fitViewport(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight) {
  windowWidth = std::max(windowWidth, 0);
  windowHeight = std::max(windowHeight, 0);
  // 1920x1080 with a 640x480 picture gives min(3, 2) = 2: 1280x960 at (320, 60).
  const int scale = std::min(windowWidth / pictureWidth, windowHeight / pictureHeight);
  int width = pictureWidth * scale;
  int height = pictureHeight * scale;
  if (scale < 1) {
    // Too small for the picture at its own size: shrink, keeping the shape.
    const long long byWidth = static_cast<long long>(windowWidth) * pictureHeight;
    // Comparing cross products finds the tighter side without fractions: 320x400 for a 640x400
    // picture gives 128000 against 256000, so width limits and the height becomes 200.
    const long long byHeight = static_cast<long long>(windowHeight) * pictureWidth;
    if (byWidth <= byHeight) {
      width = windowWidth;
      height = static_cast<int>(byWidth / pictureWidth);
    } else {
      height = windowHeight;
      width = static_cast<int>(byHeight / pictureHeight);
    }
  }
  return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

int initialScale(int usableWidth, int usableHeight, int pictureWidth, int pictureHeight) {
  return std::max(1, std::min(usableWidth / pictureWidth, usableHeight / pictureHeight));
}

}  // namespace platform::window

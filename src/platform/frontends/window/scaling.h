// Where the picture goes in the window: the largest whole-number scale that
// fits, centred with black bars around it.
#pragma once

namespace platform::window {

struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Viewport&, const Viewport&) = default;
};

// The area of a windowWidth x windowHeight drawable that shows a picture of
// pictureWidth x pictureHeight pixels: scaled by the largest whole number
// that fits and centred. A window smaller than the picture shrinks it to fit,
// keeping its proportions, so that nothing is cut off.
// Pre: pictureWidth and pictureHeight are positive.
Viewport fitViewport(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight);

// The whole-number scale of the first window: the largest whose window of
// pictureWidth x pictureHeight fits in the usable area of the display (at
// least 1).
int initialScale(int usableWidth, int usableHeight, int pictureWidth, int pictureHeight);

}  // namespace platform::window

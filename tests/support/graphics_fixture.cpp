/*
 * Keeps pictures of the video memory and checks texts against them. keepPicture reserves a
 * numbered slot at once, but a queued script action fills it later, during the run. textMismatches
 * then draws a text alone on the live screen and compares the pixels around it with a kept
 * picture.
 */
#include "support/graphics_fixture.h"

#include <algorithm>

namespace testing_support {

int Picture::count(int colour, int left, int top, int right, int bottom) const {
  int n = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) n += at(x, y) == colour;
  }
  return n;
}

std::size_t GraphicsTest::keepPicture() {
  const std::size_t index = pictures_.size();
  pictures_.emplace_back();
  // Captures the index, not a reference to the slot, because a later keepPicture can move the
  // vector's elements.
  script().addAction([this, index] {
    const platform::Machine& m = platform::machine();
    Picture& p = pictures_[index];
    p.mode = m.mode;
    p.shown = m.video.screenEnabled;
    p.colours.resize(640 * 480);
    // displayStart is a byte offset; the division gives the memory row at the top of the display.
    const int startRow = m.video.displayStart / platform::VideoMemory::bytesPerRow;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x)
        p.colours[static_cast<std::size_t>(y * 640 + x)] = static_cast<std::uint8_t>(m.video.pixel(x, y + startRow));
    }
  });
  return index;
}

platform::TextBox GraphicsTest::boxOf(const DrawnText& t) {
  platform::setTextJustify(t.horizontal, t.vertical);
  platform::setTextStyle(t.font, t.direction, t.size);
  return platform::textBox(t.x, t.y, t.text);
}

int GraphicsTest::textMismatches(const Picture& shown, const DrawnText& t) {
  platform::initGraph();
  // boxOf also leaves the justification and font set, which outTextXY below relies on.
  const platform::TextBox box = boxOf(t);
  platform::setColor(t.colour);
  platform::outTextXY(t.x, t.y, t.text);
  int mismatches = 0;
  for (int y = std::max(0, box.top - 1); y <= std::min(479, box.bottom + 1); ++y) {
    for (int x = std::max(0, box.left - 1); x <= std::min(639, box.right + 1); ++x) {
      const bool ofText = platform::getPixel(x, y) == t.colour;
      if (ofText != (shown.at(x, y) == t.colour)) ++mismatches;
    }
  }
  return mismatches;
}

}  // namespace testing_support

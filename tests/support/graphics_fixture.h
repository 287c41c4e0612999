// Screen tests of the graphics screens: the picture in the video planes kept
// at a wait for a key, and texts compared pixel by pixel with the same text
// drawn alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "internal/machine.h"
#include "platform/graphics.h"
#include "support/trainer_fixture.h"

namespace testing_support {

// The 640x480 picture of colour numbers as the display shows it.
struct Picture {
  platform::VideoMode mode = platform::VideoMode::text;
  bool shown = false;  // the refresh was on
  std::vector<std::uint8_t> colours;
  int at(int x, int y) const { return colours.at(static_cast<std::size_t>(y * 640 + x)); }
  // How many pixels of a colour lie in a rectangle (inclusive).
  int count(int colour, int left, int top, int right, int bottom) const;
};

// A text with the settings it is drawn with.
struct DrawnText {
  std::string text;  // code page 437
  int colour;
  platform::Font font;
  int size;
  platform::TextDirection direction;
  platform::HorizontalJustify horizontal;
  platform::VerticalJustify vertical;
  int x;
  int y;
};

class GraphicsTest : public TrainerTest {
 protected:
  // Keeps the picture as it is at the next wait for a key; returns its number.
  std::size_t keepPicture();
  const Picture& picture(std::size_t shot) const { return pictures_.at(shot); }

  // The pixels where the text, drawn alone, would differ from what its box
  // (one pixel around it) shows in the picture: a pixel of the text must have
  // its colour, any other pixel of the box must not. 0 when the text stands
  // exactly there. Leaves the graphics mode as drawn by the text alone.
  static int textMismatches(const Picture& shown, const DrawnText& text);

  // Box of a text with its settings.
  static platform::TextBox boxOf(const DrawnText& text);

 private:
  std::vector<Picture> pictures_;
};

}  // namespace testing_support

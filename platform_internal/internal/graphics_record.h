// What the graphics operations drew, in drawing order, kept beside the
// pixels: a display that cannot show the pixels draws the screen from it as
// text cells (internal/graphics_as_text.h). Coordinates are those passed to
// the operations, in pixels of the video memory.
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "platform/graphics.h"

namespace platform {

// A text with the settings it was written with; box is the rectangle its
// pixels may cover, as textBox gives it.
struct RecordedText {
  int x = 0;
  int y = 0;
  std::string text;  // code page 437
  TextSettings settings{};
  int colour = 15;
  TextBox box{};
};

struct RecordedLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int colour = 15;
};

struct RecordedRectangle {
  int left = 0, top = 0, right = 0, bottom = 0;
  int colour = 15;
};

// A filled bar (left <= right, top <= bottom); a 3D bar also has its front
// outlined in the colour and a side of the depth.
struct RecordedBar {
  int left = 0, top = 0, right = 0, bottom = 0;
  FillPattern pattern = FillPattern::solid;
  int fillColour = 15;
  bool threeD = false;
  int colour = 15;
  int depth = 0;
  bool top3d = false;
};

struct RecordedPieSlice {
  int x = 0, y = 0;
  int startAngle = 0, endAngle = 0;
  int radius = 0;
  FillPattern pattern = FillPattern::solid;
  int fillColour = 15;
  int colour = 15;
};

struct RecordedCircle {
  int x = 0, y = 0, radius = 0;
  int colour = 15;
};

struct RecordedFloodFill {
  int x = 0, y = 0;
  int borderColour = 15;
  FillPattern pattern = FillPattern::solid;
  int fillColour = 15;
};

struct RecordedPixel {
  int x = 0, y = 0;
  int colour = 15;
};

using RecordedShape = std::variant<RecordedText, RecordedLine, RecordedRectangle, RecordedBar, RecordedPieSlice,
                                   RecordedCircle, RecordedFloodFill, RecordedPixel>;

struct GraphicsRecord {
  // More than any screen of the program draws; a screen that draws more is
  // shown as a picture.
  static constexpr std::size_t maxShapes = 4096;

  // Since the screen was last cleared.
  std::vector<RecordedShape> shapes;
  // The screen is mainly a picture (ScreenContent::picture), or holds what
  // the record cannot say (planes written directly, too many shapes).
  bool picture = false;

  void add(RecordedShape shape) {
    if (shapes.size() >= maxShapes) {
      picture = true;
      return;
    }
    shapes.push_back(std::move(shape));
  }
};

}  // namespace platform

// The frame of the rolling graphics screens (the presentation, the
// credits): texts drawn with the stroked fonts while the screen is dark,
// then rolled up the screen by 3 scan lines a step until a key is pressed,
// and rolled out.
#pragma once

#include <span>
#include <string_view>

#include "platform/graphics.h"

namespace ui {

// One text of a graphics screen with the settings it is drawn with; a size
// of platform::userCharSize draws at the design size (user size 1:1).
struct GraphicsText {
  std::string_view text;  // code page 437
  int colour;
  platform::Font font;
  int size;
  platform::TextDirection direction;
  platform::HorizontalJustify horizontal;
  platform::VerticalJustify vertical;
  int x;
  int y;
};

// Short names of the directions and justifications, for the tables of
// texts that the graphics screens draw (using namespace ui::placement).
namespace placement {
inline constexpr auto horizontal = platform::TextDirection::horizontal;
inline constexpr auto vertical = platform::TextDirection::vertical;
inline constexpr auto left = platform::HorizontalJustify::left;
inline constexpr auto centred = platform::HorizontalJustify::centre;
inline constexpr auto bottom = platform::VerticalJustify::bottom;
inline constexpr auto middle = platform::VerticalJustify::centre;
}  // namespace placement

// Sets justification, font, direction, size and colour and writes the text.
void drawGraphicsText(const GraphicsText& text);

// Steps of the roll: display starts 3 * i scan lines for i = 0 to 90 before
// the key, and for i = 90 to 110 after it.
inline constexpr int rollStepLines = 3;
inline constexpr int rollInLastStep = 90;
inline constexpr int rollOutLastStep = 110;
inline constexpr int rollStepDelayMs = 15;

// The whole screen: graphics on, texts drawn dark, roll in, key, roll out,
// back to text mode. Keys pressed during the roll-in are discarded. The
// content says what a display that draws graphics as text shows of it.
void showRollingScreen(std::span<const GraphicsText> texts,
                       platform::ScreenContent content = platform::ScreenContent::textAndCharts);

}  // namespace ui

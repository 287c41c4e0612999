/*
 * Draws on the 640 by 480 screen and reads the result back pixel by pixel. The drawing calls take
 * no screen object but work on the one machine() state, so colour, fill style, text style and
 * position last from call to call and must be set before the drawing that uses them. The fixture
 * starts a test with a reset machine in graphics mode, and tests that draw several pictures call
 * initGraph again to clear the last. Text is checked by comparing the box computed for it with the
 * bounds of the pixels drawn.
 */
#include "platform/graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "internal/machine.h"
#include "platform/cp437.h"
#include "platform/frontends/headless/headless_frontend.h"

namespace {

using namespace platform;

class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installFrontend(std::make_unique<headless::HeadlessFrontend>());
    machine().reset();
    initGraph();
  }

  // The pixel at an angle (degrees, counter-clockwise from 3 o'clock) and
  // distance from a centre.
  static int pixelAt(int cx, int cy, double degrees, double distance) {
    // Screen y grows downwards, so the sine is subtracted: 90 degrees at distance 150 from (320,
    // 220) is (320, 70).
    const double r = degrees * 3.14159265358979 / 180.0;
    return getPixel(cx + static_cast<int>(std::lround(distance * std::cos(r))),
                    cy - static_cast<int>(std::lround(distance * std::sin(r))));
  }

  // The smallest rectangle around every pixel that is not 0.
  static TextBox inkBounds() {
    // Starts inside out so that the first lit pixel sets all four edges. An empty screen returns
    // it like that, with right less than left, which the test of the German letters uses to notice
    // that nothing was drawn.
    TextBox box{10000, 10000, -1, -1};
    for (int y = 0; y <= getMaxY(); ++y) {
      for (int x = 0; x <= getMaxX(); ++x) {
        if (getPixel(x, y) == 0) continue;
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x);
        box.bottom = std::max(box.bottom, y);
      }
    }
    return box;
  }

  // The text calls take one CP437 byte a character, while the literals are UTF-8, where ä takes
  // two bytes.
  static std::string cp(std::string_view utf8) { return cp437::fromUtf8(utf8, cp437::ControlMode::asControl).value(); }
};

TEST_F(GraphicsTest, EnteringGraphicsSetsTheStandardPaletteAndClears) {
  putPixel(5, 5, 9);
  initGraph();
  const auto& v = machine().video;
  EXPECT_EQ(machine().mode, VideoMode::graphics);
  EXPECT_EQ(getPixel(5, 5), 0);
  EXPECT_EQ(getMaxX(), 639);
  EXPECT_EQ(getMaxY(), 479);
  EXPECT_EQ(getColor(), 15);
  // Brown and the bright colours come from their EGA registers.
  EXPECT_EQ(v.palette[6], 20);
  // A colour goes through two tables: colour 14 picks register 62, whose entry is {63, 63, 21},
  // each part ranging from 0 to 63.
  EXPECT_EQ(v.palette[14], 62);
  const std::array<std::uint8_t, 3> brown{42, 21, 0}, yellow{63, 63, 21}, blue{0, 0, 42};
  EXPECT_EQ(v.colourRegisters[20], brown);
  EXPECT_EQ(v.colourRegisters[62], yellow);
  EXPECT_EQ(v.colourRegisters[1], blue);
  closeGraph();
  EXPECT_EQ(machine().mode, VideoMode::text);
}

TEST_F(GraphicsTest, PieSlicesFillBetweenTheirAnglesInTheFillColour) {
  struct Case {
    int start, end;
    // The second inside angle also serves the outline checks, so it has to lie well away from both
    // radius lines.
    std::vector<double> inside, outside;  // angles to probe at 3/4 of the radius
  };
  // The probes keep at least 5 degrees from the slice's edges, about 10 pixels at distance 112, so
  // that they miss the outline.
  const Case cases[] = {
      {0, 118, {5, 60, 113}, {125, 200, 355}},       // the 33 % slice of the charts
      {118, 359, {123, 240, 354}, {10, 60, 113}},    // the rest, as the second slice
      {90, 270, {95, 180, 265}, {0, 45, 275, 315}},  // the left half
      {300, 60, {305, 0, 55}, {65, 180, 295}},       // wrapping past 0 degrees
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.end));
    // Clears the slice of the case before, which the outside probes would otherwise hit.
    initGraph();
    setFillStyle(FillPattern::solid, 4);
    setColor(15);
    pieSlice(320, 220, c.start, c.end, 150);
    for (double a : c.inside) EXPECT_EQ(pixelAt(320, 220, a, 112), 4) << a;
    for (double a : c.outside) EXPECT_EQ(pixelAt(320, 220, a, 112), 0) << a;
    // Outlined in the colour: the arc inside the slice, and the radius lines.
    EXPECT_EQ(pixelAt(320, 220, c.inside[1], 150), 15);
    EXPECT_EQ(pixelAt(320, 220, c.start, 100), 15);
    EXPECT_EQ(pixelAt(320, 220, c.end, 100), 15);
    EXPECT_EQ(pixelAt(320, 220, c.inside[1], 160), 0);
  }
}

TEST_F(GraphicsTest, FloodFillStopsAtItsBorderColour) {
  // A white circle with a red line across it and a white square beside it.
  setColor(15);
  circle(320, 220, 150);
  rectangle(500, 10, 600, 60);
  setColor(4);
  line(200, 220, 440, 220);
  setFillStyle(FillPattern::solid, 2);
  floodFill(320, 200, 15);
  EXPECT_EQ(getPixel(320, 200), 2);
  EXPECT_EQ(getPixel(320, 300), 2);  // beyond the red line: only white borders
  EXPECT_EQ(getPixel(320, 220), 2);  // the red line itself is filled over
  // The ring's top is at 220 - 150 = 70, so 71 is the first filled pixel below it.
  EXPECT_EQ(getPixel(320, 70), 15);  // the border stays
  EXPECT_EQ(getPixel(320, 71), 2);
  EXPECT_EQ(getPixel(320, 60), 0);  // outside the circle
  EXPECT_EQ(getPixel(550, 30), 0);  // inside the other figure
  // A seed on the border colour fills nothing.
  setFillStyle(FillPattern::solid, 9);
  // With fill colour 9 now set, a fill that ran anyway would change the 2 at (320, 71).
  floodFill(320, 70, 15);
  EXPECT_EQ(getPixel(320, 71), 2);
}

TEST_F(GraphicsTest, FloodFillWithAPatternFillsTheWholeArea) {
  setColor(15);
  rectangle(10, 10, 49, 49);
  setFillStyle(FillPattern::hatch, 12);
  floodFill(20, 20, 15);
  int red = 0, black = 0;
  for (int y = 11; y <= 48; ++y) {
    for (int x = 11; x <= 48; ++x) {
      const int p = getPixel(x, y);
      if (p == 12) ++red;
      if (p == 0) ++black;
    }
  }
  // Inside the outline x and y run from 11 to 48, 38 pixels each, so the 1444 pixels may hold the
  // fill colour or black and nothing else.
  EXPECT_EQ(red + black, 38 * 38);
  EXPECT_GT(red, 0);
  EXPECT_GT(black, 0);
  EXPECT_EQ(getPixel(60, 20), 0);
}

TEST_F(GraphicsTest, ThreeDimensionalBarCorners) {
  setColor(15);
  setFillStyle(FillPattern::solid, 4);
  bar3d(100, 110, 150, 260, 10, true);
  // The back is the front moved 10 right and 7 up: its top corners are (110, 103) and (160, 103),
  // its lower right one (160, 253).
  const int dx = bar3dDepthX(10), dy = bar3dDepthY(10);
  EXPECT_EQ(dx, 10);
  EXPECT_EQ(dy, 7);
  // The front: outlined corners, filled inside.
  for (const auto& [x, y] : {std::pair{100, 110}, {150, 110}, {100, 260}, {150, 260}}) {
    EXPECT_EQ(getPixel(x, y), 15) << x << "," << y;
  }
  EXPECT_EQ(getPixel(125, 200), 4);
  EXPECT_EQ(getPixel(101, 259), 4);
  // The back corners of the top and the side.
  EXPECT_EQ(getPixel(100 + dx, 110 - dy), 15);
  EXPECT_EQ(getPixel(150 + dx, 110 - dy), 15);
  EXPECT_EQ(getPixel(150 + dx, 260 - dy), 15);
  EXPECT_EQ(getPixel(150 + dx, 200), 15);  // the side's back edge
  EXPECT_EQ(getPixel(155, 200), 0);        // the side is not filled
  EXPECT_EQ(getPixel(99, 200), 0);
  EXPECT_EQ(getPixel(125, 261), 0);
  // Without the top the back edge of the top is missing.
  initGraph();
  // The colour is not set again: initGraph has put it back to 15, which the check of the side's
  // back edge needs.
  bar3d(100, 110, 150, 260, 10, false);
  EXPECT_EQ(getPixel(125, 110 - dy), 0);
  EXPECT_EQ(getPixel(150 + dx, 200), 15);
}

TEST_F(GraphicsTest, StrokedTextIsPlacedByItsJustification) {
  struct Case {
    HorizontalJustify h;
    VerticalJustify v;
  };
  const Case cases[] = {
      {HorizontalJustify::left, VerticalJustify::top},     {HorizontalJustify::centre, VerticalJustify::centre},
      {HorizontalJustify::right, VerticalJustify::bottom}, {HorizontalJustify::left, VerticalJustify::centre},
      {HorizontalJustify::centre, VerticalJustify::top},   {HorizontalJustify::right, VerticalJustify::centre},
  };
  const std::string text = "Plusquamperfekt";
  for (Font font : {Font::triplex, Font::small, Font::sansSerif, Font::gothic, Font::bitmap}) {
    for (TextDirection direction : {TextDirection::horizontal, TextDirection::vertical}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(font)) + "/" + std::to_string(static_cast<int>(direction)) + "/" +
                     std::to_string(static_cast<int>(c.h)) + "/" + std::to_string(static_cast<int>(c.v)));
        // Clears the text of the last round, which inkBounds would otherwise measure along with
        // this one.
        initGraph();
        // At bitmap size 2 the 15 letters take 15 * 8 * 2 = 240 pixels. Vertical text starting or
        // ending at y 240 then just fits the 480 lines; a part off the screen would be missing
        // from the ink.
        setTextStyle(font, direction, font == Font::bitmap ? 2 : 4);
        setTextJustify(c.h, c.v);
        const int x = 320, y = 240;
        const TextBox box = textBox(x, y, text);
        // Both depend on the style set above and mean the length along the text and the height
        // across it, in either direction.
        const int length = textWidth(text), height = textHeight(text);
        const bool across = direction == TextDirection::horizontal;
        // Along the text: left starts at the point, right ends there.
        const int alongStart = across ? box.left : box.bottom;
        // Vertical text reads upwards, so it starts at the bottom of its box and the signs turn
        // round. The bitmap text, centred, starts at 320 - 120 = 200 when horizontal and at 240 +
        // 120 = 360 when vertical.
        const int expectedStart = c.h == HorizontalJustify::left     ? (across ? x : y)
                                  : c.h == HorizontalJustify::centre ? (across ? x - length / 2 : y + length / 2)
                                                                     : (across ? x - length : y + length);
        EXPECT_EQ(alongStart, expectedStart);
        // Across it: top puts the glyph tops on the point.
        const int topEdge = across ? box.top : box.left;
        // The glyph tops of vertical text face left, so the left edge stands for the top and x for
        // y. With a height of 16, bottom justification puts the top edge of horizontal text at 240
        // - 16 = 224.
        const int expectedTop = c.v == VerticalJustify::top      ? (across ? y : x)
                                : c.v == VerticalJustify::centre ? (across ? y : x) - height / 2
                                                                 : (across ? y : x) - height;
        EXPECT_EQ(topEdge, expectedTop);
        // What is drawn lies in the box and fills most of its length.
        setColor(14);
        outTextXY(x, y, text);
        const TextBox ink = inkBounds();
        EXPECT_GE(ink.left, box.left);
        EXPECT_LE(ink.right, box.right);
        EXPECT_GE(ink.top, box.top);
        EXPECT_LE(ink.bottom, box.bottom);
        const int inkLength = across ? ink.right - ink.left + 1 : ink.bottom - ink.top + 1;
        // Catches text that stays in its box because much of it is missing: of 240 pixels, more
        // than 216 must be spanned.
        EXPECT_GT(inkLength, length * 9 / 10);
      }
    }
  }
}

TEST_F(GraphicsTest, SizesScaleTheFontsAndTheUserSizeIsTheDesignSize) {
  for (Font font : {Font::triplex, Font::small, Font::sansSerif, Font::gothic}) {
    SCOPED_TRACE(static_cast<int>(font));
    setTextStyle(font, TextDirection::horizontal, 2);
    const int width2 = textWidth("Linguatrix"), height2 = textHeight("Linguatrix");
    setTextStyle(font, TextDirection::horizontal, 8);
    // Rounding in width2 is multiplied by four too, hence the slack of 4 pixels.
    EXPECT_NEAR(textWidth("Linguatrix"), 4 * width2, 4);
    // Heights count both edge pixels.
    EXPECT_NEAR(textHeight("Linguatrix") - 1, 4 * (height2 - 1), 4);
    setTextStyle(font, TextDirection::horizontal, 4);
    const int design = textWidth("Linguatrix");
    // This size hands the scale to setUserCharSize, which takes a multiplier and a divisor for the
    // width, then for the height. 1/1 gives the width of size 4, and 2/1 doubles it.
    setTextStyle(font, TextDirection::horizontal, userCharSize);
    setUserCharSize(1, 1, 1, 1);
    EXPECT_EQ(textWidth("Linguatrix"), design);
    setUserCharSize(2, 1, 1, 1);
    EXPECT_NEAR(textWidth("Linguatrix"), 2 * design, 1);
  }
  setTextStyle(Font::bitmap, TextDirection::horizontal, 3);
  // Three letters of 8 pixels, three times enlarged: 3 * 8 * 3 = 72 wide and 8 * 3 = 24 high.
  EXPECT_EQ(textWidth("abc"), 72);
  EXPECT_EQ(textHeight("abc"), 24);
}

TEST_F(GraphicsTest, GermanLettersAreDrawnInEveryFont) {
  struct Pair {
    const char* german;
    const char* base;
  };
  const Pair pairs[] = {{"ä", "a"}, {"ö", "o"}, {"ü", "u"}, {"Ä", "A"}, {"Ö", "O"}, {"Ü", "U"}, {"ß", "s"}};
  for (Font font : {Font::bitmap, Font::triplex, Font::small, Font::sansSerif, Font::gothic}) {
    for (const Pair& p : pairs) {
      SCOPED_TRACE(std::to_string(static_cast<int>(font)) + " " + p.german);
      setTextStyle(font, TextDirection::horizontal, font == Font::bitmap ? 4 : 8);
      setTextJustify(HorizontalJustify::left, VerticalJustify::top);
      setColor(15);
      initGraph();
      // Set again after each initGraph, so that both letters get the same font and size whatever
      // style initGraph leaves.
      setTextStyle(font, TextDirection::horizontal, font == Font::bitmap ? 4 : 8);
      outTextXY(100, 100, cp(p.base));
      const TextBox base = inkBounds();
      initGraph();
      setTextStyle(font, TextDirection::horizontal, font == Font::bitmap ? 4 : 8);
      outTextXY(100, 100, cp(p.german));
      const TextBox german = inkBounds();
      ASSERT_GE(german.right, german.left) << "nothing drawn";
      if (font == Font::bitmap) {
        // The console font squeezes capitals under their dots: the glyph has
        // ink and differs from its base letter.
        auto cellPixels = [&](const char* utf8) {
          // Each call clears the screen, so the pixels are returned as a copy that outlasts the
          // next call. The square of 32 by 32 is the 8 by 8 glyph at size 4.
          initGraph();
          setTextStyle(font, TextDirection::horizontal, 4);
          outTextXY(100, 100, cp(utf8));
          std::vector<int> pixels;
          for (int y = 100; y < 132; ++y) {
            for (int x = 100; x < 132; ++x) pixels.push_back(getPixel(x, y));
          }
          return pixels;
        };
        const auto germanCell = cellPixels(p.german);
        EXPECT_NE(std::count(germanCell.begin(), germanCell.end(), 15), 0);
        EXPECT_NE(germanCell, cellPixels(p.base));
      } else if (std::string(p.base) != "s") {
        // The dots stand above the letter and within its width.
        EXPECT_LT(german.top, base.top);
        EXPECT_EQ(german.bottom, base.bottom);
        EXPECT_GE(german.left, base.left - 2);
        EXPECT_LE(german.right, base.right + 2);
      } else {
        // ß reaches up to the ascender and sits on the baseline.
        EXPECT_LT(german.top, base.top);
        EXPECT_EQ(german.bottom, base.bottom);
      }
    }
  }
}

TEST_F(GraphicsTest, TextSettingsAreSavedAndRestored) {
  setTextStyle(Font::gothic, TextDirection::vertical, 4);
  setTextJustify(HorizontalJustify::centre, VerticalJustify::centre);
  setUserCharSize(3, 2, 5, 4);
  // A copy, so the changes below do not reach it.
  const TextSettings saved = getTextSettings();
  EXPECT_EQ(saved.font, Font::gothic);
  EXPECT_EQ(saved.direction, TextDirection::vertical);
  EXPECT_EQ(saved.size, 4);
  EXPECT_EQ(saved.multX, 3);
  setTextStyle(Font::small, TextDirection::horizontal, 7);
  setTextJustify(HorizontalJustify::left, VerticalJustify::bottom);
  // Without this check the last comparison could pass with nothing restored.
  EXPECT_NE(getTextSettings(), saved);
  setTextSettings(saved);
  EXPECT_EQ(getTextSettings(), saved);
}

TEST_F(GraphicsTest, TextAtTheCurrentPositionMovesItOnlyWhenLeftJustified) {
  setTextStyle(Font::bitmap, TextDirection::horizontal, 1);
  setTextJustify(HorizontalJustify::left, VerticalJustify::top);
  moveTo(10, 20);
  outText("12");
  // Two letters of 8 pixels move x from 10 to 26.
  EXPECT_EQ(getX(), 26);
  EXPECT_EQ(getY(), 20);
  EXPECT_NE(getPixel(10 + 3, 20 + 1), 0);  // the "1"
  setTextJustify(HorizontalJustify::right, VerticalJustify::centre);
  moveTo(90, 110);
  outText("300");
  // Right-justified text leaves the position alone: it ends at x 90 and starts at 90 - 3 * 8 = 66.
  EXPECT_EQ(getX(), 90);
  const TextBox box = textBox(90, 110, "300");
  EXPECT_EQ(box.right, 90);
  EXPECT_EQ(box.left, 66);
}

TEST_F(GraphicsTest, LinesCirclesAndClipping) {
  setColor(14);
  line(-50, 10, 700, 10);  // clipped at both ends
  EXPECT_EQ(getPixel(0, 10), 14);
  EXPECT_EQ(getPixel(639, 10), 14);
  moveTo(100, 100);
  lineTo(200, 150);
  EXPECT_EQ(getX(), 200);
  EXPECT_EQ(getPixel(100, 100), 14);
  EXPECT_EQ(getPixel(200, 150), 14);
  // Halfway along a line that falls 50 pixels over 100.
  EXPECT_EQ(getPixel(150, 125), 14);
  setColor(9);
  circle(320, 300, 50);
  for (const auto& [x, y] : {std::pair{370, 300}, {270, 300}, {320, 250}, {320, 350}}) EXPECT_EQ(getPixel(x, y), 9);
  EXPECT_EQ(getPixel(320, 300), 0);
  int xAspect = 0, yAspect = 0;
  getAspectRatio(xAspect, yAspect);
  // Equal values mean square pixels, so a circle reaches as far across as down, as its four
  // outermost points above show.
  EXPECT_EQ(xAspect, yAspect);
  clearDevice();
  EXPECT_EQ(getPixel(0, 10), 0);
}

}  // namespace

#include "platform/frontends/window/scaling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/frontends/window/picture.h"

namespace {

using platform::window::fitViewport;
using platform::window::initialScale;
using platform::window::Viewport;

struct FitCase {
  int windowWidth, windowHeight, pictureWidth, pictureHeight;
  Viewport expected;
};

void expectFits(const FitCase* begin, const FitCase* end) {
  for (const FitCase* c = begin; c != end; ++c) {
    EXPECT_EQ(fitViewport(c->windowWidth, c->windowHeight, c->pictureWidth, c->pictureHeight), c->expected)
        << c->windowWidth << "x" << c->windowHeight << " for " << c->pictureWidth << "x" << c->pictureHeight;
  }
}

TEST(WindowScaling, LargestWholeScaleCentred) {
  const FitCase cases[] = {
      {640, 480, 640, 480, {0, 0, 640, 480}},
      {640, 480, 640, 400, {0, 40, 640, 400}},  // the text screen in the first window
      {1280, 960, 640, 480, {0, 0, 1280, 960}},
      {1279, 960, 640, 480, {319, 240, 640, 480}},  // one pixel short of twice: once
      {1920, 1080, 640, 480, {320, 60, 1280, 960}},
      {1920, 1080, 640, 400, {320, 140, 1280, 800}},
      {1300, 1000, 640, 480, {10, 20, 1280, 960}},
      {3840, 2160, 640, 400, {320, 80, 3200, 2000}},
  };
  expectFits(std::begin(cases), std::end(cases));
}

TEST(WindowScaling, SmallerWindowShrinksThePictureWithItsShape) {
  const FitCase cases[] = {
      {320, 240, 640, 480, {0, 0, 320, 240}},   {400, 400, 640, 480, {0, 50, 400, 300}},
      {640, 200, 640, 400, {160, 0, 320, 200}}, {0, 0, 640, 480, {0, 0, 0, 0}},
      {-5, 10, 640, 480, {0, 5, 0, 0}},
  };
  expectFits(std::begin(cases), std::end(cases));
}

TEST(WindowScaling, FirstWindowTakesTheLargestScaleTheDisplayHolds) {
  EXPECT_EQ(initialScale(1920, 1016, 640, 480), 2);
  EXPECT_EQ(initialScale(1024, 704, 640, 480), 1);
  EXPECT_EQ(initialScale(2560, 1440, 640, 480), 3);
  EXPECT_EQ(initialScale(500, 300, 640, 480), 1);  // never below once
}

// The window's picture at a scale of 2: each pixel becomes a 2x2 block, with
// black bars where the picture does not reach.
TEST(WindowScaling, ComposedWindowRepeatsPixelsAndBarsAreBlack) {
  const std::vector<std::uint32_t> picture = {0xFF0000, 0x00FF00};  // 2x1
  std::vector<std::uint32_t> window;
  platform::window::composeWindow(picture, {2, 1}, 4, 4, window);
  const std::vector<std::uint32_t> expected = {
      0,        0,        0,        0,         //
      0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00,  //
      0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00,  //
      0,        0,        0,        0,         //
  };
  EXPECT_EQ(window, expected);
}

// A part of the picture composed on its own gives exactly the window pixels
// of the whole picture composed (what a redraw of a few cells relies on),
// and the area it reports is the part of the window it wrote.
TEST(WindowScaling, APartComposedAloneMatchesTheWholeWindow) {
  const platform::window::PictureSize size{64, 40};
  std::vector<std::uint32_t> picture(64 * 40);
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
  struct PartCase {
    int windowWidth, windowHeight;
    platform::window::PixelArea part;
  };
  const PartCase cases[] = {
      {64, 40, {8, 16, 24, 8}},    // scale 1
      {200, 130, {0, 0, 64, 40}},  // scale 3 with bars, the whole picture
      {200, 130, {56, 32, 8, 8}},  // scale 3, the last cell
      {130, 200, {3, 5, 7, 9}},    // scale 2, bars above and below, an odd part
      {50, 31, {8, 8, 16, 16}},    // smaller than the picture: shrunk
  };
  for (const PartCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight) + " part at " +
                 std::to_string(c.part.x) + "," + std::to_string(c.part.y));
    std::vector<std::uint32_t> whole;
    platform::window::composeWindow(picture, size, c.windowWidth, c.windowHeight, whole);
    const Viewport view = fitViewport(c.windowWidth, c.windowHeight, size.width, size.height);
    std::vector<std::uint32_t> alone(whole.size(), 0xABCDEF);
    const platform::window::PixelArea written =
        platform::window::composeArea(picture.data(), size, view, c.part, alone.data(), c.windowWidth);
    ASSERT_GT(written.width, 0);
    ASSERT_GT(written.height, 0);
    for (int y = 0; y < c.windowHeight; ++y) {
      for (int x = 0; x < c.windowWidth; ++x) {
        const std::size_t i = static_cast<std::size_t>(y * c.windowWidth + x);
        const bool inside =
            x >= written.x && x < written.x + written.width && y >= written.y && y < written.y + written.height;
        if (inside) {
          ASSERT_EQ(alone[i], whole[i]) << "pixel " << x << "," << y;
          // Every pixel written shows a pixel of the part.
          const int sourceX = (x - view.x) * size.width / view.width;
          const int sourceY = (y - view.y) * size.height / view.height;
          ASSERT_TRUE(sourceX >= c.part.x && sourceX < c.part.x + c.part.width && sourceY >= c.part.y &&
                      sourceY < c.part.y + c.part.height)
              << "pixel " << x << "," << y;
        } else {
          ASSERT_EQ(alone[i], 0xABCDEFu) << "written outside the area at " << x << "," << y;
          // and no pixel of the part was left out
          if (x >= view.x && x < view.x + view.width && y >= view.y && y < view.y + view.height) {
            const int sourceX = (x - view.x) * size.width / view.width;
            const int sourceY = (y - view.y) * size.height / view.height;
            ASSERT_FALSE(sourceX >= c.part.x && sourceX < c.part.x + c.part.width && sourceY >= c.part.y &&
                         sourceY < c.part.y + c.part.height)
                << "pixel " << x << "," << y << " of the part not written";
          }
        }
      }
    }
  }
}

}  // namespace

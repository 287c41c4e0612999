#include "platform/frontends/window/scaling.h"

#include <gtest/gtest.h>

#include <cstdint>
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

}  // namespace

/*
 * Builds a machine's video state by hand, renders it with renderGraphicsFrame and checks the 640
 * by 480 pixels that come back. One test works out each expected colour from the plane bits, the
 * palette and the colour registers; the other expects zeros once the screen is disabled. Each test
 * has its own Machine, so neither depends on the other.
 */
#include "internal/frame.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The fast frame matches the pixels of video memory one by one, from any
// display start, with the colour registers the palette chooses.
TEST(GraphicsFrame, MatchesVideoMemoryPixelByPixel) {
  auto state = std::make_unique<platform::Machine>();
  auto& v = state->video;
  std::mt19937 random(7);
  for (auto& plane : v.planes) {
    for (auto& byte : plane) byte = static_cast<std::uint8_t>(random());
  }
  for (int c = 0; c < 16; ++c) {
    // Registers 40 to 55 keep a palette value apart from its colour number, so a renderer that
    // skipped the palette would show.
    v.palette[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(40 + c);
    v.colourRegisters[static_cast<std::size_t>(40 + c)] = {static_cast<std::uint8_t>(c * 4), 63,
                                                           static_cast<std::uint8_t>(63 - c)};
  }
  for (std::uint16_t start : {std::uint16_t{0}, std::uint16_t{240}, std::uint16_t{65000}}) {
    v.displayStart = start;
    std::vector<std::uint32_t> rgb;
    platform::renderGraphicsFrame(*state, rgb);
    ASSERT_EQ(rgb.size(), 640u * 480u);
    for (int y = 0; y < 480; y += 7) {
      for (int x = 0; x < 640; ++x) {
        // A row takes 80 bytes, eight pixels each, and addresses wrap at 65536: start 65000, row
        // 7, x 10 gives 65561, so byte 25.
        const std::size_t offset = (start + static_cast<std::size_t>(y * 80 + x / 8)) % 65536;
        int colour = 0;
        for (int plane = 0; plane < 4; ++plane) colour |= ((v.planes[plane][offset] >> (7 - x % 8)) & 1) << plane;
        const auto& reg = v.colourRegisters[v.palette[static_cast<std::size_t>(colour)]];
        const std::uint32_t expected = (static_cast<std::uint32_t>(reg[0] * 255 / 63) << 16) |
                                       (static_cast<std::uint32_t>(reg[1] * 255 / 63) << 8) |
                                       static_cast<std::uint32_t>(reg[2] * 255 / 63);
        ASSERT_EQ(rgb[static_cast<std::size_t>(y * 640 + x)], expected) << x << "," << y << " start " << start;
      }
    }
  }
}

TEST(GraphicsFrame, BlackWhileTheRefreshIsOff) {
  auto state = std::make_unique<platform::Machine>();
  state->video.planes[0].fill(0xFF);
  state->video.colourRegisters[state->video.palette[1]] = {63, 63, 63};
  state->video.screenEnabled = false;
  std::vector<std::uint32_t> rgb;
  platform::renderGraphicsFrame(*state, rgb);
  EXPECT_EQ(std::count(rgb.begin(), rgb.end(), 0u), 640 * 480);
}

}  // namespace

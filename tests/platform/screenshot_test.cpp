/*
 * Draws on the emulated screen, saves it with saveScreenshot and reads the PNG back through libpng
 * to compare its size and single pixels. One test calls saveScreenshot directly, in text mode, in
 * graphics mode and with the screen off. The other two parse script lines first and then run
 * program code, because a scripted command takes effect while that code waits for a key or a
 * delay.
 */
#include "internal/screenshot.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>

#include "platform/console.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "support/program_fixture.h"

namespace {

using namespace platform;

class ScreenshotTest : public testing_support::ProgramTest {
 protected:
  // Reads a PNG back: width, height and the pixel at (x, y) as 0xRRGGBB.
  struct Read {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;
  };
  // A file that cannot be opened or decoded gives width 0 and an empty rgb; there is no other sign
  // of failure.
  static Read readPng(const std::string& path) {
    Read out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
    // The format has to be set between the two libpng calls: PNG_IMAGE_SIZE below depends on it,
    // and the finish call converts the pixels to it.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
      out.rgb.push_back((std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2]);
    }
    return out;
  }
};

TEST_F(ScreenshotTest, TextAndGraphicsScreensAreSavedAsTheyAreShown) {
  setTextColor(14);
  setTextBackground(1);
  clearScreen();
  write("A");
  const std::string textPath = (workDir() / "text.png").string();
  ASSERT_TRUE(saveScreenshot(machine(), textPath));
  const Read text = readPng(textPath);
  ASSERT_EQ(text.width, 640);
  ASSERT_EQ(text.height, 400);
  // Cells are 8 by 16 pixels, so x = 100 lies in the thirteenth cell, to the right of the A, on
  // the last scan line of the first text row.
  EXPECT_EQ(text.rgb[static_cast<std::size_t>(15 * 640 + 100)], 0x0000AAu);  // blue background
  EXPECT_NE(std::count(text.rgb.begin(), text.rgb.begin() + 8, 0xFFFF55u) +
                std::count(text.rgb.begin() + 640 * 4, text.rgb.begin() + 640 * 4 + 8, 0xFFFF55u),
            0);  // yellow ink of the A in its cell

  initGraph();
  setColor(12);
  platform::line(0, 3, 639, 3);
  setDisplayOrigin(0, 3);  // the line is now the top row
  const std::string graphicsPath = (workDir() / "graphics.png").string();
  ASSERT_TRUE(saveScreenshot(machine(), graphicsPath));
  const Read graphics = readPng(graphicsPath);
  ASSERT_EQ(graphics.width, 640);
  ASSERT_EQ(graphics.height, 480);
  EXPECT_EQ(graphics.rgb[0], 0xFF5555u);
  // Index 640 is the first pixel of the second row, just below the line.
  EXPECT_EQ(graphics.rgb[640], 0x000000u);
  screenOff();
  ASSERT_TRUE(saveScreenshot(machine(), graphicsPath));
  const Read dark = readPng(graphicsPath);
  EXPECT_EQ(dark.rgb[0], 0x000000u);
  EXPECT_FALSE(saveScreenshot(machine(), (workDir() / "missing" / "x.png").string()));
}

TEST_F(ScreenshotTest, TheScriptCommandSavesTheScreenAtTheNextWait) {
  std::string error;
  ASSERT_TRUE(headless::parseScript("png shot.png\nkey x\n", script(), error)) << error;
  run([] {
    setTextColor(15);
    write("Salve");
    readKeyDirect();
  });
  const Read shot = readPng((workDir() / "shot.png").string());
  EXPECT_EQ(shot.width, 640);
  EXPECT_EQ(shot.height, 400);
  EXPECT_FALSE(headless::parseScript("png\n", script(), error));
}

TEST_F(ScreenshotTest, ABusyKeyArrivesDuringADelay) {
  std::string error;
  ASSERT_TRUE(headless::parseScript("busy-key a\nkey b\n", script(), error)) << error;
  std::vector<std::uint8_t> seen;
  run([&] {
    delayMs(10);
    // Asking keyPressed first keeps a missing busy key from being hidden: a 0 is recorded then,
    // instead of the b being read in its place.
    seen.push_back(keyPressed() ? readKeyDirect() : 0);
    seen.push_back(readKeyDirect());
  });
  EXPECT_EQ(seen, (std::vector<std::uint8_t>{'a', 'b'}));
}

}  // namespace

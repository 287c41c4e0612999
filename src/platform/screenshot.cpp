#include "internal/screenshot.h"

#ifndef LINGUATRIX_NO_PNG
#include <png.h>
#endif

#include <cstdio>

#include "internal/frame.h"
#include "platform/font_data.h"

namespace platform {

ScreenImage screenImage(const Machine& state) {
  ScreenImage image;
  if (state.mode == VideoMode::graphics) {
    image.width = VideoMemory::width;
    image.height = VideoMemory::height;
    renderGraphicsFrame(state, image.rgb);
    return image;
  }
  constexpr int cellWidth = 8, cellHeight = 16;
  image.width = screenColumns * cellWidth;
  image.height = screenRows * cellHeight;
  image.rgb.assign(static_cast<std::size_t>(image.width * image.height), 0);
  for (int row = 0; row < screenRows; ++row) {
    for (int column = 0; column < screenColumns; ++column) {
      const Cell& cell = state.cells[static_cast<std::size_t>(row * screenColumns + column)];
      const std::uint32_t fg = textPalette[cell.attr & 15];
      const std::uint32_t bg = textPalette[(cell.attr >> 4) & 7];
      const auto& glyph = fontdata::bitmapFont8x8[cell.ch];
      for (int y = 0; y < cellHeight; ++y) {
        const std::uint8_t bits = glyph[y / 2];
        for (int x = 0; x < cellWidth; ++x) {
          image.rgb[static_cast<std::size_t>((row * cellHeight + y) * image.width + column * cellWidth + x)] =
              (bits & (0x80 >> x)) ? fg : bg;
        }
      }
    }
  }
  return image;
}

#ifdef LINGUATRIX_NO_PNG
// The browser build has no libpng: no PNG is written there.
bool writePng(const ScreenImage&, const std::string&) { return false; }
#else
bool writePng(const ScreenImage& image, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  std::vector<png_byte> row(static_cast<std::size_t>(image.width) * 3);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = image.rgb[static_cast<std::size_t>(y * image.width + x)];
      row[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>(p >> 16);
      row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>(p >> 8);
      row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

#endif

bool saveScreenshot(const Machine& state, const std::string& path) { return writePng(screenImage(state), path); }

}  // namespace platform

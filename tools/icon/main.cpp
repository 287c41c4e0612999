// latein-icon <size> <output.png>: draws the program's icon, a yellow "L" of
// the screen font on the blue of the menus with a grey cursor beside it, on a
// grid of 32 x 32 pixels scaled by a whole number, so that it stays crisp.
#include <png.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/font_data.h"

namespace {

constexpr int grid = 32;

struct Rgba {
  std::uint8_t r, g, b, a;
};

constexpr Rgba clear{0, 0, 0, 0};
constexpr Rgba blue{0x00, 0x00, 0xAA, 0xFF};
constexpr Rgba lightBlue{0x55, 0x55, 0xFF, 0xFF};
constexpr Rgba yellow{0xFF, 0xFF, 0x55, 0xFF};
constexpr Rgba grey{0xAA, 0xAA, 0xAA, 0xFF};

using Picture = std::array<std::array<Rgba, grid>, grid>;

Picture drawIcon() {
  Picture p{};
  for (int y = 0; y < grid; ++y) {
    for (int x = 0; x < grid; ++x) {
      // A square with its corners cut by two pixels, framed in light blue.
      const int dx = x < 2 ? 2 - x : (x > grid - 3 ? x - (grid - 3) : 0);
      const int dy = y < 2 ? 2 - y : (y > grid - 3 ? y - (grid - 3) : 0);
      if (dx + dy > 2) {
        p[y][x] = clear;
      } else if (x == 0 || y == 0 || x == grid - 1 || y == grid - 1 || dx + dy == 2) {
        p[y][x] = lightBlue;
      } else {
        p[y][x] = blue;
      }
    }
  }
  // The "L" of the 8x8 font three times as large, its ink from column 1.
  const auto& glyph = platform::fontdata::bitmapFont8x8[static_cast<unsigned char>('L')];
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      if (!(glyph[row] & (0x80 >> column))) continue;
      for (int sy = 0; sy < 3; ++sy) {
        for (int sx = 0; sx < 3; ++sx) p[4 + row * 3 + sy][3 + column * 3 + sx] = yellow;
      }
    }
  }
  for (int x = 21; x < 28; ++x) {
    p[24][x] = grey;
    p[25][x] = grey;
  }
  return p;
}

bool writePng(const std::string& path, const Picture& picture, int scale) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    std::fclose(file);
    return false;
  }
  const int size = grid * scale;
  std::vector<png_byte> row(static_cast<std::size_t>(size) * 4);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Rgba& c = picture[y / scale][x / scale];
      png_byte* out = &row[static_cast<std::size_t>(x) * 4];
      out[0] = c.r;
      out[1] = c.g;
      out[2] = c.b;
      out[3] = c.a;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: latein-icon <size, a multiple of %d> <output.png>\n", grid);
    return 2;
  }
  const int size = std::atoi(argv[1]);
  if (size < grid || size % grid != 0) {
    std::fprintf(stderr, "latein-icon: the size must be a multiple of %d\n", grid);
    return 2;
  }
  if (!writePng(argv[2], drawIcon(), size / grid)) {
    std::fprintf(stderr, "latein-icon: %s cannot be written\n", argv[2]);
    return 1;
  }
  return 0;
}

// Writes a 640x480 picture of 16 colours as titel.vga: a 128-byte header with
// the palette, then each row as four bit planes of 80 bytes, run-length coded
// (a byte of 192 or more is a run: low six bits the count, the next byte the
// value). Runs never cross the end of a row.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace titlepicture {

inline constexpr int width = 640;
inline constexpr int height = 480;
inline constexpr int bytesPerPlaneRow = width / 8;

using Palette = std::array<std::array<std::uint8_t, 3>, 16>;  // 8-bit red, green, blue

// The 320 bytes of one row: planes 0 to 3, leftmost pixel in the top bit.
inline std::array<std::uint8_t, 4 * bytesPerPlaneRow> planeRow(const std::vector<std::uint8_t>& pixels, int row) {
  std::array<std::uint8_t, 4 * bytesPerPlaneRow> bytes{};
  for (int x = 0; x < width; ++x) {
    const int colour = pixels[static_cast<std::size_t>(row * width + x)] & 15;
    for (int plane = 0; plane < 4; ++plane) {
      if (colour & (1 << plane)) {
        bytes[static_cast<std::size_t>(plane * bytesPerPlaneRow + x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
  }
  return bytes;
}

// pixels: width * height colour numbers, row by row.
inline std::vector<std::uint8_t> encodeTitlePicture(const std::vector<std::uint8_t>& pixels, const Palette& palette) {
  std::vector<std::uint8_t> out(128, 0);
  out[0] = 10;  // manufacturer mark of the format
  out[1] = 5;   // version with a 256-colour-capable palette word
  out[2] = 1;   // run-length coded
  out[3] = 1;   // bits per pixel and plane
  auto put16 = [&](std::size_t at, int value) {
    out[at] = static_cast<std::uint8_t>(value & 0xFF);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
  };
  put16(4, 0);
  put16(6, 0);
  put16(8, width - 1);
  put16(10, height - 1);
  put16(12, 96);
  put16(14, 96);
  for (int i = 0; i < 16; ++i) {
    for (int c = 0; c < 3; ++c)
      out[static_cast<std::size_t>(16 + i * 3 + c)] = palette[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)];
  }
  out[65] = 4;  // planes
  put16(66, bytesPerPlaneRow);
  put16(68, 1);  // palette information: colour; its high byte 0 says "use the palette"
  for (int row = 0; row < height; ++row) {
    const auto bytes = planeRow(pixels, row);
    std::size_t i = 0;
    while (i < bytes.size()) {
      const std::uint8_t value = bytes[i];
      std::size_t run = 1;
      while (i + run < bytes.size() && bytes[i + run] == value && run < 63) ++run;
      if (run > 1 || value >= 192) {
        out.push_back(static_cast<std::uint8_t>(192 | run));
        out.push_back(value);
      } else {
        out.push_back(value);
      }
      i += run;
    }
  }
  return out;
}

}  // namespace titlepicture

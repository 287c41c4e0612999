/*
 * Turns the machine's planar video memory into one flat array of 0xRRGGBB pixels. The sixteen
 * colour numbers are resolved once through the palette and the colour registers; then each group
 * of four plane bytes yields eight pixels, row after row from the display start.
 */
#include "internal/frame.h"

#include <array>

namespace platform {

const std::uint32_t textPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

void renderGraphicsFrame(const Machine& state, std::vector<std::uint32_t>& rgb) {
  const VideoMemory& v = state.video;
  rgb.assign(static_cast<std::size_t>(VideoMemory::width * VideoMemory::height), 0);
  // A disabled screen still gives a frame of full size, all black.
  if (!v.screenEnabled) return;
  std::uint32_t colours[16];
  for (int c = 0; c < 16; ++c) {
    const auto& reg = v.colourRegisters[v.palette[static_cast<std::size_t>(c)]];
    // Stretches a six-bit level to eight bits: 0 stays 0, 21 becomes 85, 63 becomes 255.
    auto scale = [](std::uint8_t six) { return static_cast<std::uint32_t>((six & 63) * 255 / 63); };
    colours[c] = (scale(reg[0]) << 16) | (scale(reg[1]) << 8) | scale(reg[2]);
  }
  // Eight pixels at a time: each plane byte spread to one bit in each of
  // eight bytes, so the four planes combine into eight colour numbers at once.
  static const auto spread = [] {
    std::array<std::uint64_t, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
      for (unsigned bit = 0; bit < 8; ++bit) {
        if (b & (0x80u >> bit)) table[b] |= std::uint64_t{1} << (8 * bit);
      }
    }
    return table;
  }();
  const std::size_t start = v.displayStart;
  std::uint32_t* out = rgb.data();
  for (std::size_t cell = 0; cell < std::size_t{VideoMemory::height} * VideoMemory::bytesPerRow; ++cell) {
    const std::size_t offset = (start + cell) % VideoMemory::planeSize;
    // Plane n supplies bit n of the colour number: with the top bit set in planes 0 and 2 only,
    // the leftmost pixel is 1 + 4 = 5.
    const std::uint64_t numbers = spread[v.planes[0][offset]] | (spread[v.planes[1][offset]] << 1) |
                                  (spread[v.planes[2][offset]] << 2) | (spread[v.planes[3][offset]] << 3);
    for (unsigned pixel = 0; pixel < 8; ++pixel) *out++ = colours[(numbers >> (8 * pixel)) & 0x0F];
  }
}

}  // namespace platform

#include "platform/frame.h"

namespace platform {

const std::uint32_t textPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

void renderGraphicsFrame(const Machine& state, std::vector<std::uint32_t>& rgb) {
  const VideoMemory& v = state.video;
  rgb.assign(static_cast<std::size_t>(VideoMemory::width * VideoMemory::height), 0);
  if (!v.screenEnabled) return;
  std::uint32_t colours[16];
  for (int c = 0; c < 16; ++c) {
    const auto& reg = v.colourRegisters[v.palette[static_cast<std::size_t>(c)]];
    auto scale = [](std::uint8_t six) { return static_cast<std::uint32_t>((six & 63) * 255 / 63); };
    colours[c] = (scale(reg[0]) << 16) | (scale(reg[1]) << 8) | scale(reg[2]);
  }
  const int startRow = v.displayStart / VideoMemory::bytesPerRow;
  const int startByte = v.displayStart % VideoMemory::bytesPerRow;
  for (int y = 0; y < VideoMemory::height; ++y) {
    for (int x = 0; x < VideoMemory::width; ++x) {
      rgb[static_cast<std::size_t>(y * VideoMemory::width + x)] = colours[v.pixel(x + startByte * 8, y + startRow)];
    }
  }
}

}  // namespace platform

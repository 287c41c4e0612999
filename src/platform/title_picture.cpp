/*
 * Reads a picture file into memory, loads its palette if the file asks for it, and expands the
 * run-length data one row at a time into a 320-byte buffer. Each row is then split into four
 * 80-byte parts, one for each video plane, by pairs of selectPlanes and writePlanes. Input that
 * ends early stops the loop after the row in hand.
 */
#include "platform/title_picture.h"

#include <array>

#include "platform/binary_file.h"
#include "platform/graphics.h"
#include "platform/video.h"

namespace platform {

namespace {

constexpr std::size_t paletteOffset = 16;
constexpr std::size_t paletteInfoHighByte = 69;
constexpr int planeRowBytes = titlePictureRowBytes / 4;

}  // namespace

int decodeTitlePicture(std::span<const std::uint8_t> file) {
  // The size check also covers the palette reads below, which end at byte 63.
  if (file.size() > paletteInfoHighByte && file[paletteInfoHighByte] == 0) {
    for (int i = 0; i < 16; ++i) {
      const std::size_t at = paletteOffset + static_cast<std::size_t>(i) * 3;
      setPalette(i, i);
      setRGBPalette(i, file[at] / 4, file[at + 1] / 4, file[at + 2] / 4);
    }
  }
  // The file is already in memory, so the row's input is read from it
  // directly; every byte taken advances the position by one.
  std::size_t position = titlePictureDataOffset;
  int rows = 0;
  std::array<std::uint8_t, titlePictureRowBytes> output{};
  for (int row = 0; row < titlePictureRows && position < file.size(); ++row) {
    output.fill(0);
    std::size_t produced = 0;
    bool endOfFile = false;
    while (produced < output.size()) {
      if (position >= file.size()) {
        endOfFile = true;
        break;
      }
      const std::uint8_t byte = file[position];
      if ((byte & 0xC0) == 0xC0) {
        if (position + 1 >= file.size()) {  // a run without its value
          position = file.size();
          endOfFile = true;
          break;
        }
        const std::uint8_t value = file[position + 1];
        position += 2;
        std::size_t count = byte & 0x3F;
        // Both bytes of the run are already consumed, so the part cut off is dropped, not carried
        // into the next row: with 318 bytes produced, 0xC5 writes 2 of its 5.
        if (count > output.size() - produced) count = output.size() - produced;
        for (std::size_t i = 0; i < count; ++i) output[produced++] = value;
      } else {
        output[produced++] = byte;
        ++position;
      }
    }
    if (produced == 0) break;
    for (int plane = 0; plane < 4; ++plane) {
      selectPlanes(plane);
      writePlanes(static_cast<std::size_t>(row) * planeRowBytes, output.data() + plane * planeRowBytes, planeRowBytes);
    }
    ++rows;
    if (endOfFile) break;
  }
  // The loop leaves the map mask on plane 3 alone, and later writes would reach only that plane.
  selectPlanes(4);
  return rows;
}

void drawTitlePicture(std::string_view name) {
  const auto bytes = readBinaryFile(name);
  decodeTitlePicture(bytes);
}

}  // namespace platform

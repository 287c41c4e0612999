// The run-length coded 16-colour picture of titel.vga, decoded straight into
// the four video planes.
//
// Layout: bytes 16 to 63 hold 16 palette triples (8 bits each), byte 69 is 0
// when that palette is to be used, and the picture data start at byte 128:
// 480 rows of 320 bytes (80 of each plane, planes 0 to 3), where a byte of
// 192 or more is a run (low six bits the count, 0 to 63, the next byte the
// value) and any other byte stands for itself.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

inline constexpr int titlePictureRows = 480;
inline constexpr int titlePictureRowBytes = 320;
inline constexpr std::size_t titlePictureDataOffset = 128;

// Decodes a whole picture file. Loads the palette into colour registers 0 to
// 15 (each component divided by 4) and maps entry i to register i when byte
// 69 is 0; otherwise the palette stays. A run that would cross the end of a
// row is cut there; a file that ends early leaves the rest of the picture
// as it was (a partly decoded row is completed with 0). Returns the number
// of rows written.
int decodeTitlePicture(std::span<const std::uint8_t> file);

// Reads the file (a missing one ends the program with the run-time error
// report) and decodes it; the map mask selects all planes afterwards.
void drawTitlePicture(std::string_view name);

}  // namespace platform

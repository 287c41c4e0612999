// The 8x16 font of the text screen: 256 glyphs in code-page-437 order, made
// at build time by tools/cp437font from a console font.
#pragma once

#include <array>
#include <cstdint>

namespace platform::window {

// One glyph: 16 rows from the top, bit 7 the leftmost pixel.
using Glyph = std::array<std::uint8_t, 16>;

extern const std::array<Glyph, 256> cp437Font;

}  // namespace platform::window

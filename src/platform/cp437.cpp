/*
 * Converts text between UTF-8 and code page 437, with the mode deciding whether bytes below 0x20
 * are control characters or glyphs.
 */
#include "platform/cp437.h"

#include <unordered_map>

namespace platform::cp437 {

namespace {

const std::unordered_map<char32_t, std::uint8_t>& reverseGlyphs() {
  static const auto table = [] {
    std::unordered_map<char32_t, std::uint8_t> map;
    // Byte 0 is left out, so no character is converted to it through the table; emplace keeps the
    // lowest byte if a glyph occurs twice.
    for (std::size_t b = 1; b < 256; ++b) map.emplace(glyphs[b], static_cast<std::uint8_t>(b));
    return map;
  }();
  return table;
}

}  // namespace

std::optional<std::string> fromUtf8(std::string_view utf8, ControlMode mode) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t cp = decodeUtf8(utf8, pos);
    if (cp < 0x80 && (cp >= 0x20 || mode == ControlMode::asControl)) {
      out += static_cast<char>(cp);
      continue;
    }
    const auto& table = reverseGlyphs();
    const auto found = table.find(cp);
    // With asControl a glyph of a byte below 0x20 is refused, since that byte would read as a
    // control character.
    if (found == table.end() || (found->second < 0x20 && mode == ControlMode::asControl)) return std::nullopt;
    out += static_cast<char>(found->second);
  }
  return out;
}

std::string toUtf8(std::string_view text, ControlMode mode) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b < 0x20 && mode == ControlMode::asControl) {
      out += c;
    } else if (b == 0) {
      out += ' ';
    } else {
      appendUtf8(out, glyphs[b]);
    }
  }
  return out;
}

}  // namespace platform::cp437

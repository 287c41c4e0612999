#include "platform/frontends/terminal/decoder.h"

#include <array>
#include <optional>

#include "platform/cp437.h"
#include "platform/keyboard.h"

namespace platform::terminal {

namespace {

constexpr std::uint8_t escByte = 0x1B;
// Longest escape sequence taken apart; anything longer is noise.
constexpr std::size_t maxSequenceLength = 32;

DecodeResult accept(KeyStroke key, std::size_t length) { return {DecodeStatus::accepted, key, length}; }
DecodeResult ignore(std::size_t length) { return {DecodeStatus::ignored, {}, length}; }
DecodeResult incomplete() { return {DecodeStatus::incomplete, {}, 0}; }

// Modifier keys of an xterm-style sequence (its parameter minus one).
struct Modifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
};

Modifiers modifiersOf(int parameter) {
  if (parameter < 2) return {};
  const int bits = parameter - 1;
  return {(bits & 1) != 0, (bits & 2) != 0 || (bits & 8) != 0, (bits & 4) != 0};
}

// The keys of the cursor block and their scan codes alone, with Ctrl and
// with Alt (the enhanced keyboard's codes); Shift changes nothing.
enum class NavKey { up, down, right, left, home, end, insert, del, pageUp, pageDown };

struct NavCodes {
  std::uint8_t plain, ctrl, alt;
};

constexpr std::array<NavCodes, 10> navCodes = {{
    {scan::up, 141, 152},
    {scan::down, 145, 160},
    {scan::right, scan::ctrlRight, 157},
    {scan::left, scan::ctrlLeft, 155},
    {scan::home, scan::ctrlHome, 151},
    {scan::end, scan::ctrlEnd, 159},
    {scan::insert, 146, 162},
    {scan::del, 147, 163},
    {scan::pageUp, scan::ctrlPageUp, 153},
    {scan::pageDown, scan::ctrlPageDown, 161},
}};

// As the BIOS reports it: Alt before Ctrl before Shift.
KeyStroke navKey(NavKey key, Modifiers mods) {
  const NavCodes& codes = navCodes[static_cast<std::size_t>(key)];
  if (mods.alt) return extendedKey(codes.alt);
  if (mods.ctrl) return extendedKey(codes.ctrl);
  return extendedKey(codes.plain);
}

// F1 to F12 (number 1-12).
KeyStroke functionKey(int number, Modifiers mods) {
  if (number <= 10) {
    const auto offset = static_cast<std::uint8_t>(number - 1);
    if (mods.alt) return extendedKey(static_cast<std::uint8_t>(scan::altF1 + offset));
    if (mods.ctrl) return extendedKey(static_cast<std::uint8_t>(scan::ctrlF1 + offset));
    if (mods.shift) return extendedKey(static_cast<std::uint8_t>(scan::shiftF1 + offset));
    return extendedKey(static_cast<std::uint8_t>(scan::f1 + offset));
  }
  // F11 and F12: 133/134, Shift 135/136, Ctrl 137/138, Alt 139/140.
  const auto offset = static_cast<std::uint8_t>(number - 11);
  if (mods.alt) return extendedKey(static_cast<std::uint8_t>(139 + offset));
  if (mods.ctrl) return extendedKey(static_cast<std::uint8_t>(137 + offset));
  if (mods.shift) return extendedKey(static_cast<std::uint8_t>(135 + offset));
  return extendedKey(static_cast<std::uint8_t>(scan::f11 + offset));
}

bool isLetter(std::uint8_t b) { return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'); }
bool isDigit(std::uint8_t b) { return b >= '0' && b <= '9'; }

// A single byte below 128 other than ESC.
DecodeResult decodeAscii(std::uint8_t b) {
  switch (b) {
    case 0: return accept(extendedKey(3), 1);  // Ctrl+@, as the BIOS gives Ctrl+2
    case 8:
    case 127: return accept({8, scan::backspace}, 1);
    case 9: return accept({9, scan::tab}, 1);
    case 10:
    case 13: return accept({13, scan::enter}, 1);
    case 28: return accept({28, 43}, 1);  // Ctrl+Backslash
    case 29: return accept({29, 27}, 1);  // Ctrl+]
    case 30: return accept({30, 7}, 1);   // Ctrl+6
    case 31: return accept({31, 12}, 1);  // Ctrl+-
    case ' ': return accept({' ', 57}, 1);
    default: break;
  }
  if (b < 27) return accept({b, scan::altLetter(static_cast<char>('a' + b - 1))}, 1);  // Ctrl+letter
  if (isLetter(b)) return accept({b, scan::altLetter(static_cast<char>(b))}, 1);
  if (isDigit(b)) return accept({b, scan::digit(static_cast<char>(b))}, 1);
  return accept({b, 0}, 1);
}

// A character of two to four UTF-8 bytes, mapped to code page 437.
DecodeResult decodeUtf8(std::span<const std::uint8_t> bytes, bool noMoreBytes) {
  const std::uint8_t lead = bytes[0];
  std::size_t needed = 0;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    needed = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    needed = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    needed = 4;
    cp = lead & 0x07;
  } else {
    return ignore(1);  // a stray continuation byte or an impossible lead
  }
  for (std::size_t i = 1; i < needed; ++i) {
    if (i >= bytes.size()) return noMoreBytes ? ignore(i) : incomplete();
    const std::uint8_t c = bytes[i];
    // The second byte of some leads has a narrower range: no overlong forms,
    // no surrogates, nothing above U+10FFFF.
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (i == 1) {
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    }
    if (c < low || c > high) return ignore(i);  // the byte that broke it starts afresh
    cp = (cp << 6) | (c & 0x3F);
  }
  const std::optional<std::uint8_t> byte = cp437::fromUnicode(cp, cp437::ControlMode::asControl);
  if (!byte || *byte < 0x80) return ignore(needed);  // not in the code page (or the DEL glyph)
  return accept({*byte, 0}, needed);
}

// The number of a "ESC [ n ~" key: the key it stands for.
std::optional<KeyStroke> tildeKey(int number, Modifiers mods) {
  switch (number) {
    case 1:
    case 7: return navKey(NavKey::home, mods);
    case 2: return navKey(NavKey::insert, mods);
    case 3: return navKey(NavKey::del, mods);
    case 4:
    case 8: return navKey(NavKey::end, mods);
    case 5: return navKey(NavKey::pageUp, mods);
    case 6: return navKey(NavKey::pageDown, mods);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return functionKey(number - 10, mods);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return functionKey(number - 11, mods);
    case 23: return functionKey(11, mods);
    case 24: return functionKey(12, mods);
    default: break;
  }
  // F13 to F20 of the Linux console and rxvt: Shift+F3 to Shift+F10.
  static constexpr int shifted[] = {25, 26, 28, 29, 31, 32, 33, 34};
  for (int i = 0; i < 8; ++i) {
    if (shifted[i] == number) {
      mods.shift = true;
      return functionKey(3 + i, mods);
    }
  }
  return std::nullopt;
}

// The final letter of "ESC [ ... X" and "ESC O X" sequences that name a key.
std::optional<KeyStroke> letterKey(std::uint8_t final, Modifiers mods) {
  switch (final) {
    case 'A': return navKey(NavKey::up, mods);
    case 'B': return navKey(NavKey::down, mods);
    case 'C': return navKey(NavKey::right, mods);
    case 'D': return navKey(NavKey::left, mods);
    case 'H': return navKey(NavKey::home, mods);
    case 'F': return navKey(NavKey::end, mods);
    case 'P': return functionKey(1, mods);
    case 'Q': return functionKey(2, mods);
    case 'R': return functionKey(3, mods);
    case 'S': return functionKey(4, mods);
    default: return std::nullopt;
  }
}

// "ESC [ ..." from the byte after the bracket.
DecodeResult decodeCsi(std::span<const std::uint8_t> bytes, bool noMoreBytes) {
  // The Linux console's F1 to F5: ESC [ [ A to ESC [ [ E.
  if (bytes.size() >= 3 && bytes[2] == '[') {
    if (bytes.size() < 4) return noMoreBytes ? ignore(3) : incomplete();
    const std::uint8_t c = bytes[3];
    if (c >= 'A' && c <= 'E') return accept(functionKey(c - 'A' + 1, {}), 4);
    return ignore(c >= 0x20 && c < 0x7F ? 4 : 3);
  }
  std::array<int, 4> params{};
  std::size_t paramCount = 0;
  bool digitSeen = false;
  bool privateMarker = false;
  std::size_t i = 2;
  for (;; ++i) {
    if (i >= bytes.size()) {
      if (i >= maxSequenceLength) return ignore(i);
      return noMoreBytes ? ignore(i) : incomplete();
    }
    if (i >= maxSequenceLength) return ignore(i);
    const std::uint8_t c = bytes[i];
    if (isDigit(c)) {
      if (paramCount < params.size()) {
        int& p = params[paramCount];
        if (p < 10000) p = p * 10 + (c - '0');
      }
      digitSeen = true;
    } else if (c == ';' || c == ':') {
      ++paramCount;
      digitSeen = false;
    } else if (c >= 0x3C && c <= 0x3F) {
      privateMarker = true;  // ESC [ ? ..., ESC [ < ...: reports, not keys
    } else if (c == '$' && i > 2) {
      break;  // rxvt's Shift form of "~" keys
    } else if (c >= 0x20 && c <= 0x2F) {
      privateMarker = true;  // intermediate bytes: nothing of a key
    } else if (c >= 0x40 && c <= 0x7E) {
      break;
    } else {
      return ignore(i);  // a control byte inside: the sequence is broken there
    }
  }
  if (digitSeen || paramCount > 0) ++paramCount;
  const std::size_t length = i + 1;
  const std::uint8_t final = bytes[i];
  if (privateMarker) return ignore(length);
  const int first = paramCount >= 1 ? params[0] : 0;
  const int modifierParam = paramCount >= 2 ? params[1] : 1;
  std::optional<KeyStroke> key;
  switch (final) {
    case '~': key = tildeKey(first, modifiersOf(modifierParam)); break;
    case '^': key = tildeKey(first, {false, false, true}); break;  // rxvt Ctrl
    case '$': key = tildeKey(first, {true, false, false}); break;  // rxvt Shift
    case '@': key = tildeKey(first, {true, false, true}); break;   // rxvt Ctrl+Shift
    case 'Z': key = extendedKey(scan::tab); break;                 // Shift+Tab
    case 'a': key = navKey(NavKey::up, {}); break;                 // rxvt Shift+arrows
    case 'b': key = navKey(NavKey::down, {}); break;
    case 'c': key = navKey(NavKey::right, {}); break;
    case 'd': key = navKey(NavKey::left, {}); break;
    default: key = letterKey(final, modifiersOf(modifierParam)); break;
  }
  if (!key) return ignore(length);
  return accept(*key, length);
}

// "ESC O ..." from the byte after the O: the keypad's application keys and
// F1 to F4, with an optional modifier digit between (ESC O 5 P).
DecodeResult decodeSs3(std::span<const std::uint8_t> bytes, bool noMoreBytes) {
  std::size_t i = 2;
  int modifierParam = 1;
  if (i < bytes.size() && isDigit(bytes[i])) {
    modifierParam = bytes[i] - '0';
    ++i;
  }
  if (i >= bytes.size()) {
    if (!noMoreBytes) return incomplete();
    // Alt+O that happened to be followed by nothing (or by a digit).
    return i == 2 ? accept(extendedKey(scan::altLetter('O')), 2) : ignore(i);
  }
  const std::uint8_t final = bytes[i];
  const std::size_t length = i + 1;
  const Modifiers mods = modifiersOf(modifierParam);
  if (auto key = letterKey(final, mods)) return accept(*key, length);
  switch (final) {
    case 'a': return accept(navKey(NavKey::up, {false, false, true}), length);  // rxvt Ctrl+arrows
    case 'b': return accept(navKey(NavKey::down, {false, false, true}), length);
    case 'c': return accept(navKey(NavKey::right, {false, false, true}), length);
    case 'd': return accept(navKey(NavKey::left, {false, false, true}), length);
    case 'M': return accept({13, scan::enter}, length);
    case 'I': return accept({9, scan::tab}, length);
    case ' ': return accept({' ', 57}, length);
    case 'X': return accept({'=', 0}, length);
    case 'j': return accept({'*', 55}, length);
    case 'k': return accept({'+', 78}, length);
    case 'l': return accept({',', 0}, length);
    case 'm': return accept({'-', 74}, length);
    case 'n': return accept({'.', 83}, length);
    case 'o': return accept({'/', 53}, length);
    default: break;
  }
  if (final >= 'p' && final <= 'y') {
    const auto digit = static_cast<std::uint8_t>('0' + (final - 'p'));
    return accept({digit, scan::digit(static_cast<char>(digit))}, length);
  }
  if (final >= 0x40 && final <= 0x7E) return ignore(length);
  // Not a sequence after all: Alt+O, and the rest starts afresh.
  return i == 2 ? accept(extendedKey(scan::altLetter('O')), 2) : ignore(i);
}

DecodeResult decodeEscape(std::span<const std::uint8_t> bytes, bool noMoreBytes) {
  if (bytes.size() < 2) return noMoreBytes ? accept({27, scan::esc}, 1) : incomplete();
  const std::uint8_t next = bytes[1];
  if (next == '[') return decodeCsi(bytes, noMoreBytes);
  if (next == 'O') return decodeSs3(bytes, noMoreBytes);
  if (isLetter(next)) return accept(extendedKey(scan::altLetter(static_cast<char>(next))), 2);
  if (isDigit(next)) {
    const int index = next == '0' ? 9 : next - '1';
    return accept(extendedKey(static_cast<std::uint8_t>(scan::alt1 + index)), 2);
  }
  if (next == '-') return accept(extendedKey(130), 2);
  if (next == '=') return accept(extendedKey(131), 2);
  if (next >= 0x20 && next < 0x7F) return ignore(2);  // Alt with a key the BIOS does not report
  // ESC before a control byte, another ESC or a non-ASCII character: the Esc
  // key pressed on its own, and the rest is a key of its own.
  return accept({27, scan::esc}, 1);
}

}  // namespace

DecodeResult decodeKey(std::span<const std::uint8_t> bytes, bool noMoreBytes) {
  if (bytes.empty()) return incomplete();
  const std::uint8_t b = bytes[0];
  if (b == escByte) return decodeEscape(bytes, noMoreBytes);
  if (b < 0x80) return decodeAscii(b);
  return decodeUtf8(bytes, noMoreBytes);
}

}  // namespace platform::terminal

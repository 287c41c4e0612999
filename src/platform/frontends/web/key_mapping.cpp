#include "platform/frontends/web/key_mapping.h"

#include <array>
#include <charconv>

#include "platform/cp437.h"
#include "platform/keyboard.h"

namespace platform::web {

namespace {

KeyStroke extended(int scanCode) { return extendedKey(static_cast<std::uint8_t>(scanCode)); }

// The cursor block: scan code alone, with Ctrl and with Alt (the enhanced
// keyboard's codes). Shift changes nothing. The keypad with Num Lock off
// gives the same key values.
struct NavCodes {
  std::string_view key;
  std::uint8_t plain, ctrl, alt;
};

constexpr std::array<NavCodes, 10> navCodes = {{
    {"ArrowUp", scan::up, 141, 152},
    {"ArrowDown", scan::down, 145, 160},
    {"ArrowRight", scan::right, scan::ctrlRight, 157},
    {"ArrowLeft", scan::left, scan::ctrlLeft, 155},
    {"Home", scan::home, scan::ctrlHome, 151},
    {"End", scan::end, scan::ctrlEnd, 159},
    {"Insert", scan::insert, 146, 162},
    {"Delete", scan::del, 147, 163},
    {"PageUp", scan::pageUp, scan::ctrlPageUp, 153},
    {"PageDown", scan::pageDown, scan::ctrlPageDown, 161},
}};

// As the BIOS reports it: Alt before Ctrl before Shift.
KeyStroke functionKey(int number, bool shift, bool ctrl, bool alt) {
  if (number <= 10) {
    const int offset = number - 1;
    if (alt) return extended(scan::altF1 + offset);
    if (ctrl) return extended(scan::ctrlF1 + offset);
    if (shift) return extended(scan::shiftF1 + offset);
    return extended(scan::f1 + offset);
  }
  // F11 and F12: 133/134, Shift 135/136, Ctrl 137/138, Alt 139/140.
  const int offset = number - 11;
  if (alt) return extended(139 + offset);
  if (ctrl) return extended(137 + offset);
  if (shift) return extended(135 + offset);
  return extended(scan::f11 + offset);
}

// "F1" to "F12" as 1 to 12, otherwise 0.
int functionKeyNumber(std::string_view key) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
  int number = 0;
  const auto [end, ec] = std::from_chars(key.data() + 1, key.data() + key.size(), number);
  if (ec != std::errc{} || end != key.data() + key.size() || number < 1 || number > 12) return 0;
  return number;
}

// The letter a to z of the key: the layout's letter where it is one (Alt+Z
// is the key labelled Z, as in the window), otherwise the physical key's.
char letterOf(std::string_view key, std::string_view code) {
  if (key.size() == 1) {
    const char c = key[0];
    if (c >= 'a' && c <= 'z') return c;
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  }
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') {
    return static_cast<char>(code[3] - 'A' + 'a');
  }
  return 0;
}

// The digit of a key of the top row, from the physical key (the layout's
// character there is often a symbol).
char digitOf(std::string_view code) {
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9') return code[5];
  return 0;
}

}  // namespace

std::optional<KeyStroke> mapBrowserKey(std::string_view key, std::string_view code, int modifiers) {
  if ((modifiers & modifier::meta) != 0) return std::nullopt;
  const bool altGraph = (modifiers & modifier::altGraph) != 0;
  const bool shift = (modifiers & modifier::shift) != 0;
  const bool ctrl = (modifiers & modifier::ctrl) != 0 && !altGraph;
  const bool alt = (modifiers & modifier::alt) != 0 && !altGraph;

  if (const int number = functionKeyNumber(key)) return functionKey(number, shift, ctrl, alt);
  for (const NavCodes& nav : navCodes) {
    if (key == nav.key) {
      if (alt) return extended(nav.alt);
      if (ctrl) return extended(nav.ctrl);
      return extended(nav.plain);
    }
  }
  if (key == "Enter") return KeyStroke{13, scan::enter};
  if (key == "Escape") return KeyStroke{27, scan::esc};
  if (key == "Backspace") return KeyStroke{8, scan::backspace};
  if (key == "Tab") return shift ? extended(scan::tab) : KeyStroke{9, scan::tab};

  if (alt) {
    if (const char letter = letterOf(key, code)) return extended(scan::altLetter(letter));
    if (const char digit = digitOf(code)) return extended(scan::alt1 + (digit == '0' ? 9 : digit - '1'));
    if (code == "Minus") return extended(130);
    if (code == "Equal") return extended(131);
    return std::nullopt;
  }
  if (ctrl) {
    if (const char letter = letterOf(key, code)) {
      return KeyStroke{static_cast<std::uint8_t>(letter - 'a' + 1), scan::altLetter(letter)};
    }
    return std::nullopt;
  }

  // A typed character: its key value is that one character.
  std::size_t pos = 0;
  const char32_t cp = cp437::decodeUtf8(key, pos);
  if (pos != key.size() || cp < 0x20 || cp == 0x7F) return std::nullopt;
  if (const auto byte = cp437::fromUnicode(cp, cp437::ControlMode::asControl)) return typedKey(*byte);
  return std::nullopt;
}

}  // namespace platform::web

/*
 * Checks that a browser key event, given as key name, code name and modifier bits, becomes the
 * right pair of character and scan code, or is left to the browser. The tests pass tables to
 * expectCases, which calls mapBrowserKey once for each row and compares the optional stroke. The
 * rows share no state, so their order does not matter.
 */
#include "platform/frontends/web/key_mapping.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using platform::KeyStroke;
using platform::web::mapBrowserKey;
namespace mod = platform::web::modifier;

struct KeyCase {
  const char* name;
  // The key name follows the keyboard layout, the code name the physical key: on a German keyboard
  // "Z" comes with "KeyY".
  const char* key;   // KeyboardEvent.key
  const char* code;  // KeyboardEvent.code
  int modifiers;
  std::optional<KeyStroke> expected;
};

// A character of 0 marks a key known by its scan code alone; a scan code of 0 marks a character
// given without a key, as {0x84, 0} for ä.
constexpr std::optional<KeyStroke> stroke(std::uint8_t ch, std::uint8_t scan) { return KeyStroke{ch, scan}; }
constexpr std::optional<KeyStroke> browsers = std::nullopt;

// std::to_string widens the small integers to int, so a failure shows {97, 30} for a, not a raw
// byte.
std::string describe(const std::optional<KeyStroke>& k) {
  return k ? "{" + std::to_string(k->ch) + ", " + std::to_string(k->scan) + "}" : "the browser's";
}

void expectCases(std::initializer_list<KeyCase> cases) {
  for (const KeyCase& c : cases) {
    const auto got = mapBrowserKey(c.key, c.code, c.modifiers);
    EXPECT_EQ(got, c.expected) << c.name << ": got " << describe(got) << ", expected " << describe(c.expected);
  }
}

// F1 to F10 count up from a base: 59 plain, 84 with Shift, 94 with Ctrl, 104 with Alt, so Alt+F10
// is 104 + 9 = 113. A bare "F" must stay a letter although it starts like a function key's name.
TEST(WebKeyMapping, FunctionKeysAreTheProgramsWithTheirModifiers) {
  expectCases({
      {"F1", "F1", "F1", 0, stroke(0, 59)},
      {"F5, not a reload", "F5", "F5", 0, stroke(0, 63)},
      {"F10", "F10", "F10", 0, stroke(0, 68)},
      {"Shift+F1", "F1", "F1", mod::shift, stroke(0, 84)},
      {"Ctrl+F6", "F6", "F6", mod::ctrl, stroke(0, 99)},
      {"Alt+F10", "F10", "F10", mod::alt, stroke(0, 113)},
      {"Alt before Ctrl and Shift", "F2", "F2", mod::alt | mod::ctrl | mod::shift, stroke(0, 105)},
      {"F11", "F11", "F11", 0, stroke(0, 133)},
      {"Alt+F12", "F12", "F12", mod::alt, stroke(0, 140)},
      {"F13 is unknown", "F13", "F13", 0, browsers},
      {"a key named F", "F", "KeyF", mod::shift, stroke('F', 33)},
  });
}

// The key name decides here, not the code name: Numpad8 gives scan code 72 as "ArrowUp", but '8'
// with 9 once Num Lock makes its name "8".
TEST(WebKeyMapping, EditingAndCursorKeys) {
  expectCases({
      {"Enter", "Enter", "Enter", 0, stroke(13, 28)},
      {"keypad Enter", "Enter", "NumpadEnter", 0, stroke(13, 28)},
      {"Escape", "Escape", "Escape", 0, stroke(27, 1)},
      {"Backspace", "Backspace", "Backspace", 0, stroke(8, 14)},
      {"Tab", "Tab", "Tab", 0, stroke(9, 15)},
      {"Shift+Tab", "Tab", "Tab", mod::shift, stroke(0, 15)},
      {"Up", "ArrowUp", "ArrowUp", 0, stroke(0, 72)},
      {"keypad 8 without Num Lock", "ArrowUp", "Numpad8", 0, stroke(0, 72)},
      {"keypad 8 with Num Lock types 8", "8", "Numpad8", 0, stroke('8', 9)},
      {"Ctrl+Left", "ArrowLeft", "ArrowLeft", mod::ctrl, stroke(0, 115)},
      {"Ctrl+PageDown", "PageDown", "PageDown", mod::ctrl, stroke(0, 118)},
      {"Alt+Home", "Home", "Home", mod::alt, stroke(0, 151)},
      {"Delete", "Delete", "Delete", 0, stroke(0, 83)},
      {"Shift changes nothing", "End", "End", mod::shift, stroke(0, 79)},
  });
}

// AltGr has to win over Ctrl and Alt, because some systems report the three together; otherwise @
// would be taken for a shortcut.
TEST(WebKeyMapping, TypedCharactersInCodePage437) {
  expectCases({
      {"a", "a", "KeyA", 0, stroke('a', 30)},
      {"Z on a German keyboard", "Z", "KeyY", mod::shift, stroke('Z', 21)},
      {"digit", "7", "Digit7", 0, stroke('7', 8)},
      {"blank", " ", "Space", 0, stroke(' ', 57)},
      {"ä", "ä", "Quote", 0, stroke(0x84, 0)},
      {"Ö", "Ö", "Semicolon", mod::shift, stroke(0x99, 0)},
      {"ß", "ß", "Minus", 0, stroke(0xE1, 0)},
      {"@ with AltGr (Ctrl and Alt on some systems)", "@", "KeyQ", mod::altGraph | mod::ctrl | mod::alt,
       stroke('@', 0)},
      {"a character code page 437 lacks", "€", "KeyE", mod::altGraph, browsers},
      {"dead key", "Dead", "Equal", 0, browsers},
      {"modifier alone", "Shift", "ShiftLeft", mod::shift, browsers},
      {"two characters from one key", "ab", "KeyA", 0, browsers},
      {"empty", "", "", 0, browsers},
  });
}

// Ctrl gives a letter's place in the alphabet, 3 for C, with or without Shift. With Alt the
// character is 0, and where the key name is no plain letter, as with å, "KeyA" supplies scan code
// 30. Meta overrides even F1.
TEST(WebKeyMapping, AltAndCtrlCombinations) {
  expectCases({
      {"Alt+X", "x", "KeyX", mod::alt, stroke(0, 45)},
      {"Alt+Y on a German keyboard", "y", "KeyZ", mod::alt, stroke(0, 44)},
      {"Alt+Z on a German keyboard is the key labelled Z", "z", "KeyY", mod::alt, stroke(0, 21)},
      {"Alt with a layout's special character: the physical letter", "å", "KeyA", mod::alt, stroke(0, 30)},
      {"Alt+1", "1", "Digit1", mod::alt, stroke(0, 120)},
      {"Alt+0", "0", "Digit0", mod::alt, stroke(0, 129)},
      {"Alt+- ", "-", "Minus", mod::alt, stroke(0, 130)},
      {"Alt with another key", ",", "Comma", mod::alt, browsers},
      {"Ctrl+C", "c", "KeyC", mod::ctrl, stroke(3, 46)},
      {"Ctrl+Shift+C", "C", "KeyC", mod::ctrl | mod::shift, stroke(3, 46)},
      {"Ctrl with a digit", "5", "Digit5", mod::ctrl, browsers},
      {"the system's key", "c", "KeyC", mod::meta, browsers},
      {"the system's key with F1", "F1", "F1", mod::meta, browsers},
  });
}

}  // namespace

/*
 * Checks the two ways in which keys reach the program from an SDL window: mapKeyDown turns a key
 * code with its modifiers into an action and a stroke, and mapTypedText turns UTF-8 text into a
 * list of strokes. The two have to complement each other: a press that types a character yields
 * nothing from mapKeyDown, and the character comes from the text instead. One further test feeds
 * the scan codes into ui::keyCodeForScan, so that the mapping and the program's key codes are
 * checked together.
 */
#include "platform/frontends/window/key_mapping.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/kit.h"

namespace {

using platform::KeyStroke;
using platform::window::KeyAction;
using platform::window::KeyDownResult;
using platform::window::mapKeyDown;
using platform::window::mapTypedText;

struct KeyCase {
  const char* name;
  SDL_Keycode keycode;
  // A mask of SDL's KMOD bits, in which left and right keys have separate bits. The tables combine
  // constants, so the int result of | fits here without a narrowing error.
  std::uint16_t modifiers;
  KeyDownResult expected;
};

constexpr KeyDownResult stroke(std::uint8_t ch, std::uint8_t scan) { return {KeyAction::key, {ch, scan}}; }
// The value-initialised result, expected where a press gives no stroke of its own. Were a plain
// letter to give one here as well, it would arrive twice, once from the press and once as typed
// text.
constexpr KeyDownResult nothing{};

// The action is a scoped enumeration, which std::to_string does not take, so it is shown as its
// number.
std::string describe(const KeyDownResult& r) {
  return "action " + std::to_string(static_cast<int>(r.action)) + " {" + std::to_string(r.key.ch) + ", " +
         std::to_string(r.key.scan) + "}";
}

// Takes a half-open range, so end is not read. A mismatch does not stop the loop, and the name in
// the message tells which row failed, since the reported source position is the same for each.
void expectCases(const KeyCase* begin, const KeyCase* end) {
  for (const KeyCase* c = begin; c != end; ++c) {
    const KeyDownResult got = mapKeyDown(c->keycode, c->modifiers);
    EXPECT_EQ(got, c->expected) << c->name << ": got " << describe(got) << ", expected " << describe(c->expected);
  }
}

// Alt goes before Ctrl and Ctrl before Shift: F2 with the three held is 104 + 1 = 105, and with
// Ctrl and Shift 94 + 1 = 95. F11 without Shift switches full screen and carries no stroke; Num
// Lock must not count as a modifier there, while Shift+F11 goes to the program as 135.
TEST(WindowKeyMapping, FunctionKeysWithTheirModifiers) {
  const KeyCase cases[] = {
      {"F1", SDLK_F1, KMOD_NONE, stroke(0, 59)},
      {"F10", SDLK_F10, KMOD_NONE, stroke(0, 68)},
      {"Shift+F1", SDLK_F1, KMOD_LSHIFT, stroke(0, 84)},
      {"Shift+F10", SDLK_F10, KMOD_RSHIFT, stroke(0, 93)},
      {"Ctrl+F1", SDLK_F1, KMOD_LCTRL, stroke(0, 94)},
      {"Ctrl+F6", SDLK_F6, KMOD_RCTRL, stroke(0, 99)},
      {"Alt+F1", SDLK_F1, KMOD_LALT, stroke(0, 104)},
      {"Alt+F10", SDLK_F10, KMOD_LALT, stroke(0, 113)},
      {"Alt before Ctrl and Shift", SDLK_F2, KMOD_LALT | KMOD_LCTRL | KMOD_LSHIFT, stroke(0, 105)},
      {"Ctrl before Shift", SDLK_F2, KMOD_LCTRL | KMOD_LSHIFT, stroke(0, 95)},
      {"Num Lock changes nothing", SDLK_F3, KMOD_NUM, stroke(0, 61)},
      {"F11 is the window's own", SDLK_F11, KMOD_NONE, {KeyAction::toggleFullScreen, {}}},
      {"F11 with Num Lock", SDLK_F11, KMOD_NUM, {KeyAction::toggleFullScreen, {}}},
      {"Shift+F11", SDLK_F11, KMOD_LSHIFT, stroke(0, 135)},
      {"F12", SDLK_F12, KMOD_NONE, stroke(0, 134)},
      {"Alt+F12", SDLK_F12, KMOD_LALT, stroke(0, 140)},
  };
  expectCases(std::begin(cases), std::end(cases));
}

// The Ctrl forms follow no fixed offset from the plain keys: Left goes from 75 to 115, but Up from
// 72 to 141, so each needs its own row. Keypad keys act as cursor keys only while Num Lock is off;
// with it on, the digit is left to the typed text.
TEST(WindowKeyMapping, CursorBlockAndItsCtrlForms) {
  const KeyCase cases[] = {
      {"Up", SDLK_UP, KMOD_NONE, stroke(0, 72)},
      {"Down", SDLK_DOWN, KMOD_NONE, stroke(0, 80)},
      {"Left", SDLK_LEFT, KMOD_NONE, stroke(0, 75)},
      {"Right", SDLK_RIGHT, KMOD_NONE, stroke(0, 77)},
      {"Home", SDLK_HOME, KMOD_NONE, stroke(0, 71)},
      {"End", SDLK_END, KMOD_NONE, stroke(0, 79)},
      {"PgUp", SDLK_PAGEUP, KMOD_NONE, stroke(0, 73)},
      {"PgDn", SDLK_PAGEDOWN, KMOD_NONE, stroke(0, 81)},
      {"Ins", SDLK_INSERT, KMOD_NONE, stroke(0, 82)},
      {"Del", SDLK_DELETE, KMOD_NONE, stroke(0, 83)},
      {"Shift+Up changes nothing", SDLK_UP, KMOD_LSHIFT, stroke(0, 72)},
      {"Ctrl+Left", SDLK_LEFT, KMOD_LCTRL, stroke(0, 115)},
      {"Ctrl+Right", SDLK_RIGHT, KMOD_LCTRL, stroke(0, 116)},
      {"Ctrl+End", SDLK_END, KMOD_LCTRL, stroke(0, 117)},
      {"Ctrl+PgDn", SDLK_PAGEDOWN, KMOD_LCTRL, stroke(0, 118)},
      {"Ctrl+Home", SDLK_HOME, KMOD_LCTRL, stroke(0, 119)},
      {"Ctrl+PgUp", SDLK_PAGEUP, KMOD_RCTRL, stroke(0, 132)},
      {"Ctrl+Up", SDLK_UP, KMOD_LCTRL, stroke(0, 141)},
      {"Alt+Home", SDLK_HOME, KMOD_LALT, stroke(0, 151)},
      {"keypad 8 without Num Lock", SDLK_KP_8, KMOD_NONE, stroke(0, 72)},
      {"keypad 1 without Num Lock", SDLK_KP_1, KMOD_NONE, stroke(0, 79)},
      {"keypad comma without Num Lock", SDLK_KP_PERIOD, KMOD_NONE, stroke(0, 83)},
      {"keypad 8 with Num Lock types a digit", SDLK_KP_8, KMOD_NUM, nothing},
  };
  expectCases(std::begin(cases), std::end(cases));
}

// Scan codes follow the German layout, with Z at 21 and Y at 44. KMOD_MODE has to be looked at
// before Alt: the right Alt key alone still makes Alt+L, but together with KMOD_MODE the 7 types a
// character and must not become an Alt+digit stroke.
TEST(WindowKeyMapping, EditingKeysAndAltCombinations) {
  const KeyCase cases[] = {
      {"Enter", SDLK_RETURN, KMOD_NONE, stroke(13, 28)},
      {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, stroke(13, 28)},
      {"Esc", SDLK_ESCAPE, KMOD_NONE, stroke(27, 1)},
      {"Backspace", SDLK_BACKSPACE, KMOD_NONE, stroke(8, 14)},
      {"Tab", SDLK_TAB, KMOD_NONE, stroke(9, 15)},
      {"Shift+Tab", SDLK_TAB, KMOD_LSHIFT, stroke(0, 15)},
      {"Alt+Q", SDLK_q, KMOD_LALT, stroke(0, 16)},
      {"Alt+P", SDLK_p, KMOD_LALT, stroke(0, 25)},
      {"Alt+A", SDLK_a, KMOD_LALT, stroke(0, 30)},
      {"Alt+L", SDLK_l, KMOD_RALT, stroke(0, 38)},
      {"Alt+Z, top row of the German keyboard", SDLK_z, KMOD_LALT, stroke(0, 21)},
      {"Alt+Y, bottom row of the German keyboard", SDLK_y, KMOD_LALT, stroke(0, 44)},
      {"Alt+M", SDLK_m, KMOD_LALT, stroke(0, 50)},
      {"Alt+Shift+A", SDLK_a, KMOD_LALT | KMOD_LSHIFT, stroke(0, 30)},
      {"Alt+1", SDLK_1, KMOD_LALT, stroke(0, 120)},
      {"Alt+9", SDLK_9, KMOD_LALT, stroke(0, 128)},
      {"Alt+0", SDLK_0, KMOD_LALT, stroke(0, 129)},
      {"Ctrl+A", SDLK_a, KMOD_LCTRL, stroke(1, 30)},
      {"Ctrl+Z", SDLK_z, KMOD_LCTRL, stroke(26, 21)},
      {"AltGr+Q types @", SDLK_q, KMOD_MODE, nothing},
      {"AltGr+7 types {", SDLK_7, KMOD_MODE | KMOD_RALT, nothing},
      {"a is typed text", SDLK_a, KMOD_NONE, nothing},
      {"Shift+a is typed text", SDLK_a, KMOD_LSHIFT, nothing},
      {"blank is typed text", SDLK_SPACE, KMOD_NONE, nothing},
      {"Shift alone", SDLK_LSHIFT, KMOD_LSHIFT, nothing},
      {"Alt alone", SDLK_LALT, KMOD_LALT, nothing},
  };
  expectCases(std::begin(cases), std::end(cases));
}

// The keystrokes give the program's key codes of the key table.
TEST(WindowKeyMapping, KeystrokesReadAsTheKeyTableSays) {
  struct CodeCase {
    const char* name;
    SDL_Keycode keycode;
    std::uint16_t modifiers;
    ui::KeyCode code;
  };
  // The codes are no fixed offset from the scan codes: Ctrl+F5 and Ctrl+F6 are neighbouring keys,
  // yet their codes 226 and 224 lie two apart. Shift+Tab is expected to give 0.
  const CodeCase cases[] = {
      {"F1", SDLK_F1, KMOD_NONE, 250},           {"F10", SDLK_F10, KMOD_NONE, 241},
      {"Alt+F10", SDLK_F10, KMOD_LALT, 210},     {"Ctrl+F5", SDLK_F5, KMOD_LCTRL, 226},
      {"Ctrl+F6", SDLK_F6, KMOD_LCTRL, 224},     {"Alt+0", SDLK_0, KMOD_LALT, 174},
      {"Alt+Q", SDLK_q, KMOD_LALT, 209},         {"Alt+M", SDLK_m, KMOD_LALT, 184},
      {"Ctrl+Home", SDLK_HOME, KMOD_LCTRL, 157}, {"Shift+Tab", SDLK_TAB, KMOD_LSHIFT, 0},
  };
  for (const CodeCase& c : cases) {
    const KeyDownResult got = mapKeyDown(c.keycode, c.modifiers);
    ASSERT_EQ(got.action, KeyAction::key) << c.name;
    // keyCodeForScan gets only the scan code, so the character has to be 0 first: plain Tab has
    // the same scan code 15 as Shift+Tab and differs only by its character 9. A failed ASSERT also
    // ends the test, leaving out the remaining rows.
    ASSERT_EQ(got.key.ch, 0) << c.name;
    EXPECT_EQ(ui::keyCodeForScan(got.key.scan), c.code) << c.name;
  }
}

// Letters, digits and the blank carry their key's scan code, the same for both cases of a letter;
// the other characters here carry 0. A character outside the code page is dropped without ending
// the text: "Grüß€!" has six characters and gives five strokes, with '!' still following ß.
TEST(WindowTypedText, CharactersOfTheCodePageWithTheirKeys) {
  struct TextCase {
    const char* utf8;
    // Strokes in the order of the text; empty both for empty text and for text with no character
    // of the code page.
    std::vector<KeyStroke> expected;
  };
  const TextCase cases[] = {
      {"a", {{'a', 30}}},
      {"Z", {{'Z', 21}}},
      {"y", {{'y', 44}}},
      {"5", {{'5', 6}}},
      {"0", {{'0', 11}}},
      {" ", {{' ', 57}}},
      {"ä", {{132, 0}}},
      {"ö", {{148, 0}}},
      {"ü", {{129, 0}}},
      {"Ä", {{142, 0}}},
      {"Ö", {{153, 0}}},
      {"Ü", {{154, 0}}},
      {"ß", {{225, 0}}},
      {"é", {{130, 0}}},
      {"½", {{171, 0}}},
      {"€", {}},
      {"Grüß€!", {{'G', 34}, {'r', 19}, {129, 0}, {225, 0}, {'!', 0}}},
      {"", {}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(mapTypedText(c.utf8), c.expected) << "text \"" << c.utf8 << "\"";
}

}  // namespace

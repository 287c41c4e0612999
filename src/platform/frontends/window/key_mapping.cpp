/*
 * Turns SDL key events into PC keystrokes by two routes. mapKeyDown takes the keys known by their
 * key code: function keys, the cursor block, Enter and its like, and letters with Alt or Ctrl.
 * Plain characters get an empty result there and come through mapTypedText from the text SDL
 * composed. The order of the tests in mapKeyDown decides which meaning wins.
 */
#include "platform/frontends/window/key_mapping.h"

#include <array>

#include "platform/cp437.h"
#include "platform/keyboard.h"

namespace platform::window {

namespace {

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// The shift, ctrl and alt bits each cover the left and the right key. With AltGr both ctrl and alt
// are dropped, so a character typed with it is not taken for a shortcut.
Modifiers modifiersOf(std::uint16_t mod) {
  // AltGr comes as the mode key: it types characters and is no Alt.
  const bool altGr = (mod & KMOD_MODE) != 0;
  return {(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0 && !altGr, (mod & KMOD_ALT) != 0 && !altGr};
}

KeyDownResult stroke(KeyStroke key) { return {KeyAction::key, key}; }
KeyDownResult extended(int scanCode) { return stroke(extendedKey(static_cast<std::uint8_t>(scanCode))); }

// The cursor block: scan code alone, with Ctrl and with Alt (the enhanced
// keyboard's codes). Shift changes nothing.
struct NavCodes {
  SDL_Keycode keycode;
  SDL_Keycode keypad;  // the same key on the keypad with Num Lock off
  std::uint8_t plain, ctrl, alt;
};

constexpr std::array<NavCodes, 10> navCodes = {{
    {SDLK_UP, SDLK_KP_8, scan::up, 141, 152},
    {SDLK_DOWN, SDLK_KP_2, scan::down, 145, 160},
    {SDLK_RIGHT, SDLK_KP_6, scan::right, scan::ctrlRight, 157},
    {SDLK_LEFT, SDLK_KP_4, scan::left, scan::ctrlLeft, 155},
    {SDLK_HOME, SDLK_KP_7, scan::home, scan::ctrlHome, 151},
    {SDLK_END, SDLK_KP_1, scan::end, scan::ctrlEnd, 159},
    {SDLK_INSERT, SDLK_KP_0, scan::insert, 146, 162},
    {SDLK_DELETE, SDLK_KP_PERIOD, scan::del, 147, 163},
    {SDLK_PAGEUP, SDLK_KP_9, scan::pageUp, scan::ctrlPageUp, 153},
    {SDLK_PAGEDOWN, SDLK_KP_3, scan::pageDown, scan::ctrlPageDown, 161},
}};

// As the BIOS reports it: Alt before Ctrl before Shift.
KeyDownResult functionKey(int number, Modifiers mods) {
  if (number <= 10) {
    // The codes of F1 to F10 follow one another within each group, so Shift+F3 is shiftF1 + 2.
    const int offset = number - 1;
    if (mods.alt) return extended(scan::altF1 + offset);
    if (mods.ctrl) return extended(scan::ctrlF1 + offset);
    if (mods.shift) return extended(scan::shiftF1 + offset);
    return extended(scan::f1 + offset);
  }
  // F11 and F12: 133/134, Shift 135/136, Ctrl 137/138, Alt 139/140.
  const int offset = number - 11;
  // F12 has offset 1, so Ctrl+F12 gives 137 + 1 = 138.
  if (mods.alt) return extended(139 + offset);
  if (mods.ctrl) return extended(137 + offset);
  if (mods.shift) return extended(135 + offset);
  return extended(scan::f11 + offset);
}

bool isLetterKey(SDL_Keycode k) { return k >= SDLK_a && k <= SDLK_z; }
bool isDigitKey(SDL_Keycode k) { return k >= SDLK_0 && k <= SDLK_9; }

}  // namespace

KeyDownResult mapKeyDown(SDL_Keycode keycode, std::uint16_t modifiers) {
  const Modifiers mods = modifiersOf(modifiers);
  const bool numLock = (modifiers & KMOD_NUM) != 0;

  if (keycode >= SDLK_F1 && keycode <= SDLK_F10) return functionKey(keycode - SDLK_F1 + 1, mods);
  // F11 alone belongs to the window and never reaches the program; with a modifier it is an
  // ordinary function key. This test must stay ahead of the next one.
  if (keycode == SDLK_F11 && !mods.shift && !mods.ctrl && !mods.alt) return {KeyAction::toggleFullScreen, {}};
  if (keycode == SDLK_F11) return functionKey(11, mods);
  if (keycode == SDLK_F12) return functionKey(12, mods);

  for (const NavCodes& nav : navCodes) {
    // With Num Lock on, a keypad digit matches no entry and ends as an empty result, which leaves
    // it to the typed text.
    if (keycode == nav.keycode || (keycode == nav.keypad && !numLock)) {
      if (mods.alt) return extended(nav.alt);
      if (mods.ctrl) return extended(nav.ctrl);
      return extended(nav.plain);
    }
  }

  switch (keycode) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return stroke({13, scan::enter});
    case SDLK_ESCAPE: return stroke({27, scan::esc});
    case SDLK_BACKSPACE: return stroke({8, scan::backspace});
    case SDLK_TAB: return mods.shift ? extended(scan::tab) : stroke({9, scan::tab});
    default: break;
  }

  // Alt is tested before Ctrl, so Ctrl+Alt with a letter counts as Alt. The letter key codes are
  // the lower-case ASCII values, hence the plain cast to char.
  if (mods.alt) {
    if (isLetterKey(keycode)) return extended(scan::altLetter(static_cast<char>(keycode)));
    if (isDigitKey(keycode)) {
      // The codes follow the order of the top row, where 0 comes after 9: Alt+1 has index 0, Alt+0
      // index 9.
      const int index = keycode == SDLK_0 ? 9 : static_cast<int>(keycode - SDLK_1);
      return extended(scan::alt1 + index);
    }
    if (keycode == SDLK_MINUS) return extended(130);
    if (keycode == SDLK_EQUALS) return extended(131);
    return {};
  }
  if (mods.ctrl && isLetterKey(keycode)) {
    // Ctrl+A to Ctrl+Z give the characters 1 to 26; Ctrl+C is 99 - 97 + 1 = 3.
    const auto ch = static_cast<std::uint8_t>(keycode - SDLK_a + 1);
    return stroke({ch, scan::altLetter(static_cast<char>(keycode))});
  }
  return {};
}

// One text may hold several characters, and each gives at most one keystroke. decodeUtf8 moves pos
// on. Control characters and those code page 437 lacks are skipped, and the rest of the text still
// counts.
std::vector<KeyStroke> mapTypedText(std::string_view utf8) {
  std::vector<KeyStroke> keys;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t cp = cp437::decodeUtf8(utf8, pos);
    if (cp < 0x20 || cp == 0x7F) continue;
    if (const auto byte = cp437::fromUnicode(cp, cp437::ControlMode::asControl)) keys.push_back(typedKey(*byte));
  }
  return keys;
}

}  // namespace platform::window

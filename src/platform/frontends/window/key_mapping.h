// SDL key events to the keystrokes of the PC keyboard, the same ones the
// terminal frontend reports.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "internal/machine.h"

namespace platform::window {

enum class KeyAction {
  none,              // nothing for the program: a modifier, or text follows
  key,               // a keystroke for the keyboard buffer
  toggleFullScreen,  // F11: the window's own key
};

struct KeyDownResult {
  KeyAction action = KeyAction::none;
  KeyStroke key{};
  friend bool operator==(const KeyDownResult&, const KeyDownResult&) = default;
};

// A key press (SDL key code and modifier state). Keys that type a character
// give none: their character arrives as text input (mapTypedText), so that
// the keyboard layout and dead keys are the desktop's.
KeyDownResult mapKeyDown(SDL_Keycode keycode, std::uint16_t modifiers);

// Typed text (UTF-8) as keystrokes of its code-page-437 characters;
// characters the code page lacks are left out.
std::vector<KeyStroke> mapTypedText(std::string_view utf8);

}  // namespace platform::window

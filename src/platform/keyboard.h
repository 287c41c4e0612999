// The keyboard: the BIOS buffer of keystrokes.
#pragma once

#include <cstdint>

#include "platform/cells.h"

namespace platform {

// Reads one key "directly", waiting for it: the character, or 0 and on the
// next call the scan code of an extended key.
std::uint8_t readKeyDirect();

// Whether a key is waiting (a pending scan code counts).
bool keyPressed();

// Discards every keystroke typed ahead.
void flushKeys();

// Scan codes of the keys that the frontends report.
namespace scan {
inline constexpr std::uint8_t esc = 1;
inline constexpr std::uint8_t backspace = 14;
inline constexpr std::uint8_t tab = 15;
inline constexpr std::uint8_t enter = 28;
inline constexpr std::uint8_t f1 = 59;  // F1 to F10: 59 to 68
inline constexpr std::uint8_t home = 71;
inline constexpr std::uint8_t up = 72;
inline constexpr std::uint8_t pageUp = 73;
inline constexpr std::uint8_t left = 75;
inline constexpr std::uint8_t right = 77;
inline constexpr std::uint8_t end = 79;
inline constexpr std::uint8_t down = 80;
inline constexpr std::uint8_t pageDown = 81;
inline constexpr std::uint8_t insert = 82;
inline constexpr std::uint8_t del = 83;
inline constexpr std::uint8_t shiftF1 = 84;  // to 93
inline constexpr std::uint8_t ctrlF1 = 94;   // to 103
inline constexpr std::uint8_t altF1 = 104;   // to 113
inline constexpr std::uint8_t ctrlPrintScreen = 114;
inline constexpr std::uint8_t ctrlLeft = 115;
inline constexpr std::uint8_t ctrlRight = 116;
inline constexpr std::uint8_t ctrlEnd = 117;
inline constexpr std::uint8_t ctrlPageDown = 118;
inline constexpr std::uint8_t ctrlHome = 119;
inline constexpr std::uint8_t alt1 = 120;  // Alt+1 to Alt+0: 120 to 129
inline constexpr std::uint8_t ctrlPageUp = 132;
inline constexpr std::uint8_t f11 = 133;
inline constexpr std::uint8_t f12 = 134;

// Scan code of Alt with a letter (a-z, either case), 0 for other characters.
std::uint8_t altLetter(char letter);

// Scan code of a digit key of the top row ('0' to '9').
std::uint8_t digit(char digit);
}  // namespace scan

// The keystroke of a typed character: letters, digits and the blank with the
// scan code of their key, as the BIOS gives them; other characters without.
KeyStroke typedKey(std::uint8_t ch);

// An extended key (character 0) with its scan code.
constexpr KeyStroke extendedKey(std::uint8_t scanCode) { return {0, scanCode}; }

}  // namespace platform

// Keys of the browser (a keydown event's key and code) to the keystrokes of
// the PC keyboard, the same ones the window and the terminal report.
#pragma once

#include <optional>
#include <string_view>

#include "platform/cells.h"

namespace platform::web {

// The modifier state of a keydown event, as bits.
namespace modifier {
inline constexpr int shift = 1;
inline constexpr int ctrl = 2;
inline constexpr int alt = 4;
inline constexpr int altGraph = 8;  // AltGr types characters and is neither Ctrl nor Alt
inline constexpr int meta = 16;     // the system's own key: never the program's
}  // namespace modifier

// The keystroke of a keydown event: key is the event's key value (UTF-8: "F1",
// "ArrowUp", "ä", "Dead", ...), code the physical key ("KeyA", "Digit1",
// "Numpad8"). Nothing for keys the program has no use for (modifiers alone,
// dead keys, characters code page 437 lacks, combinations with the system's
// key): the browser keeps those.
std::optional<KeyStroke> mapBrowserKey(std::string_view key, std::string_view code, int modifiers);

}  // namespace platform::web

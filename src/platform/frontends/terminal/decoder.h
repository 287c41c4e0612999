// Terminal input to PC keystrokes: a pure function over the bytes that have
// arrived so far. The caller owns the bytes and the timing: it decides when
// no more bytes of a sequence will come (ESC alone versus Alt+key).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "internal/machine.h"

namespace platform::terminal {

enum class DecodeStatus {
  accepted,    // key holds the keystroke, length the bytes it used
  incomplete,  // the bytes are the start of a longer sequence: wait for more
  ignored,     // length bytes form nothing the program can receive: drop them
};

struct DecodeResult {
  DecodeStatus status = DecodeStatus::incomplete;
  KeyStroke key{};
  std::size_t length = 0;
  friend bool operator==(const DecodeResult&, const DecodeResult&) = default;
};

// Decodes the first keystroke of bytes.
// Pre: bytes is not empty.
// noMoreBytes: nothing further will arrive for now (the short wait after an
// ESC or a split UTF-8 character ran out); then the result is never
// incomplete: a lone ESC is the Esc key, a cut-off sequence is resolved or
// ignored.
DecodeResult decodeKey(std::span<const std::uint8_t> bytes, bool noMoreBytes);

}  // namespace platform::terminal

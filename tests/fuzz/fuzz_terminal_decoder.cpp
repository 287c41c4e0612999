// Fuzzing the terminal input decoder as the input loop uses it: every result
// either takes bytes or waits for more, and never reports more bytes than
// there are.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/frontends/terminal/decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using platform::terminal::DecodeStatus;
  std::span<const std::uint8_t> rest(data, size);
  while (!rest.empty()) {
    const auto partial = platform::terminal::decodeKey(rest, false);
    if (partial.status != DecodeStatus::incomplete && (partial.length == 0 || partial.length > rest.size())) {
      __builtin_trap();
    }
    const auto result = platform::terminal::decodeKey(rest, true);
    if (result.status == DecodeStatus::incomplete || result.length == 0 || result.length > rest.size()) {
      __builtin_trap();
    }
    rest = rest.subspan(result.length);
  }
  return 0;
}

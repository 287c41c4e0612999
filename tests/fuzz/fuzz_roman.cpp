// Fuzzing the Roman-numeral parser: any text is judged without reading or
// writing beyond its tables, and a standard numeral reads back as its value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "extras/roman_numerals.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::uint16_t value = extras::parseRoman(text);
  if (value != extras::romanInvalid && value >= 1 && value <= 3999) {
    const std::string standard = extras::toRoman(value);
    if (extras::parseRoman(standard) != value) __builtin_trap();
  }
  return 0;
}

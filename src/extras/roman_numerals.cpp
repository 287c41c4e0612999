/*
 * Converts numbers to Roman numerals and back, with no state shared between the two directions.
 * toRoman takes the number apart from the thousands down to the units. parseRoman first looks up
 * every character with symbolOf, then compares each symbol with its right neighbour to add or
 * subtract it. The parser accepts more than toRoman writes: IM is read as 999, which toRoman
 * writes as CMXCIX.
 */
#include "extras/roman_numerals.h"

#include <array>

namespace extras {

namespace {

struct RomanSymbol {
  std::uint16_t value = 0;  // 0 for a character that is not a symbol
  bool maySubtract = false;
};

RomanSymbol symbolOf(char ch) {
  switch (ch) {
    case 'M':
    case 'm': return {1000, true};
    case 'D':
    case 'd': return {500, false};
    case 'C':
    case 'c': return {100, true};
    case 'L':
    case 'l': return {50, false};
    case 'X':
    case 'x': return {10, true};
    case 'V':
    case 'v': return {5, false};
    case 'I':
    case 'i': return {1, true};
    default: return {};
  }
}

}  // namespace

std::string toRoman(int number) {
  if (number < 1 || number > 3999) return {};
  int n = number;
  std::string numeral;
  // The steps must run from large to small, as each relies on the remainder left by the one
  // before. 1994 gives M and leaves 994, CM leaves 94, XC leaves 4, and the table adds IV.
  if (n >= 1000) {
    numeral.append(static_cast<std::size_t>(n / 1000), 'M');
    n %= 1000;
  }
  if (n >= 900) {
    numeral += "CM";
    n -= 900;
  }
  if (n >= 500) {
    numeral += 'D';
    n -= 500;
  }
  if (n >= 400) {
    numeral += "CD";
    n -= 400;
  }
  if (n >= 100) {
    numeral.append(static_cast<std::size_t>(n / 100), 'C');
    n %= 100;
  }
  if (n >= 90) {
    numeral += "XC";
    n -= 90;
  }
  if (n >= 50) {
    numeral += 'L';
    n -= 50;
  }
  if (n >= 10) {
    // Less than 50 is left here, so tens is 1 to 4, and 4 is the one case written as XL.
    const int tens = n / 10;
    if (tens < 4) {
      numeral.append(static_cast<std::size_t>(tens), 'X');
    } else {
      numeral += "XL";
    }
    n -= 10 * tens;
  }
  static constexpr std::array<std::string_view, 10> units = {"",  "I",  "II",  "III",  "IV",
                                                             "V", "VI", "VII", "VIII", "IX"};
  numeral += units[static_cast<std::size_t>(n)];
  return numeral;
}

std::uint16_t parseRoman(std::string_view text) {
  const std::size_t n = text.size();
  // An empty text has no symbol to add; a longer one than the tables hold is
  // refused before anything is stored.
  if (n == 0 || n > maxRomanSymbols) return romanInvalid;
  std::array<RomanSymbol, maxRomanSymbols> symbols{};
  for (std::size_t i = 0; i < n; ++i) {
    symbols[i] = symbolOf(text[i]);
    if (symbols[i].value == 0) return romanInvalid;
  }
  std::uint16_t total = 0;
  std::uint16_t run = 0;  // the equal symbols before the current one
  int count = 0;          // how many of them
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const RomanSymbol here = symbols[i];
    const std::uint16_t next = symbols[i + 1].value;
    if (next < here.value) {
      // A falling step settles the whole run: in XXI the first X waits in run, and the second adds
      // 10 + 10.
      total = static_cast<std::uint16_t>(total + here.value + run);
      run = 0;
      // count holds the equal neighbours, one less than the symbols, so 3 means four in a row, as
      // in XXXXI.
      if (count >= 3) return romanInvalid;
      count = 0;
    } else if (next > here.value) {
      if (!here.maySubtract) return romanInvalid;
      // The total may pass below zero for a moment: in IX it wraps to 65535, and adding the 10
      // brings it to 9.
      total = static_cast<std::uint16_t>(total - here.value - run);
      run = 0;
      if (count >= 1) return romanInvalid;
      count = 0;
    } else {
      run = static_cast<std::uint16_t>(run + here.value);
      ++count;
    }
  }
  // The last symbol has no right neighbour and is always added, together with a run that reaches
  // the end: III is 1 + 2.
  total = static_cast<std::uint16_t>(total + symbols[n - 1].value);
  if (count >= 3) return romanInvalid;
  return static_cast<std::uint16_t>(total + run);
}

}  // namespace extras

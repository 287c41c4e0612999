// Roman numerals: the standard numeral of a number, and the parser that reads
// upper and lower case and a few forms beyond the standard notation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace extras {

inline constexpr std::uint16_t romanInvalid = 65535;

// The parser's tables hold one value and one may-subtract mark per symbol
// for at most this many symbols; a longer text is not a valid numeral.
inline constexpr std::size_t maxRomanSymbols = 50;

// The standard numeral, for example 1994 -> MCMXCIV.
// Pre: 1 <= number <= 3999 (an empty text otherwise).
std::string toRoman(int number);

// The value of a numeral, romanInvalid for a text that is not one: an empty
// text, one of more than 50 symbols, a character other than M, D, C, L, X,
// V and I in either case, four equal symbols in a row, a repeated symbol
// before a larger one (IIX), or V, L or D before a larger one (VX). Any
// other smaller symbol before any larger one subtracts (IM is 999), and no
// upper bound applies. Sums are 16-bit and wrap.
std::uint16_t parseRoman(std::string_view text);

}  // namespace extras

/*
 * Checks the Roman numeral parser, its inverse and the reader for typed whole numbers, all as
 * plain functions without a screen. Tables of single cases fix the rules and the limits, and a
 * loop over 1 to 3999 ties toRoman and parseRoman together.
 */
#include "extras/roman_numerals.h"

#include <gtest/gtest.h>

#include <string>

#include "extras/roman_screens.h"

namespace {

using extras::parseRoman;
using extras::romanInvalid;
using extras::toRoman;

// A refusal is an ordinary return value of the parser, romanInvalid, so good and bad input can
// share one table.
struct ParseCase {
  std::string text;
  std::uint16_t value;
};

// "MDCLXVI" seven times is 49 symbols; each I before the next M subtracts.
std::string symbols(std::size_t count) {
  std::string text;
  while (text.size() < count) text += "MDCLXVI";
  // The loop adds whole groups of seven and may overshoot. For 50 it stops at 56 symbols, which
  // are cut to seven whole groups and one M.
  text.resize(count);
  return text;
}

// The accepted forms go beyond the standard ones. A single I, X or C may stand before a larger
// symbol, even a much larger one, as in IM = 999, and such steps chain: IXC is 100 - 10 - 1 = 89.
// V, L and D never subtract here, a pair such as IIX does not either, and four equal symbols in a
// row are refused, though three V make 15.
TEST(ParseRoman, TheTableOfStandardAndFreerForms) {
  const ParseCase cases[] = {
      {"MCMXCIV", 1994},
      {"mcmxciv", 1994},
      {"MMMCMXCIX", 3999},
      {"XIX", 19},
      {"IIII", romanInvalid},
      {"XIIII", romanInvalid},
      {"MMMM", romanInvalid},
      {"IIX", romanInvalid},
      {"IIIX", romanInvalid},
      {"VX", romanInvalid},
      {"X X", romanInvalid},
      {"IM", 999},
      {"IC", 99},
      {"XM", 990},
      {"IL", 49},
      {"VV", 10},
      {"VVV", 15},
      {"DD", 1000},
      {"IXX", 19},
      {"VIV", 9},
      {"IXC", 89},
      {"MMMCMM", 4900},
      {"MmMcMm", 4900},
      {"LC", romanInvalid},
      {"DM", romanInvalid},
      {"VVVV", romanInvalid},
      {"XXXIX", 39},
      {"XIV", 14},
      {"I", 1},
      {"m", 1000},
      {"XA", romanInvalid},
      {"IV.", romanInvalid},
      {" I", romanInvalid},
      {"Ä", romanInvalid},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseRoman(c.text), c.value);
  }
}

TEST(ParseRoman, EmptyAndLongerThanTheTablesAreNotNumerals) {
  // In the long numerals below, a group followed by another M counts 1000 + 500 + 100 + 50 + 10 +
  // 5 - 1 = 1664. Fifty symbols therefore give 7 * 1664 + 1000 = 12648.
  EXPECT_EQ(parseRoman(""), romanInvalid);
  // 50 symbols fill the tables and are read; one more is refused.
  EXPECT_EQ(parseRoman(symbols(50)), 7 * 1664 + 1000);
  // The 51st symbol is a D after an M, which the rules allow, so it is the length alone that
  // refuses it.
  EXPECT_EQ(parseRoman(symbols(51)), romanInvalid);
  EXPECT_EQ(parseRoman(symbols(60)), romanInvalid);
  EXPECT_EQ(parseRoman(std::string(255, 'I')), romanInvalid);
}

TEST(ToRoman, StandardNumerals) {
  const std::pair<int, const char*> cases[] = {
      {1, "I"},
      {4, "IV"},
      {9, "IX"},
      {14, "XIV"},
      {40, "XL"},
      {49, "XLIX"},
      {90, "XC"},
      {99, "XCIX"},
      {400, "CD"},
      {444, "CDXLIV"},
      {900, "CM"},
      {1994, "MCMXCIV"},
      {2024, "MMXXIV"},
      {3888, "MMMDCCCLXXXVIII"},
      {3999, "MMMCMXCIX"},
  };
  for (const auto& [number, numeral] : cases) EXPECT_EQ(toRoman(number), numeral) << number;
}

// The parser also takes freer forms, so this loop alone would accept "IM" for 999. That toRoman
// gives the standard form is shown by the table above.
TEST(ToRoman, EveryNumberComesBackThroughTheParser) {
  for (int n = 1; n <= 3999; ++n) {
    const std::string numeral = toRoman(n);
    ASSERT_EQ(parseRoman(numeral), n) << numeral;
  }
}

TEST(ReadWholeNumber, SixteenBitSignedWholeNumbersOnly) {
  const std::pair<const char*, int> accepted[] = {
      {"12", 12}, {"  12  ", 12}, {"+7", 7}, {"-5", -5}, {"0", 0}, {"32767", 32767}, {"-32768", -32768}, {"0042", 42},
  };
  for (const auto& [text, value] : accepted) {
    // Lies outside the 16 bit range, so a call that returned true without storing a value would be
    // noticed.
    int number = 99999;
    EXPECT_TRUE(extras::readWholeNumber(text, number)) << text;
    EXPECT_EQ(number, value) << text;
  }
  // Blanks are accepted around a number but not inside it. The limits are checked one step beyond
  // each end, and a refusal must leave the caller's variable as it was.
  for (const char* text : {"", "   ", "32768", "-32769", "zwölf", "12a", "1 2", "++3", "+-3", "+", "-", "3.5", "$10"}) {
    int number = 7;
    EXPECT_FALSE(extras::readWholeNumber(text, number)) << text;
    EXPECT_EQ(number, 7) << text;
  }
}

}  // namespace

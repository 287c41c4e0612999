// The card box of a dictionary NAME.vok: the file NAME.kar beside it, shared
// by the program and latein-vok. Code page 437 text with CR LF, four lines a
// word: the Latin word, the first translation (the two find the word in the
// dictionary), the box (1 to 5) and the day it is due (YYYY-MM-DD).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

inline constexpr std::string_view cardBoxExtension = ".kar";
inline constexpr int cardBoxCount = 5;
// Days until a word of box 1 to 5 is asked again.
inline constexpr std::array<int, cardBoxCount> boxIntervalDays = {0, 1, 3, 7, 14};

// A calendar day as the number of days since 1970-01-01.
using DayNumber = std::int32_t;
DayNumber dayNumber(int year, int month, int day);
// A valid date written YYYY-MM-DD (years 1 to 9999), else nullopt.
std::optional<DayNumber> parseDate(std::string_view text);
std::string formatDate(DayNumber day);

struct CardRecord {
  std::string latin;
  std::string translation1;
  int box = 1;
  DayNumber due = 0;
};

struct CardBoxContent {
  std::vector<CardRecord> records;  // in the order of the file, each word once
  // Groups of four lines that are no record (a box outside 1 to 5, a bad
  // date, the incomplete last group, a word that stands twice): those words
  // count as new.
  std::size_t badRecords = 0;
};

// The lines of a card box as the program reads text files: LF or CR LF
// ends, the first Ctrl+Z ends the file, each line kept to 255 characters.
std::vector<std::string> cardBoxLines(std::string_view bytes);
CardBoxContent parseCardBox(const std::vector<std::string>& lines);
inline CardBoxContent parseCardBox(std::string_view bytes) { return parseCardBox(cardBoxLines(bytes)); }
std::string cardBoxBytes(const std::vector<CardRecord>& records);

// The key that finds a word: Latin word and first translation.
std::string cardKey(std::string_view latin, std::string_view translation1);

}  // namespace formats
